// Any bytes as a word for the splitter. Up to kMaxWordLength characters
// every promise of the split rule must hold; a longer word, which the reader
// never passes, must still fit the record.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_check.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/splitter.h"

namespace {

using namespace tharvel;

constexpr std::size_t kLongestWord = 4 * kMaxWordLength;

std::string joined(const NameRecord& record) {
  std::string text;
  for (int j = 0; j < record.count; ++j) {
    const SyllableSlot& slot = record.syllables[j];
    FUZZ_CHECK(std::memchr(slot.text, '\0', kSlotSize) != nullptr);
    text += slot.text;
  }
  return text;
}

char swapCase(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

}  // namespace

// libFuzzer's entry point, which it declares for itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  char word[kLongestWord + 1];
  const std::size_t length = size < kLongestWord ? size : kLongestWord;
  std::memcpy(word, data, length);
  word[length] = '\0';
  const std::size_t textLength = std::strlen(word);  // a NUL ends the text

  // Each character is in exactly one class, and only letters have one.
  for (std::size_t p = 0; p <= textLength; ++p) {
    const int at = static_cast<int>(p);
    const bool consonant = isConsonantAt(word, at);
    const bool vowel = isVowelAt(word, at);
    FUZZ_CHECK(!(consonant && vowel));
    FUZZ_CHECK((consonant || vowel) == isAsciiLetter(word[p]));
  }

  const NameRecord record = splitIntoSyllables(word);
  FUZZ_CHECK(record.count >= 0 && record.count <= kMaxSyllables);
  FUZZ_CHECK((record.count == 0) == (textLength == 0));
  std::size_t letters = 0;
  while (isAsciiLetter(word[letters])) ++letters;
  const std::string text = joined(record);

  if (textLength > static_cast<std::size_t>(kMaxWordLength)) {
    // Cut at kMaxSyllables syllables: what is there is still a prefix.
    FUZZ_CHECK(std::string(word, letters).starts_with(text));
    return 0;
  }
  FUZZ_CHECK(text == std::string(word, letters));
  for (int j = 0; j < record.count; ++j) {
    const char* syllable = record.syllables[j].text;
    if (syllable[0] == '\0') {
      // Only the single syllable of a word that starts with no letter.
      FUZZ_CHECK(record.count == 1 && letters == 0);
    } else if (j > 0) {
      FUZZ_CHECK(isVowelAt(syllable, 0));
    }
  }

  // Case never changes a class: the swapped word splits at the same places.
  char swapped[kLongestWord + 1];
  for (std::size_t p = 0; p <= length; ++p) swapped[p] = swapCase(word[p]);
  const NameRecord other = splitIntoSyllables(swapped);
  FUZZ_CHECK(other.count == record.count);
  for (int j = 0; j < record.count; ++j) {
    FUZZ_CHECK(std::strlen(other.syllables[j].text) ==
               std::strlen(record.syllables[j].text));
  }
  return 0;
}
