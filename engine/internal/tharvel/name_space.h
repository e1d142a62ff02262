// The name space of a NameSet within a range of syllable counts: every name
// it can make, as text, as a key that tells distinct names apart and as a
// number (rank), how many distinct names there are, and which of them are
// the file's own examples.
//
// Every syllable after the first begins with a vowel and every one before
// the last ends with a consonant, so a name cuts back into the syllables it
// was made of: two names are the same text exactly when they have the same
// syllable count and the same syllable text at every position.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tharvel/generator.h"
#include "tharvel/name_record.h"
#include "tharvel/name_set.h"

namespace tharvel {

// Wide enough for the largest count of distinct names, 400^10 summed over
// nine lengths, and for a key.
__extension__ typedef unsigned __int128 Uint128;

// Decimal digits of `value`.
std::string decimalText(Uint128 value);

// A name as a number: its syllable count in the low 4 bits, then the
// index of syllable j among the distinct syllables of position j, 9 bits
// per position (a table holds at most 400 names).
using NameKey = Uint128;

// Syllable `position`'s index among its position's distinct syllables, as
// a key holds it, and that index placed for a key.
inline int syllableIdOf(NameKey key, int position) {
  return static_cast<int>((key >> (4 + 9 * position)) & 0x1FF);
}
inline NameKey syllableIdPart(std::uint64_t id, int position) {
  return static_cast<NameKey>(id) << (4 + 9 * position);
}

class NameSpace {
 public:
  // Room `write` needs after the position it is given.
  static constexpr int kWriteRoom = kMaxSyllables * 96 + 1;

  // Reads `names`, which it does not keep. Counts from minSyllables to
  // maxSyllables (clamped as for a Generator) whose table holds at least
  // kMinNamesPerTable names are usable.
  NameSpace(const NameSet& names, int minSyllables, int maxSyllables);
  NameSpace(const NameSet& names, Limits limits)
      : NameSpace(names, limits.minSyllables, limits.maxSyllables) {}

  int minSyllables() const { return m_min; }
  int maxSyllables() const { return m_max; }
  bool usable(int n) const { return !m_tables[n].length.empty(); }
  // Distinct syllables found at `position` of table n; 0 when unusable.
  int distinctSyllables(int n, int position) const;
  // Distinct names of n syllables (the product over positions of the
  // distinct syllables there); 0 when n is not usable.
  Uint128 distinctNames(int n) const;
  // Over all usable counts.
  Uint128 distinctNames() const;

  // Writes the name of `draw` at `out`, which must have kWriteRoom bytes of
  // room, and returns the end of its text (not terminated). A draw this
  // space cannot have made (a count it does not use, a record beyond its
  // table) writes nothing.
  char* write(const NameDraw& draw, char* out) const {
    const auto n = static_cast<std::size_t>(draw.syllables);
    if (n > static_cast<std::size_t>(kMaxSyllables)) return out;
    const auto stored = static_cast<std::size_t>(m_stored[n]);
    if (stored == 0) return out;
    for (std::size_t j = 0; j < n; ++j) {
      if (static_cast<std::size_t>(draw.records[j]) >= stored) return out;
    }
    return writeMade(draw, out);
  }

  // write(), for a draw of a generator of this space's set and limits,
  // which it does not check: the loops that draw them.
  char* writeMade(const NameDraw& draw, char* out) const {
    // Syllables of letters beyond A to Z may need the wide stride.
    if (m_wide) [[unlikely]]
      return writeStrides<kWideStride>(draw, out);
    return writeStrides<kStride>(draw, out);
  }

  // writeMade for a loop that chose the stride once, by wide().
  template <bool Wide>
  char* writeMadeAs(const NameDraw& draw, char* out) const {
    return writeStrides<Wide ? kWideStride : kStride>(draw, out);
  }
  bool wide() const { return m_wide; }

  NameKey key(const NameDraw& draw) const {
    const Table& t = m_tables[draw.syllables];
    const std::size_t n = static_cast<std::size_t>(draw.syllables);
    NameKey key = n;
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t at = static_cast<std::size_t>(draw.records[j]) * n + j;
      key |= syllableIdPart(t.syllableId[at], static_cast<int>(j));
    }
    return key;
  }

  // True when every name's number (see rank) fits in 64 bits with room
  // for one more.
  bool ranksFit() const { return m_ranksFit; }

  // The name's number, 0 to distinctNames() - 1: by syllable count, then
  // position by position. Only when ranksFit().
  std::uint64_t rank(NameKey key) const {
    const std::size_t n = static_cast<std::size_t>(key & 0xF);
    std::uint64_t number = m_rankOffset[n];
    for (std::size_t j = 0; j < n; ++j) {
      const auto id =
          static_cast<std::uint64_t>(syllableIdOf(key, static_cast<int>(j)));
      number += id * m_rankWeight[n][j];
    }
    return number;
  }

  // The key of the name numbered `number` (below distinctNames()): the
  // inverse of rank. Only when ranksFit().
  NameKey keyOf(std::uint64_t number) const;

  // The number of the first name of n syllables. Only when ranksFit().
  std::uint64_t firstRank(int n) const { return m_rankOffset[n]; }

  // The same number, from a draw.
  std::uint64_t rank(const NameDraw& draw) const {
    const Table& t = m_tables[draw.syllables];
    const std::uint64_t* const part = t.rankPart.data();
    const std::size_t n = static_cast<std::size_t>(draw.syllables);
    std::uint64_t number = m_rankOffset[n];
    for (std::size_t j = 0; j < n; ++j) {
      number += part[static_cast<std::size_t>(draw.records[j]) * n + j];
    }
    return number;
  }

  // The keys of the file's own names in usable tables (its examples as the
  // reader took them), each once.
  std::vector<NameKey> exampleKeys() const;

  // Writes the name of `key` (one of this space's) at `out`, as write().
  char* write(NameKey key, char* out) const;

  // A draw of the name of `key` (one of this space's).
  NameDraw drawOf(NameKey key) const;

  // The text of the distinct syllable `id` at `position` of table n.
  std::string_view syllableText(int n, int position, int id) const;

  // Calls visit(key) for every distinct name, by syllable count and then
  // position by position; stops early when visit returns false.
  template <typename Visit>
  void forEachName(Visit visit) const {
    for (int n = m_min; n <= m_max; ++n) {
      if (!usable(n)) continue;
      int index[kMaxSyllables] = {};
      for (;;) {
        NameKey key = static_cast<NameKey>(n);
        for (int j = 0; j < n; ++j)
          key |= syllableIdPart(static_cast<std::uint64_t>(index[j]), j);
        if (!visit(key)) return;
        int j = n - 1;
        while (j >= 0 && ++index[j] == distinctSyllables(n, j)) index[j--] = 0;
        if (j < 0) break;
      }
    }
  }

 private:
  // Bytes a syllable takes in `text`: kStride while every syllable of the
  // space fits (always so with ASCII letters), else kWideStride.
  static constexpr std::size_t kStride = 32;
  static constexpr std::size_t kWideStride = 96;
  static_assert(kStride > kMaxSyllableLetters);
  static_assert(kWideStride >= kSlotSize);
  static_assert(kWriteRoom > kMaxSyllables * kWideStride);

  template <std::size_t Stride>
  [[gnu::always_inline]] char* writeStrides(const NameDraw& draw,
                                            char* out) const {
    const auto n = static_cast<std::size_t>(draw.syllables);
    const Table& t = m_tables[n];
    const char* const text = t.text.data();
    const std::uint8_t* const length = t.length.data();
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t at = static_cast<std::size_t>(draw.records[j]) * n + j;
      // Whole strides: a fixed-size copy is cheaper than an exact one, and
      // the bytes beyond the syllable are overwritten next.
      std::memcpy(out, text + at * Stride, Stride);
      out += length[at];
    }
    return out;
  }

  std::size_t stride() const { return m_wide ? kWideStride : kStride; }

  // One usable table, record by record and position by position.
  struct Table {
    std::vector<char> text;                 // stride() bytes per syllable
    std::vector<std::uint8_t> length;       // of each syllable
    std::vector<std::uint16_t> syllableId;  // among its position's distinct
    std::vector<std::uint64_t> rankPart;    // its share of the name's number
    // For each position, the index of a syllable of each distinct id.
    std::vector<std::uint32_t> distinctAt[kMaxSyllables];
  };

  int m_min;
  int m_max;
  bool m_wide = false;
  Table m_tables[kMaxSyllables + 1];
  int m_stored[kMaxSyllables + 1] = {};  // records of each usable table
  bool m_ranksFit = false;
  std::uint64_t m_rankOffset[kMaxSyllables + 1] = {};
  std::uint64_t m_rankWeight[kMaxSyllables + 1][kMaxSyllables] = {};
};

}  // namespace tharvel
