// The fixed-size records that hold split names, and the capacities that
// size every buffer of the name engine.
#pragma once

#include <cstdint>

namespace tharvel {

// Most syllables a name can have; also the number of syllable tables.
inline constexpr int kMaxSyllables = 10;
// Letters of a syllable at most.
inline constexpr int kMaxSyllableLetters = 20;
// Bytes in a syllable slot: up to 20 letters and the terminator. A letter
// is one byte, or with letters beyond A to Z up to four (UTF-8).
inline constexpr int kSlotSize = 4 * kMaxSyllableLetters + 1;
// Records in one syllable table.
inline constexpr int kTableCapacity = 400;

// One syllable: 0 to kMaxSyllableLetters letters followed by a terminator. Empty
// when its first character is the terminator; what follows the terminator
// means nothing and is never read.
struct SyllableSlot {
  char text[kSlotSize];
};

// One split name: its syllables in positions 0 to count - 1.
struct NameRecord {
  SyllableSlot syllables[kMaxSyllables];
  std::int32_t count;
};

}  // namespace tharvel
