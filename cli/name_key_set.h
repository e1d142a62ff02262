// A set of name keys, for runs that must not print a name twice: open
// addressing in one flat array, so that a lookup is one cache line, and a
// prefetch ahead of a lookup hides most of its wait for memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cli/name_catalog.h"

class NameKeySet {
 public:
  // Room for about `expected` keys before the first growth.
  explicit NameKeySet(std::size_t expected = 0) {
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    m_slots.assign(capacity, kEmpty);
    m_mask = capacity - 1;
  }

  std::size_t size() const { return m_size; }

  bool contains(NameKey key) const {
    for (std::size_t i = slotOf(key);; i = (i + 1) & m_mask) {
      if (m_slots[i] == key) return true;
      if (m_slots[i] == kEmpty) return false;
    }
  }

  // Adds `key`; false when it was there already.
  bool insert(NameKey key) {
    std::size_t i = slotOf(key);
    for (; m_slots[i] != kEmpty; i = (i + 1) & m_mask) {
      if (m_slots[i] == key) return false;
    }
    m_slots[i] = key;
    if (++m_size * 2 > m_slots.size()) grow();
    return true;
  }

  void prefetch(NameKey key) const {
    __builtin_prefetch(&m_slots[slotOf(key)]);
  }

 private:
  // No key is 0: its low bits hold a syllable count of at least 2.
  static constexpr NameKey kEmpty = 0;

  std::size_t slotOf(NameKey key) const {
    std::uint64_t x =
        static_cast<std::uint64_t>(key) ^
        (static_cast<std::uint64_t>(key >> 64) * 0x9E3779B97F4A7C15u);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9u;
    x ^= x >> 29;
    return static_cast<std::size_t>(x) & m_mask;
  }

  void grow() {
    std::vector<NameKey> old(m_slots.size() * 2, kEmpty);
    old.swap(m_slots);
    m_mask = m_slots.size() - 1;
    for (const NameKey key : old) {
      if (key == kEmpty) continue;
      std::size_t i = slotOf(key);
      while (m_slots[i] != kEmpty) i = (i + 1) & m_mask;
      m_slots[i] = key;
    }
  }

  std::vector<NameKey> m_slots;
  std::size_t m_mask = 0;
  std::size_t m_size = 0;
};
