// bare-loop NAME_FILE COUNT [SEED [MAX_SYLLABLES]]
//
// Prints the names tharvel-cli prints for the same file, count, seed (1
// unless given) and maximum (3 unless given), with nothing but the work
// itself: the draws inline, syllables read from flat arrays, each line
// copied into one buffer and written through the same kind of buffered
// stdout. It is the baseline for how fast tharvel-cli could be.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "namedata/name_file_reader.h"
#include "namedata/show_message.h"
#include "namedata/syllable_tables.h"

namespace {

// Same rules as the generator, written out here so that the loop owes the
// engine nothing but the loaded tables.
constexpr int kMinNames = 5;
constexpr int kAttempts = 100;

struct Syllable {
  const char* text;
  std::size_t length;
};

// [n][record][position], for tables n = 1 to kMaxSyllables.
Syllable syllables[kMaxSyllables + 1][kTableCapacity][kMaxSyllables];
int tableSize[kMaxSyllables + 1];

void copyTables() {
  for (int n = 1; n <= kMaxSyllables; ++n) {
    tableSize[n] = syllableTableCount(n);
    for (int i = 0; i < tableSize[n]; ++i) {
      for (int j = 0; j < n; ++j) {
        const char* text = storedSyllable(n, i, j);
        syllables[n][i][j] = {text, std::strlen(text)};
      }
    }
  }
}

}  // namespace

void showMessage(const char* text) {
  std::fprintf(stderr, "bare-loop: %s\n", text);
  std::exit(2);
}

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr,
                 "usage: bare-loop NAME_FILE COUNT [SEED [MAX_SYLLABLES]]\n");
    return 2;
  }
  const long long count = std::atoll(argv[2]);
  std::uint32_t state =
      argc > 3 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10))
               : 1u;
  const unsigned maxSyllables =
      argc > 4 ? static_cast<unsigned>(std::atoi(argv[4])) : 3u;

  static char outputBuffer[64 * 1024];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  loadNameFile(argv[1]);
  copyTables();

  auto upTo = [&state](unsigned n) {
    state = state * 214013u + 2531011u;
    return ((state >> 16) & 0x7FFFu) % n + 1;
  };
  char line[kMaxSyllables * kSlotSize + 1];
  for (long long k = 0; k < count; ++k) {
    unsigned n = 0;
    for (int attempt = 1; attempt < kAttempts && n == 0; ++attempt) {
      n = upTo(maxSyllables);
      if (n == 1 || tableSize[n] < kMinNames) n = 0;
    }
    if (n == 0) {
      std::fprintf(stderr, "bare-loop: gave up\n");
      return 1;
    }
    const unsigned size = static_cast<unsigned>(tableSize[n]);
    char* end = line;
    for (unsigned j = 0; j < n; ++j) {
      const Syllable& syllable = syllables[n][upTo(size) - 1][j];
      std::memcpy(end, syllable.text, syllable.length);
      end += syllable.length;
    }
    *end++ = '\n';
    std::fwrite(line, 1, static_cast<std::size_t>(end - line), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
