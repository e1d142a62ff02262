// The letter classes and the consonant/vowel rule that cuts an example name
// into syllables. Pure functions: no state, no allocation, no messages.
//
// Letters are exactly the 52 ASCII letters, whatever locale is in force.
// Vowel letters are A E I O U Y in either case (Y is always a vowel); every
// other byte, 0x80 to 0xFF included, is no letter at all.
#pragma once

#include "tharvel/name_record.h"

namespace tharvel {

// True when the character at `position` of the terminated `word` is a
// consonant letter. `position` may be that of the terminator (then false).
bool isConsonantAt(const char* word, int position);

// True when the character at `position` of `word` is a vowel letter.
bool isVowelAt(const char* word, int position);

// True for the 52 ASCII letters, in any locale.
bool isAsciiLetter(char c);

// True when a stored syllable begins with a letter: an ASCII one, or one
// beyond A to Z in a set read with them.
bool beginsWithLetter(const char* syllable);

// Cuts the terminated `word` (at most kMaxWordLength characters) into
// syllables. Each syllable is an optional run of consonants (first syllable
// only, in effect), a run of vowels and a run of consonants; the split stops
// at the first character that is no letter. So "Arathel" gives Ar, ath, el
// and "Mara-Lin" gives Mar, a. A non-empty word that starts with a non-letter
// gives one empty syllable; the empty word gives none.
//
// Slots from position `count` on are left empty. Never fails, never
// allocates. A longer word is cut at kMaxSyllables syllables.
NameRecord splitIntoSyllables(const char* word);

}  // namespace tharvel
