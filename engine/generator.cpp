#include "tharvel/generator.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "tharvel/splitter.h"

namespace tharvel {

Generator::Generator(std::shared_ptr<const NameSet> names, Limits limits,
                     std::uint32_t seed)
    : m_names(std::move(names)),
      m_limits{std::clamp(limits.minSyllables, 2, kMaxSyllables),
               std::clamp(limits.maxSyllables, 1, kMaxSyllables)},
      m_random(seed),
      m_maxSyllables(static_cast<std::uint32_t>(m_limits.maxSyllables)) {
  for (int n = m_limits.minSyllables; n <= m_limits.maxSyllables; ++n) {
    const int stored = m_names->count(n);
    if (stored < kMinNamesPerTable) continue;
    m_usableCount[n] = static_cast<std::uint32_t>(stored);
    for (int i = 0; i < stored; ++i) {
      m_startsWithLetter[n][i] = isAsciiLetter(m_names->syllable(n, i, 0)[0]);
      m_canMakeNames = m_canMakeNames || m_startsWithLetter[n][i];
      m_allStartWithLetter = m_allStartWithLetter && m_startsWithLetter[n][i];
    }
  }
}

GeneratedName Generator::pressName() { return textOf(press()); }

GeneratedName Generator::textOf(const NameDraw& draw) const {
  GeneratedName name;
  char* out = name.text;
  for (int j = 0; j < draw.syllables; ++j) {
    const char* syllable =
        m_names->syllable(draw.syllables, draw.records[j], j);
    const std::size_t length = std::strlen(syllable);
    std::memcpy(out, syllable, length);
    out += length;
  }
  *out = '\0';
  return name;
}

}  // namespace tharvel
