#include "tharvel/name_space.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/test_support.h"

namespace {

using namespace tharvel;

std::vector<std::string> operator+(std::vector<std::string> a,
                                   const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string textOf(const NameSpace& space, NameKey key) {
  char text[NameSpace::kWriteRoom];
  return std::string(text, space.write(key, text));
}

// Every name of the space, by brute force over the records: the texts of
// all combinations of one record per position.
std::set<std::string> allNamesByRecords(const NameSet& names, int n) {
  std::set<std::string> all = {""};
  for (int j = 0; j < n; ++j) {
    std::set<std::string> longer;
    for (const std::string& start : all) {
      for (int i = 0; i < names.count(n); ++i)
        longer.insert(start + names.syllable(n, i, j));
    }
    all = longer;
  }
  return all;
}

TEST(NameSpace, CountsDistinctNamesPerLengthAndInAll) {
  const struct {
    const char* label;
    std::vector<std::string> words;
    int minSyllables, maxSyllables;
    std::vector<std::string> perCount;  // counts 2 to 10
    std::string total;
  } cases[] = {
      {"five of two, all different",
       {"Moren", "Kelid", "Sarum", "Belar", "Torel"},
       2,
       3,
       {"25", "0", "0", "0", "0", "0", "0", "0", "0"},
       "25"},
      // Mor-en twice and Mor-id: 3 distinct first syllables of 5 records,
      // 4 distinct second ones (en, id, um, el).
      {"repeated syllables count once",
       {"Moren", "Moren", "Morid", "Sarum", "Kelel"},
       2,
       3,
       {"12", "0", "0", "0", "0", "0", "0", "0", "0"},
       "12"},
      {"four records make no usable table",
       {"Moren", "Kelid", "Sarum", "Belar"},
       2,
       3,
       {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
       "0"},
      {"outside the limits counts nothing",
       productWords(5, 2) + productWords(6, 3),
       3,
       3,
       {"0", "216", "0", "0", "0", "0", "0", "0", "0"},
       "216"},
      {"two lengths",
       productWords(5, 2) + productWords(6, 3),
       2,
       10,
       {"25", "216", "0", "0", "0", "0", "0", "0", "0"},
       "241"},
      {"ten syllables, 400 different at each position: beyond 64 bits",
       productWords(400, 10),
       2,
       10,
       {"0", "0", "0", "0", "0", "0", "0", "0", "104857600000000000000000000"},
       "104857600000000000000000000"},
  };
  for (const auto& c : cases) {
    const NameSpace space(*setOf(c.words), c.minSyllables, c.maxSyllables);
    std::vector<std::string> perCount;
    for (int n = 2; n <= kMaxSyllables; ++n)
      perCount.push_back(decimalText(space.distinctNames(n)));
    EXPECT_EQ(perCount, c.perCount) << c.label;
    EXPECT_EQ(decimalText(space.distinctNames()), c.total) << c.label;
    EXPECT_EQ(space.ranksFit(), c.total.size() < 20) << c.label;
  }
}

TEST(NameSpace, DecimalTextOfWideNumbers) {
  EXPECT_EQ(decimalText(0), "0");
  EXPECT_EQ(decimalText(~std::uint64_t{0}), "18446744073709551615");
  EXPECT_EQ(decimalText(~Uint128{0}),
            "340282366920938463463374607431768211455");
}

// Every name once, in the order of its number; number and key turn into
// each other and into the name's text, which is one the records make.
TEST(NameSpace, RanksKeysAndTextsRoundTrip) {
  const struct {
    const char* label;
    std::vector<std::string> words;
    int maxSyllables;
  } cases[] = {
      {"repeats at some positions",
       {"Moraven", "Moridor", "Kelaven", "Sarumel", "Kelidor", "Moren", "Kelid",
        "Sarum", "Belar", "Torel", "Sarid"},
       3},
      {"lengths 2, 3 and 4 with a gap", productWords(5, 2) + productWords(6, 4),
       4},
  };
  for (const auto& c : cases) {
    const auto names = setOf(c.words);
    const NameSpace space(*names, 2, c.maxSyllables);
    ASSERT_TRUE(space.ranksFit());
    std::set<std::string> expected;
    for (int n = 2; n <= c.maxSyllables; ++n) {
      if (!space.usable(n)) continue;
      const std::set<std::string> all = allNamesByRecords(*names, n);
      expected.insert(all.begin(), all.end());
    }
    std::uint64_t number = 0;
    std::set<std::string> texts;
    space.forEachName([&](NameKey key) {
      EXPECT_EQ(space.rank(key), number) << c.label;
      EXPECT_TRUE(space.keyOf(number) == key) << c.label << " " << number;
      texts.insert(textOf(space, key));
      ++number;
      return true;
    });
    EXPECT_EQ(static_cast<Uint128>(number), space.distinctNames()) << c.label;
    EXPECT_EQ(texts, expected) << c.label;

    // A draw's key and number are those of its text.
    Generator generator(names, {2, c.maxSyllables}, 7);
    for (int i = 0; i < 500; ++i) {
      const NameDraw draw = generator.next();
      const NameKey key = space.key(draw);
      EXPECT_EQ(space.rank(draw), space.rank(key)) << c.label;
      EXPECT_EQ(textOf(space, key), generator.textOf(draw).text) << c.label;
      char text[NameSpace::kWriteRoom];
      EXPECT_EQ(std::string(text, space.write(draw, text)),
                generator.textOf(draw).text)
          << c.label;
    }
  }
}

TEST(NameSpace, ForEachNameStopsWhenAsked) {
  const NameSpace space(*setOf(productWords(5, 2)), 2, 3);
  int visited = 0;
  space.forEachName([&](NameKey) { return ++visited < 7; });
  EXPECT_EQ(visited, 7);
}

// The file's own names within the usable tables, each once.
TEST(NameSpace, ExampleKeysAreTheFilesOwnNames) {
  const std::vector<std::string> words = {
      "Moren", "Kelid", "Sarum", "Moren", "Belar", "Torel",
      // Four of three syllables: not a usable table.
      "Moraven", "Kelidor", "Sarumel", "Belarin"};
  const NameSpace space(*setOf(words), 2, 3);
  std::set<std::string> texts;
  for (const NameKey key : space.exampleKeys()) {
    EXPECT_TRUE(texts.insert(textOf(space, key)).second);
  }
  EXPECT_EQ(texts, (std::set<std::string>{"Belar", "Kelid", "Moren", "Sarum",
                                          "Torel"}));

  // Beyond 64 bits they are keys all the same.
  const std::vector<std::string> wide = productWords(400, 10);
  const NameSpace large(*setOf(wide), 2, 10);
  ASSERT_FALSE(large.ranksFit());
  std::set<std::string> wideTexts;
  for (const NameKey key : large.exampleKeys())
    wideTexts.insert(textOf(large, key));
  EXPECT_EQ(wideTexts, std::set<std::string>(wide.begin(), wide.end()));
}

// Draws that a generator of this space could not have made (another set,
// other limits, or numbers out of any range) write nothing and give the
// empty text, rather than read outside the tables.
TEST(NameSpace, ADrawItCannotHaveMadeWritesNothing) {
  const auto names = setOf(productWords(6, 2) + productWords(5, 3));
  const NameSpace space(*names, 2, 2);
  const Generator generator(names, Limits{2, 3}, 1);
  const auto drawOf = [](int syllables, std::vector<int> records) {
    NameDraw draw{};
    draw.syllables = syllables;
    std::copy(records.begin(), records.end(), draw.records);
    return draw;
  };
  const struct {
    const char* what;
    NameDraw draw;
    bool spaceWrites;      // a name of the space's own limits
    bool generatorWrites;  // one of the generator's set
  } cases[] = {
      {"a name of two syllables", drawOf(2, {0, 5}), true, true},
      {"three syllables, beyond the space's limits", drawOf(3, {0, 1, 2}),
       false, true},
      {"a record beyond the table", drawOf(2, {0, 6}), false, false},
      {"a negative record", drawOf(2, {-1, 0}), false, false},
      {"eleven syllables", drawOf(11, {}), false, false},
      {"a negative count", drawOf(-3, {}), false, false},
      {"a count of no table", drawOf(7, {0, 0, 0, 0, 0, 0, 0}), false,
       false},
  };
  for (const auto& c : cases) {
    std::vector<char> text(NameSpace::kWriteRoom, 'x');
    const char* const end = space.write(c.draw, text.data());
    EXPECT_EQ(end != text.data(), c.spaceWrites) << c.what;
    EXPECT_EQ(generator.textOf(c.draw).empty(), !c.generatorWrites) << c.what;
  }
}

// A generator that can make no names calls nothing for a batch, rather
// than draw forever.
TEST(NameSpace, ABatchOfASetThatMakesNothingEndsAtOnce) {
  Generator generator(setOf({"Moren", "Kelid"}), Limits{2, 3}, 1);
  ASSERT_FALSE(generator.canMakeNames());
  int visits = 0;
  generator.forEach([&](const NameDraw&) { return ++visits < 5; });
  generator.forEachAt([]() -> NameDraw& {
    static NameDraw draw;
    return draw;
  }, [&](const NameDraw&, std::uint32_t) { return ++visits < 5; });
  EXPECT_EQ(visits, 0);
  EXPECT_EQ(generator.random().state(), 1u);
}

}  // namespace
