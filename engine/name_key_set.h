// A set of name numbers or keys, for streams that must not give a name twice.
// Open addressing in one flat table, at most 7/10 full: a lookup is one
// cache line, and a prefetch ahead of it hides most of the wait for memory. The
// table asks for huge pages, so that its lookups do not also miss the TLB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "tharvel/name_space.h"
#include "zeroed_pages.h"

namespace tharvel {

// Asks for the cache line at `address`. GCC 12 drops a plain
// __builtin_prefetch whose address comes out of a branch or a shift; an
// empty asm that may change the pointer keeps it.
inline void prefetchLine(const void* address) {
  asm volatile("" : "+r"(address));
  __builtin_prefetch(address);
}

// `Key` is std::uint32_t, std::uint64_t or NameKey; the value 0 is never added
// (it marks an empty slot).
template <typename Key>
class KeySet {
 public:
  // Room for about `expected` keys before the first growth.
  explicit KeySet(std::size_t expected) { allocate(expected * 2 + 16); }
  ~KeySet() { release(m_mapping, m_mappingSize); }
  KeySet(const KeySet&) = delete;
  KeySet& operator=(const KeySet&) = delete;

  std::size_t size() const { return m_size; }

  bool contains(Key key) const { return m_slots[find(key)] == key; }

  // Adds `key`; false when it was there already.
  bool insert(Key key) {
    makeRoom(1);
    return insertFrom(slotOf(key), key);
  }

  // For lookups made well after their hashing: where `key`'s search
  // starts (valid until the next makeRoom), and the cache line asked for.
  std::size_t home(Key key) const {
    const std::size_t slot = slotOf(key);
    prefetchLine(m_slots + slot);
    return slot;
  }
  // Adds `key`, searching from its home; false when it was there already.
  // Does not grow: makeRoom must have made room for it.
  bool insertFrom(std::size_t slot, Key key) {
    while (m_slots[slot] != key && m_slots[slot] != 0) {
      slot = slot + 1 == m_capacity ? 0 : slot + 1;
    }
    if (m_slots[slot] == key) return false;
    m_slots[slot] = key;
    ++m_size;
    return true;
  }
  // True when adding `more` keys needs a growth first.
  bool needsRoom(std::size_t more) const {
    return (m_size + more) * 10 > m_capacity * 7;
  }
  // Bytes of the table after its next growth, for about `expected` keys
  // in all.
  std::size_t grownBytes(std::size_t expected) const {
    return grownCapacity(expected) * sizeof(Key);
  }
  // Grows, when needed, so that `more` keys can be added, with room for
  // about `expected` in all; true when it grew (homes from before are then
  // no longer valid).
  bool makeRoom(std::size_t more, std::size_t expected = 0) {
    if (!needsRoom(more)) return false;
    // However many are asked for at once: a full table would never end a
    // search.
    std::size_t capacity = grownCapacity(expected);
    while ((m_size + more) * 10 > capacity * 7) capacity *= 2;
    grow(capacity);
    return true;
  }

  // Calls visit(key) for every key, in no particular order.
  template <typename Visit>
  void forEach(Visit visit) const {
    for (std::size_t k = 0; k < m_capacity; ++k) {
      if (m_slots[k] != 0) visit(m_slots[k]);
    }
  }

 private:
  static constexpr std::size_t kHugePage = 2 * 1024 * 1024;

  static std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9u;
    x ^= x >> 29;
    x *= 0x94D049BB133111EBu;
    return x ^ (x >> 32);
  }
  // Numbers of names are spread already: one multiply carries their low
  // bits into the high ones that pick the slot.
  static std::uint64_t hash(std::uint64_t key) {
    return key * 0x9E3779B97F4A7C15u;
  }
  static std::uint64_t hash(std::uint32_t key) {
    return hash(static_cast<std::uint64_t>(key));
  }
  static std::uint64_t hash(Uint128 key) {
    return mix(static_cast<std::uint64_t>(key) ^
               mix(static_cast<std::uint64_t>(key >> 64)));
  }
  // Any capacity, not only powers of two: the high half of hash x capacity.
  std::size_t slotOf(Key key) const {
    return static_cast<std::size_t>(
        (static_cast<Uint128>(hash(key)) * m_capacity) >> 64);
  }
  // The slot that holds `key`, or the empty one where it would go.
  std::size_t find(Key key) const {
    std::size_t i = slotOf(key);
    while (m_slots[i] != key && m_slots[i] != 0) {
      i = i + 1 == m_capacity ? 0 : i + 1;
    }
    return i;
  }

  void allocate(std::size_t capacity) {
    const std::size_t bytes = capacity * sizeof(Key);
    // Fresh anonymous pages are zero: no slot needs clearing.
    const std::size_t mappingSize = bytes + kHugePage;
    void* const mapping = mapZeroedPages(mappingSize);
    // When memory runs out the set keeps its table, and the size that table
    // was mapped with: the destructor unmaps exactly that.
    if (mapping == nullptr) throw std::bad_alloc();
    m_mapping = mapping;
    m_mappingSize = mappingSize;
    char* start = static_cast<char*>(m_mapping);
    start += (kHugePage - reinterpret_cast<std::uintptr_t>(start) % kHugePage) %
             kHugePage;
    if (bytes >= kHugePage) {
      adviseHugePages(start, bytes / kHugePage * kHugePage);
    }
    m_slots = reinterpret_cast<Key*>(start);
    m_capacity = capacity;
  }

  // Every set holds a mapping: allocate throws rather than make none.
  static void release(void* mapping, std::size_t size) {
    unmapZeroedPages(mapping, size);
  }

  // Fourfold, for fewer growths (each moves every key), but only twofold
  // where that holds what is expected.
  std::size_t grownCapacity(std::size_t expected) const {
    return expected * 10 <= m_capacity * 2 * 7 ? m_capacity * 2
                                               : m_capacity * 4;
  }

  void grow(std::size_t capacity) {
    void* const oldMapping = m_mapping;
    const std::size_t oldMappingSize = m_mappingSize;
    const Key* const old = m_slots;
    const std::size_t oldCapacity = m_capacity;
    allocate(capacity);
    for (std::size_t k = 0; k < oldCapacity; ++k) {
      if (old[k] != 0) m_slots[find(old[k])] = old[k];
    }
    release(oldMapping, oldMappingSize);
  }

  Key* m_slots = nullptr;
  std::size_t m_capacity = 0;
  std::size_t m_size = 0;
  void* m_mapping = nullptr;
  std::size_t m_mappingSize = 0;
};

}  // namespace tharvel
