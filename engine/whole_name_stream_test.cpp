// Streams of whole names: a given name, a family name from a second set
// and a title.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/test_support.h"
#include "tharvel/generator.h"
#include "tharvel/lcg.h"
#include "tharvel/name_stream.h"
#include "tharvel/title_list.h"

namespace {

using namespace tharvel;
using Names = std::shared_ptr<const NameSet>;

// Five names of two syllables each: 25 distinct names, 5 of them the
// file's own.
const std::vector<std::string> kGiven = {"Abel", "Ecar", "Idun", "Obur",
                                         "Udal"};
const std::vector<std::string> kFamily = {"Taron", "Velin", "Moras", "Kesel",
                                          "Balun"};

std::shared_ptr<const TitleList> titlesOf(const std::string& text) {
  return readTitleText(text).titles;
}

class StringSink final : public NameSink {
 public:
  char* position() override { return m_line; }
  const char* dueAt() const override { return m_line; }
  bool endLine(char* end) override {
    m_text.append(m_line, end);
    return true;
  }
  const std::string& text() const { return m_text; }

 private:
  char m_line[2 * kRoom];
  std::string m_text;
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

StreamFilters wholeName(const Names& family, const char* titles = nullptr) {
  StreamFilters filters;
  filters.surnames = family;
  filters.surnameLimits = {2, 2};
  if (titles != nullptr) filters.titles = titlesOf(titles);
  return filters;
}

// The draws of a whole name, in the documented order, worked out from two
// generators and the random source: the given name's passes, then the
// family name's from where they left the state, then one draw for the
// title.
TEST(WholeNames, DrawTheGivenNameThenTheFamilyNameThenTheTitle) {
  std::vector<std::string> words = productWords(30, 3);
  for (const std::string& word : productWords(20, 2)) words.push_back(word);
  const Names given = setOf(words);
  const Names family = setOf(productWords(40, 2));
  const Limits limits{2, 3};
  const Limits familyLimits{2, 2};
  const std::string titles = "{name} the Bold\nLady {name}\n{name} of Ashford\n";
  for (const std::uint32_t seed : {1u, 77u, 4000000000u}) {
    StreamFilters filters;
    filters.surnames = family;
    filters.surnameLimits = familyLimits;
    filters.titles = titlesOf(titles);
    NameStream stream(given, limits, seed, filters);
    StringSink sink;
    ASSERT_EQ(stream.write(60, sink).end, RunEnd::kDone);

    const std::shared_ptr<const TitleList> list = titlesOf(titles);
    Generator first(given, limits, seed);
    std::string want;
    for (int i = 0; i < 60; ++i) {
      const NameDraw g = first.next();
      Generator second(family, familyLimits, first.random().state());
      const NameDraw f = second.next();
      Lcg random(second.random().state());
      const int t = random.upTo(list->count()) - 1;
      first.random() = random;
      want += std::string(list->before(t)) + first.textOf(g).text + " " +
              second.textOf(f).text + std::string(list->after(t)) + "\n";
    }
    EXPECT_EQ(sink.text(), want) << "seed " << seed;
    EXPECT_EQ(stream.state(), first.random().state()) << "seed " << seed;
  }
}

// Pinned: a change of the order of the draws changes these names.
TEST(WholeNames, TheFirstNamesOfASeedArePinned) {
  NameStream stream(setOf(kGiven), {2, 2}, 1,
                    wholeName(setOf(kFamily), "{name} the Bold\nLady {name}"));
  StringSink sink;
  stream.write(4, sink);
  EXPECT_EQ(lines(sink.text()),
            (std::vector<std::string>{"Idal Balel the Bold", "Lady Abar Velin",
                                      "Lady Ecar Moras",
                                      "Idar Kesun the Bold"}));
}

// Pulled one at a time, a stream gives the names of a batch, each whole.
TEST(WholeNames, OneAtATimeGivesTheBatch) {
  const Names given = setOf(productWords(30, 3));
  for (const bool unique : {false, true}) {
    StreamFilters filters = wholeName(setOf(kFamily), "Lady {name}\n{name}");
    filters.unique = unique;
    NameStream batch(given, {2, 3}, 9, filters);
    StringSink sink;
    batch.write(40, sink);
    NameStream single(given, {2, 3}, 9, filters);
    std::string text;
    for (int i = 0; i < 40; ++i) {
      const StreamName name = single.next();
      ASSERT_TRUE(name.isName());
      text += single.fullText(name) + "\n";
    }
    EXPECT_EQ(text, sink.text()) << "unique " << unique;
  }
}

// No repeats over a small space gives every whole name once, then says it
// ran dry; the counts are the product of the parts' spaces.
TEST(WholeNames, NoRepeatsGivesTheProductThenEnds) {
  const struct {
    const char* label;
    bool family;
    const char* titles;
    bool newOnly;
    int want;
  } cases[] = {
      {"family", true, nullptr, false, 25 * 25},
      {"titles", false, "Lady {name}\n{name} the Bold\nSir {name}", false,
       25 * 3},
      {"both", true, "Lady {name}\n{name} the Bold", false, 25 * 25 * 2},
      {"both, new only", true, "Lady {name}\n{name} the Bold", true,
       20 * 20 * 2},
      {"family, new only", true, nullptr, true, 20 * 20},
  };
  for (const auto& c : cases) {
    StreamFilters filters;
    if (c.family) {
      filters.surnames = setOf(kFamily);
      filters.surnameLimits = {2, 2};
    }
    if (c.titles != nullptr) filters.titles = titlesOf(c.titles);
    filters.unique = true;
    filters.newOnly = c.newOnly;
    NameStream stream(setOf(kGiven), {2, 2}, 5, filters);
    ASSERT_EQ(stream.distinctPassing(), Uint128(c.want)) << c.label;
    ASSERT_EQ(stream.left(), Uint128(c.want)) << c.label;
    StringSink sink;
    const RunResult first = stream.write(c.want / 2, sink);
    EXPECT_EQ(first.end, RunEnd::kDone) << c.label;
    EXPECT_EQ(stream.left(), Uint128(c.want - c.want / 2)) << c.label;
    const RunResult rest = stream.write(100000, sink);
    EXPECT_EQ(rest.end, RunEnd::kRanDry) << c.label;
    EXPECT_EQ(first.written + rest.written, c.want) << c.label;
    const std::vector<std::string> all = lines(sink.text());
    const std::set<std::string> distinct(all.begin(), all.end());
    EXPECT_EQ(distinct.size(), all.size()) << c.label;
    EXPECT_EQ(stream.left(), Uint128(0)) << c.label;
    for (const std::string& name : all) {
      if (!c.newOnly) break;
      for (const auto& own : kGiven) {
        EXPECT_NE(name.find(own + " "), 0u) << c.label << ": " << name;
      }
    }
  }
}

// Without no repeats a stream draws on past the product.
TEST(WholeNames, RepeatsAreDrawnOnWithoutNoRepeats) {
  NameStream stream(setOf(kGiven), {2, 2}, 5, wholeName(setOf(kFamily)));
  StringSink sink;
  EXPECT_EQ(stream.write(2000, sink).end, RunEnd::kDone);
  EXPECT_EQ(lines(sink.text()).size(), 2000u);
  EXPECT_EQ(stream.left(), Uint128(625));
}

// A block list turns down a name when either part holds one of its words;
// a title's words and a word across the space are not the name's.
TEST(WholeNames, TheBlockListReadsEachPartOfTheName) {
  const struct {
    const char* word;
    bool blocksSome;
  } cases[] = {{"ab", true}, {"aron", true}, {"lady", false},
               {"lt", false}, {"ltar", false}};
  const Names given = setOf(kGiven);
  for (const auto& c : cases) {
    auto block = std::make_shared<BlockList>();
    block->addLines(c.word);
    StreamFilters filters = wholeName(setOf(kFamily), "Lady {name}");
    filters.exclude = block;
    filters.unique = true;
    NameStream stream(given, {2, 2}, 3, filters);
    StringSink sink;
    EXPECT_EQ(stream.write(1000, sink).end, RunEnd::kRanDry) << c.word;
    const std::size_t given_ = lines(sink.text()).size();
    if (c.blocksSome) {
      EXPECT_LT(given_, 625u) << c.word;
    } else {
      EXPECT_EQ(given_, 625u) << c.word;
    }
    for (const std::string& name : lines(sink.text())) {
      std::string parts = name.substr(5);  // without "Lady "
      for (char& ch : parts) ch = static_cast<char>(std::tolower(ch));
      const std::size_t space = parts.find(' ');
      EXPECT_EQ(parts.substr(0, space).find(c.word), std::string::npos) << name;
      EXPECT_EQ(parts.substr(space + 1).find(c.word), std::string::npos) << name;
    }
  }
}

// A block list that turns every name down is found out.
TEST(WholeNames, NothingPassesWhenEveryNameIsBlocked) {
  auto block = std::make_shared<BlockList>();
  block->addLines("a\ne\ni\no\nu\n");
  StreamFilters filters = wholeName(setOf(kFamily));
  filters.exclude = block;
  NameStream stream(setOf(kGiven), {2, 2}, 3, filters);
  EXPECT_EQ(stream.next().end, RunEnd::kNothingPasses);
}

// Names given before, as whole texts, are never given again.
TEST(WholeNames, NamesGivenBeforeAreWholeNames) {
  for (const bool unique : {false, true}) {
    StreamFilters filters = wholeName(setOf(kFamily), "Lady {name}");
    filters.unique = unique;
    NameStream first(setOf(kGiven), {2, 2}, 11, filters);
    StringSink sink;
    first.write(600, sink);
    std::vector<std::string> seen = lines(sink.text());
    seen.push_back("Abel Taron");       // no title: not one of these names
    seen.push_back("Lady Abel");        // no family name
    seen.push_back("Lady Zzz Taron");   // not in the space
    filters.seen = seen;
    const std::set<std::string> before(seen.begin(), seen.end());
    NameStream second(setOf(kGiven), {2, 2}, 12, filters);
    ASSERT_TRUE(second.left().has_value());
    const auto left = static_cast<long long>(*second.left());
    StringSink rest;
    EXPECT_EQ(second.write(10000, rest).end,
              unique ? RunEnd::kRanDry : RunEnd::kDone);
    std::set<std::string> after;
    for (const std::string& name : lines(rest.text())) {
      EXPECT_EQ(before.count(name), 0u) << name;
      after.insert(name);
    }
    EXPECT_EQ(static_cast<long long>(after.size()), left) << unique;
    EXPECT_EQ(static_cast<std::size_t>(left) + before.size() - 3, 625u);
  }
}

// Spaces whose product passes 128 bits give names but no count.
TEST(WholeNames, AProductBeyondTheCountsHasNoCount) {
  const Names big = setOf(productWords(400, 10));
  StreamFilters filters;
  filters.surnames = big;
  filters.surnameLimits = {10, 10};
  NameStream stream(big, {10, 10}, 1, filters);
  EXPECT_FALSE(stream.left().has_value());
  EXPECT_FALSE(stream.distinctPassing().has_value());
  const StreamName name = stream.next();
  ASSERT_TRUE(name.isName());
  EXPECT_EQ(syllablesOfName(stream.fullText(name)).size(), 10u);
}

// A family set that can make no name within its limits makes nothing,
// and so do limits that are not valid.
TEST(WholeNames, AFamilySetThatMakesNothingEndsTheStream) {
  const struct {
    const char* label;
    Names family;
    Limits limits;
  } cases[] = {
      {"too few names", setOf({"Taron", "Velin"}), {2, 2}},
      {"limits not valid", setOf(kFamily), {3, 2}},
      {"no table of the limits", setOf(kFamily), {3, 3}},
  };
  for (const auto& c : cases) {
    StreamFilters filters;
    filters.surnames = c.family;
    filters.surnameLimits = c.limits;
    NameStream stream(setOf(kGiven), {2, 2}, 1, filters);
    EXPECT_EQ(stream.next().end, RunEnd::kNothingPasses) << c.label;
    EXPECT_EQ(stream.press().end, RunEnd::kNothingPasses) << c.label;
    EXPECT_EQ(stream.left(), Uint128(0)) << c.label;
  }
}

// A press without filters draws as next() does when the press finds a
// name, and its text is whole.
TEST(WholeNames, APressGivesAWholeName) {
  const StreamFilters filters = wholeName(setOf(kFamily), "Sir {name}");
  NameStream pressed(setOf(kGiven), {2, 2}, 21, filters);
  NameStream drawn(setOf(kGiven), {2, 2}, 21, filters);
  for (int i = 0; i < 20; ++i) {
    const StreamName a = pressed.press();
    const StreamName b = drawn.next();
    ASSERT_TRUE(a.isName());
    EXPECT_EQ(pressed.fullText(a), drawn.fullText(b));
    EXPECT_EQ(pressed.fullText(a).substr(0, 4), "Sir ");
  }
}

// More like this on a whole name keeps a syllable of the given name; the
// family name and the title are drawn afresh, and the count is the kept
// names' times the rest.
TEST(WholeNames, AKeptSyllableIsTheGivenNames) {
  for (const KeepPart part : {KeepPart::kStart, KeepPart::kEnd}) {
    StreamFilters filters = wholeName(setOf(kFamily), "Lady {name}\n{name}");
    filters.keep = part;
    filters.keepName = "Obur";
    filters.unique = true;
    NameStream stream(setOf(kGiven), {2, 2}, 4, filters);
    ASSERT_EQ(stream.left(), Uint128(5 * 25 * 2));
    StringSink sink;
    EXPECT_EQ(stream.write(1000, sink).end, RunEnd::kRanDry);
    const std::vector<std::string> all = lines(sink.text());
    EXPECT_EQ(all.size(), 250u);
    for (std::string name : all) {
      if (name.rfind("Lady ", 0) == 0) name = name.substr(5);
      const std::string given = name.substr(0, name.find(' '));
      if (part == KeepPart::kStart) {
        EXPECT_EQ(given.substr(0, 2), "Ob") << name;
      } else {
        EXPECT_EQ(given.substr(given.size() - 2), "ur") << name;
      }
    }
  }
}

}  // namespace
