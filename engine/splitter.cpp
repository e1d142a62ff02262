#include "tharvel/splitter.h"

namespace tharvel {

namespace {

// Our own ASCII tests: the C library's isalpha and toupper follow the locale,
// and the letter classes must not.
bool isVowelLetter(char c) {
  switch (c) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':
      return true;
    default:
      return false;
  }
}

bool isConsonantLetter(char c) { return isAsciiLetter(c) && !isVowelLetter(c); }

// Copies the run of characters of one class that starts at `p` into `slot`
// at `length`, and moves both past it.
template <typename InClass>
void copyRun(const char* word, int& p, SyllableSlot& slot, int& length,
             InClass inClass) {
  while (inClass(word[p]) && length < kMaxSyllableLetters) {
    slot.text[length++] = word[p++];
  }
}

}  // namespace

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool beginsWithLetter(const char* syllable) {
  // A byte beyond ASCII in a syllable is the start of a letter beyond A to
  // Z: the default mode's syllables hold none.
  return isAsciiLetter(syllable[0]) ||
         static_cast<unsigned char>(syllable[0]) >= 0x80;
}

bool isConsonantAt(const char* word, int position) {
  return isConsonantLetter(word[position]);
}

bool isVowelAt(const char* word, int position) {
  return isVowelLetter(word[position]);
}

NameRecord splitIntoSyllables(const char* word) {
  NameRecord result;
  for (SyllableSlot& slot : result.syllables) slot.text[0] = '\0';
  result.count = 0;
  if (word[0] == '\0') return result;

  int p = 0;
  do {
    SyllableSlot& slot = result.syllables[result.count];
    int length = 0;
    copyRun(word, p, slot, length, isConsonantLetter);
    copyRun(word, p, slot, length, isVowelLetter);
    copyRun(word, p, slot, length, isConsonantLetter);
    slot.text[length] = '\0';
    ++result.count;
    // A word of at most kMaxWordLength characters never needs more slots;
    // a longer one is cut here rather than overrun the record.
  } while (isAsciiLetter(word[p]) && result.count < kMaxSyllables);
  return result;
}

}  // namespace tharvel
