/*
 * Writes chosen bytes to a fixture file, loads it through loadNameFile and compares the syllable
 * tables and the recorded messages with what is expected. Tables and messages are global, so the
 * fixture empties both before each test. In the expected counts, element 0 stands for table 1 and
 * element 9 for table 10.
 */
#include "namedata/name_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "namedata/syllable_tables.h"
#include "namedata/test_support.h"

namespace {

using Syllables = std::vector<std::string>;
using Counts = std::vector<int>;

std::string times(const std::string& word, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += word + "\n";
  return text;
}

class NameFileReader : public ::testing::Test {
 protected:
  void SetUp() override {
    clearSyllableTables();
    clearMessages();
  }
  // Each call overwrites the same fixture file. The returned LoadOutcome is dropped; the tests
  // judge a load by its tables and messages.
  void load(const std::string& bytes) {
    loadNameFile(writeFixture("names.txt", bytes).c_str());
  }
};

TEST_F(NameFileReader, SeparatesWordsAtTheSixWhiteSpaceBytesOnly) {
  // The x after \x01 is no hex digit, so the escape ends there and the word holds byte 1 followed
  // by x. The blanks at the end yield one last empty word, which is not filed.
  load("  Arathel Brennoc\tMorenil\r\nKelidor   Sarumel\v\fTorvin\x01x \n");
  EXPECT_TRUE(shownMessages().empty());
  EXPECT_EQ(tableCounts(), (Counts{0, 2, 4, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(3, 0), (Syllables{"Ar", "ath", "el"}));
  EXPECT_EQ(storedSyllables(3, 1), (Syllables{"Mor", "en", "il"}));
  EXPECT_EQ(storedSyllables(3, 2), (Syllables{"Kel", "id", "or"}));
  EXPECT_EQ(storedSyllables(3, 3), (Syllables{"Sar", "um", "el"}));
  EXPECT_EQ(storedSyllables(2, 0), (Syllables{"Brenn", "oc"}));
  // A control byte other than white space belongs to the word: "Torvin\1x"
  // splits to Torv, in.
  EXPECT_EQ(storedSyllables(2, 1), (Syllables{"Torv", "in"}));
}

TEST_F(NameFileReader, FilesTheLastWordWithoutALineEnd) {
  // The end of the file arrives together with the last word, so the reader must file that word
  // before it leaves its loop.
  load("Arathel\nBrennoc");
  EXPECT_EQ(tableCounts(), (Counts{0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(2, 0), (Syllables{"Brenn", "oc"}));
}

TEST_F(NameFileReader, EmptyFilesLoadWithoutAMessage) {
  for (const char* bytes : {"", " \t\r\n\v\f \n"}) {
    // Fills tables 2 and 3 first, so the zero counts below show that loading an empty file clears
    // them.
    load("Arathel Brennoc");
    load(bytes);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(tableCounts(), Counts(kMaxSyllables, 0));
  }
}

// Every extraction counts toward the 400, whatever it yields; the 401st word
// is never read.
TEST_F(NameFileReader, ReadsTheFirstFourHundredWordsOnly) {
  // Ten times "ab" makes the 20 characters that are kept, and "Morav" is dropped. The kept part
  // has ten syllables and lands in table 10; were the tail read as a word of its own, the counts
  // would differ.
  const std::string overlong = "ababababababababababMorav";  // 25 characters
  const struct {
    const char* name;
    // A std::string can hold the NUL that one case starts with. That case passes the length 9
    // (NUL, seven letters, line feed), since a plain literal would end at its first byte.
    std::string bytes;
    Counts want;
  } cases[] = {
      {"401 words",
       times("Moravel", 400) + "Brennoc\n",
       {0, 0, 400, 0, 0, 0, 0, 0, 0, 0}},
      {"400 unusable words first",
       times("1234", 400) + times("Brennoc", 10),
       {400, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a 25-character word counts once and keeps 20 characters",
       overlong + "\n" + times("Moravel", 399) + "Brennoc",
       {0, 0, 399, 0, 0, 0, 0, 0, 0, 1}},
      {"an overlong last word",
       times("Moravel", 3) + overlong,
       {0, 0, 3, 0, 0, 0, 0, 0, 0, 1}},
      {"words that start with a NUL byte are empty but count",
       std::string("\0Brennoc\n", 9) + times("Moravel", 399) + "Brennoc",
       {0, 0, 399, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    load(c.bytes);
    EXPECT_EQ(tableCounts(), c.want) << c.name;
  }
  EXPECT_TRUE(shownMessages().empty());
}

TEST_F(NameFileReader, PassesBytesThroughUnchanged) {
  static const char bytes[] = "Ara\0thel kEsTaR \xEF\xBB\xBFLira";
  // sizeof counts the literal's closing NUL, so 1 is taken off; the NUL inside the first word
  // stays.
  load(std::string(bytes, sizeof bytes - 1));
  // The NUL byte ends the first word's text; the byte-order mark is simply
  // the start of a word that begins with no letter.
  EXPECT_EQ(tableCounts(), (Counts{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(2, 0), (Syllables{"Ar", "a"}));
  EXPECT_EQ(storedSyllables(2, 1), (Syllables{"kEsT", "aR"}));
  // An empty table would give the same text here; the count of 1 for table 1 above is what shows
  // that the word was filed.
  EXPECT_EQ(storedSyllables(1, 0), (Syllables{""}));
  // Table 10 is empty, yet the helper asks for all ten positions and gets an empty text for each.
  EXPECT_EQ(storedSyllables(10, 0).size(), 10u);
}

TEST_F(NameFileReader, AFileThatCannotBeOpenedEmptiesTheTables) {
  // The parent of a written fixture is a folder that surely exists, which serves both as the
  // directory to refuse and as the place of the missing file.
  const std::string folder =
      std::filesystem::path(writeFixture("good.txt", "")).parent_path();
  const struct {
    const char* name;
    std::string path;
  } cases[] = {
      {"a missing file", folder + "/no such file.txt"},
      {"a directory", folder},
      {"an empty path", ""},
  };
  for (const auto& c : cases) {
    load("Arathel Morenil Brennoc");
    // Leaves only the failed load's message to be compared, which must appear exactly once.
    clearMessages();
    loadNameFile(c.path.c_str());
    EXPECT_EQ(shownMessages(), Syllables{kOpenErrorMessage}) << c.name;
    EXPECT_EQ(tableCounts(), Counts(kMaxSyllables, 0)) << c.name;
  }
}

TEST_F(NameFileReader, ASecondLoadReplacesTheFirst) {
  load("Arathel Morenil Brennoc");
  load("Kelidor Sarumel");
  // Table 3 counts 2 after either load, so the count alone would not show the replacement; the
  // empty table 2 and the texts of record 0 do.
  EXPECT_EQ(tableCounts(), (Counts{0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(3, 0), (Syllables{"Kel", "id", "or"}));
  // Index 2 is the first one past the two records.
  EXPECT_STREQ(storedSyllable(3, 2, 0), "");
}

}  // namespace
