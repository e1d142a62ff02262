// Letters beyond A to Z: the reading of a name file as UTF-8, in which a
// letter is any Unicode letter, and the split of such words into syllables.
//
// The default is the 52 ASCII letters of splitter.h, byte by byte. With
// Letters::kAny a word is read as UTF-8 and normalised to NFC; a letter is
// a code point of a letter category, with the combining marks that follow
// it; a vowel letter is one whose base letter, with its marks taken off and
// its case folded, is a, e, i, o, u or y, or one of kExtraVowelBases; every
// other letter is a consonant letter. A hyphen or an apostrophe (' or
// U+2019) between two letters counts as a consonant letter. The
// 20-character budgets of a word and of a syllable count code points.
//
// The Unicode data comes from utf8proc. A build without it (the Windows
// cross build) has only the default; anyLettersAvailable() says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tharvel/name_record.h"

namespace tharvel {

enum class Letters {
  kAscii,  // the 52 ASCII letters, byte by byte
  kAny,    // any Unicode letter, read as UTF-8
};

// True when this build can read words with Letters::kAny.
bool anyLettersAvailable();

// The case-folded base letters, other than a e i o u y, that make a letter
// a vowel letter: Latin æ ø œ ı ə ɛ ɔ, the Greek vowels α ε η ι ο υ ω and
// the Cyrillic vowels а е и о у ы э ю я є і. Й й and Ў ў, whose bases are
// vowels, are consonants (they are glides).
inline constexpr char32_t kExtraVowelBases[] = {
    U'\u00E6', U'\u00F8', U'\u0153', U'\u0131', U'\u0259', U'\u025B',
    U'\u0254', U'\u03B1', U'\u03B5', U'\u03B7', U'\u03B9', U'\u03BF',
    U'\u03C5', U'\u03C9', U'\u0430', U'\u0435', U'\u0438', U'\u043E',
    U'\u0443', U'\u044B', U'\u044D', U'\u044E', U'\u044F', U'\u0454',
    U'\u0456'};

// One code point of UTF-8 text and the bytes it takes.
struct CodePoint {
  char32_t c;
  int bytes;  // 0: the bytes at hand are not UTF-8, or end too early
};

// The code point that starts `text` (`size` bytes at most, at least one).
inline CodePoint decodeCodePoint(const char* text, std::size_t size) {
  const auto b = static_cast<unsigned char>(text[0]);
  const int length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
  if (length == 0 || static_cast<std::size_t>(length) > size) return {0, 0};
  char32_t c = length == 1 ? char32_t{b} : static_cast<char32_t>(b & (0x7F >> length));
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, length};
}

// The class of one code point on its own: a letter (vowel or consonant),
// a combining mark, a joiner (hyphen or apostrophe) or anything else.
enum class CodePointClass : std::uint8_t { kVowel, kConsonant, kMark, kJoiner, kOther };
CodePointClass classOf(char32_t c);

// Bytes of a word kept from the file before it is normalised: far beyond
// 20 letters with their marks, so only a hostile word is cut here.
inline constexpr int kMaxRawWordBytes = 255;

// What prepareWord made of one word's bytes.
struct PreparedWord {
  // NFC, at most kMaxWordLength code points, terminated.
  char text[kSlotSize];
  bool cut = false;      // more than kMaxWordLength code points
  bool invalid = false;  // ended at bytes that are not UTF-8
};

// Scratch room for prepareWord, taken once per load (it is too large for
// the stack of a WebAssembly module).
struct WordScratch {
  std::int32_t codePoints[4 * (kMaxRawWordBytes + 1)];
};

// The word of the `size` bytes at `raw` as the reader keeps it: cut at the
// first NUL byte and at the first bytes that are not UTF-8, normalised to
// NFC, and cut to kMaxWordLength code points. `rawCut` says the reader
// dropped bytes after the first kMaxRawWordBytes.
void prepareWord(const char* raw, std::size_t size, bool rawCut,
                 WordScratch& scratch, PreparedWord& word);

// splitIntoSyllables for a prepared word (valid UTF-8): the same rule over
// code points, with marks belonging to the letter before them.
NameRecord splitAnyLetters(const char* word);

// A generated name cut back into its syllables by that rule.
std::vector<std::string> syllablesOfAnyName(std::string_view name);

// The same into `syllables` (views of `name`), and their number; -1 for a
// name of more than kMaxSyllables, or one the split does not cover whole.
int cutAnyName(std::string_view name,
               std::string_view (&syllables)[kMaxSyllables]);

// The code points of `text` (UTF-8) as block-list words and names are
// compared: canonically decomposed and case-folded, and without combining
// marks when `ignoreMarks`. Writes at most `room` of them at `out` and
// returns how many there are in all; -1 for text that is not UTF-8.
// Never allocates.
long foldForMatching(std::string_view text, bool ignoreMarks,
                     std::int32_t* out, long room);

}  // namespace tharvel
