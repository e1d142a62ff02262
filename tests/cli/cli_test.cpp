// tharvel-cli run as a user or a script would run it: real processes, real
// files, exit statuses and both output streams.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "generator/name_generator.h"
#include "namedata/name_file_reader.h"
#include "tests/cli/program_run.h"
#include "product/product_info.h"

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
// and, when that table holds at least 5 names, one name per position; the
// 100th pass of a call gives up whatever it draws.
class ReferenceGenerator {
 public:
  ReferenceGenerator(const std::vector<Split>& names, std::uint32_t seed)
      : state_(seed) {
    for (const Split& name : names) tables_[name.size()].push_back(name);
  }

  std::optional<std::string> next(int maxSyllables) {
    for (int pass = 1; pass < 100; ++pass) {
      const std::size_t n = upTo(static_cast<std::uint32_t>(maxSyllables));
      const std::vector<Split>& table = tables_[n];
      if (n == 1 || table.size() < 5) continue;
      std::string name;
      for (std::size_t j = 0; j < n; ++j) {
        name += table[upTo(static_cast<std::uint32_t>(table.size())) - 1][j];
      }
      return name;
    }
    return std::nullopt;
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

std::string attemptLimitLine() { return kPrefix + kAttemptLimitMessage + "\n"; }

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
        BadArguments{{"--count", "0", "FILE"}, "--count"},
        BadArguments{{"--count", "-4", "FILE"}, "--count"},
        BadArguments{{"--count", "many", "FILE"}, "many"},
        BadArguments{{"--count", "3x", "FILE"}, "3x"},
        BadArguments{{"--count", "99999999999999999999", "FILE"}, "--count"},
        BadArguments{{"--max-syllables", "1", "FILE"}, "--max-syllables"},
        BadArguments{{"--max-syllables", "11", "FILE"}, "--max-syllables"},
        BadArguments{{"--max-syllables", "2.5", "FILE"}, "2.5"},
        BadArguments{{"--seed", "4294967296", "FILE"}, "--seed"},
        BadArguments{{"--seed", "-1", "FILE"}, "--seed"},
        BadArguments{{"--seed", "0x10", "FILE"}, "0x10"},
        BadArguments{{"--colour", "FILE"}, "--colour"},
        BadArguments{{"FILE", "--count"}, "--count"},
        BadArguments{{}, "NAME_FILE"},
        BadArguments{{"--count", "2"}, "NAME_FILE"},
        BadArguments{{"FILE", "second.txt"}, "second.txt"}));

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
                    // The last of a repeated option counts.
                    GoodArguments{{"--count", "2", "--count", "5"}, 5}));

TEST(Cli, OptionsMayFollowTheFile) {
  const ProgramRun before = cli({"--count", "9", "--seed", "5", wideFile()});
  const ProgramRun after = cli({wideFile(), "--seed", "5", "--count", "9"});
  EXPECT_EQ(after.status, 0);
  EXPECT_EQ(lines(before.out).size(), 9u);
  EXPECT_EQ(after.out, before.out);
}

TEST(Cli, HelpDescribesOptionsAndFileOnStandardOutput) {
  for (const char* flag : {"--help", "-h"}) {
    const ProgramRun run = cli({flag});
    EXPECT_EQ(run.status, 0) << flag;
    EXPECT_EQ(run.err, "") << flag;
    for (const char* text : {"Usage", "NAME_FILE", "--count", "--max-syllables",
                             "--seed", "--version", "plain text"}) {
      EXPECT_NE(run.out.find(text), std::string::npos) << flag << ": " << text;
    }
  }
}

TEST(Cli, VersionNamesProgramProductAndVersion) {
  const ProgramRun run = cli({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_FALSE(lines(run.out).empty());
  EXPECT_EQ(lines(run.out)[0], std::string("tharvel-cli (") + kProductName +
                                   ") " + kProductVersion);
}

// --- Name files the engine cannot use ----------------------------------------

TEST(Cli, FileThatCannotBeOpenedIsStatusTwoWithNoNames) {
  const std::string missing = (fixtureFolder() / "no-such-file.txt").string();
  const std::string folder = (fixtureFolder() / "a-folder").string();
  fs::create_directories(folder);
  for (const std::string& path : {missing, folder}) {
    const ProgramRun run = cli({"--seed", "1", path});
    EXPECT_EQ(run.status, 2) << path;
    EXPECT_EQ(run.out, "") << path;
    EXPECT_EQ(run.err, kPrefix + kOpenErrorMessage + "\n") << path;
  }
}

TEST(Cli, FileWithoutAUsableTableGivesUpWithStatusOne) {
  const struct {
    const char* label;
    std::string text;
  } files[] = {
      {"one-syllable names only", "Zed Ul Ash Bran Eld Orm Thrym"},
      {"four two-syllable names, one short of a table",
       "Moren Kelid Sarum Belar"},
      {"empty", ""},
      {"white space only", " \n\t\r\n"},
  };
  for (const auto& file : files) {
    const std::string path = writeFixture("unusable.txt", file.text);
    const ProgramRun run =
        cli({"--count", "3", "--max-syllables", "2", "--seed", "1", path});
    EXPECT_EQ(run.status, 1) << file.label;
    EXPECT_EQ(run.out, "") << file.label;
    EXPECT_EQ(run.err, attemptLimitLine()) << file.label;
  }
}

// --- The names themselves ---------------------------------------------------

struct GoldenRun {
  const char* label;
  const std::vector<Split>* names;
  int maxSyllables;
  std::uint32_t seed;
  int count;
};

void PrintTo(const GoldenRun& golden, std::ostream* out) {
  *out << golden.label;
}

class GoldenTest : public testing::TestWithParam<GoldenRun> {};

// Pins the output to the documented random sequence, so that a seed gives
// the same names on every machine and in every build.
TEST_P(GoldenTest, NamesFollowTheDocumentedDraws) {
  const GoldenRun& golden = GetParam();
  ReferenceGenerator reference(*golden.names, golden.seed);
  std::string expected;
  for (int i = 0; i < golden.count; ++i) {
    const std::optional<std::string> name = reference.next(golden.maxSyllables);
    ASSERT_TRUE(name) << "pick a case where the generator never gives up";
    expected += *name + "\n";
  }
  const std::string path = writeFixture(std::string(golden.label) + ".txt",
                                        nameFileText(*golden.names));
  const ProgramRun run =
      cli({"--count", std::to_string(golden.count), "--max-syllables",
           std::to_string(golden.maxSyllables), "--seed",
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
                    GoldenRun{"wide_top_seed", &kWide, 4, 4294967295u, 100}),
    [](const testing::TestParamInfo<GoldenRun>& param) {
      return std::string(param.param.label);
    });

TEST(Cli, FirstSeededNamesAreKnown) {
  // Worked by hand: draws 41, 18467 and 6334 give Sar+el; 26500 draws a
  // count of 1; 19169, 15724 and 11478 give Tor+ar.
  const std::string path =
      writeFixture("five.txt", nameFileText(kFiveTwoSyllable));
  const ProgramRun run =
      cli({"--count", "2", "--max-syllables", "2", "--seed", "1", path});
  EXPECT_EQ(run.out, "Sarel\nTorar\n");
}

// With only table 2 usable out of 10, a call now and then fails 99 passes in
// a row. The names before it stay printed, and come before the message when
// both streams share one place.
TEST(Cli, GivingUpKeepsEarlierNamesAndReportsAfterThem) {
  const std::string path =
      writeFixture("sparse.txt", nameFileText(kFiveTwoSyllable));
  ReferenceGenerator reference(kFiveTwoSyllable, 1);
  std::string expected;
  int made = 0;
  for (std::optional<std::string> name; (name = reference.next(10));) {
    expected += *name + "\n";
    ASSERT_LT(++made, 1000000) << "the reference never gave up";
  }
  ASSERT_GT(made, 0);

  const ProgramRun run = cli({"--count", std::to_string(made + 3),
                              "--max-syllables", "10", "--seed", "1", path},
                             Output::kSharedPipe);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out.size(), expected.size() + attemptLimitLine().size());
  EXPECT_TRUE(run.out == expected + attemptLimitLine())
      << "the output differs from " << made << " names and the message";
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

// --- Output that cannot be written -------------------------------------------

TEST(Cli, WriteErrorIsReportedAndIsNoSuccess) {
  const std::string expected =
      kPrefix + "write error: " + std::strerror(ENOSPC) + "\n";
  // One name stays in the buffer until the end; many fill it on the way.
  const std::vector<std::vector<std::string>> runs = {
      {"--count", "1", "--seed", "1", wideFile()},
      {"--count", "100000", "--seed", "1", wideFile()},
      {"--help"},
      {"--version"}};
  for (const std::vector<std::string>& arguments : runs) {
    const ProgramRun run = cli(arguments, Output::kDevFull);
    EXPECT_EQ(run.status, 1) << arguments[0];
    EXPECT_EQ(run.err, expected) << arguments[0];
  }
}

}  // namespace
