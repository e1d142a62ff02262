// tharvel-cli: prints names invented from a file of example names, one a
// line, for scripts and pipelines.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "cli/batch.h"
#include "cli/block_list.h"
#include "cli/name_catalog.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/platform_io.h"
#include "cli/stats.h"
#include "generator/press_sequence.h"
#include "generator/random_source.h"
#include "namedata/name_file_reader.h"
#include "namedata/show_message.h"
#include "namedata/syllable_tables.h"

namespace {

// A seed that differs between runs started at the same moment: the
// system's entropy mixed with a nanosecond clock.
std::uint32_t freshSeed() {
  std::uint64_t mixed = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    mixed ^= static_cast<std::uint64_t>(device()) << 32 | device();
  } catch (...) {
    // No entropy source: the clock alone.
  }
  mixed ^= static_cast<std::uint64_t>(getpid()) << 20;
  mixed ^= mixed >> 33;
  mixed *= 0xFF51AFD7ED558CCDu;
  mixed ^= mixed >> 33;
  return static_cast<std::uint32_t>(mixed);
}

std::string shownPath(const std::string& path) {
  return path == "-" ? "standard input" : path;
}

// Opens `path` ("-": standard input) and returns its descriptor, or -1
// after reporting why it cannot be opened.
int openInput(const std::string& path) {
  if (path == "-") return STDIN_FILENO;
  const int fd = openNameFile(path.c_str(), FileKinds::kAny);
  if (fd < 0) report(path + ": " + std::strerror(errno));
  return fd;
}

void closeInput(int fd) {
  if (fd != STDIN_FILENO) close(fd);
}

void reportIgnoredRest(const std::string& path) {
  report(shownPath(path) + ": only the first " +
         std::to_string(kMaxBytesPerFile / (1024 * 1024)) +
         " MiB were read; the rest of the file was ignored");
}

bool loadNames(const std::string& path) {
  const int fd = openInput(path);
  if (fd < 0) return false;
  const LoadOutcome outcome = readNameFile(fd);
  closeInput(fd);
  if (outcome.budgetReached) reportIgnoredRest(path);
  return true;
}

bool loadBlockList(const std::string& path, BlockList& blockList) {
  const int fd = openInput(path);
  if (fd < 0) return false;
  std::string text;
  char chunk[64 * 1024];
  for (;;) {
    const long long got = readBytes(fd, chunk, sizeof chunk);
    // No signal handler is installed, so the kernel restarts an interrupted
    // read rather than fail it with EINTR.
    if (got < 0 && errno == EINTR) continue;  // GCOVR_EXCL_BR_LINE
    if (got <= 0) break;  // a read error ends the list, as for name files
    text.append(chunk, static_cast<std::size_t>(got));
    if (static_cast<long long>(text.size()) >= kMaxBytesPerFile) {
      text.resize(static_cast<std::size_t>(kMaxBytesPerFile));
      reportIgnoredRest(path);
      break;
    }
  }
  closeInput(fd);
  blockList.addLines(text);
  return true;
}

// "no name of 2 to 3 syllables can be made with --max-syllables 3: 3 names
// of 2 syllables, 0 of 3; each length needs at least 5"
std::string noUsableTableText(const Options& options) {
  const int low = options.minSyllables;
  const int high = options.maxSyllables;
  std::string text = "no name of " + std::to_string(low);
  if (high > low) text += " to " + std::to_string(high);
  text += " syllables can be made with ";
  if (low != 2) text += "--min-syllables " + std::to_string(low) + " ";
  text += "--max-syllables " + std::to_string(high) + ": ";
  for (int n = low; n <= high; ++n) {
    const int stored = syllableTableCount(n);
    if (n > low) text += ", ";
    text += std::to_string(stored) +
            (n == low ? (stored == 1 ? " name of " : " names of ") : " of ") +
            std::to_string(n) + (n == low ? " syllables" : "");
  }
  return text + "; each length needs at least " +
         std::to_string(kMinNamesPerTable);
}

// Text through stdio (help, version, --stats) must not end in success when
// it could not be written.
int finishStdio(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  report(std::string("write error: ") + std::strerror(errno));
  return kExitFailure;
}

}  // namespace

// The engine speaks only when a file cannot be opened or a call gives up;
// tharvel-cli opens files itself and never lets a call give up.
void showMessage(const char* text) { report(text); }  // GCOVR_EXCL_LINE

int main(int argc, char** argv) {
  useBinaryStandardStreams();
  Options options;
  if (const int status = parseArguments(argc, argv, options); status >= 0) {
    return finishStdio(status);
  }
  const std::uint32_t seed = options.seedGiven ? options.seed : freshSeed();
  if (options.printSeed && !options.stats) {
    report("seed " + std::to_string(seed));
  }

  if (!loadNames(options.nameFile)) return kExitUsage;
  BlockList blockList;
  if (!options.excludeFile.empty() &&
      !loadBlockList(options.excludeFile, blockList)) {
    return kExitUsage;
  }

  const NameCatalog catalog(options.minSyllables, options.maxSyllables);
  if (options.stats) {
    std::fputs((options.json ? statsJson(catalog) : statsText(catalog)).c_str(),
               stdout);
    return finishStdio(0);
  }
  if (options.count == 0) return 0;

  setRandomSeed(seed);
  PressSequence sequence(options.minSyllables, options.maxSyllables);
  if (!sequence.canMakeNames()) {
    report(noUsableTableText(options));
    return kExitFailure;
  }

  // Line by line to a terminal, where someone is reading; in big blocks
  // into pipes and files.
  OutputBuffer output(STDOUT_FILENO, isatty(STDOUT_FILENO) != 0);
  NameFilters filters;
  filters.unique = options.unique;
  filters.newOnly = options.newOnly;
  filters.exclude = blockList.empty() ? nullptr : &blockList;
  int status = writeNames(sequence, catalog, filters, options.count, output);
  output.flush();
  if (output.error() != 0) {
    report(std::string("write error: ") + std::strerror(output.error()));
    status = kExitFailure;
  }
  return status;
}
