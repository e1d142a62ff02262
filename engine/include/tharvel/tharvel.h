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

   The library's one stable interface: functions are only ever added, never
   changed, under one soname, and every exported symbol carries a version
   node. Plain C89 apart from <stdint.h>. */
#ifndef THARVEL_THARVEL_H
#define THARVEL_THARVEL_H

#include <stddef.h>
#include <stdint.h>

#include "tharvel/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The version of this header. tharvel_version() tells that of the library
   actually loaded, which may be newer. */
#define THARVEL_VERSION_MAJOR 2
#define THARVEL_VERSION_MINOR 0
#define THARVEL_VERSION_PATCH 0
#define THARVEL_VERSION_STRING "2.0.0"
/* MAJOR * 10000 + MINOR * 100 + PATCH, for comparisons in #if. */
#define THARVEL_VERSION_NUMBER                                    \
  (THARVEL_VERSION_MAJOR * 10000L + THARVEL_VERSION_MINOR * 100L + \
   THARVEL_VERSION_PATCH)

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
  THARVEL_OUT_OF_MEMORY = 6,
  /* A stream has given every distinct name that passes its filters. */
  THARVEL_RAN_DRY = 7,
  /* No name the set can make within the limits passes the filters. */
  THARVEL_NOTHING_PASSES = 8,
  /* No name passed the filters in THARVEL_HOPELESS_STREAK draws in a row,
     on a set too large to tell whether any is left. */
  THARVEL_HOPELESS = 9
} tharvel_status;

/* Why a file could not be opened or read, the same on every platform
   (errno values differ between systems, and in WebAssembly). */
typedef enum tharvel_error {
  THARVEL_ERROR_NONE = 0,
  THARVEL_ERROR_NOT_FOUND = 1,      /* no such file or directory */
  THARVEL_ERROR_ACCESS = 2,         /* permission denied */
  THARVEL_ERROR_IS_DIRECTORY = 3,   /* a directory, never read */
  THARVEL_ERROR_NOT_REGULAR = 4,    /* refused by THARVEL_LOAD_REGULAR_ONLY */
  THARVEL_ERROR_NOT_DIRECTORY = 5,  /* a part of the path is no directory */
  THARVEL_ERROR_NAME_TOO_LONG = 6,
  THARVEL_ERROR_LOOP = 7,           /* too many symbolic links */
  THARVEL_ERROR_TOO_MANY_FILES = 8, /* no file descriptor free */
  THARVEL_ERROR_IO = 9,             /* the device failed */
  THARVEL_ERROR_OTHER = 10
} tharvel_error;

/* Which syllable of a given name a stream keeps. */
typedef enum tharvel_keep {
  THARVEL_KEEP_NONE = 0,
  THARVEL_KEEP_START = 1, /* the first syllable */
  THARVEL_KEEP_END = 2    /* the last syllable */
} tharvel_keep;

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
/* Bytes that always hold a whole name of a stream with a family name and
   a title (tharvel_options_set_surnames, tharvel_options_set_titles) and
   its terminator: two names, a space, and a title's 194 bytes around them. */
#define THARVEL_WHOLE_NAME_ROOM 596
/* Bytes that always hold a count of distinct names in decimal and its
   terminator. */
#define THARVEL_COUNT_TEXT_ROOM 40
/* Draws in a row without a name that passes after which a stream whose
   names cannot be listed gives THARVEL_HOPELESS. */
#define THARVEL_HOPELESS_STREAK 10000000L
/* A flag of tharvel_names_load: open regular files only, so that the load
   never waits on a FIFO or a device (for interactive programs). */
#define THARVEL_LOAD_REGULAR_ONLY 1u
/* A flag of tharvel_names_load_with and tharvel_names_from_bytes_with:
   letters beyond A to Z. The file is read as UTF-8 (invalid bytes end a
   word); a letter is any Unicode letter, hyphens and apostrophes between
   two letters count as consonants, and names are UTF-8 in NFC, of up to
   THARVEL_ANY_NAME_ROOM bytes with their terminator. A build without the
   Unicode tables refuses it with THARVEL_OUT_OF_RANGE
   (tharvel_any_letters_available says so beforehand). */
#define THARVEL_LOAD_ANY_LETTERS 2u
/* Bytes that always hold a name of a set read with THARVEL_LOAD_ANY_LETTERS
   and its terminator: 10 syllables of at most 20 letters of up to 4 bytes,
   and 1. THARVEL_NAME_ROOM always suffices without the flag. */
#define THARVEL_ANY_NAME_ROOM 801
/* Bytes that always hold a whole name (a family name, a title) of a stream
   of sets read with THARVEL_LOAD_ANY_LETTERS, and its terminator. */
#define THARVEL_ANY_WHOLE_NAME_ROOM 1796

typedef struct tharvel_names tharvel_names;
typedef struct tharvel_generator tharvel_generator;
typedef struct tharvel_options tharvel_options;
typedef struct tharvel_stream tharvel_stream;

/* The library's version as text, "2.0.0", and as THARVEL_VERSION_NUMBER
   would give it. */
THARVEL_API const char* tharvel_version(void);
THARVEL_API long tharvel_version_number(void);

/* A short English text for `status`, such as "buffer too small"; never
   null, and "unknown status" for a value that is none of the above. */
THARVEL_API const char* tharvel_status_text(tharvel_status status);

/* The English text for `error`, as the C library words it ("No such file or
   directory"); never null, "Unknown error" for a value that is none of the
   above. */
THARVEL_API const char* tharvel_error_text(tharvel_error error);

/* Reads the name file at `path` (the file system's bytes, terminated),
   which is only read, never changed, and puts the new handle in *names.
   `flags` is 0 or THARVEL_LOAD_REGULAR_ONLY; a directory is never read.

   On THARVEL_OK the load ended as *end says (whole file, byte budget, or a
   read error after which the names read so far are kept); on
   THARVEL_OPEN_FAILED *names is null and *error says why the open failed
   (THARVEL_ERROR_IS_DIRECTORY for a directory, THARVEL_ERROR_NOT_REGULAR
   for a file refused by THARVEL_LOAD_REGULAR_ONLY). *error says why a read
   failed after THARVEL_LOAD_READ_ERROR, else it is THARVEL_ERROR_NONE.
   `end` and `error` may be null
   when the caller does not want them; `path` and `names` may not. *names
   is null after any status but THARVEL_OK. */
THARVEL_API tharvel_status tharvel_names_load(const char* path,
                                              unsigned int flags,
                                              tharvel_names** names,
                                              tharvel_load_end* end,
                                              tharvel_error* error);

/* tharvel_names_load with `flags` also taking THARVEL_LOAD_ANY_LETTERS. */
THARVEL_API tharvel_status tharvel_names_load_with(const char* path,
                                                   unsigned int flags,
                                                   tharvel_names** names,
                                                   tharvel_load_end* end,
                                                   tharvel_error* error);

/* 1 when this build reads letters beyond A to Z (THARVEL_LOAD_ANY_LETTERS),
   else 0. */
THARVEL_API int tharvel_any_letters_available(void);

/* The same rules over `size` bytes at `bytes`, which may be null only when
   `size` is 0 (no names). `end` may be null; *end is
   THARVEL_LOAD_BYTE_BUDGET when more bytes were given than a file may
   hold. */
THARVEL_API tharvel_status tharvel_names_from_bytes(const char* bytes,
                                                    size_t size,
                                                    tharvel_names** names,
                                                    tharvel_load_end* end);

/* tharvel_names_from_bytes with `flags`: 0 or THARVEL_LOAD_ANY_LETTERS. */
THARVEL_API tharvel_status tharvel_names_from_bytes_with(const char* bytes,
                                                         size_t size,
                                                         unsigned int flags,
                                                         tharvel_names** names,
                                                         tharvel_load_end* end);

/* How the load read letters: *any is 1 for a set read with
   THARVEL_LOAD_ANY_LETTERS, else 0; with it, *invalid words were cut at
   bytes that are not UTF-8; without it, *beyond_ascii words held a byte
   beyond ASCII, which ended the name there (the reason a file of names in
   other alphabets makes none). Any output may be null. */
THARVEL_API tharvel_status tharvel_names_letters(const tharvel_names* names,
                                                 int* any, int* invalid,
                                                 int* beyond_ascii);

/* The first word that held a byte beyond ASCII in a load without
   THARVEL_LOAD_ANY_LETTERS, as read (its first 20 bytes, a letter cut
   there left out), and its terminator, into `buffer` of `size` bytes
   (THARVEL_NAME_ROOM always suffices): the example for a message that
   letters outside A to Z end names. The empty text when there is none. */
THARVEL_API tharvel_status
tharvel_names_first_beyond_ascii(const tharvel_names* names, char* buffer,
                                 size_t size);

/* What the load made of the file's words: *kept were filed in a table,
   *cut of them had more than 20 characters, of which only the first 20
   were used; *dropped were read but filed nowhere (they begin with a NUL
   byte); *more is 1 when the file went on with further words after the
   400th, which were ignored, else 0. Any output may be null. */
THARVEL_API tharvel_status tharvel_names_words(const tharvel_names* names,
                                               int* kept, int* cut,
                                               int* dropped, int* more);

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

/* Options of a stream: its limits and its filters, set one by one before
   the stream is made from them. A stream copies what it needs, so the
   options may be changed or freed once it is made, and may make several.
   Fresh options: 2 to 3 syllables, no filter. */
THARVEL_API tharvel_status tharvel_options_new(tharvel_options** options);

/* 2 <= min_syllables <= max_syllables <= THARVEL_MAX_SYLLABLES, else
   THARVEL_OUT_OF_RANGE and nothing changes. */
THARVEL_API tharvel_status tharvel_options_set_limits(tharvel_options* options,
                                                      int min_syllables,
                                                      int max_syllables);

/* No repeats: never a name twice (on is 0 or 1, else THARVEL_OUT_OF_RANGE). */
THARVEL_API tharvel_status tharvel_options_set_unique(tharvel_options* options,
                                                      int on);

/* New names only: never one of the file's own names (on is 0 or 1). */
THARVEL_API tharvel_status
tharvel_options_set_new_only(tharvel_options* options, int on);

/* Adds the words of `size` bytes at `words`, one word a line, to the block
   list: no name that contains one of them, ignoring ASCII case, is given.
   Spaces, tabs and carriage returns around a word are dropped, empty lines
   skipped, and words no name can contain (longer than any name, or with a
   byte that is no ASCII letter) dropped too. May be called again to add
   more lists. `words` may be null only when `size` is 0. */
THARVEL_API tharvel_status tharvel_options_add_exclude(tharvel_options* options,
                                                       const char* words,
                                                       size_t size);

/* For names of a set read with THARVEL_LOAD_ANY_LETTERS, block-list words
   match ignoring case as Unicode folds it, and with on = 1 ignoring
   combining marks (accents) too: "zoe" then blocks "Zoëlla". Such words are
   UTF-8 of letters, marks, hyphens and apostrophes. 0 or 1, else
   THARVEL_OUT_OF_RANGE. Names of other sets are not affected. */
THARVEL_API tharvel_status
tharvel_options_set_ignore_marks(tharvel_options* options, int on);

/* Keeps the first (THARVEL_KEEP_START) or last (THARVEL_KEEP_END) syllable
   of `name` (terminated; a name the same set made, or any other): the
   stream gives names of as many syllables as `name` has, whatever the
   limits, with that syllable at that place and every other drawn afresh.
   THARVEL_KEEP_NONE (and a null `name`) turns it off. A set that has no
   such syllable at that place makes a stream that gives
   THARVEL_NOTHING_PASSES. */
THARVEL_API tharvel_status tharvel_options_set_keep(tharvel_options* options,
                                                    tharvel_keep part,
                                                    const char* name);

/* Adds a name given before (`length` bytes at `name`, no terminator
   needed), which the stream never gives: a list's names, carried over from
   an earlier session. Names the set cannot make are ignored. */
THARVEL_API tharvel_status tharvel_options_add_seen(tharvel_options* options,
                                                    const char* name,
                                                    size_t length);

/* A family name after every name, a space between: made from `surnames`
   (which the options keep a hold on; it may be freed first) in names of at
   most `max_syllables` (2 to THARVEL_MAX_SYLLABLES, else
   THARVEL_OUT_OF_RANGE and nothing changes) and at least the limits'
   fewest, or max_syllables when that is lower. A null `surnames` turns it
   off. Each name's draws come from the stream's one random source: the
   given name's first, then the family name's. No repeats applies to the
   whole name; new names only to each part (neither is one of its file's
   own); the block list to each part; names given before
   (tharvel_options_add_seen) are whole names, title and all. A stream can
   then give up to THARVEL_WHOLE_NAME_ROOM bytes a name; its count
   (tharvel_stream_left) is the product of the two parts' counts, unknown
   beyond 128 bits. A family set that can make no name within its limits
   makes a stream that gives THARVEL_NOTHING_PASSES. */
THARVEL_API tharvel_status
tharvel_options_set_surnames(tharvel_options* options,
                             const tharvel_names* surnames, int max_syllables);

/* Titles around every name, from `size` bytes at `titles`: one title a
   line, each holding {name} once where the name goes ("{name} the Bold",
   "Lady {name}"). A UTF-8 byte-order mark at the start is skipped; a
   carriage return before a line feed, spaces and tabs at either end of a
   line and empty lines are dropped; a title given twice counts once. Each
   name draws one title, every title alike, after its name's draws; no
   repeats applies to the titled name, the other filters to the name
   alone. A list is refused with THARVEL_OUT_OF_RANGE, and the titles set
   before stay, when a line lacks {name}, holds it twice, holds a NUL
   byte or is longer than 200 bytes, when there are more than 1000 titles
   and when there is none: *bad_line (unless null) gets the number of the
   line at fault, counted from 1 with the empty ones, or 0 for a list
   without titles; on THARVEL_OK it gets 0. A null `titles` (size 0) turns
   titles off. */
THARVEL_API tharvel_status tharvel_options_set_titles(tharvel_options* options,
                                                      const char* titles,
                                                      size_t size,
                                                      int* bad_line);

/* Releases the options. A null handle is no error: nothing happens. */
THARVEL_API tharvel_status tharvel_options_free(tharvel_options* options);

/* A stream of names from `names` under `options` (null: fresh options),
   its random source seeded with `seed`, into *stream (null after any
   status but THARVEL_OK). Without filters it gives the names of
   tharvel_generator_next; with them, a name the filters turn down is
   replaced by the next one, as tharvel-cli --unique, --new-only and
   --exclude print them: the same seed gives the same names. It keeps its
   own hold on the names: `names` may be freed first. */
THARVEL_API tharvel_status tharvel_stream_new(const tharvel_names* names,
                                              const tharvel_options* options,
                                              uint32_t seed,
                                              tharvel_stream** stream);

/* The next name, with its terminator, into `buffer` of `size` bytes
   (THARVEL_NAME_ROOM always fits). THARVEL_RAN_DRY, THARVEL_NOTHING_PASSES,
   THARVEL_HOPELESS and THARVEL_OUT_OF_MEMORY end the stream, with the empty
   text in the buffer: every later call gives the same status. A name that
   does not fit gives THARVEL_BUFFER_TOO_SMALL with the empty text (if size
   is not 0) and is kept: the next call gets it. */
THARVEL_API tharvel_status tharvel_stream_next(tharvel_stream* stream,
                                               char* buffer, size_t size);

/* One press of Generate under the stream's filters: as tharvel_stream_next,
   but a press that finds no name in its passes gives THARVEL_GAVE_UP (the
   draws are spent, as on the desktop), and the stream goes on. */
THARVEL_API tharvel_status tharvel_stream_press(tharvel_stream* stream,
                                                char* buffer, size_t size);

/* A batch: up to `count` names, each followed by a line feed, into `buffer`
   of `size` bytes; *names gets the number of names written and *bytes the
   bytes (no terminator is written). THARVEL_OK when `count` names were
   written or the next would not fit (it is kept for the next call);
   a status that ends the stream when it ended, the names before it
   written. The names are those of as many calls of tharvel_stream_next. */
THARVEL_API tharvel_status tharvel_stream_read(tharvel_stream* stream,
                                               size_t count, char* buffer,
                                               size_t size, size_t* names,
                                               size_t* bytes);

/* The number of names the stream can still give, exact as decimal digits
   and a terminator in `buffer` (THARVEL_COUNT_TEXT_ROOM always suffices):
   with no repeats the distinct names that pass and were not given yet, else
   the distinct names that pass. *known is 0, with the empty text, where it
   cannot be counted (with a block list on a set too large to list). */
THARVEL_API tharvel_status tharvel_stream_left(const tharvel_stream* stream,
                                               char* buffer, size_t size,
                                               int* known);

/* The random source's state after the names given so far, into *state: a
   stream made with it as its seed, and given those names as seen, goes on
   drawing where this one's names came from. */
THARVEL_API tharvel_status tharvel_stream_state(const tharvel_stream* stream,
                                                uint32_t* state);

/* Releases the stream. A null handle is no error: nothing happens. */
THARVEL_API tharvel_status tharvel_stream_free(tharvel_stream* stream);

#ifdef __cplusplus
}
#endif

#endif /* THARVEL_THARVEL_H */
