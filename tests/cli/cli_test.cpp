// tharvel-cli run as a user or a script would run it: real processes, real
// files, exit statuses and both output streams.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "product/product_info.h"
#include "tests/cli/program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kPrefix = "tharvel-cli: ";

ProgramRun cli(const std::vector<std::string>& arguments,
               Output output = Output::kPipe) {
  return runProgram(THARVEL_CLI, arguments, output);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// A private folder for fixture files, removed when the test program ends.
const fs::path& fixtureFolder() {
  struct Folder {
    fs::path path;
    Folder() {
      std::string pattern =
          (fs::temp_directory_path() / "tharvel-cli-test-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) std::abort();
      path = pattern;
    }
    ~Folder() {
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

std::string writeFixture(const std::string& name, const std::string& bytes) {
  const fs::path path = fixtureFolder() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// An example name given as its syllables, so that what the program must
// make of the file is known without cutting words here.
using Split = std::vector<std::string>;

// The names joined up and separated by every kind of white space the file
// format allows.
std::string nameFileText(const std::vector<Split>& names) {
  static const char* const separators[] = {" ", "\n", "\t", "\r\n", " \f\v "};
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const std::string& syllable : names[i]) text += syllable;
    text += separators[i % std::size(separators)];
  }
  return text;
}

// The names a run must print, worked out from the documented draw sequence
// rather than from the engine's code: a 32-bit LCG whose draws are bits 16
// to 30; a draw "up to n" is draw % n + 1; a pass draws a syllable count
// and, when it is not below the minimum and that table holds at least 5
// names, one name per position; the 100th pass of a call runs as usual and
// then gives up whatever it drew.
class ReferenceGenerator {
 public:
  ReferenceGenerator(const std::vector<Split>& names, std::uint32_t seed)
      : state_(seed) {
    for (const Split& name : names) tables_[name.size()].push_back(name);
  }

  // One press of Generate: a name, or nothing when the call gave up.
  std::optional<std::string> next(int maxSyllables, int minSyllables = 2) {
    for (int pass = 1; pass <= 100; ++pass) {
      const std::size_t n = upTo(static_cast<std::uint32_t>(maxSyllables));
      const std::vector<Split>& table = tables_[n];
      if (n < static_cast<std::size_t>(minSyllables) || table.size() < 5) {
        continue;
      }
      std::string name;
      for (std::size_t j = 0; j < n; ++j) {
        name += table[upTo(static_cast<std::uint32_t>(table.size())) - 1][j];
      }
      if (pass < 100) return name;
      break;
    }
    return std::nullopt;
  }

  // What tharvel-cli prints next: the next press that made a name.
  std::string nextName(int maxSyllables, int minSyllables = 2) {
    for (;;) {
      if (std::optional<std::string> name = next(maxSyllables, minSyllables))
        return *name;
    }
  }

 private:
  std::size_t upTo(std::uint32_t n) {
    state_ = state_ * 214013u + 2531011u;
    return ((state_ >> 16) & 0x7FFFu) % n + 1;
  }

  std::uint32_t state_;
  std::map<std::size_t, std::vector<Split>> tables_;
};

const std::vector<Split> kFiveTwoSyllable = {
    {"Mor", "en"}, {"Kel", "id"}, {"Sar", "um"}, {"Bel", "ar"}, {"Tor", "el"}};

// Table 3 too small to be used and table 1 never used: passes that draw
// either must fail and cost only their one draw.
const std::vector<Split> kMixed = {
    {"Mor", "en"}, {"Zed"}, {"Kel", "id"}, {"Ar", "ath", "el"}, {"Sar", "um"},
    {"Bel", "ar"}, {"Ul"},  {"Tor", "el"}, {"Bel", "or", "in"}};

// Tables 2 to 4 usable, 5 too small; clusters, vowel starts, Y and case.
const std::vector<Split> kWide = {
    {"Mor", "en"},
    {"Kel", "id"},
    {"Sar", "um"},
    {"Bel", "ar"},
    {"Tor", "el"},
    {"Sylv", "an"},
    {"Thrand", "or"},
    {"Ar", "ath", "el"},
    {"Kel", "ID", "or"},
    {"Kam", "us", "et"},
    {"Dor", "an", "is"},
    {"Fel", "ir", "ad"},
    {"Tam", "ar", "il", "on"},
    {"Ven", "ost", "ar", "ik"},
    {"Ger", "ub", "al", "in"},
    {"Osk", "el", "em", "an"},
    {"Quil", "or", "an", "eth"},
    {"Bel", "am", "or", "in", "el"},
    {"Aer", "on", "im", "al", "us"},
};

const std::string& wideFile() {
  static const std::string path = writeFixture("wide.txt", nameFileText(kWide));
  return path;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words)
    text += (text.empty() ? "" : " ") + word;
  return text.empty() ? "(none)" : text;
}

// What tharvel-cli prints for `count` names: repeated presses of Generate
// without the ones that gave up.
std::string referenceNames(const std::vector<Split>& names, std::uint32_t seed,
                           int maxSyllables, long long count,
                           int minSyllables = 2) {
  ReferenceGenerator reference(names, seed);
  std::string text;
  for (long long i = 0; i < count; ++i)
    text += reference.nextName(maxSyllables, minSyllables) + "\n";
  return text;
}

// Five names of three syllables: 5 x 5 x 4 = 100 distinct names (en ends
// two of them).
const std::vector<Split> kFiveThree = {{"Mor", "av", "en"},
                                       {"Kel", "id", "or"},
                                       {"Sar", "um", "el"},
                                       {"Bel", "ar", "in"},
                                       {"Tor", "el", "en"}};

std::string fixtureOf(const std::string& name,
                      const std::vector<Split>& names) {
  return writeFixture(name, nameFileText(names));
}

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// --- Command line ---------------------------------------------------------

struct BadArguments {
  std::vector<std::string> arguments;  // "FILE" stands for a good name file
  std::string mentioned;               // what the message must point at
};

void PrintTo(const BadArguments& bad, std::ostream* out) {
  *out << joined(bad.arguments);
}

class BadArgumentsTest : public testing::TestWithParam<BadArguments> {};

TEST_P(BadArgumentsTest, OneLineNamingTheProblemAndStatusTwo) {
  std::vector<std::string> arguments = GetParam().arguments;
  std::replace(arguments.begin(), arguments.end(), std::string("FILE"),
               wideFile());
  const ProgramRun run = cli(arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.err.back(), '\n');
  EXPECT_EQ(run.err.rfind(kPrefix, 0), 0u) << run.err;
  EXPECT_NE(run.err.find(GetParam().mentioned), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("tharvel-cli --help"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BadArgumentsTest,
    testing::Values(
        BadArguments{{"--count", "-4", "FILE"}, "--count"},
        BadArguments{{"--letters", "greek", "FILE"}, "--letters"},
        BadArguments{{"--letters", "ASCII", "FILE"}, "--letters"},
        BadArguments{{"--ignore-marks", "FILE"},
                     "--ignore-marks needs --letters any"},
        BadArguments{{"--stats", "--letters", "any", "--ignore-marks", "FILE"},
                     "--ignore-marks cannot be used with --stats"},
        BadArguments{{"--count", "many", "FILE"}, "many"},
        BadArguments{{"--count", "3x", "FILE"}, "3x"},
        BadArguments{{"--count", "99999999999999999999", "FILE"}, "--count"},
        // Decimal only: no base is guessed from a prefix.
        BadArguments{{"--count", "0x10", "FILE"}, "0x10"},
        BadArguments{{"--count", "+5", "FILE"}, "+5"},
        BadArguments{{"-n", "-1", "FILE"}, "--count"},
        BadArguments{{"--max-syllables", "1", "FILE"}, "--max-syllables"},
        BadArguments{{"--max-syllables", "11", "FILE"}, "--max-syllables"},
        BadArguments{{"--max-syllables", "2.5", "FILE"}, "2.5"},
        BadArguments{{"-m", "011", "FILE"}, "--max-syllables"},
        BadArguments{{"--min-syllables", "1", "FILE"}, "--min-syllables"},
        BadArguments{{"--min-syllables", "11", "FILE"}, "--min-syllables"},
        BadArguments{{"--min-syllables", "4", "FILE"},
                     "--min-syllables 4 is above --max-syllables 3"},
        BadArguments{{"--min-syllables", "6", "-m", "5", "FILE"},
                     "--min-syllables 6 is above --max-syllables 5"},
        BadArguments{{"--seed", "4294967296", "FILE"}, "--seed"},
        BadArguments{{"--seed", "-1", "FILE"}, "--seed"},
        BadArguments{{"--seed", "0x10", "FILE"}, "0x10"},
        BadArguments{{"-s", "1e3", "FILE"}, "1e3"},
        BadArguments{{"--colour", "FILE"}, "unknown option '--colour'"},
        BadArguments{{"--colour=red", "FILE"}, "unknown option '--colour'"},
        BadArguments{{"-x", "FILE"}, "unknown option '-x'"},
        BadArguments{{"FILE", "--count"}, "--count"},
        BadArguments{{"--json", "FILE"}, "--stats"},
        BadArguments{{"--exclude", "-", "-"}, "standard input"},
        BadArguments{{"--exclude"}, "--exclude"}, BadArguments{{}, "NAME_FILE"},
        BadArguments{{"--count", "2"}, "NAME_FILE"},
        BadArguments{{"FILE", "second.txt"},
                     "unexpected argument 'second.txt'"},
        // Too short to be an option.
        BadArguments{{"FILE", "x"}, "unexpected argument 'x'"},
        BadArguments{{"FILE", "-"}, "unexpected argument '-'"},
        // A flag given a value.
        BadArguments{{"--unique=0", "FILE"}, "--unique takes no value"},
        BadArguments{{"--unique=false", "FILE"}, "--unique takes no value"},
        BadArguments{{"--stats=0", "FILE"}, "--stats takes no value"},
        BadArguments{{"--new-only=2", "FILE"}, "--new-only takes no value"},
        BadArguments{{"--print-seed=", "FILE"}, "--print-seed takes no value"},
        BadArguments{{"--help=1"}, "--help takes no value"},
        // An empty value is no value, not the next argument.
        BadArguments{{"--count=", "FILE"}, "--count needs a value"},
        BadArguments{{"--exclude=", "FILE"}, "--exclude needs a value"},
        BadArguments{{"FILE", "-n"}, "--count needs a value"},
        // After -- every argument is an argument.
        BadArguments{{"--", "FILE", "b"}, "unexpected argument 'b'"},
        BadArguments{{"--", "FILE", "-x"}, "unexpected argument '-x'"},
        BadArguments{{"--colour", "--", "FILE"}, "unknown option '--colour'"},
        // Control characters shown escaped, so the message stays one line.
        BadArguments{{"FILE", "x\ny"}, "unexpected argument 'x'$'\\n''y'"},
        BadArguments{{"-n", "1\r", "FILE"}, "'1'$'\\r' is not a whole number"},
        // No sign, as no base.
        BadArguments{{"-s", "-0", "FILE"},
                     "'-0' must be written without a sign"},
        BadArguments{{"-n", "-0", "FILE"},
                     "'-0' must be written without a sign"},
        BadArguments{{"-m", "+3", "FILE"},
                     "'+3' must be written without a sign"},
        // What shapes a run of names has no place in --stats.
        BadArguments{{"--stats", "-n", "5", "FILE"},
                     "--count cannot be used with --stats"},
        BadArguments{{"-s", "1", "--stats", "FILE"},
                     "--seed cannot be used with --stats"},
        BadArguments{{"--stats", "--print-seed", "FILE"},
                     "--print-seed cannot be used with --stats"},
        BadArguments{{"--stats", "--unique", "FILE"},
                     "--unique cannot be used with --stats"},
        BadArguments{{"--stats", "--new-only", "FILE"},
                     "--new-only cannot be used with --stats"},
        BadArguments{{"--stats", "--exclude", "FILE", "FILE"},
                     "--exclude cannot be used with --stats"},
        BadArguments{{"--exclude", "-", "--exclude", "-", "FILE"},
                     "standard input can be read only once"},
        // A set in place of the file: one or the other, and a list of sets
        // takes nothing else.
        BadArguments{{"--set", "elves", "FILE"},
                     "give either NAME_FILE or --set NAME, not both"},
        BadArguments{{"--set"}, "--set needs a value"},
        BadArguments{{"--set="}, "--set needs a value"},
        BadArguments{{"--list-sets", "FILE"}, "--list-sets takes no NAME_FILE"},
        BadArguments{{"--list-sets", "--unique"},
                     "--unique cannot be used with --list-sets"},
        BadArguments{{"--list-sets=1"}, "--list-sets takes no value"},
        BadArguments{{"--new-only", "--no-new-only", "FILE"},
                     "--new-only and --no-new-only contradict each other"},
        BadArguments{{"--stats", "--no-new-only", "FILE"},
                     "--no-new-only cannot be used with --stats"},
        // Family names and titles.
        BadArguments{{"--surnames", "-", "--titles", "-", "FILE"},
                     "standard input can be read only once"},
        BadArguments{{"--surnames", "-", "-"},
                     "standard input can be read only once"},
        BadArguments{{"--surname-max-syllables", "2", "FILE"}, "--surnames"},
        BadArguments{{"--surnames", "FILE", "--surname-max-syllables", "11",
                      "FILE"},
                     "--surname-max-syllables"},
        BadArguments{{"--surnames", "FILE", "--surname-max-syllables", "1",
                      "FILE"},
                     "--surname-max-syllables"},
        BadArguments{{"--surnames=", "FILE"}, "--surnames needs a value"},
        BadArguments{{"--titles"}, "--titles"},
        BadArguments{{"--stats", "--surnames", "FILE", "FILE"},
                     "--surnames cannot be used with --stats"},
        BadArguments{{"--stats", "--titles", "FILE", "FILE"},
                     "--titles cannot be used with --stats"}));

struct GoodArguments {
  std::vector<std::string> arguments;  // the name file is appended
  std::size_t names;
};

void PrintTo(const GoodArguments& good, std::ostream* out) {
  *out << joined(good.arguments);
}

class GoodArgumentsTest : public testing::TestWithParam<GoodArguments> {};

TEST_P(GoodArgumentsTest, PrintsTheAskedNumberOfNames) {
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.push_back(wideFile());
  const ProgramRun run = cli(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(lines(run.out).size(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, GoodArgumentsTest,
    testing::Values(GoodArguments{{}, 1}, GoodArguments{{"--count", "1"}, 1},
                    GoodArguments{{"--count", "250"}, 250},
                    GoodArguments{{"--count=7", "--max-syllables=10"}, 7},
                    GoodArguments{{"--max-syllables", "2"}, 1},
                    GoodArguments{{"--seed", "0"}, 1},
                    GoodArguments{{"--seed", "4294967295"}, 1},
                    // Leading zeros are decimal, not octal.
                    GoodArguments{{"--count", "010"}, 10},
                    GoodArguments{{"--count", "08"}, 8},
                    GoodArguments{{"-n", "0000000000000000000000012"}, 12},
                    GoodArguments{{"--seed", "08", "-m", "09"}, 1},
                    GoodArguments{{"-n", "3", "-m", "10", "-s", "7"}, 3},
                    GoodArguments{{"-n4", "-m10"}, 4},
                    GoodArguments{{"--min-syllables", "3", "-m", "3"}, 1},
                    GoodArguments{{"--count", "0"}, 0},
                    // The last of a repeated option counts.
                    GoodArguments{{"--count", "2", "--count", "5"}, 5},
                    GoodArguments{{"-n", "3", "--"}, 3}));

TEST(Cli, NumbersAreReadInDecimal) {
  const struct {
    std::vector<std::string> written, meant;
  } cases[] = {
      {{"--seed", "0042"}, {"--seed", "42"}},
      {{"--seed", "08"}, {"--seed", "8"}},
      {{"-s", "010"}, {"-s", "10"}},
      {{"-s", "3", "-m", "010"}, {"-s", "3", "-m", "10"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> written = c.written;
    std::vector<std::string> meant = c.meant;
    for (auto* arguments : {&written, &meant}) {
      arguments->insert(arguments->end(), {"--count", "50", wideFile()});
    }
    const ProgramRun run = cli(written);
    EXPECT_EQ(run.status, 0) << joined(c.written) << ": " << run.err;
    EXPECT_EQ(run.out, cli(meant).out) << joined(c.written);
  }
  // And 0042 is not octal 34.
  EXPECT_NE(cli({"-s", "0042", "-n", "50", wideFile()}).out,
            cli({"-s", "34", "-n", "50", wideFile()}).out);
}

TEST(Cli, OptionsMayFollowTheFile) {
  const ProgramRun before = cli({"--count", "9", "--seed", "5", wideFile()});
  const ProgramRun after = cli({wideFile(), "--seed", "5", "--count", "9"});
  EXPECT_EQ(after.status, 0);
  EXPECT_EQ(lines(before.out).size(), 9u);
  EXPECT_EQ(after.out, before.out);
}

TEST(Cli, ShortOptionsAreTheLongOnes) {
  EXPECT_EQ(cli({"-n", "40", "-m", "10", "-s", "99", wideFile()}).out,
            cli({"--count", "40", "--max-syllables", "10", "--seed", "99",
                 wideFile()})
                .out);
  EXPECT_EQ(cli({"-V"}).out, cli({"--version"}).out);
  EXPECT_EQ(cli({"-h"}).out, cli({"--help"}).out);
}

TEST(Cli, HelpDescribesOptionsAndFileOnStandardOutput) {
  for (const char* flag : {"--help", "-h"}) {
    const ProgramRun run = cli({flag});
    EXPECT_EQ(run.status, 0) << flag;
    EXPECT_EQ(run.err, "") << flag;
    for (const char* text :
         {"Usage", "NAME_FILE", "-n, --count", "-m, --max-syllables",
          "--min-syllables", "-s, --seed", "--print-seed", "--unique",
          "--new-only", "--exclude", "may be given again", "--stats", "--json",
          "-h, --help", "-V, --version", "standard input", "plain text",
          "--surnames", "--surname-max-syllables", "--titles", "{name}",
          "man tharvel-cli"}) {
      EXPECT_NE(run.out.find(text), std::string::npos) << flag << ": " << text;
    }
  }
}

// One screen: at most 22 rows of an 80-column terminal, so that the command
// above and the prompt below fit on a 24-row one too.
TEST(Cli, HelpFitsOneScreen) {
  const std::string help = cli({"--help"}).out;
  ASSERT_FALSE(help.empty());
  EXPECT_EQ(help.back(), '\n');
  std::size_t rows = 0;
  for (const std::string& line : lines(help)) {
    EXPECT_LE(line.size(), 80u) << line;
    rows += std::max<std::size_t>(1, (line.size() + 79) / 80);
  }
  EXPECT_LE(rows, 22u) << help;
}

// Every option that --help shows is in the manual page too.
TEST(Cli, ManualPageDescribesEveryOptionOfTheHelp) {
  std::ifstream file(THARVEL_SOURCE_DIR "/data/tharvel-cli.1");
  std::stringstream page;
  page << file.rdbuf();
  ASSERT_FALSE(page.str().empty());
  const std::string help = cli({"--help"}).out;
  int options = 0;
  for (std::size_t at = help.find("--"); at != std::string::npos;
       at = help.find("--", at + 2)) {
    std::size_t end = at + 2;
    while (end < help.size() &&
           (std::islower(static_cast<unsigned char>(help[end])) ||
            help[end] == '-')) {
      ++end;
    }
    std::string option = help.substr(at, end - at);
    if (option.size() <= 2) continue;
    ++options;
    // troff writes each hyphen as \-.
    std::string written;
    for (char c : option)
      written += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(page.str().find("\\fB" + written + "\\fR"), std::string::npos)
        << option;
  }
  EXPECT_GE(options, 13);
}

TEST(Cli, VersionNamesProgramProductAndVersion) {
  const ProgramRun run = cli({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_FALSE(lines(run.out).empty());
  EXPECT_EQ(lines(run.out)[0], std::string("tharvel-cli (") + kProductName +
                                   ") " + kProductVersion);
}

// --- Seeds ------------------------------------------------------------------

TEST(Cli, RunsWithoutASeedDifferEvenWhenStartedTogether) {
  std::set<std::string> outputs;
  for (int i = 0; i < 5; ++i) {
    const ProgramRun run = cli({"--count", "30", "-m", "10", wideFile()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    outputs.insert(run.out);
  }
  EXPECT_EQ(outputs.size(), 5u);
}

TEST(Cli, PrintedSeedRepeatsTheRun) {
  const ProgramRun first =
      cli({"--print-seed", "--count", "40", "-m", "10", wideFile()});
  EXPECT_EQ(first.status, 0);
  const std::string line = lines(first.err).empty() ? "" : lines(first.err)[0];
  ASSERT_EQ(line.rfind(kPrefix + "seed ", 0), 0u) << first.err;
  EXPECT_EQ(lines(first.err).size(), 1u) << first.err;
  const std::string seed = line.substr((kPrefix + "seed ").size());
  ASSERT_FALSE(seed.empty());
  ASSERT_TRUE(std::all_of(seed.begin(), seed.end(), [](char c) {
    return c >= '0' && c <= '9';
  })) << seed;
  EXPECT_LE(std::stoull(seed), 4294967295ull);

  const ProgramRun again =
      cli({"--seed", seed, "--count", "40", "-m", "10", wideFile()});
  EXPECT_EQ(again.out, first.out);
  // A given seed is printed as given, in decimal.
  EXPECT_EQ(cli({"--print-seed", "-s", "0042", "-n", "1", wideFile()}).err,
            kPrefix + "seed 42\n");
}

// --- Name files -------------------------------------------------------------

TEST(Cli, FileThatCannotBeOpenedSaysWhyInOneLine) {
  const std::string missing = (fixtureFolder() / "elves.gen").string();
  const std::string folder = (fixtureFolder() / "a-folder").string();
  fs::create_directories(folder);
  const std::string locked = writeFixture("locked.txt", "Moren Kelid");
  fs::permissions(locked, fs::perms::none);
  // The folder's name needs no quotes: mkdtemp fills in letters and digits.
  const std::string inFolder = fixtureFolder().string() + "/";
  struct Case {
    std::vector<std::string> arguments;
    std::string shown;  // the name as the message shows it
    int error;
    std::string input = "/dev/null";  // standard input; "" closed
  };
  std::vector<Case> cases = {
      {{missing}, missing, ENOENT},
      {{folder}, folder, EISDIR},
      {{"--exclude", missing, wideFile()}, missing, ENOENT},
      {{"--exclude", folder, wideFile()}, folder, EISDIR},
      {{"--stats", missing}, missing, ENOENT},
      // An empty name is no name, for either kind of file.
      {{""}, "''", ENOENT},
      {{"--exclude", "", wideFile()}, "''", ENOENT},
      // Quoted as a shell would need, control characters escaped.
      {{inFolder + "no\nsuch"}, "'" + inFolder + "no'$'\\n''such'", ENOENT},
      {{inFolder + "it's here"}, "\"" + inFolder + "it's here\"", ENOENT},
      {{inFolder + "it's $5"}, "'" + inFolder + "it'\\''s $5'", ENOENT},
      {{"--exclude", inFolder + "\x1b[31m", wideFile()},
       "'" + inFolder + "'$'\\033''[31m'",
       ENOENT},
      // Standard input that cannot be read, as for any file.
      {{"-"}, "-", EISDIR, folder},
      {{"-"}, "-", EBADF, ""},
      {{"--stats", "-"}, "-", EISDIR, folder},
      {{"--exclude", "-", wideFile()}, "-", EISDIR, folder},
      // The name file, opened first, must not take the closed one's place.
      {{"--exclude", "-", wideFile()}, "-", EBADF, ""},
  };
  // Permissions do not hold back the superuser.
  if (geteuid() != 0) cases.push_back({{locked}, locked, EACCES});
  for (const Case& c : cases) {
    const ProgramRun run =
        runProgram(THARVEL_CLI, c.arguments, Output::kPipe, c.input);
    EXPECT_EQ(run.status, 2) << joined(c.arguments);
    EXPECT_EQ(run.out, "") << joined(c.arguments);
    EXPECT_EQ(run.err, kPrefix + c.shown + ": " + std::strerror(c.error) + "\n")
        << joined(c.arguments) << " < " << c.input;
  }
}

TEST(Cli, DashIsStandardInput) {
  const std::string expected = referenceNames(kWide, 3, 10, 200);
  const ProgramRun run =
      runProgram(THARVEL_CLI, {"-n", "200", "-m", "10", "-s", "3", "-"},
                 Output::kPipe, wideFile());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);

  // Through a real pipe, as a shell pipeline gives it.
  const ProgramRun piped =
      runProgram("/bin/sh", {"-c", "cat \"$1\" | \"$2\" -n 200 -m 10 -s 3 -",
                             "sh", wideFile(), THARVEL_CLI});
  EXPECT_EQ(piped.out, expected) << piped.err;

  // A block list from standard input.
  const std::string blocks = writeFixture("blocks-stdin.txt", "el\n");
  const ProgramRun blocked =
      runProgram(THARVEL_CLI, {"-n", "200", "--exclude", "-", wideFile()},
                 Output::kPipe, blocks);
  EXPECT_EQ(blocked.status, 0) << blocked.err;
  EXPECT_EQ(lines(blocked.out).size(), 200u);
  EXPECT_EQ(lowerAscii(blocked.out).find("el"), std::string::npos);
}

TEST(Cli, AnEndlessFileIsReadUpToItsBudget) {
  // /dev/zero: one word of NUL bytes that never ends, so nothing is filed.
  const ProgramRun run = cli({"--seed", "1", "/dev/zero"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(lines(run.err).size(), 2u) << run.err;
  EXPECT_NE(
      run.err.find(kPrefix + "/dev/zero: only the first 16 MiB were read; the "
                             "rest of the file was ignored\n"),
      std::string::npos)
      << run.err;
}

// `size` bytes of lines of q, the last one ended too.
std::string qLines(std::size_t size) {
  std::string text;
  while (text.size() < size) {
    const std::size_t length = std::min<std::size_t>(size - text.size(), 100);
    text += std::string(length - 1, 'q') + "\n";
  }
  return text;
}

// The block list is read up to the same budget as a name file, and a word
// the budget cuts is dropped: what is left of it would block far more.
TEST(Cli, AnEndlessBlockListIsReadUpToItsBudget) {
  const std::size_t budget = 16 * 1024 * 1024;
  const std::string cutWord = " and the word it cut was dropped";
  const struct {
    const char* label;
    std::string argument, input;
    std::string blocked;  // the word that blocks names, or ""
    std::string err;
  } cases[] = {
      // One endless line, longer than any name.
      {"endless file", "/dev/zero", "/dev/null", "",
       "/dev/zero: only the first 16 MiB were read; the list was cut there" +
           cutWord},
      {"endless standard input", "-", "/dev/zero", "",
       "standard input: only the first 16 MiB were read; the list was cut "
       "there" +
           cutWord},
      // Of elvish only the e is within the budget.
      {"a word cut by the budget",
       writeFixture("cut-word.txt", qLines(budget - 1) + "elvish\n"),
       "/dev/null", "",
       "cut-word.txt: only the first 16 MiB were read; the list was cut "
       "there" +
           cutWord},
      {"a word that ends at the budget",
       writeFixture("cut-after-word.txt", qLines(budget - 2) + "el\nar\n"),
       "/dev/null", "el",
       "cut-after-word.txt: only the first 16 MiB were read; the list was cut "
       "there"},
      {"a list of exactly the budget",
       writeFixture("whole-budget.txt", qLines(budget - 3) + "el\n"),
       "/dev/null", "el", ""},
  };
  const std::vector<std::string> named = {"-n", "50", "-s", "1", wideFile()};
  const std::string plain = cli({"-n", "3000", "-s", "1", wideFile()}).out;
  for (const auto& c : cases) {
    std::string expected;
    int kept = 0;
    for (const std::string& name : lines(plain)) {
      if (!c.blocked.empty() &&
          lowerAscii(name).find(c.blocked) != std::string::npos) {
        continue;
      }
      expected += name + "\n";
      if (++kept == 50) break;
    }
    ASSERT_EQ(kept, 50) << c.label;
    std::vector<std::string> arguments = {"--exclude", c.argument};
    arguments.insert(arguments.end(), named.begin(), named.end());
    const ProgramRun run =
        runProgram(THARVEL_CLI, arguments, Output::kPipe, c.input);
    EXPECT_EQ(run.status, 0) << c.label;
    EXPECT_EQ(run.out, expected) << c.label;
    const std::string shown =
        c.argument.rfind(fixtureFolder().string(), 0) == 0
            ? c.argument.substr(0, fixtureFolder().string().size() + 1)
            : "";
    EXPECT_EQ(run.err, c.err.empty() ? "" : kPrefix + shown + c.err + "\n")
        << c.label;
  }
}

// Runs tharvel-cli with `arguments` and, on standard input, `bytes` whose
// reading then fails: a socket whose other end closes with bytes of its
// own unread, so that the read after the last byte fails with ECONNRESET.
ProgramRun runWithFailingInput(const std::vector<std::string>& arguments,
                               const std::string& bytes) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    ADD_FAILURE() << "socketpair: " << std::strerror(errno);
    return {};
  }
  // A shell hands the program its end: open across exec, and numbered
  // below 10, as a shell's redirections need.
  EXPECT_LT(ends[1], 10);
  fcntl(ends[1], F_SETFD, 0);
  // A byte for our end that no one reads: closing it unread resets the
  // connection.
  EXPECT_EQ(write(ends[1], "x", 1), 1) << std::strerror(errno);
  std::thread writer([&] {
    for (std::size_t at = 0; at < bytes.size();) {
      const ssize_t wrote =
          send(ends[0], bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
      if (wrote <= 0) break;  // the program stopped reading
      at += static_cast<std::size_t>(wrote);
    }
    close(ends[0]);
  });
  const std::string fd = std::to_string(ends[1]);
  std::vector<std::string> words = {
      "-c", "exec \"$0\" \"$@\" <&" + fd + " " + fd + "<&-", THARVEL_CLI};
  words.insert(words.end(), arguments.begin(), arguments.end());
  const ProgramRun run = runProgram("/bin/sh", words);
  // A program that stopped early must not leave the writer waiting.
  shutdown(ends[1], SHUT_RDWR);
  writer.join();
  close(ends[1]);
  return run;
}

// A read that fails once the budget is read only ends the block list there,
// as the budget would; one that fails before it is the list's read error.
TEST(Cli, AReadErrorPastTheBlockListBudgetOnlyEndsTheList) {
  const std::size_t budget = 16 * 1024 * 1024;
  const std::string plain = cli({"-n", "3000", "-s", "1", wideFile()}).out;
  std::string withoutEl;
  int kept = 0;
  for (const std::string& name : lines(plain)) {
    if (lowerAscii(name).find("el") != std::string::npos) continue;
    withoutEl += name + "\n";
    if (++kept == 50) break;
  }
  ASSERT_EQ(kept, 50);
  const struct {
    const char* label;
    std::size_t size;  // bytes read before the read fails
    int status;
    std::string out, err;
  } cases[] = {
      {"fails at the budget", budget, 0, withoutEl, ""},
      {"fails one byte before the budget", budget - 1, 2, "",
       kPrefix + "-: " + std::strerror(ECONNRESET) + "\n"},
      {"fails early", 3, 2, "",
       kPrefix + "-: " + std::strerror(ECONNRESET) + "\n"},
  };
  for (const auto& c : cases) {
    const std::string list = qLines(c.size - 3) + "el\n";
    ASSERT_EQ(list.size(), c.size) << c.label;
    const ProgramRun run = runWithFailingInput(
        {"--exclude", "-", "-n", "50", "-s", "1", wideFile()}, list);
    EXPECT_EQ(run.status, c.status) << c.label << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.label;
    EXPECT_EQ(run.err, c.err) << c.label;
  }
}

TEST(Cli, FileWithoutAUsableTableSaysSoAtOnceWithStatusOne) {
  const struct {
    const char* label;
    std::string text;
    std::vector<std::string> arguments;
    std::string message;
  } files[] = {
      {"one-syllable names only",
       "Zed Ul Ash Bran Eld Orm Thrym",
       {"-m", "2"},
       "no name of 2 syllables can be made with --max-syllables 2: 0 names "
       "of 2 syllables; each length needs at least 5"},
      {"three two-syllable names",
       "Moren Kelid Sarum",
       {},
       "no name of 2 to 3 syllables can be made with --max-syllables 3: 3 "
       "names of 2 syllables, 0 of 3; each length needs at least 5"},
      {"four two-syllable names, one short of a table",
       "Moren Kelid Sarum Belar Arathel",
       {"-m", "4"},
       "no name of 2 to 4 syllables can be made with --max-syllables 4: 4 "
       "names of 2 syllables, 1 of 3, 0 of 4; each length needs at least 5"},
      {"five of three syllables, maximum two",
       "Moraven Kelidor Sarumel Belarin Torelen",
       {"-m", "2"},
       "no name of 2 syllables can be made with --max-syllables 2: 0 names "
       "of 2 syllables; each length needs at least 5"},
      {"five of two syllables, minimum three",
       "Moren Kelid Sarum Belar Torel",
       {"--min-syllables", "3", "-m", "4"},
       "no name of 3 to 4 syllables can be made with --min-syllables 3 "
       "--max-syllables 4: 0 names of 3 syllables, 0 of 4; each length needs "
       "at least 5"},
      {"empty",
       "",
       {"-m", "10"},
       "no name of 2 to 10 syllables can be made with --max-syllables 10: 0 "
       "names of 2 syllables, 0 of 3, 0 of 4, 0 of 5, 0 of 6, 0 of 7, 0 of 8, "
       "0 of 9, 0 of 10; each length needs at least 5"},
      {"white space only",
       " \n\t\r\n",
       {"-m", "2"},
       "no name of 2 syllables can be made with --max-syllables 2: 0 names "
       "of 2 syllables; each length needs at least 5"},
  };
  for (const auto& file : files) {
    const std::string path = writeFixture("unusable.txt", file.text);
    for (const char* count : {"1", "1000000"}) {
      std::vector<std::string> arguments = {"--count", count, "--seed", "1"};
      arguments.insert(arguments.end(), file.arguments.begin(),
                       file.arguments.end());
      arguments.push_back(path);
      const ProgramRun run = cli(arguments);
      EXPECT_EQ(run.status, 1) << file.label;
      EXPECT_EQ(run.out, "") << file.label;
      EXPECT_EQ(run.err, kPrefix + file.message + "\n") << file.label;
    }
  }
}

// A file that Windows saved as "Unicode" says what to do about it before
// it says that it makes no names; a UTF-8 byte-order mark is passed over.
TEST(Cli, AUtf16FileSaysToSaveItAsUtf8) {
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("Moren Kelid Sarum Belar Torel")) {
    utf16 += c;
    utf16 += '\0';
  }
  const std::string path = writeFixture("unicode.txt", utf16);
  const ProgramRun run = cli({"-s", "1", "-m", "2", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            kPrefix + path +
                " is UTF-16 text, which has no names to read; save it as "
                "UTF-8\n" +
                kPrefix +
                "no name of 2 syllables can be made with --max-syllables 2: 0 "
                "names of 2 syllables; each length needs at least 5\n");

  const std::string marked =
      writeFixture("marked.txt", "\xEF\xBB\xBFMoren Kelid Sarum Belar Torel");
  const std::string plain =
      writeFixture("plain.txt", "Moren Kelid Sarum Belar Torel");
  const ProgramRun withMark = cli({"-s", "3", "-n", "50", "-m", "2", marked});
  EXPECT_EQ(withMark.status, 0);
  EXPECT_EQ(withMark.err, "");
  EXPECT_EQ(withMark.out, cli({"-s", "3", "-n", "50", "-m", "2", plain}).out);
}

TEST(Cli, CountZeroPrintsNothingAndSucceeds) {
  const std::string unusable = writeFixture("zero-unusable.txt", "Moren");
  for (const std::string& path : {wideFile(), unusable}) {
    const ProgramRun run = cli({"--count", "0", path});
    EXPECT_EQ(run.status, 0) << path;
    EXPECT_EQ(run.out, "") << path;
    EXPECT_EQ(run.err, "") << path;
  }
}

// --- The names themselves ---------------------------------------------------

struct GoldenRun {
  const char* label;
  const std::vector<Split>* names;
  int maxSyllables;
  std::uint32_t seed;
  int count;
  int minSyllables = 2;
};

void PrintTo(const GoldenRun& golden, std::ostream* out) {
  *out << golden.label;
}

class GoldenTest : public testing::TestWithParam<GoldenRun> {};

// Pins the output to the documented random sequence, so that a seed gives
// the same names on every machine and in every build.
TEST_P(GoldenTest, NamesFollowTheDocumentedDraws) {
  const GoldenRun& golden = GetParam();
  const std::string expected =
      referenceNames(*golden.names, golden.seed, golden.maxSyllables,
                     golden.count, golden.minSyllables);
  const std::string path =
      fixtureOf(std::string(golden.label) + ".txt", *golden.names);
  const ProgramRun run =
      cli({"--count", std::to_string(golden.count), "--max-syllables",
           std::to_string(golden.maxSyllables), "--min-syllables",
           std::to_string(golden.minSyllables), "--seed",
           std::to_string(golden.seed), path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, GoldenTest,
    testing::Values(GoldenRun{"five", &kFiveTwoSyllable, 2, 1, 20},
                    GoldenRun{"mixed", &kMixed, 3, 0, 60},
                    GoldenRun{"mixed_long", &kMixed, 10, 77, 60},
                    GoldenRun{"wide", &kWide, 10, 123456789, 300},
                    GoldenRun{"wide_top_seed", &kWide, 4, 4294967295u, 100},
                    GoldenRun{"wide_min3", &kWide, 10, 5, 300, 3},
                    GoldenRun{"wide_min4_max4", &kWide, 4, 6, 100, 4},
                    // Only table 2 of ten: many calls give up on the way.
                    GoldenRun{"sparse", &kFiveTwoSyllable, 10, 1, 5000}),
    [](const testing::TestParamInfo<GoldenRun>& param) {
      return std::string(param.param.label);
    });

TEST(Cli, FirstSeededNamesAreKnown) {
  // Worked by hand: draws 41, 18467 and 6334 give Sar+el; 26500 draws a
  // count of 1; 19169, 15724 and 11478 give Tor+ar.
  const std::string path = fixtureOf("five.txt", kFiveTwoSyllable);
  const ProgramRun run =
      cli({"--count", "2", "--max-syllables", "2", "--seed", "1", path});
  EXPECT_EQ(run.out, "Sarel\nTorar\n");
}

// With only table 2 usable out of 10, a call now and then fails 99 passes in
// a row. Such a call is retried without a word: the names are those of
// repeated presses of Generate, the presses that gave up left out.
TEST(Cli, ACallThatGivesUpIsRetriedSilently) {
  const std::string path = fixtureOf("sparse.txt", kFiveTwoSyllable);
  ReferenceGenerator reference(kFiveTwoSyllable, 1);
  std::string expected;
  int pressesThatGaveUp = 0;
  int made = 0;
  while (pressesThatGaveUp < 3) {
    if (std::optional<std::string> name = reference.next(10)) {
      expected += *name + "\n";
      ++made;
    } else {
      ++pressesThatGaveUp;
    }
    ASSERT_LT(made, 10000000) << "the reference never gave up";
  }
  const ProgramRun run = cli({"--count", std::to_string(made),
                              "--max-syllables", "10", "--seed", "1", path},
                             Output::kSharedPipe);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.size(), expected.size());
  EXPECT_TRUE(run.out == expected)
      << "the output differs from the " << made << " names of the presses";
}

void expectRepeatableNames(const std::string& path) {
  for (const char* maxSyllables : {"3", "10"}) {
    const std::vector<std::string> arguments = {
        "--count", "1000", "--max-syllables", maxSyllables, "--seed",
        "1",       path};
    const ProgramRun first = cli(arguments);
    const ProgramRun second = cli(arguments);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    const std::vector<std::string> names = lines(first.out);
    EXPECT_EQ(names.size(), 1000u);
    for (const std::string& name : names) {
      ASSERT_FALSE(name.empty());
      ASSERT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      })) << name;
    }
  }
}

TEST(Cli, SameSeedSameNamesFromFixture) { expectRepeatableNames(wideFile()); }

TEST(Cli, SameSeedSameNamesFromSampleFile) {
  const std::string sample = THARVEL_SOURCE_DIR "/data/names.txt";
  if (!fs::exists(sample)) GTEST_SKIP() << sample << " is not there yet";
  expectRepeatableNames(sample);
}

// --- Filters ----------------------------------------------------------------

// Every name of the five three-syllable records, by position.
std::set<std::string> allFiveThreeNames() {
  std::set<std::string> names;
  for (const Split& a : kFiveThree)
    for (const Split& b : kFiveThree)
      for (const Split& c : kFiveThree) names.insert(a[0] + b[1] + c[2]);
  return names;
}

TEST(Cli, UniqueOnATinySpacePrintsEveryNameThenStops) {
  ASSERT_EQ(allFiveThreeNames().size(), 100u);
  const std::string path = fixtureOf("five-three.txt", kFiveThree);
  const struct {
    const char* count;
    std::size_t printed;
    int status;
    std::string err;
  } cases[] = {
      {"10", 10, 0, ""},
      {"100", 100, 0, ""},
      {"101", 100, 1,
       kPrefix + "only 100 distinct names can be made within these limits; all "
                 "were printed\n"},
      {"1000000000", 100, 1,
       kPrefix + "only 100 distinct names can be made within these limits; all "
                 "were printed\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = cli({"--unique", "-n", c.count, "-s", "4", path});
    EXPECT_EQ(run.status, c.status) << c.count;
    EXPECT_EQ(run.err, c.err) << c.count;
    const std::vector<std::string> names = lines(run.out);
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(names.size(), c.printed) << c.count;
    EXPECT_EQ(distinct.size(), names.size()) << c.count;
    const std::set<std::string> all = allFiveThreeNames();
    EXPECT_TRUE(
        std::includes(all.begin(), all.end(), distinct.begin(), distinct.end()))
        << c.count;
    EXPECT_EQ(cli({"--unique", "-n", c.count, "-s", "4", path}).out, run.out)
        << "not repeatable: " << c.count;
  }
}

// On a space far larger than the count, --unique prints the plain names
// with the repeats left out.
TEST(Cli, UniqueIsThePlainSequenceWithoutRepeats) {
  for (const char* maxSyllables : {"2", "3", "10"}) {
    const ProgramRun plain =
        cli({"-n", "3000", "-m", maxSyllables, "-s", "11", wideFile()});
    std::set<std::string> seen;
    std::string expected;
    std::size_t distinct = 0;
    for (const std::string& name : lines(plain.out)) {
      if (!seen.insert(name).second) continue;
      expected += name + "\n";
      ++distinct;
      if (distinct == 40) break;
    }
    ASSERT_EQ(distinct, 40u);
    const ProgramRun unique = cli(
        {"--unique", "-n", "40", "-m", maxSyllables, "-s", "11", wideFile()});
    EXPECT_EQ(unique.status, 0) << unique.err;
    EXPECT_EQ(unique.out, expected) << "maximum " << maxSyllables;
  }
}

// Two-letter syllables, a vowel and a consonant: 120 of them.
std::vector<std::string> twoLetterSyllables() {
  std::vector<std::string> syllables;
  for (const char* vowel : {"a", "e", "i", "o", "u", "y"}) {
    for (const char* consonant :
         {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m",
          "n", "p", "q", "r", "s", "t", "v", "w", "x", "z"}) {
      syllables.push_back(std::string(vowel) + consonant);
    }
  }
  return syllables;
}

// `records` names of `length` syllables; position j of record i is syllable
// (7i + 13j) mod 120, so each position holds `records` distinct syllables
// (for up to 120 records).
std::string productFile(std::size_t records, std::size_t length) {
  const std::vector<std::string> syllables = twoLetterSyllables();
  std::string text;
  for (std::size_t i = 0; i < records; ++i) {
    for (std::size_t j = 0; j < length; ++j)
      text += syllables[(7 * i + 13 * j) % syllables.size()];
    text += '\n';
  }
  return text;
}

// However large the space, and however the run keeps track of the names it
// printed, --unique prints the plain names with the repeats left out.
TEST(Cli, UniqueAgreesWithPlainAcrossSpaceSizes) {
  const struct {
    const char* label;
    std::size_t records, length;
    long long count;
    bool repeats;  // the plain names of that count repeat
  } cases[] = {
      {"a hundred thousand of 3", 50, 3, 20000, true},
      {"13 million of 4", 60, 4, 30000, true},
      {"10^10 of 10", 10, 10, 3000, false},
      {"120^10 of 10, beyond 64 bits", 120, 10, 3000, false},
      // Sets of more than a huge page, and a bitmap chosen for a count
      // large against the space.
      {"120^10 of 10, a set of huge pages", 120, 10, 70000, false},
      {"13 million of 4, nearly a name in 64", 60, 4, 200000, true},
  };
  for (const auto& c : cases) {
    const std::string path =
        writeFixture("product.txt", productFile(c.records, c.length));
    const std::string maximum = std::to_string(c.length);
    const ProgramRun plain = cli({"-n", std::to_string(c.count + c.count / 4),
                                  "-m", maximum, "-s", "3", path});
    std::set<std::string> seen;
    std::string expected;
    long long distinct = 0;
    for (const std::string& name : lines(plain.out)) {
      if (!seen.insert(name).second) continue;
      expected += name + "\n";
      if (++distinct == c.count) break;
    }
    ASSERT_EQ(distinct, c.count) << c.label;
    if (c.repeats) {
      std::vector<std::string> first = lines(plain.out);
      first.resize(static_cast<std::size_t>(c.count));
      EXPECT_LT(std::set<std::string>(first.begin(), first.end()).size(),
                first.size())
          << "no repeat to leave out: " << c.label;
    }
    const ProgramRun unique = cli({"--unique", "-n", std::to_string(c.count),
                                   "-m", maximum, "-s", "3", path});
    EXPECT_EQ(unique.status, 0) << c.label << ": " << unique.err;
    EXPECT_TRUE(unique.out == expected) << c.label;
  }
}

// A block list that turns down nearly every name of a space too large to
// list: the run keeps drawing, and remembers the names it turned down.
TEST(Cli, UniqueWithABlockListThatTurnsDownNearlyEverything) {
  const std::string path =
      writeFixture("blocked-product.txt", productFile(60, 4));
  const std::string list = writeFixture("vowels-but-two.txt", "a\ne\ni\no\n");
  const ProgramRun plain = cli({"-n", "200000", "-m", "4", "-s", "9", path});
  std::set<std::string> seen;
  std::string expected;
  int kept = 0;
  for (const std::string& name : lines(plain.out)) {
    if (name.find_first_of("aeioAEIO") != std::string::npos) continue;
    if (!seen.insert(name).second) continue;
    expected += name + "\n";
    if (++kept == 300) break;
  }
  ASSERT_EQ(kept, 300);
  const ProgramRun run = cli(
      {"--unique", "--exclude", list, "-n", "300", "-m", "4", "-s", "9", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out == expected);
}

// Beyond 64 bits names are told apart by key: the filters must still give
// the plain names without the ones they turn down.
TEST(Cli, FiltersBeyondSixtyFourBitsLeaveOutWhatTheyTurnDown) {
  const std::string text = productFile(120, 10);
  const std::string path = writeFixture("filters-beyond-64.txt", text);
  const std::vector<std::string> examples = lines(text);
  const struct {
    const char* label;
    bool newOnly, unique;
    std::vector<std::string> blocked;
    long long count;
  } cases[] = {
      // Enough names to fill the buffer on the way.
      {"new only", true, false, {}, 20000},
      // About 1 name in 60 passes: the set of names seen grows.
      {"unique with a block list", false, true, {"a", "e"}, 300},
  };
  const ProgramRun plain = cli({"-n", "60000", "-m", "10", "-s", "5", path});
  for (const auto& c : cases) {
    std::set<std::string> seen;
    std::string expected;
    long long kept = 0;
    for (const std::string& name : lines(plain.out)) {
      if (c.newOnly &&
          std::find(examples.begin(), examples.end(), name) != examples.end()) {
        continue;
      }
      if (std::any_of(c.blocked.begin(), c.blocked.end(),
                      [&](const std::string& w) {
                        return name.find(w) != std::string::npos;
                      })) {
        continue;
      }
      if (c.unique && !seen.insert(name).second) continue;
      expected += name + "\n";
      if (++kept == c.count) break;
    }
    ASSERT_EQ(kept, c.count) << c.label;
    std::vector<std::string> arguments = {
        "-n", std::to_string(c.count), "-m", "10", "-s", "5"};
    if (c.newOnly) arguments.push_back("--new-only");
    if (c.unique) arguments.push_back("--unique");
    std::string list;
    for (const std::string& w : c.blocked) list += w + "\n";
    if (!list.empty()) {
      arguments.push_back("--exclude");
      arguments.push_back(writeFixture("blocks-beyond-64.txt", list));
    }
    arguments.push_back(path);
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, 0) << c.label << ": " << run.err;
    EXPECT_TRUE(run.out == expected) << c.label;
  }
}

// A space too large to list, where the block list turns down every name:
// the run gives up after a long streak instead of drawing for ever.
TEST(Cli, FiltersThatTurnDownEverythingOfAHugeSpaceGiveUp) {
  const std::string vowels =
      writeFixture("all-vowels.txt", "a\ne\ni\no\nu\ny\n");
  const struct {
    const char* label;
    std::size_t records, length;
  } cases[] = {
      {"13 million of 4", 60, 4},
      {"120^10 of 10, beyond 64 bits", 120, 10},
  };
  for (const auto& c : cases) {
    const std::string path =
        writeFixture("hopeless.txt", productFile(c.records, c.length));
    const ProgramRun run = cli(
        {"--exclude", vowels, "-m", std::to_string(c.length), "-s", "1", path});
    EXPECT_EQ(run.status, 1) << c.label;
    EXPECT_EQ(run.out, "") << c.label;
    EXPECT_EQ(run.err, kPrefix +
                           "no name passed the filters in 10000000 draws in a "
                           "row; stopping\n")
        << c.label;
  }
}

// 399 records Mor-av-en and one Kel-id-or: of the 8 names a few come once
// in 160000 draws, so a run takes stock of what is left long before it
// draws them.
TEST(Cli, RareNamesAreFoundAfterTakingStock) {
  std::string text(399 * 8, ' ');
  for (std::size_t i = 0; i < 399; ++i) text.replace(i * 8, 7, "Moraven");
  text += "Kelidor\n";
  const std::string path = writeFixture("rare.txt", text);
  const std::string blocks = writeFixture("rare-blocks.txt", "mor\nav\nor\n");
  const struct {
    const char* label;
    std::vector<std::string> arguments;
    int status;
    std::string out;  // sorted
    std::string err;
  } cases[] = {
      // Only Keliden passes: stock is taken, a name is left, the run draws
      // on until it finds it, and again.
      {"one name left, drawn on",
       {"--exclude", blocks, "-n", "3"},
       0,
       "Keliden\nKeliden\nKeliden\n",
       ""},
      {"one name left, asked for twice",
       {"--exclude", blocks, "--unique", "-n", "2"},
       1,
       "Keliden\n",
       kPrefix +
           "only 1 distinct name can be made with these options; all were "
           "printed\n"},
      // What is left is listed and printed.
      {"the new names, listed",
       {"--new-only", "--unique", "-n", "6"},
       0,
       "Kelaven\nKelavor\nKeliden\nMoravor\nMoriden\nMoridor\n",
       ""},
      {"the new names, one too many asked for",
       {"--new-only", "--unique", "-n", "7"},
       1,
       "Kelaven\nKelavor\nKeliden\nMoravor\nMoriden\nMoridor\n",
       kPrefix +
           "only 6 distinct names can be made with these options; all were "
           "printed\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"-m", "3", "-s", "2", path});
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, c.status) << c.label;
    std::vector<std::string> names = lines(run.out);
    std::sort(names.begin(), names.end());
    std::string sorted;
    for (const std::string& name : names) sorted += name + "\n";
    EXPECT_EQ(sorted, c.out) << c.label;
    EXPECT_EQ(run.err, c.err) << c.label;
  }
}

TEST(Cli, UniqueOnTheWholeFixtureSpace) {
  // kWide at maximum 4: 7 x 7 + 5^3 + 5^4 = 799 distinct names.
  const ProgramRun run =
      cli({"--unique", "-n", "5000", "-m", "10", "-s", "2", wideFile()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, kPrefix +
                         "only 799 distinct names can be made within these "
                         "limits; all were printed\n");
  const std::vector<std::string> names = lines(run.out);
  EXPECT_EQ(names.size(), 799u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 799u);
}

// Beyond 2^22 names a unique run still prints every name of the space, the
// last ones found from what it has not drawn.
TEST(Cli, UniqueOnASpaceTooLargeToListPrintsEveryName) {
  // 46^4 = 4,477,456 names.
  const std::string path = writeFixture("large-space.txt", productFile(46, 4));
  const ProgramRun run =
      cli({"--unique", "-n", "4477457", "-m", "4", "-s", "1", path});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, kPrefix +
                         "only 4477456 distinct names can be made within these "
                         "limits; all were printed\n");
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4477456);
}

// A unique run's memory follows the names it printed, never the count asked
// for.
TEST(Cli, UniqueMemoryFollowsTheNamesPrinted) {
  // 30^10 distinct names.
  const std::string path =
      writeFixture("thirty-of-ten.txt", productFile(30, 10));
  // The first name comes at once, however many are asked for.
  const ProgramRun first = runProgram(
      "/bin/sh", {"-c", "\"$0\" \"$@\" | head -n 1", THARVEL_CLI, "--unique",
                  "-n", "9223372036854775807", "-m", "10", "-s", "1", path});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 1)
      << first.out;
}

// Running out of memory ends the run with one line and keeps every name
// printed before it.
TEST(Cli, UniqueOutOfMemoryKeepsThePrintedNames) {
  const std::string path =
      writeFixture("thirty-of-ten.txt", productFile(30, 10));
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the limit";
#else
  // With 32 MiB of address space the record of names seen runs out.
  const std::string out = (fixtureFolder() / "out-of-memory.txt").string();
  const ProgramRun limited = runProgram(
      "/bin/sh",
      {"-c",
       "ulimit -v 32768 && out=$1 && shift && exec \"$0\" \"$@\" >\"$out\"",
       THARVEL_CLI, out, "--unique", "-n", "1000000000", "-m", "10", "-s", "3",
       path});
  EXPECT_EQ(limited.status, 1);
  std::ifstream file(out, std::ios::binary);
  const std::string printed((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
  const long long names = std::count(printed.begin(), printed.end(), '\n');
  ASSERT_GT(names, 0);
  EXPECT_EQ(printed.back(), '\n');
  EXPECT_EQ(limited.err, kPrefix + "out of memory after " +
                             std::to_string(names) + " names\n");
#endif
}

// The examples as the reader takes them: the first 20 characters, up to the
// first character that is not a letter, case as written.
TEST(Cli, NewOnlyNeverPrintsOneOfTheFilesOwnNames) {
  const std::string text =
      "Moren Kelid Sarum Belar Torel Mor-en Kel7id sarum "
      "Kelidarumelorinathasel Kelidarumelorinatha";
  const std::string path = writeFixture("examples.txt", text);
  // Taken as: Moren Kelid Sarum Belar Torel Mor Kel sarum, then
  // Kelidarumelorinathas (the first 20 characters) and Kelidarumelorinatha,
  // of nine syllables each; only the two-syllable ones are in a usable
  // table.
  const std::set<std::string> examples = {"Moren", "Kelid", "Sarum",
                                          "Belar", "Torel", "sarum"};
  const ProgramRun plain = cli({"-n", "5000", "-m", "2", "-s", "8", path});
  std::string expected;
  int kept = 0;
  for (const std::string& name : lines(plain.out)) {
    if (examples.count(name) != 0) continue;
    expected += name + "\n";
    if (++kept == 500) break;
  }
  ASSERT_EQ(kept, 500);
  const ProgramRun run =
      cli({"--new-only", "-n", "500", "-m", "2", "-s", "8", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
  EXPECT_NE(plain.out.find("Moren\n"), std::string::npos)
      << "pick a seed whose plain names include an example";

  // 6 x 5 distinct names, 6 of them the file's own.
  const ProgramRun all =
      cli({"--new-only", "--unique", "-n", "100", "-m", "2", "-s", "8", path});
  EXPECT_EQ(all.status, 1);
  EXPECT_EQ(lines(all.out).size(), 24u) << all.out;
  EXPECT_EQ(all.err, kPrefix +
                         "only 24 distinct names can be made with these "
                         "options; all were printed\n");
}

TEST(Cli, FiltersThatLeaveNothingSaySoWithStatusOne) {
  const std::string same =
      writeFixture("same.txt", "Moren Moren Moren Moren Moren");
  const std::string vowels = writeFixture("vowels.txt", "a\ne\ni\no\nu\ny\n");
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--new-only", same},
       "every name the file can make within these limits is one of its own "
       "names (--new-only)"},
      {{"--new-only", "--unique", "-n", "5", same},
       "every name the file can make within these limits is one of its own "
       "names (--new-only)"},
      {{"--exclude", vowels, wideFile()},
       "every name the file can make within these limits contains a word of "
       "--exclude"},
      {{"--exclude", vowels, "--unique", "-m", "10", wideFile()},
       "every name the file can make within these limits contains a word of "
       "--exclude"},
      {{"--exclude", vowels, "--new-only", same},
       "every name the file can make within these limits is one of its own "
       "names or contains a word of --exclude"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = cli(c.arguments);
    EXPECT_EQ(run.status, 1) << joined(c.arguments);
    EXPECT_EQ(run.out, "") << joined(c.arguments);
    EXPECT_EQ(run.err, kPrefix + c.message + "\n") << joined(c.arguments);
  }
}

TEST(Cli, ExcludeDropsNamesContainingABlockedWord) {
  const struct {
    const char* label;
    std::string list;
    std::vector<std::string> words;  // as compared: lower case
    std::string secondList = "";     // given in a second --exclude
  } cases[] = {
      {"one word", "mor\n", {"mor"}},
      {"case, spaces, CR and empty lines",
       "  EL \r\n\n\tKAm\r\n",
       {"el", "kam"}},
      {"no line end at the end", "ar", {"ar"}},
      {"across syllables", "ena\nnor\n", {"ena", "nor"}},
      {"nothing matches", "zzz\n", {"zzz"}},
      // Only ever compared: never a format, a pattern or a command.
      {"text that looks like code", "%s%n\n$(touch pwned)\n.*\n", {}},
      // Every list given counts, not only the last.
      {"two lists", "mor\n", {"mor", "kam"}, "KAM\n"},
  };
  for (const auto& c : cases) {
    const std::string list = writeFixture("blocks.txt", c.list);
    const ProgramRun plain =
        cli({"-n", "6000", "-m", "10", "-s", "21", wideFile()});
    std::string expected;
    int kept = 0;
    for (const std::string& name : lines(plain.out)) {
      const std::string lower = lowerAscii(name);
      if (std::any_of(c.words.begin(), c.words.end(),
                      [&](const std::string& w) {
                        return lower.find(w) != std::string::npos;
                      })) {
        continue;
      }
      expected += name + "\n";
      if (++kept == 300) break;
    }
    ASSERT_EQ(kept, 300) << c.label;
    std::vector<std::string> arguments = {"--exclude", list};
    if (!c.secondList.empty()) {
      arguments.push_back("--exclude");
      arguments.push_back(writeFixture("more-blocks.txt", c.secondList));
    }
    arguments.insert(arguments.end(),
                     {"-n", "300", "-m", "10", "-s", "21", wideFile()});
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, 0) << c.label << ": " << run.err;
    EXPECT_EQ(run.out, expected) << c.label;
  }
  EXPECT_FALSE(fs::exists("pwned"));
}

// --- Statistics
// ---------------------------------------------------------------

TEST(Cli, StatsCountTablesAndDistinctNames) {
  const std::string fiveThree = fixtureOf("stats-five-three.txt", kFiveThree);
  const struct {
    const char* label;
    std::vector<std::string> arguments;
    std::string expected;
  } cases[] = {
      {"the five three-syllable names",
       {"--stats", fiveThree},
       "syllables  names  usable  distinct names\n"
       "        1      0  no                   -\n"
       "        2      0  no                   -\n"
       "        3      5  yes                100\n"
       "        4      0  no                   -\n"
       "        5      0  no                   -\n"
       "        6      0  no                   -\n"
       "        7      0  no                   -\n"
       "        8      0  no                   -\n"
       "        9      0  no                   -\n"
       "       10      0  no                   -\n"
       "    total      5                     100\n"},
      {"the wide fixture up to 4",
       {"--stats", "-m", "4", wideFile()},
       "syllables  names  usable  distinct names\n"
       "        1      0  no                   -\n"
       "        2      7  yes                 49\n"
       "        3      5  yes                125\n"
       "        4      5  yes                625\n"
       "        5      2  no                   -\n"
       "        6      0  no                   -\n"
       "        7      0  no                   -\n"
       "        8      0  no                   -\n"
       "        9      0  no                   -\n"
       "       10      0  no                   -\n"
       "    total     19                     799\n"},
      {"the wide fixture from 3 to 3",
       {"--stats", "--min-syllables", "3", "-m", "3", wideFile()},
       "syllables  names  usable  distinct names\n"
       "        1      0  no                   -\n"
       "        2      7  no                   -\n"
       "        3      5  yes                125\n"
       "        4      5  no                   -\n"
       "        5      2  no                   -\n"
       "        6      0  no                   -\n"
       "        7      0  no                   -\n"
       "        8      0  no                   -\n"
       "        9      0  no                   -\n"
       "       10      0  no                   -\n"
       "    total     19                     125\n"},
      {"as JSON",
       {"--stats", "--json", "-m", "4", wideFile()},
       "{\n"
       "  \"minSyllables\": 2,\n"
       "  \"maxSyllables\": 4,\n"
       "  \"tables\": [\n"
       "    {\"syllables\": 1, \"names\": 0, \"usable\": false, "
       "\"distinctNames\": 0},\n"
       "    {\"syllables\": 2, \"names\": 7, \"usable\": true, "
       "\"distinctNames\": 49},\n"
       "    {\"syllables\": 3, \"names\": 5, \"usable\": true, "
       "\"distinctNames\": 125},\n"
       "    {\"syllables\": 4, \"names\": 5, \"usable\": true, "
       "\"distinctNames\": 625},\n"
       "    {\"syllables\": 5, \"names\": 2, \"usable\": false, "
       "\"distinctNames\": 0},\n"
       "    {\"syllables\": 6, \"names\": 0, \"usable\": false, "
       "\"distinctNames\": 0},\n"
       "    {\"syllables\": 7, \"names\": 0, \"usable\": false, "
       "\"distinctNames\": 0},\n"
       "    {\"syllables\": 8, \"names\": 0, \"usable\": false, "
       "\"distinctNames\": 0},\n"
       "    {\"syllables\": 9, \"names\": 0, \"usable\": false, "
       "\"distinctNames\": 0},\n"
       "    {\"syllables\": 10, \"names\": 0, \"usable\": false, "
       "\"distinctNames\": 0}\n"
       "  ],\n"
       "  \"usableSyllables\": [2, 3, 4],\n"
       "  \"distinctNames\": 799\n"
       "}\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = cli(c.arguments);
    EXPECT_EQ(run.status, 0) << c.label << ": " << run.err;
    EXPECT_EQ(run.err, "") << c.label;
    EXPECT_EQ(run.out, c.expected) << c.label;
  }
}

TEST(Cli, StatsCountBeyondSixtyFourBits) {
  // 120 names of ten two-letter syllables, every syllable at every position:
  // 120^10 names, more than 2^64.
  std::vector<std::string> syllables;
  for (const char* vowel : {"a", "e", "i", "o", "u", "y"}) {
    for (const char* consonant :
         {"b", "c", "d", "f", "g", "h", "j", "k", "l", "m",
          "n", "p", "q", "r", "s", "t", "v", "w", "x", "z"}) {
      syllables.push_back(std::string(vowel) + consonant);
    }
  }
  ASSERT_EQ(syllables.size(), 120u);
  std::string text;
  for (std::size_t i = 0; i < 120; ++i) {
    for (std::size_t j = 0; j < 10; ++j) text += syllables[(i + j) % 120];
    text += '\n';
  }
  const std::string path = writeFixture("wide-ten.txt", text);
  const ProgramRun run = cli({"--stats", "--json", "-m", "10", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"distinctNames\": 619173642240000000000\n"),
            std::string::npos)
      << run.out;
  // And --unique on it is plain generation.
  const ProgramRun plain = cli({"-n", "2000", "-m", "10", "-s", "1", path});
  const ProgramRun unique =
      cli({"--unique", "-n", "2000", "-m", "10", "-s", "1", path});
  EXPECT_EQ(unique.out, plain.out);
}

// --- Output
// -------------------------------------------------------------------

TEST(Cli, WriteErrorIsReportedWithItsCauseAndIsNoSuccess) {
  const std::string writeError =
      kPrefix + "write error: " + std::strerror(ENOSPC) + "\n";
  const std::string fiveThree = fixtureOf("full-five-three.txt", kFiveThree);
  const std::string beyond64 =
      writeFixture("full-beyond-64.txt", productFile(120, 10));
  // 30^10 distinct names.
  const std::string thirtyOfTen =
      writeFixture("full-thirty-of-ten.txt", productFile(30, 10));
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      // One name stays in the buffer until the end; many fill it on the way.
      {{"--count", "1", "--seed", "1", wideFile()}, writeError},
      {{"--count", "100000", "--seed", "1", wideFile()}, writeError},
      {{"--help"}, writeError},
      {{"--version"}, writeError},
      {{"--stats", wideFile()}, writeError},
      {{"--unique", "--count", "500", "-m", "10", wideFile()}, writeError},
      // Memory for the names seen grows with the names written: a count far
      // beyond what memory could record still runs until the write fails.
      {{"--unique", "--count", "9223372036854775807", "-m", "10", thirtyOfTen},
       writeError},
      // A filtered run that fills the buffer on the way, its names told
      // apart by number and, beyond 64 bits, by key.
      {{"--new-only", "--count", "100000", wideFile()}, writeError},
      {{"--new-only", "--count", "100000", "-m", "10", beyond64}, writeError},
      // The reason stays that of the failed write after another message.
      {{"--print-seed", "--seed", "5", "--count", "100000", wideFile()},
       kPrefix + "seed 5\n" + writeError},
      // When the names were not written, that is all there is to say.
      {{"--unique", "--count", "1000", fiveThree}, writeError},
      {{"--unique", "-n", "100", "-m", "2", wideFile()}, writeError},
  };
  for (const auto& c : cases) {
    const ProgramRun run = cli(c.arguments, Output::kDevFull);
    EXPECT_EQ(run.status, 1) << joined(c.arguments);
    EXPECT_EQ(run.err, c.err) << joined(c.arguments);
  }
}

// The number of write(2) calls to standard output, seen with strace.
std::optional<long> writesToStandardOutput(
    const std::vector<std::string>& arguments, Output output) {
  const char* const strace = "/usr/bin/strace";
  if (!fs::exists(strace)) return std::nullopt;
  const std::string trace = (fixtureFolder() / "writes.trace").string();
  std::vector<std::string> traced = {"-qq", "-e",  "trace=write",
                                     "-o",  trace, THARVEL_CLI};
  traced.insert(traced.end(), arguments.begin(), arguments.end());
  const ProgramRun run = runProgram(strace, traced, output);
  if (run.status != 0) return std::nullopt;  // no tracing allowed here
  std::ifstream file(trace);
  long writes = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("write(1,", 0) == 0) ++writes;
  }
  return writes;
}

TEST(Cli, LineByLineOnATerminalInBlocksElsewhere) {
  const std::vector<std::string> arguments = {"-n", "5", "-s", "1", wideFile()};
  const std::optional<long> terminal =
      writesToStandardOutput(arguments, Output::kTerminal);
  const std::optional<long> pipe =
      writesToStandardOutput(arguments, Output::kPipe);
  if (!terminal || !pipe) GTEST_SKIP() << "strace cannot trace here";
  EXPECT_EQ(*terminal, 5);
  EXPECT_EQ(*pipe, 1);
  const std::optional<long> many = writesToStandardOutput(
      {"-n", "100000", "-s", "1", wideFile()}, Output::kPipe);
  ASSERT_TRUE(many);
  EXPECT_LT(*many, 100000 / 1000) << "names should go out in big blocks";
}

// --- Letters beyond A to Z ----------------------------------------------

// What each choice of letters prints for a file, and what it says.
TEST(CliLetters, EachChoiceReadsTheFileAsItSays) {
  const std::string cyrillic = writeFixture(
      "cyrillic.txt",
      "Борис Людмила Наталья Александр Владимир Светлана Андрей Екатерина "
      "Дмитрий Ольга Татьяна Сергей Михаил Анна Иван Мария\n");
  const std::string mixed = writeFixture(
      "mixed.txt", "Mara-Lin D'arveth Zo\xFF" "e Elwen Tamsin Orla Kaelin\n");
  const struct {
    const char* label;
    std::vector<std::string> arguments;
    int status;
    std::vector<std::string> errLines;  // each must be found in the errors
    const char* outHolds;               // a byte sequence every name holds
  } cases[] = {
      {"Cyrillic, default letters",
       {"-n", "3", "-s", "1", cyrillic},
       1,
       {"no name of 2 to 3 syllables can be made",
        "16 names have letters outside A to Z, which end a name (as in "
        "'Борис'); --letters any reads them"},
       ""},
      {"Cyrillic, --letters any",
       {"-n", "20", "-s", "1", "--letters", "any", cyrillic},
       0,
       {},
       "\xD0"},
      {"Cyrillic, --letters ascii is the default",
       {"-n", "3", "-s", "1", "--letters", "ascii", cyrillic},
       1,
       {"--letters any reads them"},
       ""},
      {"bytes that are not UTF-8, --letters any",
       {"-n", "5", "-s", "2", "--letters", "any", "-m", "2", mixed},
       0,
       {"mixed.txt: 1 word was cut at bytes that are not UTF-8"},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const ProgramRun run = cli(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    for (const std::string& want : c.errLines) {
      EXPECT_NE(run.err.find(want), std::string::npos) << run.err;
    }
    if (c.errLines.empty()) {
      EXPECT_EQ(run.err, "");
    }
    if (c.status == 0) {
      const std::vector<std::string> names = lines(run.out);
      EXPECT_FALSE(names.empty());
      for (const std::string& name : names) {
        EXPECT_NE(name.find(c.outHolds), std::string::npos) << name;
      }
    }
  }
}

// Block-list words of letters beyond A to Z, with and without accents.
TEST(CliLetters, ExcludeMatchesLettersBeyondAToZ) {
  const std::string names = writeFixture(
      "accented.txt", "Zoëla Zoëri Manel Toril Kavel Zoeta Éowen Sarel\n");
  const std::string words = writeFixture("words.txt", "ZOË\n");
  const std::string plain = writeFixture("plain.txt", "zoe\n");
  const struct {
    std::vector<std::string> extra;
    const char* neverIn;
  } cases[] = {
      {{"--exclude", words}, "Zoë"},
      {{"--exclude", plain, "--ignore-marks"}, "Zoë"},
      {{"--exclude", plain, "--ignore-marks"}, "Zoe"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"-n", "200", "-s", "5", "-m", "2",
                                          "--letters", "any"};
    arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
    arguments.push_back(names);
    SCOPED_TRACE(joined(arguments));
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find(c.neverIn), std::string::npos);
    EXPECT_EQ(lines(run.out).size(), 200u);
  }
}

}  // namespace

// --- Family names and titles -----------------------------------------------

// Whole names by the documented order of their draws, from the one random
// sequence: the given name's passes, the family name's passes, then one draw
// for the title (up to the number of titles).
class WholeReference {
 public:
  WholeReference(const std::vector<Split>& given,
                 const std::vector<Split>& family,
                 std::vector<std::pair<std::string, std::string>> titles,
                 std::uint32_t seed)
      : m_titles(std::move(titles)), m_state(seed) {
    for (const Split& name : given) m_given[name.size()].push_back(name);
    for (const Split& name : family) m_family[name.size()].push_back(name);
  }

  std::string next(int maxSyllables, int familyMax, int minSyllables = 2) {
    std::string name = nameOf(m_given, maxSyllables, minSyllables);
    if (!m_family.empty()) {
      name += " " + nameOf(m_family, familyMax,
                           std::min(minSyllables, familyMax));
    }
    if (m_titles.empty()) return name;
    const auto& title = m_titles[upTo(m_titles.size()) - 1];
    return title.first + name + title.second;
  }

 private:
  using Tables = std::map<std::size_t, std::vector<Split>>;
  std::string nameOf(const Tables& tables, int most, int fewest) {
    for (;;) {
      for (int pass = 1; pass <= 100; ++pass) {
        const std::size_t n = upTo(static_cast<std::size_t>(most));
        const auto table = tables.find(n);
        if (n < static_cast<std::size_t>(fewest) || table == tables.end() ||
            table->second.size() < 5) {
          continue;
        }
        std::string name;
        for (std::size_t j = 0; j < n; ++j)
          name += table->second[upTo(table->second.size()) - 1][j];
        if (pass < 100) return name;
      }
    }
  }
  std::size_t upTo(std::size_t n) {
    m_state = m_state * 214013u + 2531011u;
    return ((m_state >> 16) & 0x7FFFu) % n + 1;
  }

  Tables m_given;
  Tables m_family;
  std::vector<std::pair<std::string, std::string>> m_titles;
  std::uint32_t m_state;
};

const std::vector<Split> kFamilyNames = {
    {"Dun", "ar"},       {"Kes", "el"},       {"Mar", "osh"},
    {"Thorn", "at"},     {"Bal", "un"},       {"Bel", "ow", "en"},
    {"Cal", "ad", "orn"}, {"Dar", "um", "ir"}, {"Fen", "ol", "ash"},
    {"Hol", "ow", "ell"}, {"Ir", "on", "ald"}, {"Quen", "ash"}};

TEST(Cli, FamilyNamesAndTitlesFollowTheDocumentedDraws) {
  const std::string family = fixtureOf("family.txt", kFamilyNames);
  const std::string titles = writeFixture(
      "titles.txt", "\xEF\xBB\xBF{name} the Bold\r\n\r\nLady {name}\r\n"
                    "  {name} of Ashford  \r\nLady {name}\r\n");
  const std::vector<std::pair<std::string, std::string>> titleParts = {
      {"", " the Bold"}, {"Lady ", ""}, {"", " of Ashford"}};
  const struct {
    const char* label;
    bool family;
    bool titles;
    int max;
    int familyMax;  // 0: not given
    int min;
  } cases[] = {
      {"family", true, false, 3, 0, 2},
      {"family, shorter", true, false, 4, 2, 2},
      {"family, longer", true, false, 2, 3, 2},
      {"family, fewest syllables", true, false, 3, 3, 3},
      {"titles", false, true, 4, 0, 2},
      {"both", true, true, 3, 2, 2},
  };
  for (const auto& c : cases) {
    for (const std::uint32_t seed : {1u, 4242u}) {
      std::vector<std::string> arguments = {
          "-n", "40", "-s", std::to_string(seed), "-m", std::to_string(c.max),
          "--min-syllables", std::to_string(c.min)};
      if (c.family) arguments.insert(arguments.end(), {"--surnames", family});
      if (c.familyMax != 0) {
        arguments.insert(arguments.end(), {"--surname-max-syllables",
                                           std::to_string(c.familyMax)});
      }
      if (c.titles) arguments.insert(arguments.end(), {"--titles", titles});
      arguments.push_back(wideFile());
      const ProgramRun run = cli(arguments);
      EXPECT_EQ(run.status, 0) << c.label << ": " << run.err;
      EXPECT_EQ(run.err, "") << c.label;
      WholeReference reference(
          kWide, c.family ? kFamilyNames : std::vector<Split>{},
          c.titles ? titleParts
                   : std::vector<std::pair<std::string, std::string>>{},
          seed);
      std::string want;
      for (int i = 0; i < 40; ++i) {
        want += reference.next(c.max, c.familyMax != 0 ? c.familyMax : c.max,
                               c.min) +
                "\n";
      }
      EXPECT_EQ(run.out, want) << c.label << ", seed " << seed;
    }
  }
}

// No repeats over whole names: every one of the product once, then the
// count of what could be made.
TEST(Cli, UniqueWholeNamesPrintTheProductThenStop) {
  const std::string given = fixtureOf("five-two.txt", kFiveTwoSyllable);
  const std::string family = fixtureOf(
      "family-two.txt", {{"Dun", "ar"}, {"Kes", "el"}, {"Mar", "osh"},
                         {"Thorn", "at"}, {"Bal", "un"}});
  const std::string titles = writeFixture("two-titles.txt",
                                          "Lady {name}\n{name} the Bold\n");
  const struct {
    std::vector<std::string> arguments;
    std::size_t want;
    const char* message;
  } cases[] = {
      {{"--surnames", family}, 25 * 25,
       "only 625 distinct names can be made within these limits"},
      {{"--surnames", family, "--titles", titles}, 25 * 25 * 2,
       "only 1250 distinct names can be made within these limits"},
      {{"--surnames", family, "--new-only"}, 20 * 20,
       "only 400 distinct names can be made with these options"},
      {{"--titles", titles, "--new-only"}, 20 * 2,
       "only 40 distinct names can be made with these options"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--unique", "-n", "5000", "-m", "2",
                                          "-s", "3"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.push_back(given);
    const ProgramRun run = cli(arguments);
    const std::vector<std::string> names = lines(run.out);
    EXPECT_EQ(run.status, 1) << joined(arguments);
    EXPECT_EQ(names.size(), c.want) << joined(arguments);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(),
              c.want)
        << joined(arguments);
    EXPECT_EQ(run.err, kPrefix + c.message + "; all were printed\n");
  }
}

// A block list reads each part of a whole name, never the title's words.
TEST(Cli, ExcludeReadsTheNamesPartsNotTheTitle) {
  const std::string family = fixtureOf("family-block.txt", kFamilyNames);
  const std::string titles = writeFixture("lady.txt", "Lady {name}\n");
  const std::string block = writeFixture("block.txt", "lady\nASH\n");
  const ProgramRun run =
      cli({"-n", "300", "-s", "8", "--surnames", family, "--titles", titles,
           "--exclude", block, wideFile()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> names = lines(run.out);
  ASSERT_EQ(names.size(), 300u);
  for (const std::string& name : names) {
    EXPECT_EQ(name.rfind("Lady ", 0), 0u) << name;
    EXPECT_EQ(lowerAscii(name).find("ash"), std::string::npos) << name;
  }
}

// A titles file is refused at load, naming its line; so is an unreadable
// family-name file. Nothing is printed, and the status is that of a bad
// file.
TEST(Cli, ABadTitlesOrFamilyFileIsRefusedWithStatusTwo) {
  const std::string missing = (fixtureFolder() / "missing.txt").string();
  const struct {
    const char* label;
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {"a line without {name}",
       {"--titles", writeFixture("t1.txt", "{name} the Bold\n\nthe Bold\n")},
       "line 3 holds no {name}"},
      {"CRLF lines",
       {"--titles", writeFixture("t2.txt", "Lady {name}\r\nSir\r\n")},
       "line 2 holds no {name}"},
      {"{name} twice",
       {"--titles", writeFixture("t3.txt", "{name} son of {name}\n")},
       "line 1 holds {name} more than once"},
      {"no titles", {"--titles", writeFixture("t4.txt", "\n\n")},
       "no titles"},
      {"missing titles", {"--titles", missing}, "No such file or directory"},
      {"missing family names", {"--surnames", missing},
       "No such file or directory"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back(wideFile());
    const ProgramRun run = cli(arguments);
    EXPECT_EQ(run.status, 2) << c.label;
    EXPECT_EQ(run.out, "") << c.label;
    EXPECT_EQ(run.err.rfind(kPrefix + "'" + c.arguments[1] + "': ", 0) == 0 ||
                  run.err.rfind(kPrefix + c.arguments[1] + ": ", 0) == 0,
              true)
        << c.label << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos)
        << c.label << ": " << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

// A family-name file that can make no name within its limits says so at
// once, as a given-name file does.
TEST(Cli, AFamilyFileWithoutAUsableTableSaysSo) {
  const std::string family = fixtureOf(
      "family-short.txt",
      {{"Dun", "ar"}, {"Kes", "el"}, {"Bel", "ow", "en"}, {"Cal", "ad", "orn"}});
  const ProgramRun run = cli({"--surnames", family, "--surname-max-syllables",
                              "2", "-n", "3", wideFile()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("no family name of 2 syllables can be made with "
                         "--surname-max-syllables 2: 2 names of 2 syllables"),
            std::string::npos)
      << run.err;
}

// Family names and titles from standard input.
TEST(Cli, FamilyNamesAndTitlesMayComeFromStandardInput) {
  const std::string family = fixtureOf("family-stdin.txt", kFamilyNames);
  const ProgramRun fromFile =
      cli({"-n", "20", "-s", "6", "--surnames", family, wideFile()});
  const ProgramRun fromInput = runProgram(
      THARVEL_CLI, {"-n", "20", "-s", "6", "--surnames", "-", wideFile()},
      Output::kPipe, family);
  EXPECT_EQ(fromInput.status, 0) << fromInput.err;
  EXPECT_EQ(fromInput.out, fromFile.out);
}
