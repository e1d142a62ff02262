#include "tharvel/name_set.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>

namespace tharvel {

namespace {

// Tables are copied into new room as they grow.
static_assert(std::is_trivially_copyable_v<NameRecord>);

// Records in a table's first room; then it doubles, up to kTableCapacity.
constexpr int kFirstRoom = 8;

// What record() gives for arguments out of range: count 0, slots empty.
constexpr NameRecord kNoRecord{};

// Every empty set given out is this one, so that giving one needs no memory.
constinit const NameSet kEmptySet;

// The room, at the start of a set's block, for the control block of the
// shared_ptr that will own the set. Taken with the set, so that handing the
// set over cannot fail. OwnerRoom::allocate checks at compile time that
// the standard library's control block fits.
constexpr std::size_t kOwnerRoom = 8 * sizeof(void*);
static_assert(alignof(NameSet) <= alignof(std::max_align_t));
constexpr std::size_t kSetOffset =
    (kOwnerRoom + alignof(NameSet) - 1) / alignof(NameSet) * alignof(NameSet);

// Gives shared_ptr the room at the start of `block` for its control block,
// and frees the whole block when the control block goes: after the set,
// which NameSetTables has ended, and after the last weak owner.
template <typename T>
struct OwnerRoom {
  using value_type = T;

  explicit OwnerRoom(unsigned char* into) noexcept : block(into) {}
  template <typename U>
  OwnerRoom(const OwnerRoom<U>& other) noexcept : block(other.block) {}

  // shared_ptr asks for one control block, and only once.
  T* allocate(std::size_t) noexcept {
    static_assert(sizeof(T) <= kOwnerRoom, "kOwnerRoom is too small");
    static_assert(alignof(T) <= alignof(std::max_align_t));
    return static_cast<T*>(static_cast<void*>(block));
  }
  void deallocate(T*, std::size_t) noexcept { delete[] block; }

  friend bool operator==(const OwnerRoom& a, const OwnerRoom& b) {
    return a.block == b.block;
  }

  unsigned char* block;
};

}  // namespace

// Frees the tables of a set a builder made, and ends it.
struct NameSetTables {
  void operator()(NameSet* set) const noexcept {
    for (NameSet::Table& table : set->m_tables) delete[] table.records;
    set->~NameSet();
  }
};

namespace {

bool isTableNumber(int n) { return n >= 1 && n <= kMaxSyllables; }

}  // namespace

int NameSet::count(int syllables) const {
  return isTableNumber(syllables) ? m_tables[syllables - 1].count : 0;
}

const char* NameSet::syllable(int syllables, int index, int position) const {
  if (!isTableNumber(syllables) || position < 0 || position >= syllables) {
    return "";
  }
  return record(syllables, index).syllables[position].text;
}

const NameRecord& NameSet::record(int syllables, int index) const {
  if (!isTableNumber(syllables) || index < 0 || index >= count(syllables)) {
    return kNoRecord;
  }
  return m_tables[syllables - 1].records[index];
}

bool NameSet::makeRoom(Table& table) noexcept {
  if (table.count < table.room) return true;
  const int room =
      table.room == 0 ? kFirstRoom : std::min(2 * table.room, kTableCapacity);
  NameRecord* records =
      new (std::nothrow) NameRecord[static_cast<std::size_t>(room)];
  if (records == nullptr) return false;
  std::copy_n(table.records, table.count, records);
  delete[] table.records;
  table.records = records;
  table.room = room;
  return true;
}

NameSetBuilder::~NameSetBuilder() {
  if (m_set == nullptr) return;
  NameSetTables{}(m_set);
  delete[] m_block;
}

bool NameSetBuilder::file(const NameRecord& record) noexcept {
  const int n = record.count;
  if (!isTableNumber(n)) return true;
  if (m_set == nullptr) {
    m_block = new (std::nothrow) unsigned char[kSetOffset + sizeof(NameSet)];
    if (m_block == nullptr) return false;
    m_set = ::new (m_block + kSetOffset) NameSet;
    m_set->m_anyLetters = m_letters == Letters::kAny;
  }
  NameSet::Table& table = m_set->m_tables[n - 1];
  if (table.count >= kTableCapacity) return true;
  if (!m_set->makeRoom(table)) return false;
  NameRecord& stored = table.records[table.count];
  for (int j = 0; j < kMaxSyllables; ++j) {
    if (j < n) {
      stored.syllables[j] = record.syllables[j];
      stored.syllables[j].text[kSlotSize - 1] = '\0';
    } else {
      stored.syllables[j].text[0] = '\0';
    }
  }
  stored.count = n;
  ++table.count;
  return true;
}

std::shared_ptr<const NameSet> NameSetBuilder::finish() noexcept {
  if (m_set == nullptr) {
    // Owned by no one: the empty set lives as long as the program.
    return std::shared_ptr<const NameSet>(std::shared_ptr<const NameSet>(),
                                          &kEmptySet);
  }
  NameSet* const set = m_set;
  unsigned char* const block = m_block;
  m_set = nullptr;
  m_block = nullptr;
  return std::shared_ptr<const NameSet>(set, NameSetTables{},
                                        OwnerRoom<NameSet>(block));
}

}  // namespace tharvel
