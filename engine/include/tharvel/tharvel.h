/* The name engine's C interface, for programs in C and for any language
   that can call C (Python's ctypes, Lua's FFI, a game engine's plug-ins).

   Two opaque handles: tharvel_names, the example names of one name file,
   and tharvel_generator, which draws new names from them with its own
   random source. Every function but tharvel_status_text returns a
   tharvel_status; none of them aborts, throws or prints, whatever its
   arguments: a null handle or pointer, limits out of range or a buffer too
   small each give their own status, and leave the caller's outputs as each
   function says.

   The same seed, names and limits give the same names as the C++
   interface (tharvel::Generator) on every platform.

   Threads: a tharvel_names is never changed once made, so any number of
   threads may use one at once. A tharvel_generator belongs to one thread
   at a time; give each thread its own.

   Plain C89 apart from <stdint.h>. */
#ifndef THARVEL_THARVEL_H
#define THARVEL_THARVEL_H

#include <stddef.h>
#include <stdint.h>

#include "tharvel/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What a call did. The numbers of this enum and of tharvel_load_end are
   part of the interface, for languages that cannot read this header: they
   never change. */
typedef enum tharvel_status {
  THARVEL_OK = 0,
  /* A press found no name in its passes, or the generator can make no name
     at all. */
  THARVEL_GAVE_UP = 1,
  /* A handle or a pointer that must not be null was null. */
  THARVEL_NULL_ARGUMENT = 2,
  /* A syllable count, limit or flag outside what the function takes. */
  THARVEL_OUT_OF_RANGE = 3,
  /* The text does not fit the buffer with its terminator. */
  THARVEL_BUFFER_TOO_SMALL = 4,
  /* The name file could not be opened; the errno value says why. */
  THARVEL_OPEN_FAILED = 5,
  THARVEL_OUT_OF_MEMORY = 6
} tharvel_status;

/* How a load ended. */
typedef enum tharvel_load_end {
  THARVEL_LOAD_WHOLE_FILE = 0,  /* read to its end */
  THARVEL_LOAD_BYTE_BUDGET = 1, /* stopped after 16 MiB; the file went on */
  THARVEL_LOAD_READ_ERROR = 2,  /* a read failed; the names before it stay */
  THARVEL_LOAD_OPEN_FAILED = 3  /* the file could not be opened */
} tharvel_load_end;

/* Most syllables of a name. */
#define THARVEL_MAX_SYLLABLES 10
/* Bytes that always hold a name and its terminator: 10 syllables of at
   most 20 letters, and 1. */
#define THARVEL_NAME_ROOM 201
/* Bytes that always hold a count of distinct names in decimal and its
   terminator. */
#define THARVEL_COUNT_TEXT_ROOM 40
/* A flag of tharvel_names_load: open regular files only, so that the load
   never waits on a FIFO or a device (for interactive programs). */
#define THARVEL_LOAD_REGULAR_ONLY 1u

typedef struct tharvel_names tharvel_names;
typedef struct tharvel_generator tharvel_generator;

/* A short English text for `status`, such as "buffer too small"; never
   null, and "unknown status" for a value that is none of the above. */
THARVEL_API const char* tharvel_status_text(tharvel_status status);

/* Reads the name file at `path` (the file system's bytes, terminated),
   which is only read, never changed, and puts the new handle in *names.
   `flags` is 0 or THARVEL_LOAD_REGULAR_ONLY; a directory is never read.

   On THARVEL_OK the load ended as *end says (whole file, byte budget, or a
   read error after which the names read so far are kept); on
   THARVEL_OPEN_FAILED *names is null and *error holds the errno value of
   the failed open (EISDIR for a directory, ENXIO for a file refused by
   THARVEL_LOAD_REGULAR_ONLY). *error is the errno value of a failed read
   after THARVEL_LOAD_READ_ERROR, else 0. `end` and `error` may be null
   when the caller does not want them; `path` and `names` may not. *names
   is null after any status but THARVEL_OK. */
THARVEL_API tharvel_status tharvel_names_load(const char* path,
                                              unsigned int flags,
                                              tharvel_names** names,
                                              tharvel_load_end* end,
                                              int* error);

/* The same rules over `size` bytes at `bytes`, which may be null only when
   `size` is 0 (no names). `end` may be null; *end is
   THARVEL_LOAD_BYTE_BUDGET when more bytes were given than a file may
   hold. */
THARVEL_API tharvel_status tharvel_names_from_bytes(const char* bytes,
                                                    size_t size,
                                                    tharvel_names** names,
                                                    tharvel_load_end* end);

/* The number of example names of exactly `syllables` syllables (1 to
   THARVEL_MAX_SYLLABLES) that were read, into *count. */
THARVEL_API tharvel_status tharvel_names_count(const tharvel_names* names,
                                               int syllables, int* count);

/* The number of distinct names that generators with these limits can make
   from `names` (the size of the name space), which can exceed 64 bits:
   *count gets it, or UINT64_MAX when it is larger, and *overflow 1 when it
   is larger, else 0. Limits: 2 <= min_syllables <= max_syllables <=
   THARVEL_MAX_SYLLABLES, else THARVEL_OUT_OF_RANGE. Equal limits give the
   count of one length. */
THARVEL_API tharvel_status tharvel_names_distinct(const tharvel_names* names,
                                                  int min_syllables,
                                                  int max_syllables,
                                                  uint64_t* count,
                                                  int* overflow);

/* The same number, exact, as decimal digits and a terminator in `buffer`
   of `size` bytes (THARVEL_COUNT_TEXT_ROOM always suffices). On
   THARVEL_BUFFER_TOO_SMALL the buffer holds the empty text, if it has a
   byte. */
THARVEL_API tharvel_status
tharvel_names_distinct_text(const tharvel_names* names, int min_syllables,
                            int max_syllables, char* buffer, size_t size);

/* Releases the handle. Generators made from it keep what they need and
   stay usable. A null handle is no error: nothing happens. */
THARVEL_API tharvel_status tharvel_names_free(tharvel_names* names);

/* A generator of names of min_syllables to max_syllables syllables (2 <=
   min <= max <= THARVEL_MAX_SYLLABLES, else THARVEL_OUT_OF_RANGE) from
   `names`, its random source seeded with `seed`, into *generator (null
   after any status but THARVEL_OK). It keeps its own hold on the names:
   `names` may be freed first. */
THARVEL_API tharvel_status tharvel_generator_new(const tharvel_names* names,
                                                 int min_syllables,
                                                 int max_syllables,
                                                 uint32_t seed,
                                                 tharvel_generator** generator);

/* *can is 1 when some press can build a name: some length within the
   limits has at least five example names. Else every press gives up. */
THARVEL_API tharvel_status
tharvel_generator_can_make_names(const tharvel_generator* generator, int* can);

/* One press of Generate: writes the name and its terminator into `buffer`
   of `size` bytes, or gives THARVEL_GAVE_UP with the empty text when the
   press found none in its passes (the draws are spent, as on the
   desktop). A name that does not fit gives THARVEL_BUFFER_TOO_SMALL with
   the empty text (if size is not 0) and draws nothing: the same call with
   a larger buffer gives that name. THARVEL_NAME_ROOM bytes always fit. */
THARVEL_API tharvel_status tharvel_generator_press(tharvel_generator* generator,
                                                   char* buffer, size_t size);

/* The next name of a batch, as tharvel-cli prints them: the names of
   repeated presses, skipping those that gave up. Gives THARVEL_GAVE_UP at
   once, drawing nothing, when the generator can make no name. `buffer`
   and `size` as for tharvel_generator_press. */
THARVEL_API tharvel_status tharvel_generator_next(tharvel_generator* generator,
                                                  char* buffer, size_t size);

/* The random source's state, into *state. A generator made with this
   state as its seed, or given it with tharvel_generator_set_state, goes on
   with the same names: a script can save it and resume later. */
THARVEL_API tharvel_status
tharvel_generator_state(const tharvel_generator* generator, uint32_t* state);

/* Sets the random source's state, as if the generator had been made with
   `state` as its seed. */
THARVEL_API tharvel_status
tharvel_generator_set_state(tharvel_generator* generator, uint32_t state);

/* Releases the generator. A null handle is no error: nothing happens. */
THARVEL_API tharvel_status tharvel_generator_free(tharvel_generator* generator);

#ifdef __cplusplus
}
#endif

#endif /* THARVEL_THARVEL_H */
