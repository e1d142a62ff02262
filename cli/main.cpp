// tharvel-cli: prints names invented from a file of example names, one a
// line, for scripts and pipelines.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "cli/name_sets.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/platform_io.h"
#include "cli/quoting.h"
#include "cli/stats.h"
#include "tharvel/block_list.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_set.h"
#include "tharvel/name_space.h"
#include "tharvel/name_stream.h"
#include "tharvel/title_list.h"

namespace {

using tharvel::BlockList;
using tharvel::kMaxBytesPerFile;
using tharvel::NameSet;

// Writes "tharvel-cli: `text`" as one line to standard error.
void report(const std::string& text) {
  const std::string line = std::string(kProgram) + ": " + text + "\n";
  // One write, so that the line is not interleaved with anyone else's.
  [[maybe_unused]] const long long ignored =
      writeBytes(2, line.data(), line.size());
}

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

// Opens `path` ("-": standard input) and returns its descriptor, or -1
// after reporting why it cannot be opened.
int openInput(const std::string& path) {
  if (path == "-") return STDIN_FILENO;
  const int fd = tharvel::openNameFile(path.c_str(), tharvel::FileKinds::kAny);
  if (fd < 0) report(shellQuoted(path) + ": " + std::strerror(errno));
  return fd;
}

void closeInput(int fd) {
  if (fd != STDIN_FILENO) close(fd);
}

std::string budgetNote(const std::string& path) {
  return (path == "-" ? std::string("standard input") : shellQuoted(path)) +
         ": only the first " +
         std::to_string(kMaxBytesPerFile / (1024 * 1024)) + " MiB were read";
}

std::string fileName(const std::string& path) {
  return path == "-" ? std::string("standard input") : shellQuoted(path);
}

// The names of `path`, or null after reporting why it cannot be read.
// `loaded` keeps what the load said about the words.
std::shared_ptr<const NameSet> loadNames(const std::string& path,
                                         tharvel::Letters letters,
                                         tharvel::LoadResult& loaded) {
  const int fd = openInput(path);
  if (fd < 0) return nullptr;
  loaded = tharvel::readNameFile(fd, letters);
  closeInput(fd);
  if (loaded.outOfMemory) {
    report(shellQuoted(path) + ": out of memory");
    return nullptr;
  }
  if (loaded.readError != 0) {
    report(shellQuoted(path) + ": " + std::strerror(loaded.readError));
    return nullptr;
  }
  if (loaded.budgetReached) {
    report(budgetNote(path) + "; the rest of the file was ignored");
  }
  if (loaded.utf16) {
    report((path == "-" ? std::string("standard input") : shellQuoted(path)) +
           " is UTF-16 text, which has no names to read; save it as UTF-8");
  }
  if (loaded.wordsInvalid > 0) {
    report(fileName(path) + ": " + std::to_string(loaded.wordsInvalid) +
           (loaded.wordsInvalid == 1 ? " word was" : " words were") +
           " cut at bytes that are not UTF-8");
  }
  return loaded.names;
}

// Adds the words of the block list at `path` to `blockList`; false after
// reporting why it cannot be read. Reading stops at the name files' budget,
// and a word cut there is dropped rather than kept in part.
bool loadBlockList(const std::string& path, BlockList& blockList) {
  const int fd = openInput(path);
  if (fd < 0) return false;
  const auto budget = static_cast<std::size_t>(kMaxBytesPerFile);
  // One byte past the budget tells a list that goes on from one that ends
  // there, and whether the cut fell at a line's end.
  tharvel::TextResult read = tharvel::readText(fd, budget + 1);
  closeInput(fd);
  // A read that fails past the budget only ends the list there.
  if (read.readError != 0 && read.text.size() < budget) {
    report(shellQuoted(path) + ": " + std::strerror(read.readError));
    return false;
  }
  std::string& text = read.text;
  const bool cut = text.size() > budget;
  const char next = cut ? text[budget] : '\n';
  if (cut) text.resize(budget);
  bool droppedWord = false;
  if (cut && next != '\n') {
    const std::size_t lineStart = text.rfind('\n') + 1;  // npos + 1 is 0
    droppedWord = lineStart < text.size();
    text.resize(lineStart);
  }
  if (cut) {
    report(budgetNote(path) + "; the list was cut there" +
           (droppedWord ? " and the word it cut was dropped" : ""));
  }
  if (!blockList.addLines(text)) {
    report(shellQuoted(path) + ": out of memory");
    return false;
  }
  return true;
}

// The titles of the file at `path`, or null after reporting why they
// cannot be read or are refused.
std::shared_ptr<const tharvel::TitleList> loadTitles(const std::string& path) {
  const int fd = openInput(path);
  if (fd < 0) return nullptr;
  tharvel::TextResult read =
      tharvel::readText(fd, static_cast<std::size_t>(kMaxBytesPerFile));
  closeInput(fd);
  if (read.readError != 0) {
    report(shellQuoted(path) + ": " + std::strerror(read.readError));
    return nullptr;
  }
  const tharvel::TitleLoad load = tharvel::readTitleText(read.text);
  if (!load.titles) {
    report(shellQuoted(path) + ": " + tharvel::titleProblemText(load));
  }
  return load.titles;
}

// "no name of 2 to 3 syllables can be made with --max-syllables 3: 3 names
// of 2 syllables, 0 of 3; each length needs at least 5"; for the family
// names, "no family name of ... with --surname-max-syllables 3: ...".
std::string noUsableTableText(const NameSet& names, const Options& options,
                              bool family = false) {
  const int low = family ? std::min(options.minSyllables,
                                    options.surnameMaxSyllables)
                         : options.minSyllables;
  const int high = family ? options.surnameMaxSyllables : options.maxSyllables;
  std::string text = family ? "no family name of " : "no name of ";
  text += std::to_string(low);
  if (high > low) text += " to " + std::to_string(high);
  text += " syllables can be made with ";
  if (low != 2) text += "--min-syllables " + std::to_string(low) + " ";
  text += (family ? "--surname-max-syllables " : "--max-syllables ") +
          std::to_string(high) + ": ";
  for (int n = low; n <= high; ++n) {
    const int stored = names.count(n);
    if (n > low) text += ", ";
    text += std::to_string(stored) +
            (n == low ? (stored == 1 ? " name of " : " names of ") : " of ") +
            std::to_string(n) + (n == low ? " syllables" : "");
  }
  return text + "; each length needs at least " +
         std::to_string(tharvel::kMinNamesPerTable);
}

// Why a file of letters beyond A to Z makes too few names in the default
// mode, and what to do; empty when that is not why.
std::string beyondAsciiText(const tharvel::LoadResult& loaded) {
  // UTF-16 text is told as such.
  if (loaded.wordsBeyondAscii == 0 || loaded.utf16) return "";
  const int n = loaded.wordsBeyondAscii;
  return std::to_string(n) + (n == 1 ? " name has" : " names have") +
         " letters outside A to Z, which end a name (as in " +
         shellQuotedAlways(loaded.firstBeyondAscii) +
         "); --letters any reads them";
}

// Text through stdio (help, version, --stats) must not end in success when
// it could not be written.
int finishStdio(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status;
  report(std::string("write error: ") + std::strerror(errno));
  return kExitFailure;
}

// The message for a run that ended before writing every name asked for;
// empty when there is nothing to say.
std::string endText(const tharvel::RunResult& result, const Options& options) {
  const bool filtered = options.newOnly || !options.excludeFiles.empty();
  switch (result.end) {
    case tharvel::RunEnd::kRanDry:
      return "only " + std::to_string(result.written) +
             (result.written == 1 ? " distinct name can"
                                  : " distinct names can") +
             " be made " +
             (filtered ? "with these options" : "within these limits") +
             "; all were printed";
    case tharvel::RunEnd::kNothingPasses: {
      const bool exclude = !options.excludeFiles.empty();
      const char* why =
          exclude && options.newOnly
              ? "is one of its own names or contains a word of --exclude"
          : exclude ? "contains a word of --exclude"
                    : "is one of its own names (--new-only)";
      return std::string("every name the file can make within these limits ") +
             why;
    }
    case tharvel::RunEnd::kHopeless:
      return "no name passed the filters in " +
             std::to_string(tharvel::kHopelessStreak) +
             " draws in a row; stopping";
    case tharvel::RunEnd::kOutOfMemory:
      return std::string("out of memory after ") +
             std::to_string(result.written) + " names";
    case tharvel::RunEnd::kDone:
    case tharvel::RunEnd::kSinkFailed:
    case tharvel::RunEnd::kGaveUp:
      break;
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
  // A closed standard input keeps its number, held by /dev/null opened for
  // writing only: no file opened later takes its place, and reading "-"
  // still fails as it should.
  if (fcntl(STDIN_FILENO, F_GETFD) == -1) {
    [[maybe_unused]] const int held = open("/dev/null", O_WRONLY | O_CLOEXEC);
  }
#endif
  useBinaryStandardStreams();
  Options options;
  if (const int status = parseArguments(argc, argv, options); status >= 0) {
    return finishStdio(status);
  }
  if (options.listSets) {
    const tharvel::NameSetCatalogue catalogue = readCatalogue(report);
    std::fputs((options.json ? setListJson(catalogue) : setListText(catalogue))
                   .c_str(),
               stdout);
    return finishStdio(0);
  }
  if (!options.setName.empty()) {
    const tharvel::NameSetCatalogue catalogue = readCatalogue(report);
    const tharvel::NameSetEntry* set = catalogue.find(options.setName);
    if (set == nullptr) {
      report("no name set " + shellQuotedAlways(options.setName) +
             "; try '" + kProgram + " --list-sets'");
      return kExitUsage;
    }
    options.nameFile = set->path;
    // Real names are examples of a style, not names to hand out.
    if (set->newOnly && !options.noNewOnly && !options.stats)
      options.newOnly = true;
  }
  const std::uint32_t seed = options.seedGiven ? options.seed : freshSeed();
  if (options.printSeed && !options.stats) {
    report("seed " + std::to_string(seed));
  }

  const tharvel::Letters letters =
      options.anyLetters ? tharvel::Letters::kAny : tharvel::Letters::kAscii;
  if (options.anyLetters && !tharvel::anyLettersAvailable()) {
    report("--letters any is not available in this build, which has no "
           "Unicode tables; use --letters ascii");
    return kExitUsage;
  }
  tharvel::LoadResult loaded;
  const std::shared_ptr<const NameSet> names =
      loadNames(options.nameFile, letters, loaded);
  if (!names) return kExitUsage;
  auto blockList = std::make_shared<BlockList>();
  blockList->setLetters(letters, options.ignoreMarks);
  for (const std::string& path : options.excludeFiles) {
    if (!loadBlockList(path, *blockList)) return kExitUsage;
  }

  std::shared_ptr<const NameSet> surnames;
  if (!options.surnameFile.empty()) {
    // Family names with the same letters as the given names.
    tharvel::LoadResult familyLoaded;
    surnames = loadNames(options.surnameFile, letters, familyLoaded);
    if (!surnames) return kExitUsage;
  }
  std::shared_ptr<const tharvel::TitleList> titles;
  if (!options.titleFile.empty()) {
    titles = loadTitles(options.titleFile);
    if (!titles) return kExitUsage;
  }

  const tharvel::Limits limits{options.minSyllables, options.maxSyllables};
  const tharvel::NameSpace space(*names, limits);
  if (options.stats) {
    std::fputs(
        (options.json ? statsJson(*names, space) : statsText(*names, space))
            .c_str(),
        stdout);
    return finishStdio(0);
  }
  if (options.count == 0) return 0;

  if (!tharvel::Generator(names, limits, seed).canMakeNames()) {
    report(noUsableTableText(*names, options));
    if (const std::string why = beyondAsciiText(loaded); !why.empty()) {
      report(why);
    }
    return kExitFailure;
  }
  // A family name is as long as a given one unless asked otherwise, and
  // never has fewer syllables than its longest allows.
  if (options.surnameMaxSyllables == 0) {
    options.surnameMaxSyllables = options.maxSyllables;
  }
  const tharvel::Limits surnameLimits{
      std::min(options.minSyllables, options.surnameMaxSyllables),
      options.surnameMaxSyllables};
  if (surnames &&
      !tharvel::Generator(surnames, surnameLimits, seed).canMakeNames()) {
    report(shellQuoted(options.surnameFile) + ": " +
           noUsableTableText(*surnames, options, true));
    return kExitFailure;
  }

  // Line by line to a terminal, where someone is reading; in big blocks
  // into pipes and files.
  OutputBuffer output(STDOUT_FILENO, isatty(STDOUT_FILENO) != 0);
  tharvel::StreamFilters filters;
  filters.unique = options.unique;
  filters.newOnly = options.newOnly;
  if (!blockList->empty()) filters.exclude = std::move(blockList);
  filters.surnames = std::move(surnames);
  filters.surnameLimits = surnameLimits;
  filters.titles = std::move(titles);
  tharvel::NameStream stream(names, limits, seed, std::move(filters));
  const tharvel::RunResult result = stream.write(options.count, output);
  // The names come first where both streams meet.
  output.flush();
  // When the names could not be written, why the run ended is beside the
  // point: the write error is the one thing to say.
  if (output.error() != 0) {
    report(std::string("write error: ") + std::strerror(output.error()));
    return kExitFailure;
  }
  if (const std::string text = endText(result, options); !text.empty()) {
    report(text);
  }
  return result.end == tharvel::RunEnd::kDone ? 0 : kExitFailure;
}
