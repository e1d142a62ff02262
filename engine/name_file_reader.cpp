#include "tharvel/name_file_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "platform_file.h"
#include "tharvel/letters.h"
#include "tharvel/splitter.h"

namespace tharvel {

namespace {

constexpr int kEndOfFile = -1;

// Bytes asked of one read. The buffer is on the heap: in WebAssembly the
// whole stack is 64 KiB.
constexpr std::size_t kReadSize = 64 * 1024;

// The six white-space bytes; nothing else separates words.
bool isWordSeparator(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// The bytes of one load, front to back through a fixed buffer, ending at
// the end of the file, at the first read error or at kMaxBytesPerFile,
// whichever comes first.
class FileSource {
 public:
  explicit FileSource(int fd)
      : m_fd(fd), m_buffer(new (std::nothrow) char[kReadSize]) {}

  // False when the buffer could not be allocated; nothing is read then.
  bool ready() const { return m_buffer != nullptr; }

  // The next byte, 0 to 255, or kEndOfFile.
  int next() {
    if (m_position == m_end && !refill()) return kEndOfFile;
    return static_cast<unsigned char>(m_buffer[m_position++]);
  }

  bool budgetReached() const { return m_budgetReached; }
  int readError() const { return m_readError; }

 private:
  bool refill() {
    if (m_budgetLeft == 0) {
      // Only a file that goes on past the budget had something ignored.
      char probe;
      m_budgetReached = platformReadSome(m_fd, &probe, 1) > 0;
      return false;
    }
    const std::size_t want = m_budgetLeft < static_cast<long long>(kReadSize)
                                 ? static_cast<std::size_t>(m_budgetLeft)
                                 : kReadSize;
    const long long got = platformReadSome(m_fd, m_buffer.get(), want);
    if (got < 0) m_readError = errno;
    if (got <= 0) return false;
    m_position = 0;
    m_end = static_cast<std::size_t>(got);
    m_budgetLeft -= got;
    return true;
  }

  int m_fd;
  long long m_budgetLeft = kMaxBytesPerFile;
  bool m_budgetReached = false;
  int m_readError = 0;
  std::size_t m_position = 0;
  std::size_t m_end = 0;
  std::unique_ptr<char[]> m_buffer;
};

// The same, over bytes in memory.
class MemorySource {
 public:
  MemorySource(const char* bytes, std::size_t size)
      : m_next(bytes),
        m_end(bytes + (size < kBudget ? size : kBudget)),
        m_budgetReached(size > kBudget) {}

  bool ready() const { return true; }

  int next() {
    if (m_next == m_end) return kEndOfFile;
    return static_cast<unsigned char>(*m_next++);
  }

  bool budgetReached() const { return m_budgetReached; }
  int readError() const { return 0; }

 private:
  static constexpr std::size_t kBudget =
      static_cast<std::size_t>(kMaxBytesPerFile);
  const char* m_next;
  const char* m_end;
  bool m_budgetReached;
};

// What extractWord met.
struct Extraction {
  bool atEnd;  // the end of the file
  bool empty;  // no byte of a word before it
  bool cut;    // more than kMaxWordLength characters
};

// Reads the next word into `word` (kMaxWordLength characters at most,
// terminated; the rest of a longer run is consumed and dropped). It finds
// no word only at the end of the file.
template <typename Source>
Extraction extractWord(Source& in, char (&word)[kMaxWordLength + 1]) {
  int c = in.next();
  while (isWordSeparator(c)) c = in.next();
  int length = 0;
  bool cut = false;
  while (c != kEndOfFile && !isWordSeparator(c)) {
    if (length < kMaxWordLength) {
      word[length++] = static_cast<char>(c);
    } else {
      cut = true;
    }
    c = in.next();
  }
  word[length] = '\0';
  return {c == kEndOfFile, length == 0, cut};
}

// extractWord for letters beyond A to Z: the first kMaxRawWordBytes bytes
// of the word, raw, into `raw`; `length` gets their number.
template <typename Source>
Extraction extractRawWord(Source& in, char (&raw)[kMaxRawWordBytes],
                          std::size_t& length) {
  int c = in.next();
  while (isWordSeparator(c)) c = in.next();
  length = 0;
  bool cut = false;
  while (c != kEndOfFile && !isWordSeparator(c)) {
    if (length < static_cast<std::size_t>(kMaxRawWordBytes)) {
      raw[length++] = static_cast<char>(c);
    } else {
      cut = true;
    }
    c = in.next();
  }
  return {c == kEndOfFile, length == 0, cut};
}

// True when a word follows, within the byte budget: reads through white
// space to its first byte and no further.
template <typename Source>
bool wordFollows(Source& in) {
  int c = in.next();
  while (isWordSeparator(c)) c = in.next();
  return c != kEndOfFile;
}

// The bytes of `in` with a UTF-8 byte-order mark at their start passed
// over, since it is never part of a name; and whether they begin with a
// UTF-16 one, as text that Windows saves as "Unicode" does.
template <typename Source>
class TextStart {
 public:
  explicit TextStart(Source& in) : m_in(in) {
    while (m_held < 3) {
      m_start[m_held] = m_in.next();
      if (m_start[m_held++] == kEndOfFile) break;
    }
    if (m_held == 3 && m_start[0] == 0xEF && m_start[1] == 0xBB &&
        m_start[2] == 0xBF) {
      m_given = 3;
    }
    m_utf16 = m_held >= 2 && ((m_start[0] == 0xFF && m_start[1] == 0xFE) ||
                              (m_start[0] == 0xFE && m_start[1] == 0xFF));
  }

  int next() { return m_given < m_held ? m_start[m_given++] : m_in.next(); }
  bool budgetReached() const { return m_in.budgetReached(); }
  int readError() const { return m_in.readError(); }
  bool utf16() const { return m_utf16; }

 private:
  Source& m_in;
  int m_start[3] = {};
  int m_held = 0;
  int m_given = 0;
  bool m_utf16 = false;
};

LoadResult outOfMemory() {
  LoadResult result;
  result.outOfMemory = true;
  result.names = NameSetBuilder().finish();
  return result;
}

// Notes the first word that a byte beyond ASCII cut short, for the message
// that points to letters beyond A to Z.
// Only words whose bytes beyond ASCII are UTF-8 count: a program's bytes
// or another encoding hold no letters to read.
void noteBeyondAscii(const char* word, LoadResult& result) {
  bool beyond = false;
  for (const char* p = word; *p != '\0'; ++p) {
    const auto b = static_cast<unsigned char>(*p);
    if (b < 0x80) continue;
    const int length = b >= 0xF8 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0) return;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(p[k]);
      // A letter cut by the word's end still counts.
      if (next == 0) break;
      if ((next & 0xC0) != 0x80) return;
    }
    beyond = true;
    while (p[1] != '\0' && (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80) ++p;
  }
  if (!beyond) return;
  if (result.wordsBeyondAscii++ != 0) return;
  std::strcpy(result.firstBeyondAscii, word);
  // The word was cut at kMaxWordLength bytes: a letter cut in two there
  // is left out.
  std::size_t length = std::strlen(word);
  std::size_t start = length;
  while (start > 0 &&
         (static_cast<unsigned char>(word[start - 1]) & 0xC0) == 0x80) {
    --start;
  }
  if (start > 0 && static_cast<unsigned char>(word[start - 1]) >= 0xC0) {
    const auto lead = static_cast<unsigned char>(word[start - 1]);
    const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length - (start - 1) < wanted) length = start - 1;
  }
  result.firstBeyondAscii[length] = '\0';
}

template <typename Source>
LoadResult readWords(Source& source) {
  if (!source.ready()) return outOfMemory();
  TextStart<Source> in(source);
  LoadResult result;
  result.utf16 = in.utf16();
  NameSetBuilder names;
  char word[kMaxWordLength + 1];
  bool atEnd = false;
  // Every extraction counts toward the limit, whatever it yields.
  for (int wordsRead = 0; wordsRead < kMaxNamesPerFile && !atEnd; ++wordsRead) {
    const Extraction got = extractWord(in, word);
    atEnd = got.atEnd;
    if (got.empty) continue;
    // A NUL byte ends the text, so a word that starts with one is empty.
    if (word[0] == '\0') {
      ++result.wordsDropped;
      continue;
    }
    if (!names.file(splitIntoSyllables(word))) return outOfMemory();
    ++result.wordsKept;
    if (got.cut) ++result.wordsCut;
    noteBeyondAscii(word, result);
  }
  result.names = names.finish();
  result.budgetReached = in.budgetReached();
  result.readError = in.readError();
  // Taken after the budget and the error: looking on for one more word
  // changes nothing the words read gave.
  result.moreWords = !atEnd && wordFollows(in);
  return result;
}

// readWords with letters beyond A to Z: each word read as UTF-8,
// normalised, and split over code points.
template <typename Source>
LoadResult readAnyLetterWords(Source& source) {
  if (!source.ready()) return outOfMemory();
  struct Room {
    char raw[kMaxRawWordBytes];
    WordScratch scratch;
    PreparedWord word;
  };
  // An array of one, as the reader's buffer is taken.
  const std::unique_ptr<Room[]> rooms(new (std::nothrow) Room[1]);
  if (!rooms) return outOfMemory();
  Room* const room = rooms.get();
  TextStart<Source> in(source);
  LoadResult result;
  result.utf16 = in.utf16();
  NameSetBuilder names;
  names.setLetters(Letters::kAny);
  bool atEnd = false;
  for (int wordsRead = 0; wordsRead < kMaxNamesPerFile && !atEnd; ++wordsRead) {
    std::size_t length = 0;
    const Extraction got = extractRawWord(in, room->raw, length);
    atEnd = got.atEnd;
    if (got.empty) continue;
    if (room->raw[0] == '\0') {
      ++result.wordsDropped;
      continue;
    }
    prepareWord(room->raw, length, got.cut, room->scratch, room->word);
    NameRecord record = splitAnyLetters(room->word.text);
    // A word that begins with bytes that are not UTF-8 is kept as one that
    // begins with a non-letter: one empty syllable.
    if (record.count == 0) record.count = 1;
    if (!names.file(record)) return outOfMemory();
    ++result.wordsKept;
    if (room->word.cut) ++result.wordsCut;
    if (room->word.invalid) ++result.wordsInvalid;
  }
  result.names = names.finish();
  result.budgetReached = in.budgetReached();
  result.readError = in.readError();
  result.moreWords = !atEnd && wordFollows(in);
  return result;
}

template <typename Source>
LoadResult readWordsAs(Source& source, Letters letters) {
  if (letters == Letters::kAny && anyLettersAvailable()) {
    return readAnyLetterWords(source);
  }
  return readWords(source);
}

}  // namespace

int openNameFile(const char* path, FileKinds kinds) {
  const bool regularOnly = kinds == FileKinds::kRegularOnly;
  // Not waiting keeps a FIFO without a writer from holding up the open; the
  // file's kind is then known before anything waits on it.
  const int fd = platformOpenForReading(path, regularOnly);
  if (fd < 0) return -1;

  // On Linux a directory opens like a file and fails only at the first
  // read, which would look like an empty file: it is refused here, on the
  // descriptor, so no other file can take its place after the test.
  PlatformFileKind kind = PlatformFileKind::kOther;
  int refusal = platformFileKind(fd, kind);
  if (refusal == 0 && kind == PlatformFileKind::kDirectory) {
    refusal = EISDIR;
  } else if (refusal == 0 && regularOnly &&
             kind != PlatformFileKind::kRegular) {
    refusal = ENXIO;
  }
  if (refusal != 0) {
    platformClose(fd);
    errno = refusal;
    return -1;
  }
  // Blocking reads again. This cannot fail on an open descriptor, and if it
  // did, platformReadSome would wait out EAGAIN all the same.
  if (regularOnly) platformMakeBlocking(fd);
  return fd;
}

LoadResult readNameFile(int fd, Letters letters) {
  FileSource in(fd);
  return readWordsAs(in, letters);
}

TextResult readText(int fd, std::size_t limit) {
  TextResult result;
  std::string& text = result.text;
  std::size_t size = 0;
  while (size < limit) {
    // The room doubles, from one read's worth, up to the limit.
    if (size == text.size()) {
      text.resize(size + std::min(limit - size, std::max(kReadSize, size)));
    }
    const long long got =
        platformReadSome(fd, text.data() + size, text.size() - size);
    if (got < 0) result.readError = errno;
    if (got <= 0) break;
    size += static_cast<std::size_t>(got);
  }
  text.resize(size);
  return result;
}

LoadResult readNameBytes(const char* bytes, std::size_t size, Letters letters) {
  MemorySource in(bytes, size);
  return readWordsAs(in, letters);
}

LoadResult loadNameFile(const char* path, FileKinds kinds, Letters letters) {
  const int fd = openNameFile(path, kinds);
  if (fd < 0) {
    LoadResult failed;
    failed.openError = errno;
    failed.names = NameSetBuilder().finish();
    return failed;
  }
  LoadResult result = readNameFile(fd, letters);
  platformClose(fd);
  return result;
}

}  // namespace tharvel
