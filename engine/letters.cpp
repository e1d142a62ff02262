#include "tharvel/letters.h"

#include <algorithm>
#include <cstring>

#ifdef THARVEL_HAVE_UTF8PROC
#include <utf8proc.h>
#endif

namespace tharvel {

namespace {

constexpr int kMaxWordLetters = kMaxSyllableLetters;

bool isJoiner(char32_t c) { return c == U'-' || c == U'\'' || c == U'\u2019'; }

#ifdef THARVEL_HAVE_UTF8PROC

bool isLetterCategory(utf8proc_category_t category) {
  switch (category) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
      return true;
    default:
      return false;
  }
}

bool isMarkCategory(utf8proc_category_t category) {
  return category == UTF8PROC_CATEGORY_MN ||
         category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

// The letter's base: decomposed, its marks taken off, its case folded; the
// first code point of that (ß folds to ss, a consonant).
char32_t baseOf(char32_t c) {
  utf8proc_int32_t out[8];
  int boundClass = 0;
  const utf8proc_ssize_t n = utf8proc_decompose_char(
      static_cast<utf8proc_int32_t>(c), out, 8,
      static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK |
                                     UTF8PROC_CASEFOLD),
      &boundClass);
  return n > 0 ? static_cast<char32_t>(out[0]) : c;
}

bool isVowelBase(char32_t base) {
  switch (base) {
    case U'a':
    case U'e':
    case U'i':
    case U'o':
    case U'u':
    case U'y':
      return true;
    default:
      return std::find(std::begin(kExtraVowelBases), std::end(kExtraVowelBases),
                       base) != std::end(kExtraVowelBases);
  }
}

#endif

using Unit = CodePoint;

// Decodes valid UTF-8 (a prepared word or a generated name); stops at the
// terminator or at bytes that are not UTF-8.
int decode(const char* text, std::size_t size, Unit* out, int room) {
  int n = 0;
  std::size_t at = 0;
  while (at < size && n < room) {
    const Unit unit = decodeCodePoint(text + at, size - at);
    if (unit.bytes == 0 || unit.c == 0) break;
    out[n++] = unit;
    at += static_cast<std::size_t>(unit.bytes);
  }
  return n;
}

// The letter classes of a word's code points, in place: a mark takes the
// class of the letter it follows, a joiner between two letters is a
// consonant; everything else is kOther.
void resolveClasses(const Unit* units, int n, CodePointClass* classes) {
  for (int i = 0; i < n; ++i) classes[i] = classOf(units[i].c);
  for (int i = 0; i < n; ++i) {
    if (classes[i] == CodePointClass::kMark) {
      classes[i] = i > 0 && (classes[i - 1] == CodePointClass::kVowel ||
                             classes[i - 1] == CodePointClass::kConsonant)
                       ? classes[i - 1]
                       : CodePointClass::kOther;
    }
  }
  for (int i = 0; i < n; ++i) {
    if (classes[i] != CodePointClass::kJoiner) continue;
    const bool letterBefore = i > 0 && (classes[i - 1] == CodePointClass::kVowel ||
                                        classes[i - 1] == CodePointClass::kConsonant);
    const bool letterAfter =
        i + 1 < n && (classes[i + 1] == CodePointClass::kVowel ||
                      classes[i + 1] == CodePointClass::kConsonant);
    classes[i] = letterBefore && letterAfter ? CodePointClass::kConsonant
                                             : CodePointClass::kOther;
  }
}

bool isLetterClass(CodePointClass c) {
  return c == CodePointClass::kVowel || c == CodePointClass::kConsonant;
}

// Code points of a name at most: ten syllables of 20.
constexpr int kMostUnits = kMaxSyllables * kMaxSyllableLetters;

// The split rule over the code points of `text`, each syllable as the
// callback's (begin, end) byte offsets. A syllable's budget counts code
// points, marks among them, as the word's does.
template <typename Emit>
void splitUnits(const char* text, std::size_t size, Emit emit) {
  Unit units[kMostUnits];
  CodePointClass classes[kMostUnits];
  const int n = decode(text, size, units, kMostUnits);
  if (n == 0 && size == 0) return;
  resolveClasses(units, n, classes);
  std::uint16_t offsets[kMostUnits + 1];
  offsets[0] = 0;
  for (int i = 0; i < n; ++i) {
    offsets[i + 1] = static_cast<std::uint16_t>(offsets[i] + units[i].bytes);
  }
  int p = 0;
  int syllables = 0;
  do {
    const int begin = p;
    int letters = 0;
    auto run = [&](CodePointClass cls) {
      while (p < n && classes[p] == cls && letters < kMaxSyllableLetters) {
        ++p;
        ++letters;
      }
    };
    run(CodePointClass::kConsonant);
    run(CodePointClass::kVowel);
    run(CodePointClass::kConsonant);
    emit(offsets[begin], offsets[p]);
    ++syllables;
  } while (p < n && isLetterClass(classes[p]) && syllables < kMaxSyllables);
}

}  // namespace

bool anyLettersAvailable() {
#ifdef THARVEL_HAVE_UTF8PROC
  return true;
#else
  return false;
#endif
}

CodePointClass classOf(char32_t c) {
  if (c < 0x80) {
    // ASCII as the default mode has it, without a table look-up.
    if (isJoiner(c)) return CodePointClass::kJoiner;
    const bool upper = c >= U'A' && c <= U'Z';
    if (!upper && !(c >= U'a' && c <= U'z')) return CodePointClass::kOther;
    const char32_t lower = upper ? c + 32 : c;
    return lower == U'a' || lower == U'e' || lower == U'i' || lower == U'o' ||
                   lower == U'u' || lower == U'y'
               ? CodePointClass::kVowel
               : CodePointClass::kConsonant;
  }
  if (isJoiner(c)) return CodePointClass::kJoiner;
#ifdef THARVEL_HAVE_UTF8PROC
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  if (isMarkCategory(category)) return CodePointClass::kMark;
  if (!isLetterCategory(category)) return CodePointClass::kOther;
  // Glides, though their bases are vowels.
  if (c == U'\u0419' || c == U'\u0439' || c == U'\u040E' || c == U'\u045E') {
    return CodePointClass::kConsonant;
  }
  return isVowelBase(baseOf(c)) ? CodePointClass::kVowel
                                : CodePointClass::kConsonant;
#else
  return CodePointClass::kOther;
#endif
}

void prepareWord(const char* raw, std::size_t size, bool rawCut,
                 WordScratch& scratch, PreparedWord& word) {
  word.text[0] = '\0';
  word.cut = rawCut;
  word.invalid = false;
  // A NUL byte ends the text, as in the default mode.
  if (const void* nul = std::memchr(raw, '\0', size); nul != nullptr) {
    size = static_cast<std::size_t>(static_cast<const char*>(nul) - raw);
  }
#ifdef THARVEL_HAVE_UTF8PROC
  // The longest valid start.
  std::size_t valid = 0;
  while (valid < size) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t got = utf8proc_iterate(
        reinterpret_cast<const utf8proc_uint8_t*>(raw + valid),
        static_cast<utf8proc_ssize_t>(size - valid), &c);
    if (got <= 0) {
      // A sequence the byte limit cut is a cut word, not a bad one.
      const auto lead = static_cast<unsigned char>(raw[valid]);
      const std::size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      if (!(rawCut && valid + wanted > size && lead >= 0xC0)) word.invalid = true;
      break;
    }
    valid += static_cast<std::size_t>(got);
  }
  if (valid == 0) return;
  const auto options =
      static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
  utf8proc_int32_t* const points = scratch.codePoints;
  const auto room =
      static_cast<utf8proc_ssize_t>(sizeof scratch.codePoints / sizeof *points);
  utf8proc_ssize_t n = utf8proc_decompose(
      reinterpret_cast<const utf8proc_uint8_t*>(raw),
      static_cast<utf8proc_ssize_t>(valid), points, room, options);
  if (n < 0 || n > room) return;  // cannot happen: room is 4 per byte
  n = utf8proc_normalize_utf32(points, n, options);
  if (n < 0) return;
  if (n > kMaxWordLetters) {
    n = kMaxWordLetters;
    word.cut = true;
  }
  std::size_t at = 0;
  for (utf8proc_ssize_t i = 0; i < n; ++i) {
    at += static_cast<std::size_t>(utf8proc_encode_char(
        points[i], reinterpret_cast<utf8proc_uint8_t*>(word.text + at)));
  }
  word.text[at] = '\0';
#else
  (void)scratch;
  (void)raw;
#endif
}

NameRecord splitAnyLetters(const char* word) {
  NameRecord result;
  for (SyllableSlot& slot : result.syllables) slot.text[0] = '\0';
  result.count = 0;
  if (word[0] == '\0') return result;
  splitUnits(word, std::strlen(word), [&](std::size_t begin, std::size_t end) {
    SyllableSlot& slot = result.syllables[result.count++];
    std::memcpy(slot.text, word + begin, end - begin);
    slot.text[end - begin] = '\0';
  });
  return result;
}

std::vector<std::string> syllablesOfAnyName(std::string_view name) {
  std::vector<std::string> syllables;
  if (name.empty()) return syllables;
  // A name longer than any the engine makes cuts into nothing it made.
  if (name.size() > static_cast<std::size_t>(kMostUnits)) {
    syllables.emplace_back(name);
    return syllables;
  }
  std::size_t last = 0;
  splitUnits(name.data(), name.size(), [&](std::size_t begin, std::size_t end) {
    syllables.emplace_back(name.substr(begin, end - begin));
    last = end;
  });
  // What follows the split (a non-letter) stays with the last syllable, so
  // that such a name never matches one the set made.
  if (last < name.size() && !syllables.empty()) {
    syllables.back() += std::string(name.substr(last));
  }
  return syllables;
}

int cutAnyName(std::string_view name,
               std::string_view (&syllables)[kMaxSyllables]) {
  if (name.empty() || name.size() > static_cast<std::size_t>(4 * kMostUnits)) {
    return -1;
  }
  int n = 0;
  std::size_t last = 0;
  splitUnits(name.data(), name.size(), [&](std::size_t begin, std::size_t end) {
    syllables[n++] = name.substr(begin, end - begin);
    last = end;
  });
  return last == name.size() ? n : -1;
}

long foldForMatching(std::string_view text, bool ignoreMarks,
                     std::int32_t* out, long room) {
#ifdef THARVEL_HAVE_UTF8PROC
  long n = 0;
  std::size_t at = 0;
  int options = UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD;
  if (ignoreMarks) options |= UTF8PROC_STRIPMARK;
  while (at < text.size()) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t got = utf8proc_iterate(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
        static_cast<utf8proc_ssize_t>(text.size() - at), &c);
    if (got <= 0) return -1;
    at += static_cast<std::size_t>(got);
    utf8proc_int32_t folded[8];
    int boundClass = 0;
    const utf8proc_ssize_t k = utf8proc_decompose_char(
        c, folded, 8, static_cast<utf8proc_option_t>(options), &boundClass);
    for (utf8proc_ssize_t i = 0; i < k && i < 8; ++i) {
      if (n < room) out[n] = folded[i];
      ++n;
    }
  }
  return n;
#else
  (void)ignoreMarks;
  long n = 0;
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    if (b >= 0x80) return -1;
    if (n < room) out[n] = (b >= 'A' && b <= 'Z') ? b + 32 : b;
    ++n;
  }
  return n;
#endif
}

}  // namespace tharvel
