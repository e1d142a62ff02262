/*
 * Keeps the split names in ten fixed tables, with each table's count held in its record 0. Filing
 * appends at that count and storedSyllable checks indexes against it. Clearing resets counts and
 * texts together, so unused slots read as empty.
 */
#include "namedata/syllable_tables.h"

namespace {

// Table n lives at index n - 1. Zero-initialised storage: empty at start.
SyllableTable syllableTables[kMaxSyllables];

bool isTableNumber(int n) { return n >= 1 && n <= kMaxSyllables; }

SyllableTable& table(int n) { return syllableTables[n - 1]; }

}  // namespace

void clearSyllableTables() {
  for (SyllableTable& t : syllableTables) {
    for (NameRecord& record : t.records) {
      for (SyllableSlot& slot : record.syllables) slot.text[0] = '\0';
      record.count = 0;
    }
  }
}

void fileNameRecord(const NameRecord& record) {
  const int n = record.count;
  if (!isTableNumber(n)) return;
  SyllableTable& t = table(n);
  const int k = t.records[0].count;
  if (k >= kTableCapacity) return;
  // Only the n slots in use are copied, so the later ones stay empty. The record's own count is
  // not copied, because that field in record 0 holds the table's total.
  for (int j = 0; j < n; ++j) t.records[k].syllables[j] = record.syllables[j];
  // The first record filed finds k = 0 and leaves a count of 1.
  t.records[0].count = k + 1;
}

int syllableTableCount(int syllableCount) {
  return isTableNumber(syllableCount) ? table(syllableCount).records[0].count
                                      : 0;
}

const char* storedSyllable(int syllableCount, int index, int position) {
  if (!isTableNumber(syllableCount) || index < 0 ||
      index >= syllableTableCount(syllableCount) || position < 0 ||
      position >= syllableCount) {
    return "";
  }
  return table(syllableCount).records[index].syllables[position].text;
}

const NameRecord& storedRecord(int syllableCount, int index) {
  return table(syllableCount).records[index];
}
