// Reads a name file into a NameSet.
//
// A name file is plain text: words separated by any mix of space, tab, line
// feed, vertical tab, form feed and carriage return. Each word is one example
// name. Of a file the first kMaxNamesPerFile words are read and the rest is
// ignored; of a word the first kMaxWordLength characters are used and the
// rest of that word is dropped. A NUL byte ends a word's text, so a word
// that starts with one is empty: it is not filed but counts toward the
// limit, as does every word. A UTF-8 byte-order mark at the start of a file
// is passed over.
//
// Stopped by the word limit, the reader reads on through white space, within
// the byte budget, only as far as the first byte of a further word, to tell
// whether the file had more words than it took.
//
// The work of a load is bounded: reading also stops, as at the end of the
// file, after kMaxBytesPerFile bytes, so an endless stream without white
// space (/dev/zero) ends. A read error ends the file where it happens; the
// names read before it are kept. Nothing here throws or shows anything: each
// call returns how the load ended, for the program to word. Memory is taken
// without exceptions and nothing large is kept on the stack, so that the
// reader works in WebAssembly too: running out of memory is one more end.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "tharvel/letters.h"
#include "tharvel/name_record.h"
#include "tharvel/name_set.h"

namespace tharvel {

// Words taken from one name file. Not more than kTableCapacity, so no table
// can overflow even when every word has the same number of syllables.
inline constexpr int kMaxNamesPerFile = 400;
// Characters of a word that are used (code points, with letters beyond A
// to Z).
inline constexpr int kMaxWordLength = kMaxSyllableLetters;
static_assert(kMaxNamesPerFile <= kTableCapacity);
static_assert(kMaxWordLength < kSlotSize);

// Bytes read from one file at most; reading stops here as at the end of the
// file. Far above any real name file (400 words of 20 characters), so only
// a hostile file or an endless stream ever reaches it.
inline constexpr long long kMaxBytesPerFile = 16LL * 1024 * 1024;

// Which kinds of file a load accepts. A directory is never accepted.
enum class FileKinds {
  kAny,          // also FIFOs, devices, /dev/stdin: for the command line
  kRegularOnly,  // regular files only, so opening never blocks: for windows
};

// How a load ended.
enum class LoadEnd {
  kWholeFile,    // read to its end
  kByteBudget,   // stopped at kMaxBytesPerFile; the file went on
  kReadError,    // a read failed (readError); the names before it stay
  kOpenFailed,   // the file could not be opened (openError); no names
  kOutOfMemory,  // memory for the reading or the names ran out; no names
};

// What one load gave.
struct LoadResult {
  // The names read; never null. Empty when the file could not be opened or
  // memory ran out: then the one shared empty set, which needs no memory.
  std::shared_ptr<const NameSet> names;
  // 0 when the file opened, else the errno value of the failure (EISDIR for
  // a directory, ENXIO for a file that FileKinds did not accept).
  int openError = 0;
  // The errno value of a read that failed, else 0.
  int readError = 0;
  // Reading stopped at kMaxBytesPerFile and the rest of the file, which
  // exists, was ignored.
  bool budgetReached = false;
  // The reader's buffer or the set could not be allocated: reading stopped
  // there and nothing else is told. names is the empty set, and the other
  // fields are 0.
  bool outOfMemory = false;

  // Every word read is kept or dropped; a word that the byte budget or a
  // read error cut is counted as far as it was read.
  // Words filed in a table.
  int wordsKept = 0;
  // Of those, the words of more than kMaxWordLength characters, of which
  // only the first kMaxWordLength were used.
  int wordsCut = 0;
  // Words filed nowhere: those that begin with a NUL byte.
  int wordsDropped = 0;
  // A further word began after the kMaxNamesPerFile words read, within the
  // byte budget, and was ignored with the rest of the file.
  bool moreWords = false;
  // The file begins with a UTF-16 byte-order mark: its names, two bytes a
  // letter, cannot be read; saved as UTF-8 they can. (A UTF-8 mark is
  // passed over.)
  bool utf16 = false;
  // With letters beyond A to Z: words that bytes which are not UTF-8 cut
  // short (kept up to those bytes).
  int wordsInvalid = 0;
  // In the default mode: words with a byte beyond ASCII, which ended the
  // word's name there, and the first of them as read (up to
  // kMaxWordLength bytes).
  int wordsBeyondAscii = 0;
  char firstBeyondAscii[kMaxWordLength + 1] = {};

  LoadEnd end() const {
    if (openError != 0) return LoadEnd::kOpenFailed;
    if (outOfMemory) return LoadEnd::kOutOfMemory;
    if (readError != 0) return LoadEnd::kReadError;
    return budgetReached ? LoadEnd::kByteBudget : LoadEnd::kWholeFile;
  }
};

// Opens `path` (the file system's bytes, terminated) for reading only, never
// creating it, and returns the file descriptor (close-on-exec), or -1 with
// errno set. A directory is refused with EISDIR; the test is made on the
// opened file itself, so nothing can be swapped in between. With
// kRegularOnly anything but a regular file is refused with ENXIO, and the
// open does not wait for a FIFO's writer; the descriptor returned blocks as
// usual.
int openNameFile(const char* path, FileKinds kinds);

// The reader's core: the words read from the open descriptor `fd`, from its
// current offset, within the limits above. Does not close `fd`.
// With Letters::kAny (where anyLettersAvailable()) the file is read as
// UTF-8 (see letters.h).
LoadResult readNameFile(int fd, Letters letters = Letters::kAscii);

// The same rules over `size` bytes in memory.
LoadResult readNameBytes(const char* bytes, std::size_t size,
                         Letters letters = Letters::kAscii);

// What readText gave.
struct TextResult {
  std::string text;
  // The errno value of a read that failed, else 0; the text before it is
  // kept.
  int readError = 0;
};

// The bytes of the open descriptor `fd` from its current offset to its end,
// or to `limit` bytes, read as the reader reads (interruptions and a
// descriptor left non-blocking waited out) straight into the text. Does not
// close `fd`. For other files a program reads beside its names, such as a
// block list. Unlike the loads, this grows a std::string: memory that runs
// out throws std::bad_alloc, or without exceptions ends the program, and
// never leaves a text half made.
TextResult readText(int fd, std::size_t limit);

// Opens the file at `path` with openNameFile, reads it with readNameFile and
// closes it. The file is only read, never changed.
LoadResult loadNameFile(const char* path, FileKinds kinds = FileKinds::kAny,
                        Letters letters = Letters::kAscii);

}  // namespace tharvel
