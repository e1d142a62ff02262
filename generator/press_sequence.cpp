/*
 * Gathers from the tables, once, what each pass needs to know, so that drawing names afterwards
 * touches neither the tables nor the shared random state.
 */
#include "generator/press_sequence.h"

#include <algorithm>

#include "generator/random_source.h"
#include "namedata/splitter.h"
#include "namedata/syllable_tables.h"

PressSequence::PressSequence(int minSyllables, int maxSyllables)
    : m_state(randomState()),
      m_maxSyllables(static_cast<std::uint32_t>(
          std::clamp(maxSyllables, 1, kMaxSyllables))) {
  // Count 1 thus keeps a usable count of 0, which fails its pass. A minimum above the maximum, say
  // 5 and 3, skips the loop and leaves canMakeNames() false.
  minSyllables = std::clamp(minSyllables, 2, kMaxSyllables);
  for (int n = minSyllables; n <= static_cast<int>(m_maxSyllables); ++n) {
    const int stored = syllableTableCount(n);
    if (stored < kMinNamesPerTable) continue;
    m_usableCount[n] = static_cast<std::uint32_t>(stored);
    for (int i = 0; i < stored; ++i) {
      m_startsWithLetter[n][i] = isAsciiLetter(storedSyllable(n, i, 0)[0]);
      m_canMakeNames = m_canMakeNames || m_startsWithLetter[n][i];
      m_allStartWithLetter = m_allStartWithLetter && m_startsWithLetter[n][i];
    }
  }
}

PressSequence::~PressSequence() { setRandomSeed(m_state); }
