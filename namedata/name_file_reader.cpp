#include "namedata/name_file_reader.h"

#include <cerrno>
#include <cstddef>

#include "namedata/platform_file.h"
#include "namedata/show_message.h"
#include "namedata/splitter.h"
#include "namedata/syllable_tables.h"

namespace {

constexpr int kEndOfFile = -1;

// The six white-space bytes; nothing else separates words.
bool isWordSeparator(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// The bytes of one load, front to back through a fixed buffer, ending at
// the end of the file, at the first read error or at kMaxBytesPerFile,
// whichever comes first.
class ByteSource {
 public:
  explicit ByteSource(int fd) : m_fd(fd) {}

  // The next byte, 0 to 255, or kEndOfFile.
  int next() {
    if (m_position == m_end && !refill()) return kEndOfFile;
    return static_cast<unsigned char>(m_buffer[m_position++]);
  }

  bool budgetReached() const { return m_budgetReached; }

 private:
  bool refill() {
    if (m_budgetLeft == 0) {
      // Only a file that goes on past the budget had something ignored.
      char probe;
      m_budgetReached = platformReadSome(m_fd, &probe, 1) > 0;
      return false;
    }
    const std::size_t want =
        m_budgetLeft < static_cast<long long>(sizeof m_buffer)
            ? static_cast<std::size_t>(m_budgetLeft)
            : sizeof m_buffer;
    const long long got = platformReadSome(m_fd, m_buffer, want);
    if (got <= 0) return false;
    m_position = 0;
    m_end = static_cast<std::size_t>(got);
    m_budgetLeft -= got;
    return true;
  }

  int m_fd;
  long long m_budgetLeft = kMaxBytesPerFile;
  bool m_budgetReached = false;
  std::size_t m_position = 0;
  std::size_t m_end = 0;
  char m_buffer[64 * 1024];
};

// Reads the next word into `word` (kMaxWordLength characters at most,
// terminated; the rest of a longer run is consumed and dropped). Returns true
// when the extraction met the end of the file; the word is then possibly
// empty.
bool extractWord(ByteSource& in, char (&word)[kMaxWordLength + 1]) {
  int c = in.next();
  while (isWordSeparator(c)) c = in.next();
  int length = 0;
  while (c != kEndOfFile && !isWordSeparator(c)) {
    if (length < kMaxWordLength) word[length++] = static_cast<char>(c);
    c = in.next();
  }
  word[length] = '\0';
  return c == kEndOfFile;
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

LoadOutcome readNameFile(int fd) {
  clearSyllableTables();
  ByteSource in(fd);
  char word[kMaxWordLength + 1];
  for (int wordsRead = 0; wordsRead < kMaxNamesPerFile; ++wordsRead) {
    const bool atEnd = extractWord(in, word);
    // A NUL byte ends the text, so a word that starts with one is empty.
    if (word[0] != '\0') fileNameRecord(splitIntoSyllables(word));
    if (atEnd) break;
  }
  LoadOutcome outcome;
  outcome.budgetReached = in.budgetReached();
  return outcome;
}

LoadOutcome loadNameFile(const char* path, FileKinds kinds) {
  LoadOutcome outcome;
  const int fd = openNameFile(path, kinds);
  if (fd < 0) {
    outcome.openError = errno;
    showMessage(kOpenErrorMessage);
    clearSyllableTables();
    return outcome;
  }
  outcome = readNameFile(fd);
  platformClose(fd);
  return outcome;
}
