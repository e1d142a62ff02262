#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include "cli/quoting.h"
#include "product/product_info.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"

namespace {

// Numbers are read here, in decimal digits only: CLI11's own conversion
// detects a base (0x10, 010), and its range check saturates on overflow.
bool readDecimal(const std::string& text, long long& value) {
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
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
        const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
        const std::string digits = text.substr(sign ? 1 : 0);
        if (digits.empty() ||
            digits.find_first_not_of("0123456789") != std::string::npos) {
          return shellQuotedAlways(text) + " is not a whole number";
        }
        if (sign && readDecimal(digits, value) && value >= low &&
            value <= high && (text[0] == '+' || value == 0)) {
          return "'" + text + "' must be written without a sign";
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
// argument too many. After "--" every argument is only an argument.
std::string extraArgumentError(const CLI::App& app) {
  bool afterMark = false;
  for (const std::string& extra : app.remaining()) {
    if (extra == "--" && !afterMark) {
      afterMark = true;
      continue;
    }
    if (!afterMark && extra.size() > 1 && extra[0] == '-') {
      return "unknown option " +
             shellQuotedAlways(extra.substr(0, extra.find('=')));
    }
    return "unexpected argument " + shellQuotedAlways(extra);
  }
  // CLI11 raises ExtrasError only with arguments left over.
  return "unexpected argument";  // GCOVR_EXCL_LINE
}

// What CLI11 would read wrongly in "--name=value": a value given to a flag
// (it takes --unique=0 for "not unique"), and an empty value (it takes
// "--count=" for "--count" and the next argument). Empty when there is
// none.
std::string attachedValueError(const CLI::App& app, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) {
      // The next argument is this option's value, whatever it looks like.
      const CLI::Option* option =
          app.get_option_no_throw(std::string(argument));
      if (argument.size() > 1 && argument[0] == '-' && option != nullptr &&
          option->get_expected_max() > 0) {
        ++i;
      }
      continue;
    }
    if (argument.substr(0, 2) != "--") continue;
    const std::string name(argument.substr(0, equals));
    const CLI::Option* option = app.get_option_no_throw(name);
    if (option == nullptr) continue;  // CLI11 says it is unknown
    if (option->get_expected_max() == 0) return name + " takes no value";
    if (equals + 1 == argument.size()) return name + " needs a value";
  }
  return "";
}

// The one mismatch these options can raise is a value left out: CLI11
// says "--count: 1 required N missing".
std::string mismatchError(const CLI::ArgumentMismatch& error) {
  const std::string text = error.what();
  return text.substr(0, text.find(':')) + " needs a value";
}

// One screen of 80 columns by 24 rows; the manual page has the details.
std::string helpText() {
  const std::string program = kProgram;
  const std::string most = std::to_string(tharvel::kMaxSyllables);
  const std::string lines[] = {
      "Usage: " + program + " [OPTIONS] NAME_FILE   or   " + program +
          " [OPTIONS] --set NAME",
      "       " + program +
          " --stats [--json] [-m N] NAME_FILE | --list-sets [--json]",
      "Prints names in the style of NAME_FILE (plain text; - for standard "
      "input).",
      "",
      "  -n, --count N          names to print (default 1; 0 prints none)",
      "  -m, --max-syllables N  most syllables of a name, 2 to " + most +
          " (default 3)",
      "      --min-syllables N  fewest syllables of a name, 2 to " + most +
          " (default 2)",
      "  -s, --seed N           start of the random sequence, 0 to "
      "4294967295",
      "      --print-seed       write the seed used to standard error",
      "      --unique, --new-only  never a name twice; never one of the file's "
      "own",
      "      --exclude FILE     no name that contains a word of FILE (a word a "
      "line;",
      "                         - for standard input); may be given again",
      "      --set NAME         use name set NAME; --no-new-only: its own names "
      "too",
      "      --letters any      letters beyond A to Z, hyphens, apostrophes "
      "too",
      "      --ignore-marks     with --letters any: --exclude ignores accents",
      "      --surnames FILE    add a family name from FILE "
      "(--surname-max-syllables N)",
      "      --titles FILE      set each name in a title of FILE: "
      "{name} the Bold",
      "      --stats, --list-sets [--json]  what the file can make; the name "
      "sets",
      "  -h, --help, -V, --version  show this help, or the version, and exit",
      "Exit status: 0 all printed, 1 fewer or output failed, 2 bad usage or "
      "file.",
#ifdef _WIN32
      // Windows has no man: the manual comes as text beside the program.
      "Details: " + program + ".txt, beside " + program + ".exe",
#else
      "Details: man " + program,
#endif
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

int parseArguments(int argc, char** argv, Options& options) {
  CLI::App app("", kProgram);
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
  CLI::Option* countOption =
      app.add_option("-n,--count", count)->check(integerIn(0, LLONG_MAX));
  app.add_option("-m,--max-syllables", maxSyllables)
      ->check(integerIn(2, tharvel::kMaxSyllables));
  app.add_option("--min-syllables", minSyllables)
      ->check(integerIn(2, tharvel::kMaxSyllables));
  CLI::Option* seedOption =
      app.add_option("-s,--seed", seed)
          ->check(integerIn(0, std::numeric_limits<std::uint32_t>::max()));
  CLI::Option* printSeed = app.add_flag("--print-seed", options.printSeed);
  CLI::Option* unique = app.add_flag("--unique", options.unique);
  CLI::Option* newOnly = app.add_flag("--new-only", options.newOnly);
  // Every list given counts, one FILE each time.
  CLI::Option* exclude =
      app.add_option("--exclude", options.excludeFiles)
          ->type_name("FILE")
          ->expected(1)
          ->allow_extra_args(false)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  CLI::Option* noNewOnly = app.add_flag("--no-new-only", options.noNewOnly);
  std::string letters = "ascii";
  app.add_option("--letters", letters)
      ->check(CLI::IsMember({"any", "ascii"}))
      ->type_name("any|ascii");
  CLI::Option* ignoreMarks =
      app.add_flag("--ignore-marks", options.ignoreMarks);
  std::string surnameMax;
  CLI::Option* surnames =
      app.add_option("--surnames", options.surnameFile)->type_name("FILE");
  CLI::Option* surnameMaxOption =
      app.add_option("--surname-max-syllables", surnameMax)
          ->check(integerIn(2, tharvel::kMaxSyllables))
          ->needs(surnames);
  CLI::Option* titles =
      app.add_option("--titles", options.titleFile)->type_name("FILE");
  CLI::Option* stats = app.add_flag("--stats", options.stats);
  CLI::Option* listSets = app.add_flag("--list-sets", options.listSets);
  CLI::Option* json = app.add_flag("--json", options.json);
  CLI::Option* setName =
      app.add_option("--set", options.setName)->type_name("NAME");
  CLI::Option* nameFile = app.add_option("NAME_FILE", options.nameFile);

  if (const std::string error = attachedValueError(app, argc, argv);
      !error.empty()) {
    std::fputs(oneLine(error).c_str(), stderr);
    return kExitUsage;
  }
  try {
    app.parse(argc, argv);
    // Its other branch passes on an exception of none of these types, which
    // parse does not throw.
  } catch (const CLI::CallForHelp&) {  // GCOVR_EXCL_BR_LINE
    std::fputs(helpText().c_str(), stdout);
    return 0;
  } catch (const CLI::CallForVersion& version) {
    std::fputs((std::string(version.what()) + "\n").c_str(), stdout);
    return 0;
  } catch (const CLI::ExtrasError&) {
    std::fputs(oneLine(extraArgumentError(app)).c_str(), stderr);
    return kExitUsage;
  } catch (const CLI::ArgumentMismatch& error) {
    std::fputs(oneLine(mismatchError(error)).c_str(), stderr);
    return kExitUsage;
  } catch (const CLI::ParseError& error) {
    std::fputs(oneLine(error.what()).c_str(), stderr);
    return kExitUsage;
  }

  // What the names come from: a file, a set, or nothing to make.
  const char* sourceError = nullptr;
  if (listSets->count() > 0) {
    for (const CLI::Option* given : app.parse_order()) {
      if (given != listSets && given != json) {
        std::fputs(oneLine(given->get_name() == "NAME_FILE"
                               ? "--list-sets takes no NAME_FILE"
                               : given->get_name() +
                                     " cannot be used with --list-sets")
                       .c_str(),
                   stderr);
        return kExitUsage;
      }
    }
    return -1;
  }
  if (json->count() > 0 && stats->count() == 0) {
    // (or --list-sets, which was taken above)
    sourceError = "--json requires --stats";
  } else if (nameFile->count() > 0 && setName->count() > 0) {
    sourceError = "give either NAME_FILE or --set NAME, not both";
  } else if (nameFile->count() == 0 && setName->count() == 0) {
    sourceError = "NAME_FILE is required";
  } else if (noNewOnly->count() > 0 && newOnly->count() > 0) {
    sourceError = "--new-only and --no-new-only contradict each other";
  }
  if (sourceError != nullptr) {
    std::fputs(oneLine(sourceError).c_str(), stderr);
    return kExitUsage;
  }

  // Each text passed its check above, so each reads.
  long long value = 0;
  readDecimal(count, options.count);
  readDecimal(maxSyllables, value);
  options.maxSyllables = static_cast<int>(value);
  readDecimal(minSyllables, value);
  options.minSyllables = static_cast<int>(value);
  options.anyLetters = letters == "any";
  if (options.ignoreMarks && !options.anyLetters) {
    std::fputs(oneLine(ignoreMarks->get_name() + " needs --letters any").c_str(),
               stderr);
    return kExitUsage;
  }
  options.seedGiven = seedOption->count() > 0;
  if (options.seedGiven) {
    readDecimal(seed, value);
    options.seed = static_cast<std::uint32_t>(value);
  }
  if (surnameMaxOption->count() > 0) {
    readDecimal(surnameMax, value);
    options.surnameMaxSyllables = static_cast<int>(value);
  }
  if (options.minSyllables > options.maxSyllables) {
    std::fputs(oneLine("--min-syllables " + minSyllables +
                       " is above --max-syllables " + maxSyllables)
                   .c_str(),
               stderr);
    return kExitUsage;
  }
  // --stats counts what the file can make; these shape a run of names.
  if (options.stats) {
    const CLI::Option* const runOnly[] = {
        countOption, seedOption, printSeed,        unique,      newOnly,
        exclude,     noNewOnly,  ignoreMarks,      surnames,    surnameMaxOption,
        titles};
    for (const CLI::Option* given : app.parse_order()) {
      if (std::find(std::begin(runOnly), std::end(runOnly), given) !=
          std::end(runOnly)) {
        std::fputs(
            oneLine(given->get_name() + " cannot be used with --stats").c_str(),
            stderr);
        return kExitUsage;
      }
    }
  }
  const auto& excludes = options.excludeFiles;
  if (std::count(excludes.begin(), excludes.end(), "-") +
          (options.nameFile == "-" ? 1 : 0) +
          (options.surnameFile == "-" ? 1 : 0) +
          (options.titleFile == "-" ? 1 : 0) >
      1) {
    std::fputs(oneLine("standard input can be read only once: give - to one "
                       "of NAME_FILE, --exclude, --surnames and --titles")
                   .c_str(),
               stderr);
    return kExitUsage;
  }
  return -1;
}
