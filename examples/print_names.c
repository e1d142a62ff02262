/* Prints names made from a name file, as `tharvel-cli --seed SEED --count
   COUNT NAME_FILE` does, in C through tharvel.h:
   print_names_c NAME_FILE [SEED [COUNT]].
   A stream without filters gives tharvel-cli's names, and its batch call
   writes many at a time. */
#include <stdio.h>
#include <stdlib.h>
#include <tharvel/tharvel.h>

/* Names a batch holds at most: each with its line feed fits in
   THARVEL_NAME_ROOM bytes. */
#define BATCH_NAMES 64

int main(int argc, char** argv) {
  static char batch[BATCH_NAMES * THARVEL_NAME_ROOM];
  tharvel_names* names = NULL;
  tharvel_options* options = NULL;
  tharvel_stream* stream = NULL;
  tharvel_error error = THARVEL_ERROR_NONE;
  tharvel_status status;
  unsigned long seed;
  long count;

  if (argc < 2) {
    fputs("usage: print_names_c NAME_FILE [SEED [COUNT]]\n", stderr);
    return 2;
  }
  seed = argc > 2 ? strtoul(argv[2], NULL, 10) : 1;
  count = argc > 3 ? atol(argv[3]) : 5;
  status = tharvel_names_load(argv[1], 0, &names, NULL, &error);
  if (status == THARVEL_OPEN_FAILED) {
    fprintf(stderr, "%s: %s\n", argv[1], tharvel_error_text(error));
    return 1;
  }
  /* tharvel-cli's limits when given none: 2 to 3 syllables. */
  if (status == THARVEL_OK) status = tharvel_options_new(&options);
  if (status == THARVEL_OK) status = tharvel_options_set_limits(options, 2, 3);
  if (status == THARVEL_OK) {
    status = tharvel_stream_new(names, options, (uint32_t)seed, &stream);
  }
  /* The stream keeps what it needs of both. */
  tharvel_options_free(options);
  tharvel_names_free(names);

  while (status == THARVEL_OK && count > 0) {
    size_t want = count < BATCH_NAMES ? (size_t)count : BATCH_NAMES;
    size_t written = 0;
    size_t bytes = 0;
    status = tharvel_stream_read(stream, want, batch, sizeof batch, &written,
                                 &bytes);
    fwrite(batch, 1, bytes, stdout);
    if (written == 0) break;
    count -= (long)written;
  }
  tharvel_stream_free(stream);
  if (status != THARVEL_OK) {
    fprintf(stderr, "%s: %s\n", argv[1], tharvel_status_text(status));
    return 1;
  }
  return 0;
}
