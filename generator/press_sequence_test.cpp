#include "generator/press_sequence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "generator/random_source.h"
#include "namedata/splitter.h"
#include "namedata/syllable_tables.h"
#include "namedata/test_support.h"

namespace {

void fileWords(const std::vector<std::string>& words) {
  for (const std::string& w : words)
    fileNameRecord(splitIntoSyllables(w.c_str()));
}

// Two-syllable records whose first syllable begins with no letter: the
// reader never files them, but the tables may hold them.
void fileNoLetterRecords(int count) {
  NameRecord record{};
  std::strcpy(record.syllables[0].text, "9or");
  std::strcpy(record.syllables[1].text, "el");
  record.count = 2;
  for (int i = 0; i < count; ++i) fileNameRecord(record);
}

std::string textOf(const NameDraw& draw) {
  std::string text;
  for (int j = 0; j < draw.syllables; ++j)
    text += storedSyllable(draw.syllables, draw.records[j], j);
  return text;
}

const std::vector<std::string> kFiveTwo = {"Moren", "Kelid", "Sarum", "Belar",
                                           "Torel"};
const std::vector<std::string> kFiveThree = {"Moraven", "Kelidor", "Sarumel",
                                             "Belarin", "Torelen"};

// Repeated generateName calls, the failed ones left out, against the
// sequence; then both must leave the random source in the same state.
TEST(PressSequence, GivesTheNamesOfRepeatedCallsWithoutTheFailedOnes) {
  const struct {
    const char* label;
    std::vector<std::string> words;
    int maxSyllables;
    std::uint32_t seed;
    int calls;
    int noLetterFirst = 0;  // records filed before the words
  } cases[] = {
      // One table usable out of ten: calls often give up, and some give up
      // with a name built in their last pass; 0.9^99 is about 1 in 34000.
      {"sparse", kFiveTwo, 10, 1, 200000},
      {"sparse other seed", kFiveTwo, 10, 4294967295u, 200000},
      {"two and three",
       {kFiveTwo[0], kFiveTwo[1], kFiveTwo[2], kFiveTwo[3], kFiveTwo[4],
        kFiveThree[0], kFiveThree[1], kFiveThree[2], kFiveThree[3],
        kFiveThree[4], "Zed"},
       3,
       77,
       2000},
      {"only three at maximum two", kFiveThree, 3, 5, 500},
      // A name that begins with no letter costs its pass.
      {"some begin with no letter", kFiveTwo, 2, 9, 2000, 3},
  };
  for (const auto& c : cases) {
    clearSyllableTables();
    fileNoLetterRecords(c.noLetterFirst);
    fileWords(c.words);
    clearMessages();
    setRandomSeed(c.seed);
    std::vector<std::string> expected;
    std::uint32_t stateAfterLastName = 0;
    for (int i = 0; i < c.calls; ++i) {
      const GeneratedName name = generateName(c.maxSyllables);
      if (name.empty()) continue;
      expected.emplace_back(name.text);
      stateAfterLastName = randomState();
    }
    ASSERT_FALSE(expected.empty()) << c.label;
    if (c.maxSyllables == 10) {
      ASSERT_FALSE(shownMessages().empty()) << "no call gave up: " << c.label;
    }

    setRandomSeed(c.seed);
    std::vector<std::string> got;
    {
      PressSequence sequence(2, c.maxSyllables);
      ASSERT_TRUE(sequence.canMakeNames()) << c.label;
      for (std::size_t i = 0; i < expected.size(); ++i)
        got.push_back(textOf(sequence.next()));
    }
    EXPECT_EQ(got, expected) << c.label;
    EXPECT_EQ(randomState(), stateAfterLastName) << c.label;
  }
}

TEST(PressSequence, KnowsWhetherAnyPassCanBuildAName) {
  const struct {
    const char* label;
    std::vector<std::string> words;
    int minSyllables, maxSyllables;
    bool canMake;
    int noLetterFirst = 0;  // records filed before the words
  } cases[] = {
      {"nothing loaded", {}, 2, 10, false},
      {"one-syllable names only",
       {"Zed", "Ul", "Ash", "Bran", "Eld"},
       2,
       10,
       false},
      {"four of two", {"Moren", "Kelid", "Sarum", "Belar"}, 2, 10, false},
      {"five of two", kFiveTwo, 2, 2, true},
      {"five of three, maximum two", kFiveThree, 2, 2, false},
      {"five of two, minimum three", kFiveTwo, 3, 10, false},
      {"five of three, minimum three", kFiveThree, 3, 3, true},
      {"five that begin with no letter", {}, 2, 2, false, 5},
      {"one of six begins with a letter", {"Moren"}, 2, 2, true, 5},
  };
  for (const auto& c : cases) {
    clearSyllableTables();
    fileNoLetterRecords(c.noLetterFirst);
    fileWords(c.words);
    const PressSequence sequence(c.minSyllables, c.maxSyllables);
    EXPECT_EQ(sequence.canMakeNames(), c.canMake) << c.label;
  }
}

TEST(PressSequence, ACountBelowTheMinimumCostsItsPass) {
  // The reference: a pass whose count is not 3 costs its one draw. At
  // maximum 3 a call gives up with odds of (2/3)^99, so it never does here.
  clearSyllableTables();
  fileWords(kFiveTwo);
  fileWords(kFiveThree);
  setRandomSeed(1);
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    for (;;) {
      const int n = randomUpTo(3);
      if (n != 3) continue;
      std::string name;
      for (int j = 0; j < 3; ++j)
        name += storedSyllable(3, randomUpTo(5) - 1, j);
      expected.push_back(name);
      break;
    }
  }
  setRandomSeed(1);
  PressSequence sequence(3, 3);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const NameDraw draw = sequence.next();
    ASSERT_EQ(draw.syllables, 3);
    ASSERT_EQ(textOf(draw), expected[i]) << "name " << i;
  }
}

// Beyond the names, the sequence gives the draws randomUpTo would give in
// its place, a bound below 1 taken as 1.
TEST(PressSequence, FurtherDrawsAreThoseOfRandomUpTo) {
  clearSyllableTables();
  fileWords(kFiveTwo);
  const int bounds[] = {0, -7, 1, 2, 10, 400, 32768};
  setRandomSeed(12345);
  std::vector<int> expected;
  for (int n : bounds) expected.push_back(randomUpTo(n));
  const std::uint32_t stateAfter = randomState();
  setRandomSeed(12345);
  std::vector<int> got;
  {
    PressSequence sequence(2, 2);
    for (int n : bounds) got.push_back(sequence.randomUpTo(n));
  }
  EXPECT_EQ(got, expected);
  EXPECT_EQ(randomState(), stateAfter);
}

}  // namespace
