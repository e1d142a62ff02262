#include "tharvel/name_file_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/test_support.h"

namespace {

using namespace tharvel;
using Syllables = std::vector<std::string>;
using Counts = std::vector<int>;

// The result of the latest load, which the helpers below read.
LoadResult last;

LoadResult keep(LoadResult result) {
  last = result;
  return result;
}
LoadResult loadFile(const char* path, FileKinds kinds = FileKinds::kAny) {
  return keep(loadNameFile(path, kinds));
}
LoadResult readFd(int fd) { return keep(readNameFile(fd)); }
Counts tableCounts() { return ::tableCounts(*last.names); }
Syllables storedSyllables(int n, int index) {
  return ::storedSyllables(*last.names, n, index);
}
const char* storedSyllable(int n, int index, int position) {
  return last.names->syllable(n, index, position);
}

std::string times(const std::string& word, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += word + "\n";
  return text;
}

// What a load tells of the words it read.
struct WordCounts {
  int kept;
  int cut;
  int dropped;
  bool more;
  bool operator==(const WordCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WordCounts& counts) {
  return out << "kept " << counts.kept << ", cut " << counts.cut << ", dropped "
             << counts.dropped << (counts.more ? ", more" : ", no more");
}

WordCounts wordCounts(const LoadResult& result) {
  return {result.wordsKept, result.wordsCut, result.wordsDropped,
          result.moreWords};
}

// `text` preceded by spaces, so that it ends at byte `endsAt`.
std::string spacesThen(const std::string& text, std::size_t endsAt) {
  return std::string(endsAt - text.size(), ' ') + text;
}

class NameFileReader : public ::testing::Test {
 protected:
  LoadResult load(const std::string& bytes) {
    return loadFile(writeFixture("names.txt", bytes).c_str());
  }
};

std::string fixtureFolder() {
  return std::filesystem::path(writeFixture("good.txt", "")).parent_path();
}

TEST_F(NameFileReader, SeparatesWordsAtTheSixWhiteSpaceBytesOnly) {
  load("  Arathel Brennoc\tMorenil\r\nKelidor   Sarumel\v\fTorvin\x01x \n");
  EXPECT_EQ(tableCounts(), (Counts{0, 2, 4, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(3, 0), (Syllables{"Ar", "ath", "el"}));
  EXPECT_EQ(storedSyllables(3, 1), (Syllables{"Mor", "en", "il"}));
  EXPECT_EQ(storedSyllables(3, 2), (Syllables{"Kel", "id", "or"}));
  EXPECT_EQ(storedSyllables(3, 3), (Syllables{"Sar", "um", "el"}));
  EXPECT_EQ(storedSyllables(2, 0), (Syllables{"Brenn", "oc"}));
  // A control byte other than white space belongs to the word: "Torvin\1x"
  // splits to Torv, in.
  EXPECT_EQ(storedSyllables(2, 1), (Syllables{"Torv", "in"}));
}

TEST_F(NameFileReader, FilesTheLastWordWithoutALineEnd) {
  load("Arathel\nBrennoc");
  EXPECT_EQ(tableCounts(), (Counts{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(2, 0), (Syllables{"Brenn", "oc"}));
}

TEST_F(NameFileReader, EmptyFilesLoadAsEmptySets) {
  for (const char* bytes : {"", " \t\r\n\v\f \n"}) {
    load("Arathel Brennoc");
    load(bytes);
    EXPECT_EQ(tableCounts(), Counts(kMaxSyllables, 0));
  }
}

// Every extraction counts toward the 400, whatever it yields; the 401st word
// is never read.
TEST_F(NameFileReader, ReadsTheFirstFourHundredWordsOnly) {
  const std::string overlong = "ababababababababababMorav";  // 25 characters
  const struct {
    const char* name;
    std::string bytes;
    Counts want;
  } cases[] = {
      {"401 words",
       times("Moravel", 400) + "Brennoc\n",
       {0, 0, 400, 0, 0, 0, 0, 0, 0, 0}},
      {"400 unusable words first",
       times("1234", 400) + times("Brennoc", 10),
       {400, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a 25-character word counts once and keeps 20 characters",
       overlong + "\n" + times("Moravel", 399) + "Brennoc",
       {0, 0, 399, 0, 0, 0, 0, 0, 0, 1}},
      {"an overlong last word",
       times("Moravel", 3) + overlong,
       {0, 0, 3, 0, 0, 0, 0, 0, 0, 1}},
      {"words that start with a NUL byte are empty but count",
       std::string("\0Brennoc\n", 9) + times("Moravel", 399) + "Brennoc",
       {0, 0, 399, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // The word limit is not the byte budget.
    EXPECT_FALSE(load(c.bytes).budgetReached) << c.name;
    EXPECT_EQ(tableCounts(), c.want) << c.name;
  }
}

// Each word read is kept or dropped, and a kept one may have been cut; a
// word after the 400th is looked for only within the byte budget, and
// looking for it changes nothing else.
TEST_F(NameFileReader, TellsWhatItKeptCutAndDropped) {
  const std::size_t budget = static_cast<std::size_t>(kMaxBytesPerFile);
  const std::string twenty = "Arathelbrennocmorave";
  const std::string nul(1, '\0');
  const std::string fourHundred = times("Moravel", 400);
  const struct {
    const char* name;
    std::string bytes;
    WordCounts want;
    bool wantBudgetReached;
  } cases[] = {
      {"nothing", "", {0, 0, 0, false}, false},
      {"white space only", " \t\r\n\v\f", {0, 0, 0, false}, false},
      {"a 20-character word", twenty, {1, 0, 0, false}, false},
      {"a 21-character word", twenty + "l", {1, 1, 0, false}, false},
      {"a 21-character word, then another word",
       twenty + "l\nBrennoc",
       {2, 1, 0, false},
       false},
      {"a NUL word", nul + "Brennoc Arathel", {1, 0, 1, false}, false},
      {"a long NUL word is dropped, not cut",
       nul + std::string(30, 'b'),
       {0, 0, 1, false},
       false},
      {"a NUL inside a word past 20 characters",
       "Ara" + nul + std::string(30, 'b'),
       {1, 1, 0, false},
       false},
      {"400 words", fourHundred, {400, 0, 0, false}, false},
      {"400 words, no line end after the last",
       times("Moravel", 399) + "Moravel",
       {400, 0, 0, false},
       false},
      {"401 words", fourHundred + "Brennoc", {400, 0, 0, true}, false},
      {"400 words followed only by white space",
       fourHundred + " \t\r\n\v\f\n",
       {400, 0, 0, false},
       false},
      {"400 words, then a NUL word",
       fourHundred + nul,
       {400, 0, 0, true},
       false},
      {"400 words, then a word beyond the next read",
       fourHundred + std::string(200000, '\n') + "Brennoc",
       {400, 0, 0, true},
       false},
      {"400 NUL words, then a word",
       times(nul, 400) + "Brennoc",
       {0, 0, 400, true},
       false},
      {"a word cut by the budget",
       spacesThen("Arathel", budget) + "Brennoc",
       {1, 0, 0, false},
       true},
      {"an endless word",
       std::string(budget + 100, 'b'),
       {1, 1, 0, false},
       true},
      {"the 400th word cut by the budget",
       spacesThen(times("Moravel", 399) + "Brennoc", budget) + "Kelidor",
       {400, 0, 0, false},
       true},
      {"400 words, a further word begins at the budget's last byte",
       spacesThen(fourHundred, budget - 1000) + spacesThen("B", 1000) +
           "rennoc",
       {400, 0, 0, true},
       false},
      // Reading ended with the 400th word, as ever: the budget was not
      // reached by it, only by looking on.
      {"400 words, a further word past the budget",
       spacesThen(fourHundred, budget - 1000) + std::string(1000, ' ') +
           "Brennoc",
       {400, 0, 0, false},
       false},
  };
  for (const auto& c : cases) {
    const LoadResult fromFile = load(c.bytes);
    const LoadResult fromMemory = readNameBytes(c.bytes.data(), c.bytes.size());
    for (const LoadResult* result : {&fromFile, &fromMemory}) {
      const char* from = result == &fromFile ? "file" : "memory";
      EXPECT_EQ(wordCounts(*result), c.want) << c.name << ", " << from;
      // Bytes in memory reach the budget when there are more of them than
      // it, however far the words went.
      const bool wantBudgetReached =
          result == &fromMemory ? c.bytes.size() > budget : c.wantBudgetReached;
      EXPECT_EQ(result->budgetReached, wantBudgetReached)
          << c.name << ", " << from;
      EXPECT_EQ(result->end(),
                wantBudgetReached ? LoadEnd::kByteBudget : LoadEnd::kWholeFile)
          << c.name << ", " << from;
      int filed = 0;
      for (int n = 1; n <= kMaxSyllables; ++n) filed += result->names->count(n);
      EXPECT_EQ(filed, c.want.kept) << c.name << ", " << from;
    }
  }
}

// A UTF-8 byte-order mark, as Windows editors write one, is never part of
// the first name; a UTF-16 one says the file cannot be read as it is.
TEST_F(NameFileReader, PassesOverAByteOrderMarkAndTellsUtf16) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> firstSyllables;  // of the first name filed
    int kept;
    bool utf16;
  } cases[] = {
      {"a UTF-8 mark", mark + "Arathel Brennoc", {"Ar", "ath", "el"}, 2, false},
      {"a UTF-8 mark, then white space", mark + "\n Brennoc", {"Brenn", "oc"},
       1, false},
      {"a UTF-8 mark alone", mark, {}, 0, false},
      {"two bytes of a mark are a word's",
       "\xEF\xBB" "Arathel", {""}, 1, false},
      {"a mark later on is a word's", "Brennoc " + mark + "Arathel",
       {"Brenn", "oc"}, 2, false},
      {"no mark", "Arathel", {"Ar", "ath", "el"}, 1, false},
      {"a short file", "Ab", {"Ab"}, 1, false},
      {"UTF-16, little end first",
       std::string("\xFF\xFE" "A\0r\0a\0", 8), {""}, 1, true},
      {"UTF-16, big end first", std::string("\xFE\xFF\0A\0r", 6), {""}, 1,
       true},
  };
  for (const auto& c : cases) {
    const LoadResult fromFile = load(c.bytes);
    const LoadResult fromMemory = readNameBytes(c.bytes.data(), c.bytes.size());
    for (const LoadResult* result : {&fromFile, &fromMemory}) {
      const char* from = result == &fromFile ? "file" : "memory";
      EXPECT_EQ(result->wordsKept, c.kept) << c.name << ", " << from;
      EXPECT_EQ(result->utf16, c.utf16) << c.name << ", " << from;
      if (c.firstSyllables.empty()) continue;
      const int n = static_cast<int>(c.firstSyllables.size());
      ASSERT_GE(result->names->count(n), 1) << c.name << ", " << from;
      EXPECT_EQ(::storedSyllables(*result->names, n, 0), c.firstSyllables)
          << c.name << ", " << from;
    }
  }
}

// The reader looks for a word after the 400th as far as that word's first
// byte and stops there, so that a stream is not read to its end.
TEST_F(NameFileReader, LooksOnOnlyAsFarAsTheNextWord) {
  const std::string head = times("Moravel", 400) + std::string(1 << 20, ' ');
  const std::string bytes = head + "Brennoc" + std::string(4 << 20, ' ');
  const int fd =
      openNameFile(writeFixture("names.txt", bytes).c_str(), FileKinds::kAny);
  ASSERT_GE(fd, 0);
  const LoadResult outcome = readFd(fd);
  const off_t offset = lseek(fd, 0, SEEK_CUR);
  close(fd);
  EXPECT_TRUE(outcome.moreWords);
  EXPECT_GT(offset, static_cast<off_t>(head.size()));
  EXPECT_LT(offset, static_cast<off_t>(bytes.size()));
}

TEST_F(NameFileReader, PassesBytesThroughUnchanged) {
  static const char bytes[] = "Ara\0thel kEsTaR \xEF\xBB\xBFLira";
  load(std::string(bytes, sizeof bytes - 1));
  // The NUL byte ends the first word's text; the byte-order mark is simply
  // the start of a word that begins with no letter.
  EXPECT_EQ(tableCounts(), (Counts{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(2, 0), (Syllables{"Ar", "a"}));
  EXPECT_EQ(storedSyllables(2, 1), (Syllables{"kEsT", "aR"}));
  EXPECT_EQ(storedSyllables(1, 0), (Syllables{""}));
  EXPECT_EQ(storedSyllables(10, 0).size(), 10u);
}

TEST_F(NameFileReader, AFileThatCannotBeOpenedGivesAnEmptySetAndItsError) {
  const std::string folder = fixtureFolder();
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"a missing file", folder + "/no such file.txt"},
      {"a directory", folder},
      {"an empty path", ""},
  };
  for (const auto& c : cases) {
    load("Arathel Morenil Brennoc");
    const LoadResult failed = loadFile(c.path.c_str());
    EXPECT_NE(failed.openError, 0) << c.name;
    EXPECT_EQ(failed.end(), LoadEnd::kOpenFailed) << c.name;
    EXPECT_EQ(tableCounts(), Counts(kMaxSyllables, 0)) << c.name;
  }
}

TEST_F(NameFileReader, ASecondLoadReplacesTheFirst) {
  load("Arathel Morenil Brennoc");
  load("Kelidor Sarumel");
  EXPECT_EQ(tableCounts(), (Counts{0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(3, 0), (Syllables{"Kel", "id", "or"}));
  EXPECT_STREQ(storedSyllable(3, 2, 0), "");
}

// Words are read through a fixed buffer; one that spans two fills of it
// must come out whole.
TEST_F(NameFileReader, AWordAcrossTwoReadsStaysWhole) {
  constexpr std::size_t kFill = 64 * 1024;
  const std::string overlong = "Arathel" + std::string(20, 'b');
  const struct {
    const char* name;
    std::size_t start;  // offset of the first word
    std::string word;
    Syllables want;
  } cases[] = {
      {"ends at the boundary", kFill - 7, "Arathel", {"Ar", "ath", "el"}},
      {"crosses the boundary", kFill - 3, "Arathel", {"Ar", "ath", "el"}},
      {"starts at the boundary", kFill, "Arathel", {"Ar", "ath", "el"}},
      // The dropped rest lies in the next fill and forms no word.
      {"an overlong word across it",
       kFill - 15,
       overlong,
       {"Ar", "ath", "elbbbbbbbbbbbbb"}},
  };
  for (const auto& c : cases) {
    load(std::string(c.start, ' ') + c.word + " Brennoc");
    EXPECT_EQ(tableCounts(), (Counts{0, 1, 1, 0, 0, 0, 0, 0, 0, 0})) << c.name;
    EXPECT_EQ(storedSyllables(3, 0), c.want) << c.name;
  }
}

// Reading stops at kMaxBytesPerFile as at the end of the file; whether
// anything was left over is told apart from a file that ends right there.
TEST_F(NameFileReader, StopsAtTheByteBudget) {
  const std::size_t budget = static_cast<std::size_t>(kMaxBytesPerFile);
  const struct {
    const char* name;
    std::string bytes;
    bool wantBudgetReached;
    Counts want;
  } cases[] = {
      {"a file of exactly the budget",
       spacesThen("Arathel", budget),
       false,
       {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"a word cut by the budget is the last word",
       spacesThen("Arathel", budget) + "Brennoc",
       true,
       {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"a word past the budget is never read",
       spacesThen("Arathel", budget) + " Brennoc Kelidor",
       true,
       {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"one endless word",
       std::string(budget + 100, 'b'),
       true,
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const LoadResult outcome = load(c.bytes);
    EXPECT_EQ(outcome.budgetReached, c.wantBudgetReached) << c.name;
    EXPECT_EQ(outcome.openError, 0) << c.name;
    EXPECT_EQ(tableCounts(), c.want) << c.name;
  }
}

// Through a pipe the reads come short and uneven; the budget still ends at
// its exact byte.
TEST_F(NameFileReader, CountsTheBudgetInBytesNotReads) {
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  std::thread writer([&ends] {
    const auto write = [&ends](const std::string& text) {
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t wrote =
            ::write(ends[1], text.data() + done, text.size() - done);
        if (wrote <= 0) return;
        done += static_cast<std::size_t>(wrote);
      }
    };
    write("Arathel ");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // "Brenn" ends at the budget's last byte; "oc" and the rest lie past it.
    write(std::string(static_cast<std::size_t>(kMaxBytesPerFile) - 13, ' '));
    write("Brennoc Kelidor\n");
    close(ends[1]);
  });
  const LoadResult outcome = readFd(ends[0]);
  writer.join();  // what is left fits the pipe, so the writer can finish
  close(ends[0]);
  EXPECT_TRUE(outcome.budgetReached);
  EXPECT_EQ(tableCounts(), (Counts{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(1, 0), (Syllables{"Brenn"}));
}

TEST_F(NameFileReader, AnEndlessDeviceEndsAtTheBudget) {
  const LoadResult outcome = loadFile("/dev/zero");
  EXPECT_TRUE(outcome.budgetReached);
  // One endless word of NUL bytes: empty, so nothing is filed.
  EXPECT_EQ(tableCounts(), Counts(kMaxSyllables, 0));
  EXPECT_EQ(wordCounts(outcome), (WordCounts{0, 0, 1, false}));
}

// A path bound to a Unix socket in `folder`; the socket stays open so the
// path stays one.
std::string socketPath(const std::string& folder) {
  static const std::string path = [&folder] {
    const std::string where = folder + "/socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, where.c_str(), sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 ||
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ADD_FAILURE() << "cannot make a socket: " << std::strerror(errno);
    }
    return where;
  }();
  return path;
}

TEST_F(NameFileReader, OpensOnlyTheKindsOfFileAsked) {
  const std::string folder = fixtureFolder();
  const std::string names = writeFixture("names.txt", "Arathel Brennoc");
  const std::string fifo = folder + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = socketPath(folder);
  const struct {
    const char* name;
    std::string path;
    FileKinds kinds;
    int wantError;  // 0: opens
  } cases[] = {
      {"a regular file", names, FileKinds::kAny, 0},
      {"a regular file, regular only", names, FileKinds::kRegularOnly, 0},
      {"a directory", folder, FileKinds::kAny, EISDIR},
      {"a directory, regular only", folder, FileKinds::kRegularOnly, EISDIR},
      {"a missing file", folder + "/missing", FileKinds::kAny, ENOENT},
      {"a device", "/dev/null", FileKinds::kAny, 0},
      {"a device, regular only", "/dev/null", FileKinds::kRegularOnly, ENXIO},
      // Without a writer: must not wait for one.
      {"a FIFO, regular only", fifo, FileKinds::kRegularOnly, ENXIO},
      {"a socket", socket, FileKinds::kAny, ENXIO},
      {"a socket, regular only", socket, FileKinds::kRegularOnly, ENXIO},
  };
  for (const auto& c : cases) {
    errno = 0;
    const int fd = openNameFile(c.path.c_str(), c.kinds);
    if (c.wantError == 0) {
      EXPECT_GE(fd, 0) << c.name << ": " << std::strerror(errno);
      // Close-on-exec, and reads block as usual.
      EXPECT_EQ(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC) << c.name;
      EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.name;
      close(fd);
    } else {
      EXPECT_EQ(fd, -1) << c.name;
      EXPECT_EQ(errno, c.wantError) << c.name << ": " << std::strerror(errno);
    }

    load("Arathel Brennoc Kelidor");
    const LoadResult outcome = loadFile(c.path.c_str(), c.kinds);
    EXPECT_EQ(outcome.openError, c.wantError) << c.name;
    if (c.wantError != 0) {
      EXPECT_EQ(tableCounts(), Counts(kMaxSyllables, 0)) << c.name;
    }
  }
  // Opening never creates.
  EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
}

TEST_F(NameFileReader, ReadsAnOpenDescriptorFromItsOffsetAndLeavesItOpen) {
  const int fd =
      openNameFile(writeFixture("names.txt", "Arathel Brennoc Kelidor").c_str(),
                   FileKinds::kAny);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(lseek(fd, 8, SEEK_SET), 8);
  const LoadResult outcome = readFd(fd);
  EXPECT_EQ(outcome.openError, 0);
  EXPECT_FALSE(outcome.budgetReached);
  EXPECT_EQ(tableCounts(), (Counts{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(3, 0), (Syllables{"Kel", "id", "or"}));
  EXPECT_EQ(fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC) << "still open";
  close(fd);
}

// /proc/self/mem reads this process's memory at the offset of an address:
// reading from words placed just before an unmapped page gives those bytes,
// then EIO. The records read before the error stay.
TEST_F(NameFileReader, AReadErrorPartWayEndsTheFileAndKeepsTheRecords) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  char* area =
      static_cast<char*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(area, MAP_FAILED);
  ASSERT_EQ(munmap(area + page, page), 0);
  static const char text[] = "Arathel Brennoc Kelid";
  char* start = area + page - (sizeof text - 1);
  std::memcpy(start, text, sizeof text - 1);

  const int fd = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  const off_t offset = static_cast<off_t>(reinterpret_cast<uintptr_t>(start));
  ASSERT_EQ(lseek(fd, offset, SEEK_SET), offset);
  const LoadResult outcome = readFd(fd);
  close(fd);
  munmap(area, page);

  EXPECT_FALSE(outcome.budgetReached);
  // The word that the error cut is filed like a last word.
  EXPECT_EQ(tableCounts(), (Counts{0, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(2, 1), (Syllables{"Kel", "id"}));

  // From offset 0 (never mapped) the very first read fails.
  load("Arathel Brennoc");
  EXPECT_EQ(loadFile("/proc/self/mem").openError, 0);
  EXPECT_EQ(tableCounts(), Counts(kMaxSyllables, 0));
}

// A read that fails while looking for a word after the 400th ends nothing
// the 400 words gave: the load read to its end before, as it does now.
TEST_F(NameFileReader, AReadErrorWhileLookingOnChangesNothing) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::string text = times("Moravel", 400) + "  ";
  ASSERT_LE(text.size(), page);
  char* area =
      static_cast<char*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(area, MAP_FAILED);
  ASSERT_EQ(munmap(area + page, page), 0);
  char* start = area + page - text.size();
  std::memcpy(start, text.data(), text.size());

  const int fd = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  const off_t offset = static_cast<off_t>(reinterpret_cast<uintptr_t>(start));
  ASSERT_EQ(lseek(fd, offset, SEEK_SET), offset);
  const LoadResult outcome = readFd(fd);
  close(fd);
  munmap(area, page);

  EXPECT_EQ(outcome.readError, 0);
  EXPECT_EQ(outcome.end(), LoadEnd::kWholeFile);
  EXPECT_EQ(wordCounts(outcome), (WordCounts{400, 0, 0, false}));
}

// readText gives the bytes as they are, up to its limit, however the reads
// fall.
TEST_F(NameFileReader, ReadsTextUpToItsLimit) {
  std::string bytes;
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>(i % 251);
  const struct {
    const char* name;
    std::size_t size;
    std::size_t limit;
  } cases[] = {
      {"nothing", 0, 100},
      {"a little", 10, 100},
      {"a limit of nothing", 10, 0},
      {"cut by the limit", 10, 5},
      {"exactly the limit", 70000, 70000},
      {"one byte past the first read", 65537, 1 << 20},
      {"many reads", 300000, 1 << 20},
      {"cut after many reads", 300000, 200001},
      {"no limit to speak of", 300000, SIZE_MAX},
  };
  for (const auto& c : cases) {
    const std::string text = bytes.substr(0, c.size);
    const int fd =
        openNameFile(writeFixture("text.txt", text).c_str(), FileKinds::kAny);
    ASSERT_GE(fd, 0) << c.name;
    const TextResult got = readText(fd, c.limit);
    close(fd);
    EXPECT_EQ(got.text, text.substr(0, c.limit)) << c.name;
    EXPECT_EQ(got.readError, 0) << c.name;
  }

  // Through a pipe, in pieces as its writer goes.
  int ends[2];
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  std::thread writer([&ends, &bytes] {
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t wrote =
          ::write(ends[1], bytes.data() + done,
                  std::min<std::size_t>(bytes.size() - done, 5000));
      if (wrote <= 0) break;
      done += static_cast<std::size_t>(wrote);
    }
    close(ends[1]);
  });
  const TextResult piped = readText(ends[0], SIZE_MAX);
  writer.join();
  close(ends[0]);
  EXPECT_EQ(piped.text, bytes);
  EXPECT_EQ(piped.readError, 0);
}

void ignoreSignal(int) {}

// A pipe delivers a file in pieces, as its writer goes; a descriptor left
// non-blocking and signals that interrupt the wait must not end it early.
TEST_F(NameFileReader, ReadsAPipeAsItsWriterGoes) {
  // No SA_RESTART: a blocked read then fails with EINTR.
  struct sigaction action {};
  action.sa_handler = ignoreSignal;
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

  const struct {
    const char* name;
    bool nonBlocking;
    bool interrupt;
  } cases[] = {
      {"a blocking pipe", false, false},
      {"a non-blocking pipe", true, false},
      {"a pipe read through signals", false, true},
  };
  for (const auto& c : cases) {
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC | (c.nonBlocking ? O_NONBLOCK : 0)), 0);
    const pthread_t reader = pthread_self();
    std::thread writer([&c, &ends, reader] {
      const auto write = [&ends](const char* text) {
        EXPECT_EQ(::write(ends[1], text, std::strlen(text)),
                  static_cast<ssize_t>(std::strlen(text)));
      };
      write("Arathel Bre");
      for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (c.interrupt) pthread_kill(reader, SIGUSR1);
      }
      write("nnoc Kelidor\n");
      close(ends[1]);
    });
    const LoadResult outcome = readFd(ends[0]);
    writer.join();
    close(ends[0]);
    EXPECT_FALSE(outcome.budgetReached) << c.name;
    EXPECT_EQ(tableCounts(), (Counts{0, 1, 2, 0, 0, 0, 0, 0, 0, 0})) << c.name;
    EXPECT_EQ(storedSyllables(2, 0), (Syllables{"Brenn", "oc"})) << c.name;
  }
  sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace
