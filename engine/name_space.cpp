/*
 * Turns the syllable tables of a name set into flat arrays, and numbers the distinct names they
 * can form. The constructor does all the table building: it copies each usable length's syllables
 * into cells of one common width, gives equal syllables at a position the same id, and then
 * derives rank weights from the id counts. A name is then a draw (records), a key (length and
 * syllable ids) or a number, and the methods convert between these by reading those tables.
 */
#include "tharvel/name_space.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

namespace tharvel {

// Digits come out lowest first and are reversed at the end; the loop body runs once even for 0,
// which gives "0".
std::string decimalText(Uint128 value) {
  std::string digits;
  do {
    digits += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

NameSpace::NameSpace(const NameSet& names, int minSyllables, int maxSyllables)
    : m_min(std::clamp(minSyllables, 2, kMaxSyllables)),
      // Its other branches unwind the tables built so far, on an exception.
      m_max(std::clamp(maxSyllables, 1, kMaxSyllables)) {  // GCOVR_EXCL_BR_LINE
  // The cell width must be known before any table is allocated, so one long syllable anywhere
  // within the limits widens them all.
  for (int n = m_min; n <= m_max && !m_wide; ++n) {
    if (names.count(n) < kMinNamesPerTable) continue;
    for (int i = 0; i < names.count(n); ++i) {
      for (int j = 0; j < n; ++j) {
        m_wide = m_wide || std::strlen(names.syllable(n, i, j)) >= kStride;
      }
    }
  }
  const std::size_t width = stride();
  for (int n = m_min; n <= m_max; ++n) {
    const int stored = names.count(n);
    if (stored < kMinNamesPerTable) continue;
    m_stored[n] = stored;
    Table& t = m_tables[n];
    const std::size_t cells = static_cast<std::size_t>(stored * n);
    t.text.assign(cells * width, '\0');
    t.length.resize(cells);
    t.syllableId.resize(cells);
    for (int j = 0; j < n; ++j) {
      std::map<std::string_view, std::uint16_t> ids;
      for (int i = 0; i < stored; ++i) {
        const char* syllable = names.syllable(n, i, j);
        const std::size_t at = static_cast<std::size_t>(i * n + j);
        t.length[at] = static_cast<std::uint8_t>(std::strlen(syllable));
        std::memcpy(&t.text[at * width], syllable, t.length[at]);
        // Ids follow first appearance: Mor, Mor, Sar get 0, 0, 1, and distinctAt keeps records 0
        // and 2.
        const auto [it, added] = ids.try_emplace(
            syllable, static_cast<std::uint16_t>(t.distinctAt[j].size()));
        if (added) t.distinctAt[j].push_back(static_cast<std::uint32_t>(i));
        t.syllableId[at] = it->second;
      }
    }
  }
  // The sum is taken in 128 bits; without a fit, offsets, weights and rank parts stay unfilled.
  m_ranksFit = distinctNames() < ~std::uint64_t{0};
  if (!m_ranksFit) return;
  std::uint64_t offset = 0;
  for (int n = m_min; n <= m_max; ++n) {
    m_rankOffset[n] = offset;
    std::uint64_t weight = 1;
    // Mixed radix, last position fastest: with 3 and 4 distinct syllables the weights are 4 and 1,
    // so ids 2 and 1 give 2 * 4 + 1 = 9.
    for (int j = n - 1; j >= 0; --j) {
      m_rankWeight[n][j] = weight;
      weight *= static_cast<std::uint64_t>(distinctSyllables(n, j));
    }
    offset += static_cast<std::uint64_t>(distinctNames(n));
    Table& t = m_tables[n];
    t.rankPart.resize(t.syllableId.size());
    // Cells lie record by record, so the remainder by n is the position.
    for (std::size_t at = 0; at < t.rankPart.size(); ++at) {
      t.rankPart[at] =
          t.syllableId[at] * m_rankWeight[n][at % static_cast<std::size_t>(n)];
    }
  }
}

int NameSpace::distinctSyllables(int n, int position) const {
  return static_cast<int>(m_tables[n].distinctAt[position].size());
}

Uint128 NameSpace::distinctNames(int n) const {
  if (n < m_min || n > m_max || !usable(n)) return 0;
  Uint128 product = 1;
  for (int j = 0; j < n; ++j)
    product *= static_cast<Uint128>(distinctSyllables(n, j));
  return product;
}

Uint128 NameSpace::distinctNames() const {
  Uint128 total = 0;
  for (int n = m_min; n <= m_max; ++n) total += distinctNames(n);
  return total;
}

std::vector<NameKey> NameSpace::exampleKeys() const {
  std::vector<NameKey> keys;
  for (int n = m_min; n <= m_max; ++n) {
    if (!usable(n)) continue;
    NameDraw draw{};
    draw.syllables = n;
    for (int i = 0; i < m_stored[n]; ++i) {
      std::fill(std::begin(draw.records), std::end(draw.records), i);
      keys.push_back(key(draw));
    }
  }
  // Records that repeat a name share its ids and thus its key, so sorting brings duplicates
  // together for removal.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// Expects ranksFit() and a number below distinctNames(). Unusable lengths add nothing to the
// offset, so they are skipped.
NameKey NameSpace::keyOf(std::uint64_t number) const {
  int n = m_max;
  while (n > m_min && (!usable(n) || number < m_rankOffset[n])) --n;
  std::uint64_t within = number - m_rankOffset[n];
  NameKey key = static_cast<NameKey>(n);
  for (int j = 0; j < n; ++j) {
    const std::uint64_t id = within / m_rankWeight[n][j];
    within %= m_rankWeight[n][j];
    key |= syllableIdPart(id, j);
  }
  return key;
}

// Picks the first record with each syllable, so the draw may differ from the one behind the key
// but spells the same name.
NameDraw NameSpace::drawOf(NameKey key) const {
  NameDraw draw{};
  draw.syllables = static_cast<int>(key & 0xF);
  const Table& t = m_tables[draw.syllables];
  for (int j = 0; j < draw.syllables; ++j) {
    const auto id = static_cast<std::size_t>(syllableIdOf(key, j));
    draw.records[j] = static_cast<int>(t.distinctAt[j][id]);
  }
  return draw;
}

char* NameSpace::write(NameKey key, char* out) const {
  return writeMade(drawOf(key), out);
}

std::string_view NameSpace::syllableText(int n, int position, int id) const {
  const Table& t = m_tables[n];
  const std::size_t at =
      static_cast<std::size_t>(t.distinctAt[position][static_cast<std::size_t>(id)]) *
          static_cast<std::size_t>(n) +
      static_cast<std::size_t>(position);
  return {&t.text[at * stride()], t.length[at]};
}

}  // namespace tharvel
