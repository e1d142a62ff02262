// Any bytes as a name file: the load must file exactly what the format says,
// keep every table within its promises, and generation at every maximum
// must either give up with its message or build a name from syllables found
// at their positions in one table of the name's length.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/splitter.h"

namespace {

using namespace tharvel;

bool isWhiteSpace(std::uint8_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// The format, written the plain way: the first kMaxNamesPerFile words, each
// cut to kMaxWordLength characters and ended at a NUL byte.
std::vector<std::string> wordsOf(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words;
  std::size_t p = 0;
  // A UTF-8 byte-order mark at the start is passed over.
  if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) p = 3;
  while (words.size() < static_cast<std::size_t>(kMaxNamesPerFile)) {
    while (p < size && isWhiteSpace(data[p])) ++p;
    if (p == size) break;
    const std::size_t start = p;
    while (p < size && !isWhiteSpace(data[p])) ++p;
    std::string word(reinterpret_cast<const char*>(data) + start, p - start);
    word = word.substr(0, kMaxWordLength);
    words.push_back(word.substr(0, word.find('\0')));
  }
  return words;
}

void checkTables(const NameSet& names, const std::uint8_t* data,
                 std::size_t size) {
  int position[kMaxSyllables + 1] = {};
  for (const std::string& word : wordsOf(data, size)) {
    if (word.empty()) continue;
    const NameRecord want = splitIntoSyllables(word.c_str());
    const int n = want.count;
    for (int j = 0; j < n; ++j) {
      FUZZ_CHECK(std::strcmp(names.syllable(n, position[n], j),
                             want.syllables[j].text) == 0);
    }
    ++position[n];
  }
  int total = 0;
  for (int n = 1; n <= kMaxSyllables; ++n) {
    FUZZ_CHECK(names.count(n) == position[n]);
    total += names.count(n);
    for (int i = 0; i < names.count(n); ++i) {
      const NameRecord& record = names.record(n, i);
      FUZZ_CHECK(record.count == n);
      for (int j = 0; j < kMaxSyllables; ++j) {
        const char* syllable = record.syllables[j].text;
        if (j >= n) {
          FUZZ_CHECK(syllable[0] == '\0');
        } else if (n >= 2) {
          FUZZ_CHECK(syllable[0] != '\0');
          if (j == 0) FUZZ_CHECK(isAsciiLetter(syllable[0]));
        }
      }
    }
  }
  FUZZ_CHECK(total <= kMaxNamesPerFile);
}

// True when `name` from `at` on is syllables `j` to n - 1, each taken from
// some record of table n at its own position. `tried` remembers the dead
// ends, so ambiguous prefixes cost little.
bool composedFrom(const NameSet& names, int n, int j, const char* name,
                  std::size_t at, std::vector<bool>& tried) {
  if (j == n) return name[at] == '\0';
  const std::size_t key =
      static_cast<std::size_t>(j) * (kMaxNameLength + 1) + at;
  if (tried[key]) return false;
  tried[key] = true;
  for (int i = 0; i < names.count(n); ++i) {
    const char* syllable = names.syllable(n, i, j);
    const std::size_t length = std::strlen(syllable);
    if (std::strncmp(name + at, syllable, length) == 0 &&
        composedFrom(names, n, j + 1, name, at + length, tried)) {
      return true;
    }
  }
  return false;
}

// A usable table of 2 to maxSyllables syllables has every syllable of the
// name at its position.
bool madeFromOneTable(const NameSet& names, const GeneratedName& name,
                      int maxSyllables) {
  for (int n = 2; n <= maxSyllables; ++n) {
    if (names.count(n) < kMinNamesPerTable) continue;
    std::vector<bool> tried(kMaxSyllables * (kMaxNameLength + 1));
    if (composedFrom(names, n, 0, name.text, 0, tried)) return true;
  }
  return false;
}

}  // namespace

// libFuzzer's entry point, which it declares for itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // A file in memory: the reader's core reads a descriptor like any file's.
  static const int fd = memfd_create("tharvel-fuzz", MFD_CLOEXEC);
  FUZZ_CHECK(fd >= 0);
  FUZZ_CHECK(ftruncate(fd, 0) == 0);
  FUZZ_CHECK(pwrite(fd, data, size, 0) == static_cast<ssize_t>(size));
  FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0);

  const LoadResult outcome = readNameFile(fd);
  FUZZ_CHECK(outcome.end() == LoadEnd::kWholeFile);
  const NameSet& names = *outcome.names;
  checkTables(names, data, size);
  // The same bytes from memory give the same set.
  const LoadResult inMemory =
      readNameBytes(reinterpret_cast<const char*>(data), size);
  for (int n = 1; n <= kMaxSyllables; ++n) {
    FUZZ_CHECK(inMemory.names->count(n) == names.count(n));
    for (int i = 0; i < names.count(n); ++i) {
      for (int j = 0; j < n; ++j) {
        FUZZ_CHECK(std::strcmp(inMemory.names->syllable(n, i, j),
                               names.syllable(n, i, j)) == 0);
      }
    }
  }

  std::uint32_t seed = 0;
  std::memcpy(&seed, data, size < sizeof seed ? size : sizeof seed);
  for (int maxSyllables = 1; maxSyllables <= kMaxSyllables; ++maxSyllables) {
    Generator generator(outcome.names, {2, maxSyllables}, seed);
    const GeneratedName name = generator.pressName();
    if (!name.empty()) FUZZ_CHECK(madeFromOneTable(names, name, maxSyllables));
    seed = generator.random().state();
  }
  return 0;
}
