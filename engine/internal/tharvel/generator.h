// Builds new names from a NameSet: a syllable count n is drawn up to the
// maximum, and syllable position j of the new name is syllable j of a
// randomly drawn example name of exactly n syllables. Syllables keep their
// positions and their case.
//
// A Generator is a value its user owns: it shares its NameSet (read only)
// and holds its own random source, so two Generators, on one set or on two,
// in one thread or in several, never disturb each other.
#pragma once

#include <cstdint>
#include <memory>

#include "tharvel/lcg.h"
#include "tharvel/name_record.h"
#include "tharvel/name_set.h"

namespace tharvel {

// Fewest names a table must hold to be used.
inline constexpr int kMinNamesPerTable = 5;
// Passes of one press; the result of the last one is discarded.
inline constexpr int kMaxAttempts = 100;
// Longest name text, without its terminator.
inline constexpr int kMaxNameLength = kMaxSyllables * (kSlotSize - 1);

// The syllable counts a generator may make, kept within 2 to kMaxSyllables
// (minSyllables) and 1 to kMaxSyllables (maxSyllables; a maximum of 1 can
// make nothing).
struct Limits {
  int minSyllables = 2;
  int maxSyllables = 3;
};

// One name as its draws: syllable j is syllable j of record records[j] of
// table `syllables`. `syllables` is 0 when the press gave up.
struct NameDraw {
  int syllables;
  int records[kMaxSyllables];
  bool gaveUp() const { return syllables == 0; }
};

// A name as text, terminated; empty when the press gave up.
struct GeneratedName {
  char text[kMaxNameLength + 1];
  bool empty() const { return text[0] == '\0'; }
};

// Which syllable of a name "more like this" keeps.
enum class KeepPart { kStart, kEnd };

class Generator {
 public:
  // Draws from `names` (never null) within `limits`, seeded with `seed`.
  Generator(std::shared_ptr<const NameSet> names, Limits limits,
            std::uint32_t seed);

  const NameSet& names() const { return *m_names; }
  const std::shared_ptr<const NameSet>& sharedNames() const { return m_names; }
  Limits limits() const { return m_limits; }

  // The random source, for callers that need more randomness in the same
  // seeded stream, and to read or set its state.
  Lcg& random() { return m_random; }
  const Lcg& random() const { return m_random; }

  // True when some pass can build a name: some count within the limits has
  // a table of at least kMinNamesPerTable names, one of which begins with a
  // letter.
  bool canMakeNames() const { return m_canMakeNames; }

  // One press of Generate: passes until one builds a name, at most
  // kMaxAttempts of them. Each pass draws a count; a count below the
  // minimum, of 1, or whose table holds fewer than kMinNamesPerTable names
  // costs the pass, and so does a build whose first syllable does not begin
  // with a letter (never so for sets the reader made). The pass numbered
  // kMaxAttempts runs but its result is discarded: the press gives up.
  NameDraw press() {
    NameDraw draw;
    std::uint32_t state = m_random.state();
    if (!pressOn(state, draw)) draw.syllables = 0;
    m_random = Lcg(state);
    return draw;
  }

  // press(), as text.
  GeneratedName pressName();

  // The next name of a batch: the names of repeated presses, skipping those
  // that gave up. Gives up at once (a draw with no syllables, nothing
  // drawn) when !canMakeNames(), where presses would never find one.
  NameDraw next() {
    NameDraw draw;
    draw.syllables = 0;
    if (!m_canMakeNames) return draw;
    std::uint32_t state = m_random.state();
    while (!pressOn(state, draw)) {
    }
    m_random = Lcg(state);
    return draw;
  }

  // Calls visit(draw) for each next name until it returns false: the names
  // of next(), with the state in a register across the caller's stores.
  // Needs canMakeNames().
  template <typename Visit>
  void forEach(Visit visit) {
    std::uint32_t state = m_random.state();
    NameDraw draw;
    do {
      while (!pressOn(state, draw)) {
      }
    } while (visit(static_cast<const NameDraw&>(draw)));
    m_random = Lcg(state);
  }

  // Like forEach, but each name is drawn straight into the NameDraw that
  // where() returns, which visit(draw) then gets.
  template <typename Where, typename Visit>
  void forEachAt(Where where, Visit visit) {
    std::uint32_t state = m_random.state();
    for (;;) {
      NameDraw& draw = where();
      while (!pressOn(state, draw)) {
      }
      if (!visit(static_cast<const NameDraw&>(draw))) break;
    }
    m_random = Lcg(state);
  }

  // The text of `draw` (one of this generator's), terminated.
  GeneratedName textOf(const NameDraw& draw) const;

  // More like this: a name of like.syllables syllables whose first
  // (kStart) or last (kEnd) syllable is that of like.records at that
  // position, every other position drawn afresh, as press() draws it, from
  // a name of that length, in the same random stream. Only the kept
  // position of `like` is read. The count need not lie within limits(),
  // so a name made at a larger slider value can still be varied. Gives up
  // (no syllables, nothing drawn) when the count is below 2, its table
  // holds fewer than kMinNamesPerTable names or the kept record is not in
  // it; and after kMaxAttempts draws whose first syllable begins with no
  // letter (never so for sets the reader made).
  NameDraw pressKeeping(const NameDraw& like, KeepPart part);

 private:
  // The passes of one press on `state`: true with `draw` filled when one
  // built a name, false when the press gave up. The one name loop.
  bool pressOn(std::uint32_t& state, NameDraw& draw) const {
    for (int attempts = 1;; ++attempts) {
      const bool lastPass = attempts == kMaxAttempts;
      const int n = Lcg::upTo(state, m_maxSyllables);
      const std::uint32_t stored = m_usableCount[n];
      if (stored == 0) {
        if (lastPass) return false;
        continue;
      }
#pragma GCC unroll 1  // unrolled, with an exit per count, it measured slower
      for (int j = 0; j < n; ++j)
        draw.records[j] = Lcg::upTo(state, stored) - 1;
      if (lastPass) return false;
      // Sets the reader made always pass; only others pay the lookup.
      if (!m_allStartWithLetter && !m_startsWithLetter[n][draw.records[0]]) {
        continue;
      }
      draw.syllables = n;
      return true;
    }
  }

  std::shared_ptr<const NameSet> m_names;
  Limits m_limits;
  Lcg m_random;
  std::uint32_t m_maxSyllables;
  bool m_canMakeNames = false;
  bool m_allStartWithLetter = true;
  // Table count of each syllable count a pass can use, else 0.
  std::uint32_t m_usableCount[kMaxSyllables + 1] = {};
  bool m_startsWithLetter[kMaxSyllables + 1][kTableCapacity] = {};
};

}  // namespace tharvel
