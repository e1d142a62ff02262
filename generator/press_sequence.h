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
    for (;;) {
      const bool lastPass = ++m_attempts == kMaxAttempts;
      if (lastPass) m_attempts = 0;  // the next call starts afresh
      const int n = upTo(m_maxSyllables);
      const std::uint32_t stored = m_usableCount[n];
      if (stored == 0) continue;
      for (int j = 0; j < n; ++j) draw.records[j] = upTo(stored) - 1;
      if (lastPass || !m_startsWithLetter[n][draw.records[0]]) continue;
      m_attempts = 0;
      draw.syllables = n;
      return draw;
    }
  }

 private:
  // randomUpTo on the copied state.
  int upTo(std::uint32_t n) {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>(
               ((m_state >> 16) & static_cast<std::uint32_t>(kRandomMax)) % n) +
           1;
  }

  std::uint32_t m_state;
  std::uint32_t m_maxSyllables;
  int m_attempts = 0;
  bool m_canMakeNames = false;
  // Table count of each syllable count a pass can use, else 0.
  std::uint32_t m_usableCount[kMaxSyllables + 1] = {};
  bool m_startsWithLetter[kMaxSyllables + 1][kTableCapacity] = {};
};
