#include "generator/name_generator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "generator/random_source.h"
#include "namedata/splitter.h"
#include "namedata/syllable_tables.h"
#include "namedata/test_support.h"

// Counts every allocation of this test program, to show that generating
// allocates nothing.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC takes a replaced global new paired with free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const char* const kFive[] = {"Moraven", "Kelidor", "Sarumel", "Belarin",
                             "Torelen"};

void fileWords(const std::vector<std::string>& words) {
  for (const std::string& w : words)
    fileNameRecord(splitIntoSyllables(w.c_str()));
}

std::vector<std::string> namesOf(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.emplace_back(generateName(3).text);
  return names;
}

// The number of draws a call consumed, found by replaying the source.
int drawsUsedBy(std::uint32_t seed, int maxSyllables) {
  setRandomSeed(seed);
  generateName(maxSyllables);
  const std::vector<int> after = {nextRandom(), nextRandom(), nextRandom()};
  setRandomSeed(seed);
  std::vector<int> replay = {nextRandom(), nextRandom(), nextRandom()};
  for (int used = 0; used < 10000; ++used) {
    if (replay == after) return used;
    replay.erase(replay.begin());
    replay.push_back(nextRandom());
  }
  return -1;
}

class NameGenerator : public ::testing::Test {
 protected:
  void SetUp() override {
    clearSyllableTables();
    clearMessages();
    setRandomSeed(12345);
  }
};

TEST_F(NameGenerator, RecombinesSyllablesByPosition) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    std::set<std::string> first, second, third;
  } cases[] = {
      {"as spelled",
       {kFive, kFive + 5},
       {"Mor", "Kel", "Sar", "Bel", "Tor"},
       {"av", "id", "um", "ar", "el"},
       {"en", "or", "el", "in"}},
      {"lower case stays lower case",
       {"moraven", "kelidor", "sarumel", "belarin", "torelen"},
       {"mor", "kel", "sar", "bel", "tor"},
       {"av", "id", "um", "ar", "el"},
       {"en", "or", "el", "in"}},
  };
  for (const auto& c : cases) {
    clearSyllableTables();
    fileWords(c.words);
    std::set<std::string> firstsSeen;
    for (const std::string& name : namesOf(300)) {
      ASSERT_GE(name.size(), 7u) << c.name;
      const std::string a = name.substr(0, 3), b = name.substr(3, 2),
                        rest = name.substr(5);
      EXPECT_TRUE(c.first.count(a) && c.second.count(b) && c.third.count(rest))
          << c.name << ": " << name;
      firstsSeen.insert(a);
    }
    EXPECT_EQ(firstsSeen, c.first) << c.name;
  }
  EXPECT_TRUE(shownMessages().empty());
}

TEST_F(NameGenerator, UsesATableOnlyFromFiveNamesOn) {
  fileWords({"Brennoc", "Aewyth", "Syllvyn", "Kestar"});
  for (int i = 0; i < 3; ++i) {
    clearMessages();
    EXPECT_TRUE(generateName(10).empty());
    EXPECT_EQ(shownMessages(), std::vector<std::string>{kAttemptLimitMessage});
  }
  fileWords({"Mara"});
  clearMessages();
  for (int i = 0; i < 200; ++i) {
    const std::string name = generateName(10).text;
    const NameRecord split = splitIntoSyllables(name.c_str());
    // Glued syllables re-split the same way here: each starts with a vowel
    // and ends in consonants, except the last.
    EXPECT_EQ(split.count, 2) << name;
  }
  EXPECT_TRUE(shownMessages().empty());
}

TEST_F(NameGenerator, GivesUpAfterOneHundredPasses) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    int maxSyllables;
  } cases[] = {
      {"empty tables", {}, 10},
      {"one-syllable names only",
       {"Brr", "Strength", "Oyo", "Ab", "Ba", "Tor", "Kel"},
       10},
      {"only names longer than the maximum",
       std::vector<std::string>(400, "Moraven"), 2},
  };
  for (const auto& c : cases) {
    clearSyllableTables();
    fileWords(c.words);
    clearMessages();
    for (std::uint32_t seed : {1u, 7u, 99u}) {
      // One draw of the syllable count per pass, nothing else.
      EXPECT_EQ(drawsUsedBy(seed, c.maxSyllables), kMaxAttempts)
          << c.name << ", seed " << seed;
    }
    EXPECT_EQ(shownMessages().size(), 3u) << c.name;
    EXPECT_EQ(shownMessages().front(), kAttemptLimitMessage) << c.name;
  }
}

// The reader never files such records, but the generator does not rely on
// it: a build whose first syllable begins with no letter costs the pass.
TEST_F(NameGenerator, ABuildThatBeginsWithNoLetterCostsThePass) {
  NameRecord record{};
  std::strcpy(record.syllables[0].text, "9or");
  std::strcpy(record.syllables[1].text, "el");
  record.count = 2;
  for (int i = 0; i < kMinNamesPerTable; ++i) fileNameRecord(record);
  EXPECT_TRUE(generateName(2).empty());
  EXPECT_EQ(shownMessages(), std::vector<std::string>{kAttemptLimitMessage});
}

// Only table 10 usable: a seed whose first 99 draws all miss ten syllables
// and whose 100th hits it builds a name in the last pass, and that name is
// thrown away.
TEST_F(NameGenerator, DiscardsANameBuiltInTheLastPass) {
  fileWords(std::vector<std::string>(5, "abababababababababab"));
  std::uint32_t seed = 0;
  for (;; ++seed) {
    setRandomSeed(seed);
    int pass = 1;
    while (pass < kMaxAttempts && randomUpTo(10) != 10) ++pass;
    if (pass == kMaxAttempts && randomUpTo(10) == 10) break;
  }
  setRandomSeed(seed);
  EXPECT_TRUE(generateName(10).empty());
  EXPECT_EQ(shownMessages().size(), 1u);
  EXPECT_EQ(drawsUsedBy(seed, 10), kMaxAttempts + 10);

  setRandomSeed(seed + 1);
  clearMessages();
  int built = 0;
  for (int i = 0; i < 50; ++i) built += !generateName(10).empty();
  EXPECT_EQ(built + static_cast<int>(shownMessages().size()), 50);
  EXPECT_GE(built, 49);
  EXPECT_STREQ(generateName(10).text, "abababababababababab");
}

TEST_F(NameGenerator, DrawsTheCountFirstThenOneRecordPerPosition) {
  fileWords({kFive, kFive + 5});
  fileWords({"Brennoc", "Aewyth", "Syllvyn", "Kestar", "Mara"});
  setRandomSeed(1);
  // Replay of the same draws by hand: count, then a record per position.
  std::vector<std::string> want;
  for (int i = 0; i < 20; ++i) {
    std::string name;
    while (name.empty()) {
      const int n = randomUpTo(3);
      if (n < 2) continue;
      for (int j = 0; j < n; ++j)
        name += storedSyllable(n, randomUpTo(5) - 1, j);
    }
    want.push_back(name);
  }
  setRandomSeed(1);
  EXPECT_EQ(namesOf(20), want);
}

TEST_F(NameGenerator, AllocatesNothing) {
  fileWords({kFive, kFive + 5});
  const long before = allocations.load();
  for (int i = 0; i < 1000; ++i) generateName(3);
  EXPECT_EQ(allocations.load(), before);
}

}  // namespace
