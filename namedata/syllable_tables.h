// The program's one store of example names: ten fixed tables, table n for
// names of exactly n syllables (n = 1 to kMaxSyllables), each holding up to
// kTableCapacity split names in filing order. Reserved for the whole run;
// emptied by the reader at every load and by the main window at start.
#pragma once

#include "namedata/name_record.h"

// One table: records 0 to count - 1 hold names in filing order, the rest
// are empty. The count is kept in the `count` field of record 0.
struct SyllableTable {
  NameRecord records[kTableCapacity];
};

// Empties all ten tables: every table's count becomes 0 and every slot of
// every record becomes empty.
void clearSyllableTables();

// Appends the first `record.count` syllables of `record` as the next record
// of table `record.count`. A count outside 1 to kMaxSyllables files nothing,
// and so does a full table (the reader's word limit never lets that happen).
void fileNameRecord(const NameRecord& record);

// The number of records stored in table `syllableCount` (1 to
// kMaxSyllables); 0 for any other number.
int syllableTableCount(int syllableCount);

// Syllable `position` (0 to syllableCount - 1) of record `index` (0 to the
// table's count - 1) of table `syllableCount`, as a terminated text.
// Arguments outside those ranges give the empty text.
const char* storedSyllable(int syllableCount, int index, int position);

// The whole stored record, for tests and diagnostics. Its `count` field is
// the table's count in record 0 and 0 elsewhere. `syllableCount` and
// `index` must be in range.
const NameRecord& storedRecord(int syllableCount, int index);
