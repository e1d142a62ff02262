#include "tharvel/letters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tharvel/block_list.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_space.h"
#include "tharvel/name_stream.h"

namespace {

using namespace tharvel;

struct ReadWord {
  std::vector<std::string> syllables;
  bool cut = false;
  bool invalid = false;
};

// One word through the reader with letters beyond A to Z.
ReadWord readAnyWord(const std::string& bytes) {
  // Five copies, so that a word of 2 or more syllables is also generated.
  const LoadResult loaded = readNameBytes(bytes.data(), bytes.size(),
                                          Letters::kAny);
  ReadWord got;
  for (int n = 1; n <= kMaxSyllables; ++n) {
    if (loaded.names->count(n) == 0) continue;
    for (int j = 0; j < n; ++j) {
      got.syllables.emplace_back(loaded.names->syllable(n, 0, j));
    }
  }
  got.cut = loaded.wordsCut == 1;
  got.invalid = loaded.wordsInvalid == 1;
  return got;
}

class AnyLetters : public testing::Test {
 protected:
  void SetUp() override {
    if (!anyLettersAvailable()) GTEST_SKIP() << "built without utf8proc";
  }
};

TEST_F(AnyLetters, EachRuleSplitsItsWords) {
  const struct {
    const char* rule;
    std::string word;
    std::vector<std::string> want;
    bool cut = false;
    bool invalid = false;
  } cases[] = {
      // Accented vowels are vowels by their base letter.
      {"accents", "Zoë", {"Zoë"}},
      {"accents", "Élodie", {"Él", "od", "ie"}},
      {"accents", "Fëanor", {"Fëan", "or"}},
      {"accents", "Þórsdóttir", {"Þórsd", "ótt", "ir"}},
      {"accents", "ÿvain", {"ÿv", "ain"}},
      // ß folds to ss: a consonant.
      {"sharp s", "Straße", {"Straß", "e"}},
      {"sharp s", "ß", {"ß"}},
      // Vowel letters with no vowel base.
      {"no base", "Æthelred", {"Æth", "elr", "ed"}},
      {"no base", "Øyvind", {"Øyv", "ind"}},
      {"no base", "Œdric", {"Œdr", "ic"}},
      {"no base", "Ǿrn", {"Ǿrn"}},
      {"Greek", "Αθηνά", {"Αθ", "ην", "ά"}},
      {"Greek", "Ωρίων", {"Ωρ", "ίων"}},
      {"Greek", "ΣΤΑΣΙΣ", {"ΣΤΑΣ", "ΙΣ"}},
      {"Cyrillic", "Борис", {"Бор", "ис"}},
      {"Cyrillic", "Людмила", {"Людм", "ил", "а"}},
      // Й is a glide, a consonant, though its base is a vowel.
      {"Cyrillic", "Майя", {"Май", "я"}},
      {"Cyrillic", "Їжак", {"Їж", "ак"}},
      // Combining marks in NFD input come out composed (NFC), and marks
      // with no composed form stay with their letter.
      {"NFD", "Zoe\u0308", {"Zoë"}},
      {"NFD", "E\u0301lodie", {"Él", "od", "ie"}},
      {"NFD", "Aq\u0301a", {"Aq\u0301", "a"}},
      {"NFD", "\u0301Ann", {""}},
      // A hyphen or apostrophe counts between two letters only.
      {"joiners", "Mara-Lin", {"Mar", "a-L", "in"}},
      {"joiners", "D'arveth", {"D'arv", "eth"}},
      {"joiners", "D\u2019arveth", {"D\u2019arv", "eth"}},
      {"joiners", "Mara-Ella", {"Mar", "a-", "Ell", "a"}},
      {"joiners", "-Mara", {""}},
      {"joiners", "'Ann", {""}},
      {"joiners", "Mara-", {"Mar", "a"}},
      {"joiners", "Lin'", {"Lin"}},
      {"joiners", "Mara--Lin", {"Mar", "a"}},
      {"joiners", "Ka'", {"Ka"}},
      {"joiners", "Tor.en", {"Tor"}},
      // Bytes that are not UTF-8 end the word, as a non-letter does.
      {"invalid", "Zo\xFF" "ea", {"Zo"}, false, true},
      {"invalid", "Bar\xC3", {"Bar"}, false, true},
      {"invalid", "\xC0\xAFlin", {""}, false, true},
      {"invalid", "Ann\xED\xA0\x80", {"Ann"}, false, true},
      // 20 letters of two bytes each are kept whole; a 21st is cut.
      {"budget", "ÉŁÉŁÉŁÉŁÉŁÉŁÉŁÉŁÉŁÉŁ", std::vector<std::string>(10, "ÉŁ")},
      {"budget", "ŁÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉŁ", {"ŁÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉŁ"}},
      {"budget", "ŁÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉŁŁ", {"ŁÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉŁ"}, true},
      // The budget counts code points after composition.
      {"budget", "E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E"
                 "\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E\u0301E"
                 "\u0301E\u0301E\u0301E\u0301",
       {"ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"}},
      // ASCII words split as in the default mode.
      {"ASCII", "Arathel", {"Ar", "ath", "el"}},
      {"ASCII", "Strength", {"Strength"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rule) + ": " + c.word);
    const ReadWord got = readAnyWord(c.word);
    EXPECT_EQ(got.syllables, c.want);
    EXPECT_EQ(got.cut, c.cut);
    EXPECT_EQ(got.invalid, c.invalid);
  }
}

TEST_F(AnyLetters, TheDefaultModeKeepsEveryByteBeyondAsciiOutOfNames) {
  const struct {
    std::string word;
    std::vector<std::string> want;
    int beyondAscii;
  } cases[] = {
      {"Mara-Lin", {"Mar", "a"}, 0},
      {"Zoë", {"Zo"}, 1},
      {"Élodie", {""}, 1},
      {"Борис", {""}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const LoadResult loaded = readNameBytes(c.word.data(), c.word.size());
    const int n = static_cast<int>(c.want.size());
    ASSERT_EQ(loaded.names->count(n), 1);
    for (int j = 0; j < n; ++j) {
      EXPECT_EQ(loaded.names->syllable(n, 0, j), c.want[static_cast<std::size_t>(j)]);
    }
    EXPECT_EQ(loaded.wordsBeyondAscii, c.beyondAscii);
    EXPECT_EQ(loaded.wordsInvalid, 0);
    EXPECT_EQ(loaded.names->letters(), Letters::kAscii);
  }
}

TEST_F(AnyLetters, TheLoadCountsWordsCutAtBytesThatAreNotUtf8) {
  const std::string file = "\xEF\xBB\xBFÉlodie Zo\xFFz Bar\xC3 Fëanor \xFF";
  const LoadResult loaded = readNameBytes(file.data(), file.size(), Letters::kAny);
  EXPECT_EQ(loaded.wordsKept, 5);
  EXPECT_EQ(loaded.wordsInvalid, 3);
  EXPECT_EQ(loaded.names->letters(), Letters::kAny);
  // The byte-order mark is skipped, not read as the first word's start.
  EXPECT_STREQ(loaded.names->syllable(3, 0, 0), "Él");
}

TEST_F(AnyLetters, GeneratedNamesCutBackIntoTheirSyllables) {
  const struct {
    std::string name;
    std::vector<std::string> want;
  } cases[] = {
      {"Mara-Lin", {"Mar", "a-L", "in"}},
      {"D\u2019arveth", {"D\u2019arv", "eth"}},
      {"Бориса", {"Бор", "ис", "а"}},
      {"Zoë!", {"Zoë!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(syllablesOfName(c.name, Letters::kAny), c.want);
  }
}

TEST_F(AnyLetters, BlockListsMatchIgnoringCaseAndMarksWhenAsked) {
  const struct {
    const char* word;
    const char* name;
    bool ignoreMarks;
    bool blocked;
  } cases[] = {
      {"zoë", "ZOËLLA", false, true},
      {"ZOË", "zoëlla", false, true},
      {"zoe", "Zoëlla", false, false},
      {"zoe", "Zoëlla", true, true},
      {"zoë", "Zoella", true, true},
      // A word ends at a letter's end, not before its marks.
      {"e", "Zoëlla", false, false},
      {"e", "Zoëlla", true, true},
      {"ë", "Zoella", false, false},
      {"борис", "БОРИСЛАВ", false, true},
      {"σσ", "ΣΣ", false, true},
      {"strasse", "Straße", false, true},
      {"a-l", "Mara-Lin", false, true},
      {"d'a", "D'arveth", false, true},
      {"lin", "Marelle", false, false},
      // Words with something no name holds are dropped.
      {"zo1", "Zo1", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " in " + c.name);
    BlockList list;
    list.setLetters(Letters::kAny, c.ignoreMarks);
    ASSERT_TRUE(list.addLines(c.word));
    EXPECT_EQ(list.blocks(c.name, std::strlen(c.name)), c.blocked);
  }
}

}  // namespace

namespace {

bool isNfcUtf8(const std::string& text) {
  std::int32_t folded[1024];
  if (foldForMatching(text, false, folded, 1024) < 0) return false;
  const ReadWord again = readAnyWord(text);
  // Read back as a word of its own, a name in NFC keeps its bytes (names
  // have no more than 20 letters here).
  std::string joined;
  for (const std::string& s : again.syllables) joined += s;
  return joined == text;
}

// Words of two or three syllables from a few alphabets, accents in NFD.
std::string generatedFile(unsigned seed) {
  const char* const starts[] = {"B", "Þ", "Ł", "Δ", "Ж", "Ch", "D'", "S\u2019"};
  const char* const vowels[] = {"a", "e\u0301", "ö", "Æ", "ø", "η", "ю", "y"};
  const char* const middles[] = {"r", "ß", "l-", "ñ", "λ", "ш", "nd"};
  std::string file;
  unsigned state = seed;
  auto pick = [&](unsigned n) {
    state = state * 1103515245u + 12345u;
    return (state >> 16) % n;
  };
  for (int w = 0; w < 12; ++w) {
    std::string word = starts[pick(8)];
    const int syllables = 2 + static_cast<int>(pick(2));
    for (int j = 0; j < syllables; ++j) {
      word += vowels[pick(8)];
      if (j + 1 < syllables) word += middles[pick(7)];
    }
    // A hyphen only before a letter: l- is followed by the next vowel.
    file += word + (w % 3 == 0 ? "\n" : " ");
  }
  return file;
}

}  // namespace

// Gathers a batch's lines.
class TextSink : public NameSink {
 public:
  char* position() override { return m_buffer + m_used; }
  const char* dueAt() const override { return m_buffer + 64; }
  bool endLine(char* end) override {
    m_text.append(m_buffer, static_cast<std::size_t>(end - m_buffer));
    m_used = 0;
    return true;
  }
  const std::string& text() const { return m_text; }

 private:
  char m_buffer[kRoom + 64];
  std::size_t m_used = 0;
  std::string m_text;
};

TEST_F(AnyLetters, SyllablesBeyondThirtyTwoBytesRunAsTheyArePressed) {
  // First syllables of 18 two-byte letters: too wide for the narrow
  // stride of ASCII syllables.
  std::string file;
  const char* const consonants[] = {"Ł", "Ś", "Ź", "Ć", "Ń"};
  const char* const vowels[] = {"a", "e", "i", "o", "u"};
  for (int i = 0; i < 5; ++i) {
    file += std::string(consonants[i]) + consonants[i];
    for (int k = 0; k < 14; ++k) file += "É";
    file += std::string(consonants[i]) + consonants[i] + vowels[i] + "\n";
  }
  const LoadResult loaded = readNameBytes(file.data(), file.size(), Letters::kAny);
  ASSERT_EQ(loaded.names->count(2), 5);
  const Limits limits{2, 2};
  NameStream batch(loaded.names, limits, 9, {});
  TextSink sink;
  ASSERT_EQ(batch.write(200, sink).end, RunEnd::kDone);
  NameStream single(loaded.names, limits, 9, {});
  std::string pressed;
  for (int i = 0; i < 200; ++i) {
    const StreamName got = single.next();
    ASSERT_TRUE(got.isName());
    const std::string name = single.textOf(got.draw).text;
    EXPECT_EQ(name.size(), 37u) << name;
    pressed += name + "\n";
  }
  EXPECT_EQ(sink.text(), pressed);
}

TEST_F(AnyLetters, EveryNameIsNfcFromItsTablesAndTheCountIsExact) {
  int tablesDrawn = 0;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("file seed " + std::to_string(seed));
    const std::string file = generatedFile(seed);
    const LoadResult loaded =
        readNameBytes(file.data(), file.size(), Letters::kAny);
    const NameSet& names = *loaded.names;
    for (int n = 2; n <= 3; ++n) {
      if (names.count(n) < kMinNamesPerTable) continue;
      SCOPED_TRACE(std::to_string(n) + " syllables");
      ++tablesDrawn;
      const Limits limits{n, n};
      const NameSpace space(names, limits);
      StreamFilters filters;
      filters.unique = true;
      NameStream stream(loaded.names, limits, seed, filters);
      std::set<std::string> seen;
      for (;;) {
        const StreamName got = stream.next();
        if (!got.isName()) {
          EXPECT_EQ(got.end, RunEnd::kRanDry);
          break;
        }
        const std::string name = stream.textOf(got.draw).text;
        EXPECT_TRUE(isNfcUtf8(name)) << name;
        const std::vector<std::string> syllables =
            syllablesOfName(name, Letters::kAny);
        ASSERT_EQ(static_cast<int>(syllables.size()), n) << name;
        for (int j = 0; j < n; ++j) {
          bool inTable = false;
          for (int i = 0; i < names.count(n); ++i) {
            inTable = inTable ||
                      syllables[static_cast<std::size_t>(j)] == names.syllable(n, i, j);
          }
          EXPECT_TRUE(inTable) << name << " at " << j;
        }
        EXPECT_TRUE(seen.insert(name).second) << name;
      }
      EXPECT_EQ(Uint128(seen.size()), space.distinctNames());
    }
  }
  EXPECT_GE(tablesDrawn, 6);
}
