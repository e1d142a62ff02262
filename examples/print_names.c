/* The same program as print_names.cpp, in C through tharvel.h:
   print_names_c NAME_FILE [SEED [COUNT]]. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <tharvel/tharvel.h>

int main(int argc, char** argv) {
  tharvel_names* names = NULL;
  tharvel_generator* generator = NULL;
  tharvel_status status;
  char name[THARVEL_NAME_ROOM];
  int error = 0;
  unsigned long seed = argc > 2 ? strtoul(argv[2], NULL, 10) : 1;
  long count = argc > 3 ? atol(argv[3]) : 5;

  if (argc < 2) {
    fputs("usage: print_names_c NAME_FILE [SEED [COUNT]]\n", stderr);
    return 2;
  }
  status = tharvel_names_load(argv[1], 0, &names, NULL, &error);
  if (status == THARVEL_OPEN_FAILED) {
    fprintf(stderr, "%s: %s\n", argv[1], strerror(error));
    return 1;
  }
  if (status == THARVEL_OK) {
    status = tharvel_generator_new(names, 2, 3, (uint32_t)seed, &generator);
  }
  tharvel_names_free(names); /* the generator keeps what it needs */
  for (; status == THARVEL_OK && count > 0; --count) {
    status = tharvel_generator_next(generator, name, sizeof name);
    if (status == THARVEL_OK) puts(name);
  }
  tharvel_generator_free(generator);
  if (status != THARVEL_OK) {
    fprintf(stderr, "%s: %s\n", argv[1], tharvel_status_text(status));
    return 1;
  }
  return 0;
}
