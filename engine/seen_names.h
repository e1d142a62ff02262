// The names a --unique run has printed (or turned down). Names of different
// syllable counts never meet, so each count keeps its own record: a bitmap
// over all its names where that is small (it then sits in the caches), else
// a set that starts small and grows with the names added, of 32-bit indexes
// where they fit, else of numbers or keys. A set of numbers becomes a
// bitmap once it would outgrow one, so a count's record never holds more
// than a bit per name, and never more than the names added call for.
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
  static constexpr bool kNumbered = std::is_same_v<Key, std::uint64_t>;

 public:
  // For a run of `catalog`, holding nothing when !used.
  // The line counts only the path that unwinds an exception.
  SeenNames(const NameSpace& catalog, bool used) {  // GCOVR_EXCL_LINE
    if (!used) return;
    for (int n = catalog.minSyllables(); n <= catalog.maxSyllables(); ++n) {
      if (!catalog.usable(n)) continue;
      const Uint128 names = catalog.distinctNames(n);
      const auto room =
          static_cast<std::size_t>(std::min<Uint128>(names, kFirstRoom));
      PerCount& c = m_counts[n];
      c.names = names;
      if constexpr (kNumbered) {
        c.first = catalog.firstRank(n) + 1;
        if (names <= kAlwaysBitmap) {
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

  // Names added so far.
  Uint128 size() const { return m_size; }

  // Before a batch of up to `more` names. True when places from before
  // are no longer valid. Throws std::bad_alloc when memory runs out.
  bool makeRoom(std::size_t more) {
    bool moved = false;
    for (PerCount& c : m_counts) {
      if (c.small) moved |= makeRoom(c, *c.small, more);
      if (c.keys) moved |= makeRoom(c, *c.keys, more);
    }
    return moved;
  }

  // Turns every count's record into a bitmap, for listing what is left.
  // Only for numbered names.
  void useBitmaps() {
    for (PerCount& c : m_counts) {
      if (c.small) toBitmap(c, *c.small);
      if (c.keys) toBitmap(c, *c.keys);
    }
  }

  // Calls visit(number) for the number of every name of n syllables not
  // added, in order; after useBitmaps().
  template <typename Visit>
  void forEachMissing(int n, Visit visit) const {
    const PerCount& c = m_counts[n];
    const std::uint64_t first = c.first - 1;
    const std::uint64_t names = static_cast<std::uint64_t>(c.names);
    for (std::uint64_t w = 0; w < c.bits.size(); ++w) {
      std::uint64_t missing = ~c.bits[w];
      if (w * 64 + 64 > names) missing &= (std::uint64_t{1} << names % 64) - 1;
      while (missing != 0) {
        const int bit = __builtin_ctzll(missing);
        missing &= missing - 1;
        visit(first + w * 64 + static_cast<std::uint64_t>(bit));
      }
    }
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
    if (c.small) return c.small->contains(smallOf(c, key));
    if (c.keys) return c.keys->contains(key);
    const std::uint64_t bit = bitOf(c, key);
    return (c.bits[bit / 64] >> (bit % 64) & 1) != 0;
  }

  // Adds the name found at `where` (from place); false when it was there
  // already.
  bool insert(int n, Key key, std::uint64_t where) {
    PerCount& c = m_counts[n];
    bool added;
    if (c.small) {
      added = c.small->insertFrom(where, smallOf(c, key));
    } else if (c.keys) {
      added = c.keys->insertFrom(where, key);
    } else {
      std::uint64_t& word = c.bits[where / 64];
      const std::uint64_t mask = std::uint64_t{1} << (where % 64);
      added = (word & mask) == 0;
      word |= mask;
    }
    m_size += added ? 1 : 0;
    return added;
  }

 private:
  // Up to 1 MiB of bits, a bitmap is used whatever the count.
  static constexpr Uint128 kAlwaysBitmap = Uint128{1} << 23;
  // Names a set has room for before it first grows.
  static constexpr Uint128 kFirstRoom = 4096;

  struct PerCount {
    Uint128 names = 0;        // distinct names of the count
    std::uint64_t first = 0;  // the key of the count's first name
    // One of these three.
    std::vector<std::uint64_t> bits;  // a bit per name of the count
    std::unique_ptr<KeySet<std::uint32_t>> small;  // its index + 1
    std::unique_ptr<KeySet<Key>> keys;
  };

  template <typename Set>
  static bool makeRoom(PerCount& c, Set& set, std::size_t more) {
    if (!set.needsRoom(more)) return false;
    if constexpr (kNumbered) {
      // A bit per name is less than the grown set: a bitmap from now on.
      if (static_cast<Uint128>(set.grownBytes()) * 8 >= c.names) {
        toBitmap(c, set);
        return true;
      }
    }
    return set.makeRoom(more);
  }

  template <typename Set>
  static void toBitmap(PerCount& c, const Set& set) {
    if constexpr (kNumbered) {
      std::vector<std::uint64_t> bits(
          static_cast<std::size_t>((c.names + 63) / 64), 0);
      set.forEach([&](auto stored) {
        // Indexes are stored plus 1, numbers as they are.
        const std::uint64_t bit =
            std::is_same_v<decltype(stored), std::uint32_t>
                ? std::uint64_t{stored} - 1
                : bitOf(c, static_cast<Key>(stored));
        bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
      });
      c.bits = std::move(bits);
      c.small.reset();
      c.keys.reset();
    }
  }

  static std::uint64_t bitOf(const PerCount& c, Key key) {
    return static_cast<std::uint64_t>(key) - c.first;
  }
  static std::uint32_t smallOf(const PerCount& c, Key key) {
    return static_cast<std::uint32_t>(bitOf(c, key) + 1);
  }

  PerCount m_counts[kMaxSyllables + 1];
  Uint128 m_size = 0;
};

}  // namespace tharvel
