// The names a --unique run has printed. Names of different syllable counts
// never meet, so each count keeps its own record: a bitmap over all its
// names where that is small (it then sits in the caches), else a set of
// 32-bit indexes where they fit, else a set of keys.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "name_key_set.h"
#include "tharvel/name_space.h"

namespace tharvel {

// `Key` is a name's number plus 1 (std::uint64_t) or its NameKey.
template <typename Key>
class SeenNames {
 public:
  // For a run of about `count` names of `catalog`.
  // The line counts only the path that unwinds an exception.
  SeenNames(const NameSpace& catalog, long long count) {  // GCOVR_EXCL_LINE
    Uint128 usable = 0;
    for (int n = 1; n <= kMaxSyllables; ++n) {
      if (catalog.usable(n)) ++usable;
    }
    for (int n = catalog.minSyllables(); n <= catalog.maxSyllables(); ++n) {
      if (!catalog.usable(n)) continue;
      const Uint128 names = catalog.distinctNames(n);
      // Counts are drawn evenly; a little over the share, for the odds.
      const Uint128 share =
          static_cast<Uint128>(count) / usable * 51 / 50 + 1024;
      const Uint128 expected = std::min(names, share);
      const auto room = static_cast<std::size_t>(
          std::min<Uint128>(expected, Uint128{1} << 24));
      PerCount& c = m_counts[n];
      if constexpr (std::is_same_v<Key, std::uint64_t>) {
        c.first = catalog.firstRank(n) + 1;
        if (names <= kAlwaysBitmap || names <= expected * 64) {
          c.bits.assign(static_cast<std::size_t>((names + 63) / 64), 0);
        } else if (names < 0xFFFFFFFFu) {
          c.small = std::make_unique<KeySet<std::uint32_t>>(room);
        } else {
          c.keys = std::make_unique<KeySet<Key>>(room);
        }
      } else {
        c.keys = std::make_unique<KeySet<Key>>(room);
      }
    }
  }

  // Before a batch of up to `more` names. True when places from before
  // are no longer valid.
  bool makeRoom(std::size_t more) {
    bool moved = false;
    for (PerCount& c : m_counts) {
      if (c.small) moved |= c.small->makeRoom(more);
      if (c.keys) moved |= c.keys->makeRoom(more);
    }
    return moved;
  }

  // Where the name of n syllables is to be looked for; the memory there is
  // asked for at once. Valid until the next makeRoom.
  std::uint64_t place(int n, Key key) const {
    const PerCount& c = m_counts[n];
    if (c.small) return c.small->home(smallOf(c, key));
    if (c.keys) return c.keys->home(key);
    const std::uint64_t bit = bitOf(c, key);
    prefetchLine(&c.bits[bit / 64]);
    return bit;
  }

  bool contains(int n, Key key) const {
    const PerCount& c = m_counts[n];
    // Only for listing, and a space small enough to list has a bitmap.
    // GCOVR_EXCL_BR_START
    if (c.small) return c.small->contains(smallOf(c, key));
    if (c.keys) return c.keys->contains(key);
    // GCOVR_EXCL_BR_STOP
    const std::uint64_t bit = bitOf(c, key);
    return (c.bits[bit / 64] >> (bit % 64) & 1) != 0;
  }

  // Adds the name found at `where` (from place); false when it was there
  // already.
  bool insert(int n, Key key, std::uint64_t where) {
    PerCount& c = m_counts[n];
    if (c.small) return c.small->insertFrom(where, smallOf(c, key));
    if (c.keys) return c.keys->insertFrom(where, key);
    const std::uint64_t bit = where;
    std::uint64_t& word = c.bits[bit / 64];
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    if ((word & mask) != 0) return false;
    word |= mask;
    return true;
  }

 private:
  // Up to 1 MiB of bits, a bitmap is used whatever the count.
  static constexpr Uint128 kAlwaysBitmap = Uint128{1} << 23;

  struct PerCount {
    std::uint64_t first = 0;  // the key of the count's first name
    // One of these three.
    std::vector<std::uint64_t> bits;  // a bit per name of the count
    std::unique_ptr<KeySet<std::uint32_t>> small;  // its index + 1
    std::unique_ptr<KeySet<Key>> keys;
  };

  static std::uint64_t bitOf(const PerCount& c, Key key) {
    return static_cast<std::uint64_t>(key) - c.first;
  }
  static std::uint32_t smallOf(const PerCount& c, Key key) {
    return static_cast<std::uint32_t>(bitOf(c, key) + 1);
  }

  PerCount m_counts[kMaxSyllables + 1];
};

}  // namespace tharvel
