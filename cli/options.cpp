#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>

#include "generator/name_generator.h"
#include "namedata/name_file_reader.h"
#include "product/product_info.h"

namespace {

// Numbers are read here, in decimal only: CLI11's own conversion detects a
// base (0x10, 010), and its range check saturates on overflow.
bool readDecimal(const std::string& text, long long& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

CLI::Validator integerIn(long long low, long long high) {
  const std::string range =
      "[" + std::to_string(low) + " - " + std::to_string(high) + "]";
  return CLI::Validator(
      [low, high, range](std::string& text) -> std::string {
        long long value = 0;
        if (readDecimal(text, value) && value >= low && value <= high) {
          return "";
        }
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (error == std::errc::invalid_argument || stop != end) {
          return "'" + text + "' is not a whole number";
        }
        return "value " + text + " not in range " + range;
      },
      "");
}

std::string oneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  text.erase(text.find_last_not_of(' ') + 1);  // npos + 1 is 0: all of it
  return std::string(kProgram) + ": " + text + "; try '" + kProgram +
         " --help'\n";
}

// An argument CLI11 could not place: an option it does not know, or one
// argument too many.
std::string extraArgumentError(const CLI::App& app) {
  const std::vector<std::string> extras = app.remaining();
  // CLI11 raises ExtrasError only with arguments left over.
  if (extras.empty()) return "unexpected argument";  // GCOVR_EXCL_BR_LINE
  const std::string& first = extras.front();
  if (first.size() > 1 && first[0] == '-') {
    return "unknown option '" + first.substr(0, first.find('=')) + "'";
  }
  return "unexpected argument '" + first + "'";
}

}  // namespace

int parseArguments(int argc, char** argv, Options& options) {
  CLI::App app(
      "Invents pronounceable fantasy names from a file of example "
      "names and prints them, one a line.",
      kProgram);
  // As with most tools, a repeated option's last value counts.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // On Windows CLI11 would read /path/names.gen as an option.
  app.allow_windows_style_options(false);
  app.set_version_flag("-V,--version",
                       std::string(kProgram) + " (" + kProductName + ") " +
                           kProductVersion + "\n" + kCopyrightNotice);
  std::string count = "1";
  std::string maxSyllables = "3";
  std::string minSyllables = "2";
  std::string seed;
  const std::string syllableRange = "2 to " + std::to_string(kMaxSyllables);
  app.add_option("-n,--count", count,
                 "Names to print (default 1; 0 prints none)")
      ->type_name("N")
      ->check(integerIn(0, LLONG_MAX));
  app.add_option("-m,--max-syllables", maxSyllables,
                 "Most syllables of a name (" + syllableRange + ", default 3)")
      ->type_name("N")
      ->check(integerIn(2, kMaxSyllables));
  app.add_option("--min-syllables", minSyllables,
                 "Fewest syllables of a name (" + syllableRange +
                     ", default 2); a shorter draw is retried")
      ->type_name("N")
      ->check(integerIn(2, kMaxSyllables));
  CLI::Option* seedOption =
      app.add_option("-s,--seed", seed,
                     "Start of the random sequence (0 to 4294967295); the "
                     "same seed, file and options give the same names")
          ->type_name("N")
          ->check(integerIn(0, std::numeric_limits<std::uint32_t>::max()));
  app.add_flag("--print-seed", options.printSeed,
               "Write the seed used to standard error "
               "(\"tharvel-cli: seed N\"), to repeat a run with --seed");
  app.add_flag("--unique", options.unique,
               "Never print a name twice; when the file cannot make N "
               "distinct names, print all it can and fail");
  app.add_flag("--new-only", options.newOnly,
               "Never print one of the file's own names");
  app.add_option("--exclude", options.excludeFile,
                 "Block list, one word a line (- for standard input): no "
                 "name containing one of them, ignoring ASCII case, is "
                 "printed")
      ->type_name("FILE");
  CLI::Option* stats =
      app.add_flag("--stats", options.stats,
                   "Print what the file holds and how many distinct names "
                   "it can make within the syllable limits, instead of "
                   "names");
  app.add_flag("--json", options.json, "With --stats: as JSON")->needs(stats);
  app.add_option("NAME_FILE", options.nameFile,
                 "File of example names; - for standard input")
      ->required();
  app.footer(
      "NAME_FILE is plain text: example names separated by spaces or "
      "line breaks. The first " +
      std::to_string(kMaxNamesPerFile) + " names are used, each cut to " +
      std::to_string(kMaxWordLength) + " characters.");
  try {
    app.parse(argc, argv);
    // Its other branch passes on an exception of none of these types, which
    // parse does not throw.
  } catch (const CLI::CallForHelp& help) {  // GCOVR_EXCL_BR_LINE
    std::fputs(app.help().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& version) {
    std::fputs((std::string(version.what()) + "\n").c_str(), stdout);
    return 0;
  } catch (const CLI::ExtrasError&) {
    std::fputs(oneLine(extraArgumentError(app)).c_str(), stderr);
    return kExitUsage;
  } catch (const CLI::ParseError& error) {
    std::fputs(oneLine(error.what()).c_str(), stderr);
    return kExitUsage;
  }

  // Each text passed its check above, so each reads.
  long long value = 0;
  readDecimal(count, options.count);
  readDecimal(maxSyllables, value);
  options.maxSyllables = static_cast<int>(value);
  readDecimal(minSyllables, value);
  options.minSyllables = static_cast<int>(value);
  options.seedGiven = seedOption->count() > 0;
  if (options.seedGiven) {
    readDecimal(seed, value);
    options.seed = static_cast<std::uint32_t>(value);
  }
  if (options.minSyllables > options.maxSyllables) {
    std::fputs(oneLine("--min-syllables " + minSyllables +
                       " is above --max-syllables " + maxSyllables)
                   .c_str(),
               stderr);
    return kExitUsage;
  }
  if (options.nameFile == "-" && options.excludeFile == "-") {
    std::fputs(oneLine("NAME_FILE and --exclude cannot both be standard input")
                   .c_str(),
               stderr);
    return kExitUsage;
  }
  return -1;
}
