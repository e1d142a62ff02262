// Builds new names from the syllable tables: a syllable count n is drawn up
// to the maximum, and syllable position j of the new name is syllable j of a
// randomly drawn example name of exactly n syllables. Syllables keep their
// positions and their case.
#pragma once

#include "namedata/name_record.h"

// Fewest names a table must hold to be used.
inline constexpr int kMinNamesPerTable = 5;
// Passes of one call; the result of the last one is discarded.
inline constexpr int kMaxAttempts = 100;
// Longest name text, without its terminator.
inline constexpr int kMaxNameLength = kMaxSyllables * (kSlotSize - 1);

// The text shown when a call gives up.
inline constexpr const char* kAttemptLimitMessage =
    "Tharvel couldn't think of a good name\n"
    "Make sure there are enough names in the input file you selected.\n"
    "Sliding the 'Maximum Name Length' slider to the right may also help.";

// A generated name, terminated; empty when the generator gave up.
struct GeneratedName {
  char text[kMaxNameLength + 1];
  bool empty() const { return text[0] == '\0'; }
};

// Returns a new name of 2 to `maxSyllables` syllables (clamped to 1 to
// kMaxSyllables, so a maximum of 1 always gives up). Each pass draws a
// count; a count of 1, or one whose table holds fewer than
// kMinNamesPerTable names, costs the pass, and so does a build whose first
// syllable does not begin with a letter (never so for tables the reader
// filled). At the start of
// pass kMaxAttempts the attempt-limit message is shown, that pass runs, and
// the result is the empty name. Reads the tables, never changes them;
// allocates nothing.
GeneratedName generateName(int maxSyllables);
