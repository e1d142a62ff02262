// Reads a name file into the syllable tables.
//
// A name file is plain text: words separated by any mix of space, tab, line
// feed, vertical tab, form feed and carriage return. Each word is one example
// name. Of a file the first kMaxNamesPerFile words are read and the rest is
// ignored; of a word the first kMaxWordLength characters are used and the
// rest of that word is dropped. A NUL byte ends a word's text, so a word
// that starts with one is empty: it is not filed but counts toward the
// limit, as does every word.
//
// The work of a load is bounded: reading also stops, as at the end of the
// file, after kMaxBytesPerFile bytes, so an endless stream without white
// space (/dev/zero) ends. A read error counts as the end of the file; the
// records filed so far stay. Nothing here throws.
#pragma once

#include "namedata/name_record.h"

// Words taken from one name file. Not more than kTableCapacity, so no table
// can overflow even when every word has the same number of syllables.
inline constexpr int kMaxNamesPerFile = 400;
// Characters of a word that are used.
inline constexpr int kMaxWordLength = 20;
static_assert(kMaxNamesPerFile <= kTableCapacity);
static_assert(kMaxWordLength < kSlotSize);

// Bytes read from one file at most; reading stops here as at the end of the
// file. Far above any real name file (400 words of 20 characters), so only
// a hostile file or an endless stream ever reaches it.
inline constexpr long long kMaxBytesPerFile = 16LL * 1024 * 1024;

// The text shown when a name file cannot be opened.
inline constexpr const char* kOpenErrorMessage =
    "ERROR IN OPENING INPUT FILE\n"
    "Make sure input file exists and is\n"
    "not being used by another program";

// Which kinds of file a load accepts. A directory is never accepted.
enum class FileKinds {
  kAny,          // also FIFOs, devices, /dev/stdin: for the command line
  kRegularOnly,  // regular files only, so opening never blocks: for windows
};

// What became of one load.
struct LoadOutcome {
  // 0 when the file opened, else the errno value of the failure (EISDIR for
  // a directory, ENXIO for a file that FileKinds did not accept).
  int openError = 0;
  // Reading stopped at kMaxBytesPerFile and the rest of the file, which
  // exists, was ignored.
  bool budgetReached = false;
};

// Opens `path` (the file system's bytes, terminated) for reading only, never
// creating it, and returns the file descriptor (close-on-exec), or -1 with
// errno set. A directory is refused with EISDIR; the test is made on the
// opened file itself, so nothing can be swapped in between. With
// kRegularOnly anything but a regular file is refused with ENXIO, and the
// open does not wait for a FIFO's writer; the descriptor returned blocks as
// usual.
int openNameFile(const char* path, FileKinds kinds);

// The reader's core: empties the tables, then files the words read from the
// open descriptor `fd`, from its current offset, within the limits above.
// Does not close `fd`. Never throws, never allocates.
LoadOutcome readNameFile(int fd);

// Opens the file at `path` with openNameFile; when that fails, reports
// kOpenErrorMessage once through showMessage. Then empties the tables, also
// after a failed open (they are then left empty), reads the file with
// readNameFile and closes it. The file is only read, never changed.
LoadOutcome loadNameFile(const char* path, FileKinds kinds = FileKinds::kAny);
