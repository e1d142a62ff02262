// bare-loop NAME_FILE COUNT [SEED [MAX_SYLLABLES]]
//
// Prints the names tharvel-cli prints for the same file, count, seed (1
// unless given) and maximum (3 unless given), with nothing but the work
// itself: the draws inline, each syllable copied straight from one flat
// array into one large output buffer, and the buffer written in big blocks.
// It is the floor tharvel-cli is measured against.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tharvel/lcg.h"
#include "tharvel/name_file_reader.h"

namespace {

using namespace tharvel;

// Same rules as the generator, written out here so that the loop owes the
// engine nothing but the loaded tables.
constexpr int kMinNames = 5;
constexpr int kAttempts = 100;

// Every syllable of a table starts at a multiple of kStride in `text`, so
// one fixed-width copy moves it (the bytes after it are overwritten by the
// next syllable or the line end). Files read with the default letters:
// a syllable is at most kMaxSyllableLetters bytes.
constexpr int kStride = 32;
static_assert(kStride > kMaxSyllableLetters);

char text[kMaxSyllables + 1][kTableCapacity * kMaxSyllables][kStride];
std::uint8_t length[kMaxSyllables + 1][kTableCapacity * kMaxSyllables];
std::uint32_t usable[kMaxSyllables + 1];  // table count, 0 when unusable

void copyTables(const NameSet& names, unsigned maxSyllables) {
  for (unsigned n = 2; n <= maxSyllables; ++n) {
    const int stored = names.count(static_cast<int>(n));
    if (stored < kMinNames) continue;
    usable[n] = static_cast<std::uint32_t>(stored);
    for (int i = 0; i < stored; ++i) {
      for (unsigned j = 0; j < n; ++j) {
        const char* syllable =
            names.syllable(static_cast<int>(n), i, static_cast<int>(j));
        const unsigned at = static_cast<unsigned>(i) * n + j;
        length[n][at] = static_cast<std::uint8_t>(std::strlen(syllable));
        std::memcpy(text[n][at], syllable, length[n][at]);
      }
    }
  }
}

constexpr std::size_t kBufferSize = 256 * 1024;
constexpr std::size_t kLongestLine = kMaxSyllables * kStride + 1;
char output[kBufferSize];

bool writeAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(1, data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    data += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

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
  if (maxSyllables < 2 || maxSyllables > kMaxSyllables) return 2;

  const LoadResult load = loadNameFile(argv[1]);
  if (load.openError != 0) {
    std::fprintf(stderr, "bare-loop: %s: %s\n", argv[1],
                 std::strerror(load.openError));
    return 2;
  }
  copyTables(*load.names, maxSyllables);
  bool any = false;
  for (unsigned n = 2; n <= maxSyllables; ++n) any = any || usable[n] != 0;
  if (!any) {
    std::fprintf(stderr, "bare-loop: no usable table\n");
    return 1;
  }

  auto upTo = [&state](std::uint32_t n) {
    return static_cast<unsigned>(Lcg::upTo(state, n));
  };
  char* out = output;
  char* const flushAt = output + kBufferSize - kLongestLine;
  int attempts = 0;
  unsigned records[kMaxSyllables];
  for (long long k = 0; k < count;) {
    // A call that gives up (its last pass discarded) is skipped.
    const bool lastPass = ++attempts == kAttempts;
    if (lastPass) attempts = 0;
    const unsigned n = upTo(maxSyllables);
    const std::uint32_t size = usable[n];
    if (size == 0) continue;
    for (unsigned j = 0; j < n; ++j) records[j] = upTo(size) - 1;
    if (lastPass) continue;
    attempts = 0;
    for (unsigned j = 0; j < n; ++j) {
      const unsigned at = records[j] * n + j;
      std::memcpy(out, text[n][at], kStride);
      out += length[n][at];
    }
    *out++ = '\n';
    ++k;
    if (out >= flushAt) {
      if (!writeAll(output, static_cast<std::size_t>(out - output))) return 1;
      out = output;
    }
  }
  return writeAll(output, static_cast<std::size_t>(out - output)) ? 0 : 1;
}
