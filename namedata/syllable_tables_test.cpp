/*
 * Files split names and hand-altered records, then reads them back through the count, text and
 * whole-record accessors. The tables are global, so the fixture clears them before each test.
 * Whole records are inspected where the bounds-checked accessor would hide what lies beyond a
 * count.
 */
#include "namedata/syllable_tables.h"

#include <gtest/gtest.h>

#include "namedata/splitter.h"
#include "namedata/test_support.h"

namespace {

class SyllableTables : public ::testing::Test {
 protected:
  void SetUp() override { clearSyllableTables(); }
};

TEST_F(SyllableTables, FilesEachRecordInTheTableForItsCount) {
  fileNameRecord(splitIntoSyllables("Arathel"));
  fileNameRecord(splitIntoSyllables("Morenil"));
  fileNameRecord(splitIntoSyllables("Brennoc"));
  fileNameRecord(splitIntoSyllables("-Ann"));  // one empty syllable
  fileNameRecord(splitIntoSyllables(""));      // count 0: nothing filed

  // Table 3 takes Arathel and Morenil, table 2 Brennoc and table 1 "-Ann".
  EXPECT_EQ(tableCounts(), (std::vector<int>{1, 1, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(3, 0),
            (std::vector<std::string>{"Ar", "ath", "el"}));
  EXPECT_EQ(storedSyllables(3, 1),
            (std::vector<std::string>{"Mor", "en", "il"}));
  EXPECT_EQ(storedSyllables(2, 0), (std::vector<std::string>{"Brenn", "oc"}));
  EXPECT_EQ(storedSyllables(1, 0), (std::vector<std::string>{""}));
  // The count lives in record 0 only.
  EXPECT_EQ(storedRecord(3, 0).count, 2);
  EXPECT_EQ(storedRecord(3, 1).count, 0);
  for (int j = 3; j < kMaxSyllables; ++j)
    EXPECT_EQ(storedRecord(3, 0).syllables[j].text[0], '\0') << j;
}

TEST_F(SyllableTables, CopiesOnlyTheRecordsOwnSyllables) {
  // A record reused after a longer split still holds the longer word's
  // syllables beyond its count; they must not be filed.
  NameRecord record = splitIntoSyllables("Thalindrae");
  // The count chooses the table as well as the number of syllables copied, so this record goes to
  // table 2.
  record.count = 2;
  fileNameRecord(record);
  EXPECT_EQ(storedSyllables(2, 0), (std::vector<std::string>{"Thal", "indr"}));
  for (int j = 2; j < kMaxSyllables; ++j)
    EXPECT_EQ(storedRecord(2, 0).syllables[j].text[0], '\0') << j;
}

TEST_F(SyllableTables, ClearingEmptiesEverySlotOfEveryRecord) {
  // Fills table 3 to its last record, so that clearing has text to remove at the far end too.
  for (int i = 0; i < kTableCapacity; ++i)
    fileNameRecord(splitIntoSyllables("Moravel"));
  fileNameRecord(splitIntoSyllables("babababababababababa"));
  ASSERT_EQ(syllableTableCount(3), kTableCapacity);
  EXPECT_EQ(storedSyllables(3, kTableCapacity - 1),
            (std::vector<std::string>{"Mor", "av", "el"}));

  clearSyllableTables();
  EXPECT_EQ(tableCounts(), std::vector<int>(kMaxSyllables, 0));
  for (int n = 1; n <= kMaxSyllables; ++n) {
    for (int i = 0; i < kTableCapacity; ++i) {
      // Read through storedRecord on purpose: once the counts are 0, storedSyllable answers with
      // an empty text for every index, whatever the slots still hold.
      const NameRecord& r = storedRecord(n, i);
      EXPECT_EQ(r.count, 0);
      for (const SyllableSlot& slot : r.syllables)
        ASSERT_EQ(slot.text[0], '\0') << "table " << n << " record " << i;
    }
  }
}

TEST_F(SyllableTables, IgnoresRecordsThatDoNotFit) {
  NameRecord record = splitIntoSyllables("Arathel");
  // The values just outside the valid range on both sides, and a negative one; none of them may
  // select a table.
  for (int bad : {-1, 0, kMaxSyllables + 1}) {
    record.count = bad;
    fileNameRecord(record);
  }
  record.count = 3;
  // The last three calls meet a full table and must change nothing, so the count stays at
  // kTableCapacity.
  for (int i = 0; i < kTableCapacity + 3; ++i) fileNameRecord(record);
  EXPECT_EQ(tableCounts(),
            (std::vector<int>{0, 0, kTableCapacity, 0, 0, 0, 0, 0, 0, 0}));
  // Valid indexes end at kTableCapacity - 1 and valid positions here at 2, so these calls step
  // just past each limit.
  EXPECT_STREQ(storedSyllable(3, kTableCapacity, 0), "");
  EXPECT_STREQ(storedSyllable(3, -1, 0), "");
  EXPECT_STREQ(storedSyllable(3, 0, 3), "");
  EXPECT_STREQ(storedSyllable(3, 0, -1), "");
  EXPECT_STREQ(storedSyllable(0, 0, 0), "");
  EXPECT_EQ(syllableTableCount(11), 0);
}

}  // namespace
