// tharvel-cli: prints names invented from a file of example names, one a
// line, for scripts and pipelines.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "generator/name_generator.h"
#include "generator/random_source.h"
#include "namedata/name_file_reader.h"
#include "namedata/show_message.h"
#include "product/product_info.h"

namespace {

constexpr const char* kProgram = "tharvel-cli";
constexpr int kExitFailure = 1;  // no name could be made, or output failed
constexpr int kExitUsage = 2;    // bad command line or unreadable name file

bool messageShown = false;

struct Options {
  long long count = 1;
  int maxSyllables = 3;
  long long seed = 0;
  bool seedGiven = false;
  std::string nameFile;
};

// CLI11's own range check reads numbers with a conversion that saturates, so
// a count of 99999999999999999999 would pass as the largest count; these
// arguments are plain decimal integers, checked here with overflow seen.
CLI::Validator integerIn(long long low, long long high) {
  const std::string range =
      "[" + std::to_string(low) + " - " + std::to_string(high) + "]";
  return CLI::Validator(
      [low, high, range](std::string& text) -> std::string {
        const char* end = text.data() + text.size();
        long long value = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error == std::errc() && stop == end && value >= low &&
            value <= high) {
          return "";
        }
        if (error == std::errc::invalid_argument || stop != end) {
          return "'" + text + "' is not a whole number";
        }
        return "value " + text + " not in range " + range;
      },
      "");
}

// One line per problem, so that scripts can show or log it as is.
std::string usageError(const CLI::App*, const CLI::Error& error) {
  std::string text = error.what();
  std::replace(text.begin(), text.end(), '\n', ' ');
  return std::string(kProgram) + ": " + text + "; try '" + kProgram +
         " --help'\n";
}

// Returns -1 when the arguments were accepted, else the exit status.
int parseArguments(int argc, char** argv, Options& options) {
  CLI::App app(
      "Invents pronounceable fantasy names from a file of example "
      "names and prints them, one a line.",
      kProgram);
  // As with most tools, a repeated option's last value counts.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", std::string(kProgram) + " (" +
                                        kProductName + ") " + kProductVersion +
                                        "\n" + kCopyrightNotice);
  app.add_option("--count", options.count, "Names to print (default 1)")
      ->type_name("N")
      ->check(integerIn(1, LLONG_MAX));
  app.add_option("--max-syllables", options.maxSyllables,
                 "Most syllables of a name (2 to " +
                     std::to_string(kMaxSyllables) + ", default 3)")
      ->type_name("N")
      ->check(integerIn(2, kMaxSyllables));
  CLI::Option* seed =
      app.add_option("--seed", options.seed,
                     "Start of the random sequence (0 to 4294967295); the "
                     "same seed and file give the same names")
          ->type_name("N")
          ->check(integerIn(0, UINT32_MAX));
  app.add_option("NAME_FILE", options.nameFile, "File of example names")
      ->required();
  app.footer(
      "NAME_FILE is plain text: example names separated by spaces or "
      "line breaks. The first " +
      std::to_string(kMaxNamesPerFile) + " names are used, each cut to " +
      std::to_string(kMaxWordLength) + " characters.");
  app.failure_message(usageError);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and version text goes through stdout like the names, so that
    // finishOutput sees any write error with its cause.
    std::ostringstream text;
    const int status = app.exit(error, text);
    std::fputs(text.str().c_str(), stdout);
    return status == 0 ? 0 : kExitUsage;
  }
  options.seedGiven = seed->count() > 0;
  return -1;
}

// Stops at the first name the generator gives up on (it has said why) or at
// the first write error; the names already written stay written.
int writeNames(long long count, int maxSyllables, int& writeError) {
  for (long long i = 0; i < count; ++i) {
    const GeneratedName name = generateName(maxSyllables);
    if (name.empty()) return kExitFailure;
    std::fputs(name.text, stdout);
    std::putchar('\n');
    if (std::ferror(stdout)) {
      writeError = errno;
      return kExitFailure;
    }
  }
  return 0;
}

// Output to a full disk or a closed pipe must not end in success.
int finishOutput(int status, int writeError) {
  if (std::fflush(stdout) != 0 && writeError == 0) writeError = errno;
  if (!std::ferror(stdout)) return status;
  std::fprintf(stderr, "%s: write error: %s\n", kProgram,
               std::strerror(writeError != 0 ? writeError : EIO));
  return kExitFailure;
}

}  // namespace

void showMessage(const char* text) {
  messageShown = true;
  // Names printed so far come first when both streams share one place.
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", kProgram, text);
}

int main(int argc, char** argv) {
  // Fully buffered even on a terminal: one write per 64 KiB, not per name.
  static char outputBuffer[64 * 1024];
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);

  Options options;
  if (const int status = parseArguments(argc, argv, options); status >= 0) {
    return finishOutput(status, 0);
  }

  loadNameFile(options.nameFile.c_str());
  if (messageShown) return kExitUsage;  // the file could not be opened

  if (options.seedGiven) {
    setRandomSeed(static_cast<std::uint32_t>(options.seed));
  } else {
    seedRandom();
  }
  int writeError = 0;
  const int status =
      writeNames(options.count, options.maxSyllables, writeError);
  return finishOutput(status, writeError);
}
