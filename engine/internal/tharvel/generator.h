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
// Longest name, in letters, without its terminator; in bytes also, but
// for letters beyond A to Z.
inline constexpr int kMaxNameLength = kMaxSyllables * kMaxSyllableLetters;
// Longest name text in bytes, without its terminator.
inline constexpr int kMaxNameBytes = kMaxSyllables * (kSlotSize - 1);

// The syllable counts a generator may make. Only 2 <= minSyllables <=
// maxSyllables <= kMaxSyllables are valid; a generator or stream given
// others makes nothing, as every interface refuses them.
struct Limits {
  int minSyllables = 2;
  int maxSyllables = 3;
  bool valid() const {
    return minSyllables >= 2 && minSyllables <= maxSyllables &&
           maxSyllables <= kMaxSyllables;
  }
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
  char text[kMaxNameBytes + 1];
  bool empty() const { return text[0] == '\0'; }
};

// Which syllable of a name "more like this" keeps.
enum class KeepPart { kStart, kEnd };

// A syllable every name of a generator keeps: syllable `position` of record
// `record` of table `syllables`.
struct KeptSyllable {
  int syllables;
  int position;
  int record;
};

class Generator {
 public:
  // Draws from `names` (never null) within `limits`, seeded with `seed`.
  // Invalid limits make a generator that can make no names.
  Generator(std::shared_ptr<const NameSet> names, Limits limits,
            std::uint32_t seed);

  // Draws only names of kept.syllables syllables that keep that syllable,
  // each as pressKeeping draws them; the limits are that count. A kept
  // syllable outside the set's tables makes no names.
  Generator(std::shared_ptr<const NameSet> names, std::uint32_t seed,
            KeptSyllable kept);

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

  // next() on a random state its caller keeps, for a caller that draws
  // from several generators in one sequence; nothing is drawn, and the
  // draw is left as it was, when !canMakeNames().
  void nextOn(std::uint32_t& state, NameDraw& draw) const {
    if (!m_canMakeNames) return;
    while (!pressOn(state, draw)) {
    }
  }

  // Calls visit(draw) for each next name until it returns false: the names
  // of next(), with the state in a register across the caller's stores.
  // Calls nothing when !canMakeNames(), where no name would ever come.
  template <typename Visit>
  void forEach(Visit visit) {
    if (!m_canMakeNames) return;
    std::uint32_t state = m_random.state();
    NameDraw draw;
    do {
      while (!pressOn(state, draw)) {
      }
    } while (visit(static_cast<const NameDraw&>(draw)));
    m_random = Lcg(state);
  }

  // Like forEach, but each name is drawn straight into the NameDraw that
  // where() returns, which visit(draw, state) then gets with the random
  // state right after its draws.
  template <typename Where, typename Visit>
  void forEachAt(Where where, Visit visit) {
    if (!m_canMakeNames) return;
    std::uint32_t state = m_random.state();
    for (;;) {
      NameDraw& draw = where();
      while (!pressOn(state, draw)) {
      }
      if (!visit(static_cast<const NameDraw&>(draw), state)) break;
    }
    m_random = Lcg(state);
  }

  // The text of `draw`, terminated: the empty text for a draw that gave up
  // or does not fit this generator's set.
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
    if (m_kept.syllables != 0) [[unlikely]]
      return keepingOn(state, draw, m_kept);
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

  // The attempts of pressKeeping on `state`.
  bool keepingOn(std::uint32_t& state, NameDraw& draw,
                 const KeptSyllable& kept) const;

  std::shared_ptr<const NameSet> m_names;
  Limits m_limits;
  KeptSyllable m_kept{};  // syllables 0: nothing kept
  Lcg m_random;
  std::uint32_t m_maxSyllables;
  bool m_canMakeNames = false;
  bool m_allStartWithLetter = true;
  // Table count of each syllable count a pass can use, else 0.
  std::uint32_t m_usableCount[kMaxSyllables + 1] = {};
  bool m_startsWithLetter[kMaxSyllables + 1][kTableCapacity] = {};
};

}  // namespace tharvel
