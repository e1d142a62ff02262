// The draws of repeated calls of generateName, for programs that make many
// names at once: each name comes as its syllable count and the table record
// drawn for each position, so the caller copies the syllables where it
// wants them, with no work record and no message.
#pragma once

#include <cstdint>

#include "generator/name_generator.h"
#include "generator/random_source.h"
#include "namedata/name_record.h"

// One name: syllable j is syllable j of record records[j] of table
// `syllables`.
struct NameDraw {
  int syllables;
  int records[kMaxSyllables];
};

// Runs exactly the passes that repeated generateName(maxSyllables) calls
// run, on the tables as they are when it is made, and yields the names of
// the calls that found one; a call that gives up is skipped without a
// message. With minSyllables above 2, a drawn count below it fails its pass
// like a count of 1 (minSyllables 2 gives generateName's names exactly).
//
// It takes over the random source while it lives, drawing on a copy of its
// state, and hands the state back when destroyed: between making and
// destroying it, nothing else may draw. The tables must not change meanwhile.
// Allocates nothing.
class PressSequence {
 public:
  // `minSyllables` and `maxSyllables` are clamped to 2 to kMaxSyllables and
  // 1 to kMaxSyllables.
  PressSequence(int minSyllables, int maxSyllables);
  ~PressSequence();
  PressSequence(const PressSequence&) = delete;
  PressSequence& operator=(const PressSequence&) = delete;

  // True when some pass can build a name: some count from minSyllables to
  // maxSyllables has a table of at least kMinNamesPerTable names, one of
  // which begins with a letter. When false, next() never returns.
  bool canMakeNames() const { return m_canMakeNames; }

  // The next name. Defined here so that a batch loop inlines it.
  NameDraw next() {
    NameDraw draw;
    step(m_state, m_attempts, draw);
    return draw;
  }

  // Calls visit(draw) for each next name until it returns false: the same
  // names as next(), with the state in registers across the caller's
  // stores (a store through a char pointer could otherwise be the state).
  template <typename Visit>
  void forEach(Visit visit) {
    std::uint32_t state = m_state;
    int attempts = m_attempts;
    NameDraw draw;
    do {
      step(state, attempts, draw);
    } while (visit(static_cast<const NameDraw&>(draw)));
    m_state = state;
    m_attempts = attempts;
  }

  // Like forEach, but each name is drawn straight into the NameDraw that
  // where() returns, which visit(draw) then gets.
  template <typename Where, typename Visit>
  void forEachAt(Where where, Visit visit) {
    std::uint32_t state = m_state;
    int attempts = m_attempts;
    for (;;) {
      NameDraw& draw = where();
      step(state, attempts, draw);
      if (!visit(static_cast<const NameDraw&>(draw))) break;
    }
    m_state = state;
    m_attempts = attempts;
  }

  // A further draw from the same sequence, as randomUpTo(n) would give it,
  // for callers that need more randomness in the same seeded stream.
  int randomUpTo(int n) {
    return upTo(m_state, n < 1 ? 1u : static_cast<std::uint32_t>(n));
  }

 private:
  // randomUpTo on the copied state.
  static int upTo(std::uint32_t& state, std::uint32_t n) {
    state = state * 214013u + 2531011u;
    return static_cast<int>(
               ((state >> 16) & static_cast<std::uint32_t>(kRandomMax)) % n) +
           1;
  }

  // The passes up to the next name, on `state` and `attempts`.
  void step(std::uint32_t& state, int& attempts, NameDraw& draw) const {
    for (;;) {
      const bool lastPass = ++attempts == kMaxAttempts;
      if (lastPass) attempts = 0;  // the next call starts afresh
      const int n = upTo(state, m_maxSyllables);
      const std::uint32_t stored = m_usableCount[n];
      if (stored == 0) continue;
#pragma GCC unroll 1  // unrolled, with an exit per count, it measured slower
      for (int j = 0; j < n; ++j) draw.records[j] = upTo(state, stored) - 1;
      if (lastPass) continue;
      // Tables the reader filled always pass; only others pay the lookup.
      if (!m_allStartWithLetter && !m_startsWithLetter[n][draw.records[0]]) {
        continue;
      }
      attempts = 0;
      draw.syllables = n;
      return;
    }
  }

  std::uint32_t m_state;
  std::uint32_t m_maxSyllables;
  int m_attempts = 0;
  bool m_canMakeNames = false;
  bool m_allStartWithLetter = true;
  // Table count of each syllable count a pass can use, else 0.
  std::uint32_t m_usableCount[kMaxSyllables + 1] = {};
  bool m_startsWithLetter[kMaxSyllables + 1][kTableCapacity] = {};
};
