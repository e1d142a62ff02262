// The example names of one name file: ten fixed tables, table n for names
// of exactly n syllables (n = 1 to kMaxSyllables), each holding up to
// kTableCapacity split names in filing order.
//
// A NameSet is a value: made by the reader (or a NameSetBuilder), then never
// changed, so any number of Generators and threads may read one at once.
#pragma once

#include <memory>
#include <vector>

#include "tharvel/name_record.h"

namespace tharvel {

class NameSetBuilder;

class NameSet {
 public:
  // An empty set: every table holds no name.
  NameSet();

  // The number of records stored in table `syllables` (1 to kMaxSyllables);
  // 0 for any other number.
  int count(int syllables) const;

  // Syllable `position` (0 to syllables - 1) of record `index` (0 to
  // count(syllables) - 1) of table `syllables`, as a terminated text.
  // Arguments outside those ranges give the empty text.
  const char* syllable(int syllables, int index, int position) const;

  // The whole stored record: its syllables in positions 0 to syllables - 1,
  // the rest empty, and `count` equal to `syllables`. Arguments outside
  // those ranges give one shared record whose count is 0 and whose slots
  // are all empty.
  const NameRecord& record(int syllables, int index) const;

 private:
  friend class NameSetBuilder;

  // Table n at index n - 1: kTableCapacity records at most, held in no more
  // room than the records filed.
  std::vector<NameRecord> m_tables[kMaxSyllables];
};

// Fills a NameSet record by record, then hands it over.
class NameSetBuilder {
 public:
  NameSetBuilder();
  ~NameSetBuilder();
  NameSetBuilder(const NameSetBuilder&) = delete;
  NameSetBuilder& operator=(const NameSetBuilder&) = delete;

  // Appends the first `record.count` syllables of `record` as the next
  // record of table `record.count`. A slot without a terminator is cut to
  // its first kSlotSize - 1 characters, so that readers of the set never
  // run past it. A count outside 1 to kMaxSyllables files nothing, and so
  // does a full table.
  void file(const NameRecord& record);

  // The records filed so far, as a set of their own. The builder starts
  // again from an empty set.
  std::shared_ptr<const NameSet> finish();

 private:
  std::unique_ptr<NameSet> m_set;
};

}  // namespace tharvel
