/*
 * Checks the syllable splitter by comparing the filled slots of its result with hand-written
 * lists. The table covers ordinary words, words cut at the first non-letter, and words that just
 * fit the record. Further tests cover unused slots and words longer than a slot or the whole
 * record can hold. The last one runs every non-zero byte through the two letter classes under
 * several locales.
 */
#include "tharvel/splitter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using namespace tharvel;

// Reads only the first `count` slots, so stale text in a later slot would not show here;
// LeavesUnusedSlotsEmpty looks at those.
std::vector<std::string> syllablesOf(const NameRecord& record) {
  std::vector<std::string> syllables;
  for (int j = 0; j < record.count; ++j)
    syllables.emplace_back(record.syllables[j].text);
  return syllables;
}

std::vector<std::string> repeated(const std::string& s, int times) {
  return std::vector<std::string>(static_cast<std::size_t>(times), s);
}

std::vector<std::string> concat(std::vector<std::string> a,
                                const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(SplitIntoSyllables, FollowsTheConsonantVowelRule) {
  // Each syllable takes consonants, then vowels, then consonants, as many as it can: "Arathel"
  // gives "Ar" (no leading consonants), then "ath", then "el". Y counts as a vowel. A word that
  // starts with a non-letter still yields one empty syllable, because the loop body runs before
  // its test; only the empty word yields none.
  const struct {
    std::string word;
    std::vector<std::string> want;
  } cases[] = {
      {"Arathel", {"Ar", "ath", "el"}},
      {"Brennoc", {"Brenn", "oc"}},
      {"Thalindrae", {"Thal", "indr", "ae"}},
      {"Kethryllia", {"Kethr", "yll", "ia"}},
      {"Yvorra", {"Yv", "orr", "a"}},
      {"Aewyth", {"Aew", "yth"}},
      {"Syllvyn", {"Syllv", "yn"}},
      {"kEsTaR", {"kEsT", "aR"}},
      {"Strength", {"Strength"}},
      {"Brr", {"Brr"}},
      {"qwrtp", {"qwrtp"}},
      {"aeiou", {"aeiou"}},
      {"Oyo", {"Oyo"}},
      {"a", {"a"}},
      {"Ba", {"Ba"}},
      {"Ab", {"Ab"}},
      {"Mara-Lin", {"Mar", "a"}},
      {"Ka'reth", {"Ka"}},
      {"Zz9top", {"Zz"}},
      {"Tor.", {"Tor"}},
      {"-Ann", {""}},
      {"9", {""}},
      {"\xEF\xBB\xBFLira", {""}},  // a byte-order mark is no letter
      {"", {}},
      {"bababababababababab", concat({"bab"}, repeated("ab", 8))},
      {"abababababababababab", repeated("ab", 10)},
      {"babababababababababa",
       concat(concat({"bab"}, repeated("ab", 8)), {"a"})},
      {"bcdfghjklmnpqrstvwxz", {"bcdfghjklmnpqrstvwxz"}},
      {"aaaaaaaaaaaaaaaaaaaa", {"aaaaaaaaaaaaaaaaaaaa"}},
      {"J\xF6rg", {"J"}},
  };
  for (const auto& c : cases) {
    const NameRecord record = splitIntoSyllables(c.word.c_str());
    EXPECT_EQ(syllablesOf(record), c.want) << "word: " << c.word;
    EXPECT_EQ(record.count, static_cast<int>(c.want.size())) << c.word;
  }
}

TEST(SplitIntoSyllables, LeavesUnusedSlotsEmpty) {
  const NameRecord record = splitIntoSyllables("Arathel");
  for (int j = record.count; j < kMaxSyllables; ++j)
    EXPECT_EQ(record.syllables[j].text[0], '\0') << "slot " << j;
}

TEST(SplitIntoSyllables, StopsAtTenSyllablesForAnOverlongWord) {
  // The reader never passes more than 20 characters; a longer word must
  // still not overrun the record.
  const NameRecord record =
      splitIntoSyllables("abababababababababababababababab");
  EXPECT_EQ(syllablesOf(record), repeated("ab", kMaxSyllables));
}

// A full slot ends the syllable in mid-run and the next slot takes up the rest: "a" and 19 of the
// 25 consonants fill 20 letters, leaving six.
TEST(SplitIntoSyllables, KeepsEverySyllableOfAnOverlongWordInItsSlot) {
  const std::string consonants(25, 'b');
  const std::string vowels(25, 'a');
  const struct {
    const char* name;
    std::string word;
    std::vector<std::string> want;
  } cases[] = {
      {"25 consonants", consonants, {std::string(20, 'b'), "bbbbb"}},
      {"25 vowels", vowels, {std::string(20, 'a'), "aaaaa"}},
      {"a vowel, then 25 consonants",
       "a" + consonants,
       {"a" + std::string(19, 'b'), "bbbbbb"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(syllablesOf(splitIntoSyllables(c.word.c_str())), c.want)
        << c.name;
  }
}

// The classes are fixed ASCII sets, the same under any locale.
TEST(LetterClasses, AreExactlyTheAsciiLettersInAnyLocale) {
  for (const char* locale : {"C", "C.UTF-8", ""}) {
    std::setlocale(LC_ALL, locale);
    int vowels = 0;
    int consonants = 0;
    // Zero is left out because it ends the string; the empty-string checks below cover it.
    for (int b = 1; b < 256; ++b) {
      const char word[2] = {static_cast<char>(b), '\0'};
      const bool vowel = isVowelAt(word, 0);
      const bool consonant = isConsonantAt(word, 0);
      EXPECT_FALSE(vowel && consonant) << "byte " << b;
      vowels += vowel;
      consonants += consonant;
      if (b >= 0x80) {
        EXPECT_FALSE(vowel || consonant) << "byte " << b << " in " << locale;
      }
    }
    // Six vowels in two cases make 12, which leaves 40 of the 52 letters.
    EXPECT_EQ(vowels, 12) << locale;
    EXPECT_EQ(consonants, 40) << locale;
  }
  // The locale is process-wide, so it is put back for whatever runs next.
  std::setlocale(LC_ALL, "C");
  for (const char* v :
       {"A", "E", "I", "O", "U", "Y", "a", "e", "i", "o", "u", "y"}) {
    EXPECT_TRUE(isVowelAt(v, 0)) << v;
  }
  // The terminator belongs to neither class, which is what stops the splitter's runs at the end of
  // a word.
  EXPECT_FALSE(isConsonantAt("", 0));
  EXPECT_FALSE(isVowelAt("", 0));
}

}  // namespace
