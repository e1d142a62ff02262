/* Prints names of a name file through tharvel.h's batch call alone, as
   tharvel-cli would print them for the same options:

   stream_names FILE SEED COUNT MIN MAX FLAGS BUFFER [EXCLUDE...]

   FLAGS holds u (no repeats) and n (new names only), or is "-"; BUFFER is
   the size of the buffer each batch fills. Exit status 0 when every name
   was printed, 1 when the stream ended first (its status text on standard
   error), 2 for a failed call. Plain C89. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tharvel/tharvel.h"

static int failed(const char* what, tharvel_status status) {
  fprintf(stderr, "stream_names: %s: %s\n", what, tharvel_status_text(status));
  return 2;
}

/* The whole file at `path`, in a buffer of its own; null when unreadable. */
static char* readAll(const char* path, size_t* size) {
  FILE* file = fopen(path, "rb");
  char* bytes = NULL;
  size_t used = 0;
  size_t room = 0;
  if (file == NULL) return NULL;
  for (;;) {
    size_t got;
    if (used == room) {
      char* grown = (char*)realloc(bytes, room * 2 + 4096);
      if (grown == NULL) break;
      bytes = grown;
      room = room * 2 + 4096;
    }
    got = fread(bytes + used, 1, room - used, file);
    used += got;
    if (got == 0) break;
  }
  fclose(file);
  *size = used;
  return bytes;
}

int main(int argc, char** argv) {
  tharvel_names* names = NULL;
  tharvel_options* options = NULL;
  tharvel_stream* stream = NULL;
  tharvel_load_end end;
  tharvel_error error;
  tharvel_status status;
  unsigned long left;
  size_t room;
  char* buffer;
  int i;
  if (argc < 8) {
    fputs("usage: stream_names FILE SEED COUNT MIN MAX FLAGS BUFFER "
          "[EXCLUDE...]\n",
          stderr);
    return 2;
  }
  status = tharvel_names_load(argv[1], 0, &names, &end, &error);
  if (status != THARVEL_OK) {
    fprintf(stderr, "stream_names: %s: %s\n", argv[1],
            tharvel_error_text(error));
    return 2;
  }
  if ((status = tharvel_options_new(&options)) != THARVEL_OK ||
      (status = tharvel_options_set_limits(options, atoi(argv[4]),
                                           atoi(argv[5]))) != THARVEL_OK ||
      (status = tharvel_options_set_unique(
           options, strchr(argv[6], 'u') != NULL)) != THARVEL_OK ||
      (status = tharvel_options_set_new_only(
           options, strchr(argv[6], 'n') != NULL)) != THARVEL_OK) {
    return failed("options", status);
  }
  for (i = 8; i < argc; ++i) {
    size_t size = 0;
    char* words = readAll(argv[i], &size);
    if (words == NULL) return failed(argv[i], THARVEL_OPEN_FAILED);
    status = tharvel_options_add_exclude(options, words, size);
    free(words);
    if (status != THARVEL_OK) return failed("exclude", status);
  }
  status = tharvel_stream_new(names, options, (uint32_t)strtoul(argv[2], NULL, 10),
                              &stream);
  if (status != THARVEL_OK) return failed("stream", status);
  /* The stream keeps what it needs. */
  tharvel_options_free(options);
  tharvel_names_free(names);
  room = (size_t)strtoul(argv[7], NULL, 10);
  buffer = (char*)malloc(room + 1);
  if (buffer == NULL) return failed("buffer", THARVEL_OUT_OF_MEMORY);
  left = strtoul(argv[3], NULL, 10);
  while (left > 0) {
    size_t given = 0;
    size_t bytes = 0;
    status = tharvel_stream_read(stream, left, buffer, room, &given, &bytes);
    fwrite(buffer, 1, bytes, stdout);
    left -= (unsigned long)given;
    if (status != THARVEL_OK) {
      fprintf(stderr, "stream_names: %s\n", tharvel_status_text(status));
      free(buffer);
      tharvel_stream_free(stream);
      return 1;
    }
    if (given == 0 && bytes == 0) {
      /* Not even one name fits: the buffer is too small for it. */
      free(buffer);
      tharvel_stream_free(stream);
      return failed("read", THARVEL_BUFFER_TOO_SMALL);
    }
  }
  free(buffer);
  tharvel_stream_free(stream);
  return fflush(stdout) == 0 ? 0 : 2;
}
