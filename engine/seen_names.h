// The names a stream with no repeats has given (or turned down). Names of
// different syllable counts never meet, so each count keeps its own record: a bitmap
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
  // For a stream of `catalog`, holding nothing when !used.
  // The line counts only the path that unwinds an exception.
  SeenNames(const NameSpace& catalog, bool used) {  // GCOVR_EXCL_LINE
    if (!used) return;
    for (int n = catalog.minSyllables(); n <= catalog.maxSyllables(); ++n) {
      if (catalog.usable(n)) ++m_usable;
    }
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

  // Before a batch of up to `more` names, of a stream that may add up to
  // `remaining` after them (a hint: a set grows no further than that calls
  // for, but grows again when it was wrong). True when places from before
  // are no longer valid. Throws std::bad_alloc when memory runs out.
  bool makeRoom(std::size_t more, long long remaining = 0) {
    bool moved = false;
    for (PerCount& c : m_counts) {
      if (c.small) moved |= makeRoom(c, *c.small, more, remaining);
      if (c.keys) moved |= makeRoom(c, *c.keys, more, remaining);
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
    for (std::uint64_t w = 0; w < c.bits.size(); ++w) {
      std::uint64_t missing = ~c.bits[w] & validBits(c, w);
      while (missing != 0) {
        const int bit = __builtin_ctzll(missing);
        missing &= missing - 1;
        visit(first + w * 64 + static_cast<std::uint64_t>(bit));
      }
    }
  }

  // Adds the name numbered `number` of n syllables; after useBitmaps().
  void take(int n, std::uint64_t number) {
    PerCount& c = m_counts[n];
    const std::uint64_t bit = number - (c.first - 1);
    c.bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }

  // Counts what is missing, block by block, so that the k-th missing name
  // can be found without listing them; after useBitmaps(). Returns how
  // many are missing.
  std::uint64_t countMissing() {
    m_blocks.clear();
    for (int n = 0; n <= kMaxSyllables; ++n) {
      const PerCount& c = m_counts[n];
      for (std::size_t w = 0; w < c.bits.size(); w += kBlockWords) {
        m_blocks.push_back({n, static_cast<std::uint32_t>(w)});
      }
    }
    m_tree.assign(m_blocks.size() + 1, 0);
    std::uint64_t missing = 0;
    for (std::size_t b = 0; b < m_blocks.size(); ++b) {
      const std::uint32_t inBlock = missingIn(m_blocks[b]);
      missing += inBlock;
      // A tree of sums (Fenwick), built in one sweep.
      m_tree[b + 1] += inBlock;
      const std::size_t parent = (b + 1) + ((b + 1) & (~b));
      if (parent < m_tree.size()) m_tree[parent] += m_tree[b + 1];
    }
    return missing;
  }

  // Adds the k-th missing name (from 0, in the order of numbers) and
  // returns its number; after countMissing(), k below what is missing.
  std::uint64_t takeMissing(std::uint64_t k) {
    // The block: the first whose running sum passes k.
    std::size_t at = 0;
    std::size_t step = 1;
    while (step * 2 < m_tree.size()) step *= 2;
    for (; step != 0; step /= 2) {
      if (at + step < m_tree.size() && m_tree[at + step] <= k) {
        at += step;
        k -= m_tree[at];
      }
    }
    const Block block = m_blocks[at];
    for (std::size_t i = at + 1; i < m_tree.size(); i += i & (~i + 1)) {
      --m_tree[i];
    }
    PerCount& c = m_counts[block.syllables];
    for (std::size_t w = block.word;; ++w) {
      std::uint64_t missing = ~c.bits[w] & validBits(c, w);
      const auto here =
          static_cast<std::uint64_t>(__builtin_popcountll(missing));
      if (k >= here) {
        k -= here;
        continue;
      }
      for (; k != 0; --k) missing &= missing - 1;
      const int bit = __builtin_ctzll(missing);
      c.bits[w] |= std::uint64_t{1} << bit;
      return c.first - 1 + w * 64 + static_cast<std::uint64_t>(bit);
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
  bool makeRoom(PerCount& c, Set& set, std::size_t more,
                long long remaining) const {
    if (!set.needsRoom(more)) return false;
    // Counts are drawn evenly; a little over the share, for the odds.
    const Uint128 share = static_cast<Uint128>(remaining) /
                              static_cast<Uint128>(m_usable) * 51 / 50 +
                          1024;
    const auto expected = static_cast<std::size_t>(
        std::min<Uint128>(set.size() + more + share, ~std::size_t{0} / 16));
    if constexpr (kNumbered) {
      // A bit per name is less than the grown set: a bitmap from now on.
      if (static_cast<Uint128>(set.grownBytes(expected)) * 8 >= c.names) {
        toBitmap(c, set);
        return true;
      }
    }
    return set.makeRoom(more, expected);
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

  // Of a bitmap, for finding the k-th missing name.
  struct Block {
    int syllables;
    std::uint32_t word;  // its first
  };
  static constexpr std::size_t kBlockWords = 64;

  // The bits of word w that stand for names.
  static std::uint64_t validBits(const PerCount& c, std::uint64_t w) {
    const auto names = static_cast<std::uint64_t>(c.names);
    if (w * 64 + 64 <= names) return ~std::uint64_t{0};
    return (std::uint64_t{1} << names % 64) - 1;
  }

  std::uint32_t missingIn(const Block& block) const {
    const PerCount& c = m_counts[block.syllables];
    const std::size_t end =
        std::min<std::size_t>(block.word + kBlockWords, c.bits.size());
    std::uint32_t missing = 0;
    for (std::size_t w = block.word; w < end; ++w) {
      missing += static_cast<std::uint32_t>(
          __builtin_popcountll(~c.bits[w] & validBits(c, w)));
    }
    return missing;
  }

  PerCount m_counts[kMaxSyllables + 1];
  int m_usable = 0;  // counts with names
  std::vector<Block> m_blocks;
  std::vector<std::uint64_t> m_tree;  // 1-based
};

}  // namespace tharvel
