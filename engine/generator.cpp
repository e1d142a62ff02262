/*
 * Builds names by taking the syllable at each position from a randomly drawn stored record with
 * the same syllable count. A draw holds only record numbers, and textOf looks them up in the
 * shared name set, so a draw has meaning only with the set it was drawn from. The constructors
 * work out beforehand which tables are large enough and whether a name can start with a letter.
 * pressKeeping fixes one end of an earlier draw and redraws the rest from the generator's own
 * random stream.
 */
#include "tharvel/generator.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "tharvel/splitter.h"

namespace tharvel {

Generator::Generator(std::shared_ptr<const NameSet> names, Limits limits,
                     std::uint32_t seed)
    : m_names(std::move(names)),
      m_limits(limits),
      m_random(seed),
      m_maxSyllables(1) {
  if (!limits.valid()) return;
  m_maxSyllables = static_cast<std::uint32_t>(m_limits.maxSyllables);
  for (int n = m_limits.minSyllables; n <= m_limits.maxSyllables; ++n) {
    const int stored = m_names->count(n);
    // Skipped tables leave both letter flags untouched, so those flags describe usable tables
    // only.
    if (stored < kMinNamesPerTable) continue;
    m_usableCount[n] = static_cast<std::uint32_t>(stored);
    for (int i = 0; i < stored; ++i) {
      m_startsWithLetter[n][i] = beginsWithLetter(m_names->syllable(n, i, 0));
      m_canMakeNames = m_canMakeNames || m_startsWithLetter[n][i];
      m_allStartWithLetter = m_allStartWithLetter && m_startsWithLetter[n][i];
    }
  }
}

Generator::Generator(std::shared_ptr<const NameSet> names, std::uint32_t seed,
                     KeptSyllable kept)
    : m_names(std::move(names)),
      m_limits{kept.syllables, kept.syllables},
      m_random(seed),
      m_maxSyllables(1) {
  const int n = kept.syllables;
  if (n < 2 || n > kMaxSyllables || kept.position < 0 || kept.position >= n)
    return;
  const int stored = m_names->count(n);
  if (stored < kMinNamesPerTable || kept.record < 0 || kept.record >= stored)
    return;
  m_kept = kept;
  m_usableCount[n] = static_cast<std::uint32_t>(stored);
  // A kept first syllable that begins with no letter never makes a name.
  for (int i = 0; i < stored; ++i) {
    // With a later position kept, any record may supply the first syllable, so one lettered record
    // is enough.
    const int first = kept.position == 0 ? kept.record : i;
    m_canMakeNames = m_canMakeNames ||
                     beginsWithLetter(m_names->syllable(n, first, 0));
  }
}

GeneratedName Generator::pressName() { return textOf(press()); }

GeneratedName Generator::textOf(const NameDraw& draw) const {
  GeneratedName name;
  char* out = name.text;
  *out = '\0';
  if (draw.syllables < 1 || draw.syllables > kMaxSyllables) return name;
  const int stored = m_names->count(draw.syllables);
  for (int j = 0; j < draw.syllables; ++j) {
    // A bad record empties the whole name, so callers never see a half-built one.
    if (draw.records[j] < 0 || draw.records[j] >= stored) {
      name.text[0] = '\0';
      return name;
    }
    const char* syllable =
        m_names->syllable(draw.syllables, draw.records[j], j);
    const std::size_t length = std::strlen(syllable);
    std::memcpy(out, syllable, length);
    out += length;
  }
  *out = '\0';
  return name;
}

// More like this.

NameDraw Generator::pressKeeping(const NameDraw& like, KeepPart part) {
  NameDraw draw;
  draw.syllables = 0;
  const int n = like.syllables;
  if (n < 2 || n > kMaxSyllables) return draw;
  const int stored = m_names->count(n);
  const int kept = part == KeepPart::kStart ? 0 : n - 1;
  const int keptRecord = like.records[kept];
  // Rejecting here, before any draw, leaves the random state unchanged.
  if (stored < kMinNamesPerTable || keptRecord < 0 || keptRecord >= stored)
    return draw;
  std::uint32_t state = m_random.state();
  if (!keepingOn(state, draw, KeptSyllable{n, kept, keptRecord}))
    draw.syllables = 0;
  // Stored after a failure too, so the draws of failed builds stay consumed.
  m_random = Lcg(state);
  return draw;
}

bool Generator::keepingOn(std::uint32_t& state, NameDraw& draw,
                          const KeptSyllable& kept) const {
  const int n = kept.syllables;
  const auto count = static_cast<std::uint32_t>(m_names->count(n));
  for (int attempts = 1; attempts <= kMaxAttempts; ++attempts) {
    // Positions draw from left to right and the kept one draws nothing: three syllables with the
    // end kept cost two draws per build. Changing this order changes the names a seed gives.
    for (int j = 0; j < n; ++j) {
      draw.records[j] =
          j == kept.position ? kept.record : Lcg::upTo(state, count) - 1;
    }
    if (beginsWithLetter(m_names->syllable(n, draw.records[0], 0))) {
      draw.syllables = n;
      return true;
    }
    // A kept first syllable that begins with no letter never will.
    if (kept.position == 0) break;
  }
  return false;
}

}  // namespace tharvel
