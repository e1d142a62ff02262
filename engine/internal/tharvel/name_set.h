// The example names of one name file: ten fixed tables, table n for names
// of exactly n syllables (n = 1 to kMaxSyllables), each holding up to
// kTableCapacity split names in filing order.
//
// A NameSet is a value: made by the reader (or a NameSetBuilder), then never
// changed, so any number of Generators and threads may read one at once.
// Sets are shared, never copied. Their memory is taken without exceptions,
// so that a library built without them can still say it ran out.
#pragma once

#include <memory>

#include "tharvel/letters.h"
#include "tharvel/name_record.h"

namespace tharvel {

class NameSetBuilder;

class NameSet {
 public:
  // An empty set: every table holds no name. Takes no memory.
  constexpr NameSet() noexcept = default;
  // Trivial, so that the one shared empty set is constant data: the tables
  // of a builder's set are freed by the builder's owner of it.
  NameSet(const NameSet&) = delete;
  NameSet& operator=(const NameSet&) = delete;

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

  // How its words were read: letters beyond A to Z make syllables of UTF-8
  // text, cut back by code points.
  Letters letters() const { return m_anyLetters ? Letters::kAny : Letters::kAscii; }

 private:
  friend class NameSetBuilder;
  friend struct NameSetTables;

  // kTableCapacity records at most, in room that doubles as they come (no
  // more than twice the records filed, or 8).
  struct Table {
    NameRecord* records = nullptr;
    int count = 0;
    int room = 0;
  };

  // Room for one more record in `table`; false when memory ran out, and
  // the table is then as it was.
  bool makeRoom(Table& table) noexcept;

  // Table n at index n - 1.
  Table m_tables[kMaxSyllables];
  bool m_anyLetters = false;
};

// Fills a NameSet record by record, then hands it over.
class NameSetBuilder {
 public:
  NameSetBuilder() noexcept = default;
  ~NameSetBuilder();
  NameSetBuilder(const NameSetBuilder&) = delete;
  NameSetBuilder& operator=(const NameSetBuilder&) = delete;

  // Appends the first `record.count` syllables of `record` as the next
  // record of table `record.count`. A slot without a terminator is cut to
  // its first kSlotSize - 1 characters, so that readers of the set never
  // run past it. A count outside 1 to kMaxSyllables files nothing, and so
  // does a full table. Returns false only when memory ran out: that record
  // is not filed, and those before it stay.
  bool file(const NameRecord& record) noexcept;

  // The set's letters (see NameSet::letters); the default until set.
  void setLetters(Letters letters) noexcept { m_letters = letters; }

  // The records filed so far, as a set of their own; never null. Needs no
  // memory, so it cannot fail: a builder with no record gives the one
  // shared empty set, and the room to share any other was taken with it.
  // The builder starts again from an empty set.
  std::shared_ptr<const NameSet> finish() noexcept;

 private:
  // The set being filled, made at the first record filed, at the end of a
  // block of memory that starts with the room to share it.
  unsigned char* m_block = nullptr;
  NameSet* m_set = nullptr;
  Letters m_letters = Letters::kAscii;
};

}  // namespace tharvel
