#include "tharvel/name_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/test_support.h"
#include "tharvel/generator.h"
#include "tharvel/splitter.h"

namespace {

using namespace tharvel;
using Syllables = std::vector<std::string>;

TEST(NameSet, FilesEachRecordInTheTableForItsCount) {
  NameSetBuilder builder;
  for (const char* word : {"Arathel", "Morenil", "Brennoc", "-Ann", ""})
    builder.file(splitIntoSyllables(word));  // "-Ann": one empty syllable;
                                             // "": count 0, nothing filed
  const auto names = builder.finish();
  EXPECT_EQ(tableCounts(*names),
            (std::vector<int>{1, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(*names, 3, 0), (Syllables{"Ar", "ath", "el"}));
  EXPECT_EQ(storedSyllables(*names, 3, 1), (Syllables{"Mor", "en", "il"}));
  EXPECT_EQ(storedSyllables(*names, 2, 0), (Syllables{"Brenn", "oc"}));
  EXPECT_EQ(storedSyllables(*names, 1, 0), (Syllables{""}));
  // Each stored record carries its own syllable count.
  EXPECT_EQ(names->record(3, 0).count, 3);
  EXPECT_EQ(names->record(3, 1).count, 3);
  for (int j = 3; j < kMaxSyllables; ++j)
    EXPECT_EQ(names->record(3, 0).syllables[j].text[0], '\0') << j;
}

TEST(NameSet, CopiesOnlyTheRecordsOwnSyllables) {
  // A record reused after a longer split still holds the longer word's
  // syllables beyond its count; they must not be filed.
  NameRecord record = splitIntoSyllables("Thalindrae");
  record.count = 2;
  NameSetBuilder builder;
  builder.file(record);
  const auto names = builder.finish();
  EXPECT_EQ(storedSyllables(*names, 2, 0), (Syllables{"Thal", "indr"}));
  for (int j = 2; j < kMaxSyllables; ++j)
    EXPECT_EQ(names->record(2, 0).syllables[j].text[0], '\0') << j;
}

TEST(NameSet, ABuilderStartsAfreshAfterEachSet) {
  NameSetBuilder builder;
  for (int i = 0; i < kTableCapacity; ++i)
    builder.file(splitIntoSyllables("Moravel"));
  const auto full = builder.finish();
  ASSERT_EQ(full->count(3), kTableCapacity);
  EXPECT_EQ(storedSyllables(*full, 3, kTableCapacity - 1),
            (Syllables{"Mor", "av", "el"}));

  builder.file(splitIntoSyllables("Brennoc"));
  const auto next = builder.finish();
  EXPECT_EQ(tableCounts(*next),
            (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The first set is a value of its own and kept its names.
  EXPECT_EQ(full->count(3), kTableCapacity);
  EXPECT_EQ(tableCounts(*builder.finish()), std::vector<int>(kMaxSyllables, 0));
  EXPECT_EQ(tableCounts(NameSet()), std::vector<int>(kMaxSyllables, 0));
}

TEST(NameSet, IgnoresRecordsThatDoNotFit) {
  NameRecord record = splitIntoSyllables("Arathel");
  NameSetBuilder builder;
  for (int bad : {-1, 0, kMaxSyllables + 1}) {
    record.count = bad;
    builder.file(record);
  }
  record.count = 3;
  for (int i = 0; i < kTableCapacity + 3; ++i) builder.file(record);
  const auto names = builder.finish();
  EXPECT_EQ(tableCounts(*names),
            (std::vector<int>{0, 0, kTableCapacity, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_STREQ(names->syllable(3, kTableCapacity, 0), "");
  EXPECT_STREQ(names->syllable(3, -1, 0), "");
  EXPECT_STREQ(names->syllable(3, 0, 3), "");
  EXPECT_STREQ(names->syllable(3, 0, -1), "");
  EXPECT_STREQ(names->syllable(0, 0, 0), "");
  EXPECT_EQ(names->count(11), 0);
}

// A record from elsewhere may fill a slot to its last byte; what is filed
// ends within the slot all the same, so that no reader runs past it.
TEST(NameSet, CutsASlotThatHasNoTerminator) {
  const std::string full(kSlotSize - 1, 'b');
  const struct {
    const char* name;
    int count;
    int unterminated;  // slots from 0 on with no terminator
    Syllables want;
  } cases[] = {
      {"every slot", kMaxSyllables, kMaxSyllables,
       Syllables(kMaxSyllables, full)},
      {"the first of three", 3, 1, {full, "ath", "el"}},
      {"the last of three", 3, 3, {full, full, full}},
  };
  for (const auto& c : cases) {
    NameRecord record = splitIntoSyllables("Arathel");
    for (int j = 0; j < c.unterminated; ++j) {
      std::memset(record.syllables[j].text, 'b', kSlotSize);
    }
    record.count = c.count;
    NameSetBuilder builder;
    for (int i = 0; i < kMinNamesPerTable; ++i) builder.file(record);
    const auto names = builder.finish();
    EXPECT_EQ(storedSyllables(*names, c.count, 0), c.want) << c.name;

    // A name made of them holds each slot's text once.
    std::size_t length = 0;
    for (const std::string& syllable : c.want) length += syllable.size();
    Generator generator(names, {c.count, c.count}, 1);
    EXPECT_EQ(std::strlen(generator.pressName().text), length) << c.name;
  }
}

TEST(NameSet, ARecordOutOfRangeIsTheEmptyRecord) {
  NameSetBuilder builder;
  builder.file(splitIntoSyllables("Arathel"));
  const auto names = builder.finish();
  const struct {
    int syllables;
    int index;
  } cases[] = {
      {3, 1},  {3, kTableCapacity},    {3, -1},      {2, 0}, {0, 0},
      {-1, 0}, {kMaxSyllables + 1, 0}, {1000000, 0},
  };
  for (const auto& c : cases) {
    const NameRecord& record = names->record(c.syllables, c.index);
    EXPECT_EQ(record.count, 0) << c.syllables << ", " << c.index;
    for (int j = 0; j < kMaxSyllables; ++j) {
      EXPECT_EQ(record.syllables[j].text[0], '\0')
          << c.syllables << ", " << c.index << ", slot " << j;
    }
  }
  EXPECT_EQ(names->record(3, 0).count, 3);
}

}  // namespace
