#include "tharvel/name_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/test_support.h"
#include "tharvel/lcg.h"
#include "tharvel/name_file_reader.h"

namespace {

using namespace tharvel;
using Names = std::shared_ptr<const NameSet>;

std::vector<std::string> operator+(std::vector<std::string> a,
                                   const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<std::string> kFiveTwo = {"Moren", "Kelid", "Sarum", "Belar",
                                           "Torel"};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.push_back(line);
  return result;
}

// A sink over a string: gathers up to `gather` bytes before it takes them,
// and refuses the line that would pass `refuseAfter` lines, and everything
// after it.
class StringSink : public NameSink {
 public:
  explicit StringSink(std::size_t gather = 200, long long refuseAfter = -1)
      : m_buffer(gather + kRoom),
        m_gather(gather),
        m_refuseAfter(refuseAfter) {}

  char* position() override { return m_buffer.data() + m_used; }
  const char* dueAt() const override { return m_buffer.data() + m_gather; }
  bool endLine(char* end) override {
    if (m_refused) {
      ++m_callsAfterRefusal;
      return false;
    }
    const std::string_view lines(
        m_buffer.data(), static_cast<std::size_t>(end - m_buffer.data()));
    for (std::size_t start = 0; start < lines.size();) {
      const std::size_t feed = lines.find('\n', start);
      EXPECT_NE(feed, std::string_view::npos) << "a line without its feed";
      if (feed == std::string_view::npos) break;
      if (m_refuseAfter >= 0 && m_lines == m_refuseAfter) {
        m_refused = true;
        m_offered = m_lines + static_cast<long long>(std::count(
                                  lines.begin() + static_cast<long>(start),
                                  lines.end(), '\n'));
        return false;
      }
      m_text.append(lines.substr(start, feed + 1 - start));
      ++m_lines;
      start = feed + 1;
    }
    m_used = 0;
    return true;
  }

  const std::string& text() const { return m_text; }
  int callsAfterRefusal() const { return m_callsAfterRefusal; }
  // The lines taken and those of the batch refused.
  long long offered() const { return m_refused ? m_offered : m_lines; }

 private:
  std::vector<char> m_buffer;
  std::size_t m_gather;
  long long m_refuseAfter;
  std::size_t m_used = 0;
  long long m_lines = 0;
  bool m_refused = false;
  long long m_offered = 0;
  int m_callsAfterRefusal = 0;
  std::string m_text;
};

// The names of a batch, worked out from the documented draws rather than
// from the engine's loop: a pass draws a count up to the maximum and, when
// the count is within the limits and its table holds at least 5 names, one
// record per position; a name whose first syllable begins with no letter
// costs the pass; the 100th pass of a press is drawn and then given up.
class Reference {
 public:
  Reference(const NameSet& names, Limits limits, std::uint32_t seed)
      : m_names(names), m_limits(limits), m_random(seed) {}

  std::optional<std::string> press() {
    for (int pass = 1; pass <= 100; ++pass) {
      const int n = m_random.upTo(m_limits.maxSyllables);
      const int stored = m_names.count(n);
      if (n < m_limits.minSyllables || stored < 5) continue;
      std::string name;
      for (int j = 0; j < n; ++j)
        name += m_names.syllable(n, m_random.upTo(stored) - 1, j);
      if (pass == 100) {
        if (std::isalpha(static_cast<unsigned char>(name[0]))) ++m_lastPass;
        return std::nullopt;
      }
      if (!std::isalpha(static_cast<unsigned char>(name[0]))) continue;
      return name;
    }
    return std::nullopt;
  }

  std::string next() {
    for (;;) {
      if (std::optional<std::string> name = press()) return *name;
    }
  }

  // Names that a last pass built and the press gave up.
  int lastPassNames() const { return m_lastPass; }

 private:
  const NameSet& m_names;
  Limits m_limits;
  Lcg m_random;
  int m_lastPass = 0;
};

struct Filters {
  bool unique = false;
  bool newOnly = false;
  std::vector<std::string> blocked;  // lower case
};

// The file's own names within the limits, as texts.
std::set<std::string> examplesOf(const NameSet& names, Limits limits) {
  std::set<std::string> examples;
  for (int n = limits.minSyllables; n <= limits.maxSyllables; ++n) {
    if (names.count(n) < 5) continue;
    for (int i = 0; i < names.count(n); ++i) {
      std::string name;
      for (int j = 0; j < n; ++j) name += names.syllable(n, i, j);
      examples.insert(name);
    }
  }
  return examples;
}

bool isBlocked(std::string name, const std::vector<std::string>& blocked) {
  for (char& c : name) c = static_cast<char>(std::tolower(c));
  return std::any_of(blocked.begin(), blocked.end(), [&](const std::string& w) {
    return name.find(w) != std::string::npos;
  });
}

// The first `count` names of the reference batch that pass `filters`.
std::string expectedNames(const NameSet& names, Limits limits,
                          std::uint32_t seed, const Filters& filters,
                          long long count) {
  Reference reference(names, limits, seed);
  const std::set<std::string> examples = examplesOf(names, limits);
  std::set<std::string> seen;
  std::string text;
  for (long long kept = 0; kept < count;) {
    const std::string name = reference.next();
    if (filters.newOnly && examples.count(name) != 0) continue;
    if (filters.unique && !seen.insert(name).second) continue;
    if (isBlocked(name, filters.blocked)) continue;
    text += name + "\n";
    ++kept;
  }
  return text;
}

struct RunOutcome {
  RunResult result;
  std::string text;
  int callsAfterRefusal = 0;
  long long offered = 0;
  std::uint32_t state = 0;  // the stream's random state after the run
};

RunOutcome run(const Names& names, Limits limits, std::uint32_t seed,
               const Filters& filters, long long count,
               std::size_t gather = 200, long long refuseAfter = -1) {
  auto blockList = std::make_shared<BlockList>();
  std::string words;
  for (const std::string& w : filters.blocked) words += w + "\n";
  blockList->addLines(words);
  StreamFilters nameFilters;
  nameFilters.unique = filters.unique;
  nameFilters.newOnly = filters.newOnly;
  if (!blockList->empty()) nameFilters.exclude = blockList;
  NameStream stream(names, limits, seed, nameFilters);
  StringSink sink(gather, refuseAfter);
  RunOutcome outcome;
  outcome.result = stream.write(count, sink);
  outcome.text = sink.text();
  outcome.callsAfterRefusal = sink.callsAfterRefusal();
  outcome.offered = sink.offered();
  outcome.state = stream.state();
  return outcome;
}

NameRecord recordOf(const std::vector<std::string>& syllables) {
  NameRecord record{};
  for (std::size_t j = 0; j < syllables.size(); ++j)
    std::strcpy(record.syllables[j].text, syllables[j].c_str());
  record.count = static_cast<int>(syllables.size());
  return record;
}

// Five records of ten syllables, four beginning with no letter: a pass
// builds a name once in 50, so presses often reach their last pass.
Names mostlyGivingUp() {
  NameSetBuilder builder;
  for (int i = 0; i < 5; ++i) {
    std::vector<std::string> syllables;
    for (int j = 0; j < 10; ++j) {
      syllables.push_back(std::string(i == 0 ? "" : "9") +
                          std::string{"aeiou"[i], "bcdfghjklm"[j]});
    }
    builder.file(recordOf(syllables));
  }
  return builder.finish();
}

// 400 records of four syllables, 200 of them different at each position and
// 200 sharing one syllable there: 201^4 names (kept in a set, not a
// bitmap), but a third of the draws give names drawn before, so a unique
// run draws repeats all the time while its set grows.
std::vector<std::string> skewedWords() {
  return wordsOf(400, 4,
                 [](int i, int j) { return std::min(i, 200) + 201 * j; });
}

TEST(NameRun, WithoutFiltersTheNamesAreTheDocumentedBatch) {
  const struct {
    const char* label;
    Names names;
    Limits limits;
    std::uint32_t seed;
    long long count;
    std::size_t gather;
  } cases[] = {
      {"two and three",
       setOf(kFiveTwo + productWords(7, 3)),
       {2, 3},
       1,
       20000,
       200},
      {"ten syllables, one big buffer",
       setOf(productWords(5, 10)),
       {2, 10},
       2,
       5000,
       1 << 16},
      {"minimum four",
       setOf(productWords(5, 2) + productWords(6, 4)),
       {4, 4},
       5,
       3000,
       200},
      {"presses that give up, some after a last pass that built a name",
       mostlyGivingUp(),
       {2, 10},
       3,
       20000,
       200},
  };
  for (const auto& c : cases) {
    const RunOutcome outcome =
        run(c.names, c.limits, c.seed, {}, c.count, c.gather);
    EXPECT_EQ(outcome.result.end, RunEnd::kDone) << c.label;
    EXPECT_EQ(outcome.result.written, c.count) << c.label;
    EXPECT_TRUE(outcome.text ==
                expectedNames(*c.names, c.limits, c.seed, {}, c.count))
        << c.label;
  }
  // The fixture does reach last passes that built a name.
  const Names givingUp = mostlyGivingUp();
  Reference reference(*givingUp, {2, 10}, 3);
  for (int i = 0; i < 20000; ++i) reference.next();
  EXPECT_GT(reference.lastPassNames(), 10);
}

TEST(NameRun, FiltersLeaveOutWhatTheyTurnDown) {
  const struct {
    const char* label;
    std::vector<std::string> words;
    Limits limits;
    Filters filters;
    long long count;
  } cases[] = {
      {"unique, a small space with repeats",
       productWords(50, 3),
       {2, 3},
       {true, false, {}},
       20000},
      {"unique, the set grows while repeats are drawn",
       skewedWords(),
       {2, 4},
       {true, false, {}},
       20000},
      {"unique with a block list, the set grows while repeats are drawn",
       skewedWords(),
       {2, 4},
       {true, false, {"y"}},
       20000},
      {"unique with a block list that turns down most names",
       productWords(60, 4),
       {2, 4},
       {true, false, {"a", "e", "o"}},
       1000},
      {"new only", kFiveTwo, {2, 2}, {false, true, {}}, 500},
      {"new only and unique", kFiveTwo, {2, 2}, {true, true, {}}, 15},
      {"a block list, any case", kFiveTwo, {2, 2}, {false, false, {"or"}}, 500},
      {"beyond 64 bits, unique with a block list",
       productWords(120, 10),
       {2, 10},
       {true, false, {"a", "e"}},
       300},
      {"beyond 64 bits, new only",
       kFiveTwo + productWords(400, 9),
       {2, 10},
       {false, true, {}},
       3000},
  };
  for (const auto& c : cases) {
    const Names names = setOf(c.words);
    const RunOutcome outcome = run(names, c.limits, 9, c.filters, c.count);
    EXPECT_EQ(outcome.result.end, RunEnd::kDone) << c.label;
    EXPECT_EQ(outcome.result.written, c.count) << c.label;
    const std::string expected =
        expectedNames(*names, c.limits, 9, c.filters, c.count);
    EXPECT_TRUE(outcome.text == expected) << c.label;
    if (c.filters.unique) {
      const std::vector<std::string> got = lines(outcome.text);
      EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(),
                got.size())
          << c.label << ": a name twice";
    }
  }
}

// Every name of a small space that passes the filters, by brute force.
std::set<std::string> passingNames(const NameSet& names, Limits limits,
                                   const Filters& filters) {
  const NameSpace space(names, limits);
  const std::set<std::string> examples = examplesOf(names, limits);
  std::set<std::string> all;
  space.forEachName([&](NameKey key) {
    char text[NameSpace::kWriteRoom];
    const std::string name(text, space.write(key, text));
    if (filters.newOnly && examples.count(name) != 0) return true;
    if (isBlocked(name, filters.blocked)) return true;
    all.insert(name);
    return true;
  });
  return all;
}

TEST(NameRun, SaysWhyItEnded) {
  const std::vector<std::string> vowels = {"a", "e", "i", "o", "u", "y"};
  const std::vector<std::string> thirtyOfTen = productWords(30, 10);
  const struct {
    const char* label;
    std::vector<std::string> words;
    Limits limits;
    Filters filters;
    long long count;
    long long refuseAfter;
    RunEnd end;
    long long written;  // -1: every name that passes, each once
  } cases[] = {
      {"done", kFiveTwo, {2, 2}, {true, false, {}}, 10, -1, RunEnd::kDone, 10},
      {"ran dry: every name once",
       productWords(5, 3),
       {2, 3},
       {true, false, {}},
       200,
       -1,
       RunEnd::kRanDry,
       -1},
      {"ran dry: every name once, asked for just that many",
       productWords(5, 3),
       {2, 3},
       {true, false, {}},
       125,
       -1,
       RunEnd::kDone,
       -1},
      {"ran dry with a block list",
       productWords(5, 3),
       {2, 3},
       {true, false, {"ac"}},
       200,
       -1,
       RunEnd::kRanDry,
       -1},
      {"ran dry: the new names",
       kFiveTwo,
       {2, 2},
       {true, true, {}},
       100,
       -1,
       RunEnd::kRanDry,
       -1},
      {"nothing passes the block list",
       kFiveTwo,
       {2, 2},
       {false, false, vowels},
       10,
       -1,
       RunEnd::kNothingPasses,
       0},
      {"nothing passes the block list, unique",
       kFiveTwo,
       {2, 2},
       {true, false, vowels},
       10,
       -1,
       RunEnd::kNothingPasses,
       0},
      {"every name is the file's own",
       {"Moren", "Moren", "Moren", "Moren", "Moren"},
       {2, 3},
       {false, true, {}},
       10,
       -1,
       RunEnd::kNothingPasses,
       0},
      {"a space too large to list, where nothing passes",
       productWords(60, 4),
       {2, 4},
       {false, false, vowels},
       10,
       -1,
       RunEnd::kHopeless,
       0},
      {"the sink fails mid-run",
       kFiveTwo,
       {2, 2},
       {},
       100000,
       1000,
       RunEnd::kSinkFailed,
       1000},
      {"the sink fails mid-run, unique",
       productWords(50, 3),
       {2, 3},
       {true, false, {}},
       100000,
       1000,
       RunEnd::kSinkFailed,
       1000},
      // Memory follows the names written, not the count asked for.
      {"the sink fails in a unique run asked for all it can hold",
       thirtyOfTen,
       {2, 10},
       {true, false, {}},
       LLONG_MAX,
       5000,
       RunEnd::kSinkFailed,
       5000},
  };
  for (const auto& c : cases) {
    const Names names = setOf(c.words);
    const RunOutcome outcome =
        run(names, c.limits, 4, c.filters, c.count, 200, c.refuseAfter);
    EXPECT_EQ(outcome.result.end, c.end) << c.label;
    const std::vector<std::string> got = lines(outcome.text);
    if (c.refuseAfter >= 0) {
      // It stops at once; what it counts as written includes the lines the
      // sink refused.
      EXPECT_LE(outcome.callsAfterRefusal, 1) << c.label;
      EXPECT_EQ(outcome.result.written, outcome.offered) << c.label;
      EXPECT_GT(outcome.offered, c.refuseAfter) << c.label;
      EXPECT_TRUE(outcome.text ==
                  expectedNames(*names, c.limits, 4, c.filters, c.refuseAfter))
          << c.label;
      continue;
    }
    EXPECT_EQ(static_cast<long long>(got.size()), outcome.result.written)
        << c.label;
    if (c.written >= 0) {
      EXPECT_EQ(outcome.result.written, c.written) << c.label;
      EXPECT_TRUE(outcome.text ==
                  expectedNames(*names, c.limits, 4, c.filters, c.written))
          << c.label;
      continue;
    }
    const std::set<std::string> all = passingNames(*names, c.limits, c.filters);
    ASSERT_LT(all.size(), 200u) << c.label;
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()), all) << c.label;
    EXPECT_EQ(got.size(), all.size()) << c.label << ": a name twice";
  }
}

// A unique run on a space larger than 2^22 names, asked for them all: every
// name once, though the random source alone would take far too long to
// find the last of them.
TEST(NameRun, UniqueOnASpaceTooLargeToListPrintsEveryName) {
  // 162^3 = 4,251,528 names.
  const Names names = setOf(productWords(162, 3));
  const NameSpace space(*names, {2, 3});
  ASSERT_GT(space.distinctNames(), Uint128{1} << 22);
  const long long all = static_cast<long long>(space.distinctNames());
  {
    StreamFilters filters;
    filters.unique = true;
    NameStream stream(names, {2, 3}, 6, filters);
    StringSink sink(1 << 16);
    const RunResult result = stream.write(all + 1, sink);
    EXPECT_EQ(result.end, RunEnd::kRanDry);
    EXPECT_EQ(result.written, all);
    std::vector<std::string_view> got;
    const std::string_view text = sink.text();
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t feed = text.find('\n', start);
      got.push_back(text.substr(start, feed - start));
      start = feed + 1;
    }
    ASSERT_EQ(static_cast<long long>(got.size()), all);
    std::sort(got.begin(), got.end());
    EXPECT_TRUE(std::adjacent_find(got.begin(), got.end()) == got.end())
        << "a name twice";
  }
}

// Twenty names of three syllables, all different at each position (8,000
// names), and a block list that lets two of them through: a run with only a
// block list draws 1,000 blocked names in a row, takes stock, finds names
// left and goes on, passing over the 63 draws made ahead of the stocktaking,
// never taking stock again. The names are those of next(), blocked ones
// left out, with those draws passed over.
// Twenty names of three syllables and a block list that lets only two
// names of the 8,400 pass: a stream turns down 1,000 in a row and takes
// stock.
std::pair<std::vector<std::string>, Filters> nearlyAllBlocked() {
  const std::string consonants = "bcdfghjklmnpqrstvwxz";
  const std::vector<std::string> seconds = {
      "el", "il", "ol", "ul", "al", "em", "im", "om", "um", "am",
      "en", "in", "on", "un", "an", "er", "ir", "or", "ur", "ar"};
  const std::vector<std::string> thirds = {
      "os", "es", "is", "us", "as", "ot", "et", "it", "ut", "at",
      "ox", "ex", "ix", "ux", "ax", "ob", "eb", "ib", "ub", "ab"};
  std::vector<std::string> words;
  Filters filters;
  for (std::size_t i = 0; i < 20; ++i) {
    const std::string first = std::string(1, consonants[i]) + "ak";
    words.push_back(first + seconds[i] + thirds[i]);
    if (i == 0) continue;
    filters.blocked.insert(filters.blocked.end(), {first, seconds[i]});
    if (i > 1) filters.blocked.push_back(thirds[i]);
  }
  return {words, filters};
}

TEST(NameRun, ABlockListRunTakesStockOnceAndGoesOn) {
  const auto [words, filters] = nearlyAllBlocked();
  const Names names = setOf(words);
  const Limits limits{2, 3};
  const auto passes = [](const std::string& name) {
    return name == "bakelos" || name == "bakeles";
  };
  // Only seeds whose passed-over draws hold a name that passes tell the
  // rule apart from drawing on.
  // Only seeds whose passed-over draws hold a name that passes, or whose
  // first draw after them passes, tell the rule apart from drawing on or
  // from passing over one draw more.
  int seedsTried = 0;
  int seedsWithTheNextDraw = 0;
  for (std::uint32_t seed = 1;
       (seedsTried < 3 || seedsWithTheNextDraw < 1) && seed < 20000; ++seed) {
    Generator reference(names, limits, seed);
    std::vector<std::string> want;
    long long streak = 0;
    bool passedOverOne = false;
    bool stocktaken = false;
    bool nextPasses = false;
    while (want.size() < 3) {
      const std::string name = reference.textOf(reference.next()).text;
      if (passes(name)) {
        want.push_back(name);
        streak = 0;
      } else if (++streak == 1000 && !stocktaken) {
        for (int ahead = 1; ahead < 64; ++ahead)
          passedOverOne |= passes(reference.textOf(reference.next()).text);
        stocktaken = true;
        Generator peek = reference;
        nextPasses = passes(peek.textOf(peek.next()).text);
      }
    }
    const bool telling = (passedOverOne && seedsTried < 3) ||
                         (nextPasses && seedsWithTheNextDraw < 1);
    if (!telling) continue;
    if (passedOverOne) ++seedsTried;
    if (nextPasses) ++seedsWithTheNextDraw;
    const RunOutcome got = run(names, limits, seed, filters, 3);
    EXPECT_EQ(got.result.end, RunEnd::kDone) << seed;
    EXPECT_EQ(lines(got.text), want) << seed;
  }
  EXPECT_GE(seedsTried, 3);
  EXPECT_GE(seedsWithTheNextDraw, 1);
}

StreamFilters filtersOf(const Filters& f);

// A stream with only a block list writes each name straight from its draw;
// it must give what the stream that looks names up kLookahead - 1 draws
// late gives, taking stock included (a name given before that no set can
// make sends a stream down that path, and changes nothing else).
TEST(NameRun, ABlockListAloneGivesWhatTheLookupPathGives) {
  const auto [words, blocked] = nearlyAllBlocked();
  const Names names = setOf(words);
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    StreamFilters direct = filtersOf(blocked);
    StreamFilters looked = filtersOf(blocked);
    looked.seen = {"Qqq"};
    NameStream a(names, {2, 3}, seed, direct);
    NameStream b(names, {2, 3}, seed, looked);
    StringSink textA;
    StringSink textB;
    EXPECT_EQ(a.write(6, textA).end, RunEnd::kDone) << seed;
    EXPECT_EQ(b.write(6, textB).end, RunEnd::kDone) << seed;
    EXPECT_EQ(textA.text(), textB.text()) << seed;
  }
}

// The random state after a run for fixed seeds is the state right after
// the draws of its last name, whether the stream drew ahead of its lookups
// or not: a draw more or fewer would show.
TEST(NameRun, LeavesTheRandomStateAfterItsLastDraw) {
  const struct {
    const char* label;
    std::vector<std::string> words;
    Limits limits;
    std::uint32_t seed;
    Filters filters;
    long long count;
    std::uint32_t state;
  } cases[] = {
      {"no filters",
       kFiveTwo + productWords(7, 3),
       {2, 3},
       1,
       {},
       5000,
       3975020915u},
      {"a block list",
       kFiveTwo,
       {2, 2},
       2,
       {false, false, {"or"}},
       500,
       2631950228u},
      {"unique",
       productWords(50, 3),
       {2, 3},
       9,
       {true, false, {}},
       20000,
       3037006575u},
      {"new only",
       kFiveTwo,
       {2, 2},
       3,
       {false, true, {}},
       500,
       3336337166u},
      {"unique with a block list",
       skewedWords(),
       {2, 4},
       4,
       {true, false, {"y"}},
       20000,
       661120545u},
      {"beyond 64 bits, unique",
       productWords(120, 10),
       {2, 10},
       5,
       {true, false, {}},
       300,
       3702082362u},
  };
  for (const auto& c : cases) {
    const Names names = setOf(c.words);
    const RunOutcome outcome = run(names, c.limits, c.seed, c.filters, c.count);
    ASSERT_EQ(outcome.result.end, RunEnd::kDone) << c.label;
    // The batch by next(), up to the last name the filters let through.
    Generator replay(names, c.limits, c.seed);
    const std::set<std::string> examples = examplesOf(*names, c.limits);
    std::set<std::string> seen;
    for (long long kept = 0; kept < c.count;) {
      const std::string name = replay.textOf(replay.next()).text;
      if (c.filters.newOnly && examples.count(name) != 0) continue;
      if (c.filters.unique && !seen.insert(name).second) continue;
      if (isBlocked(name, c.filters.blocked)) continue;
      ++kept;
    }
    EXPECT_EQ(outcome.state, replay.random().state()) << c.label;
    EXPECT_EQ(outcome.state, c.state) << c.label;
  }
}

TEST(NameRun, NothingAskedForNothingWritten) {
  const Names names = setOf(kFiveTwo);
  EXPECT_EQ(run(names, {2, 2}, 1, {true, false, {}}, 0).result.end,
            RunEnd::kDone);
  const RunOutcome none = run(setOf({"Moren"}), {2, 2}, 1, {}, 10);
  EXPECT_EQ(none.result.end, RunEnd::kNothingPasses);
  EXPECT_EQ(none.text, "");
}

// Every name of a stream by next(), as lines, and how it ended; at most
// `count` names.
std::pair<std::string, RunEnd> pulled(NameStream& stream, long long count) {
  std::string text;
  for (long long i = 0; i < count; ++i) {
    const StreamName name = stream.next();
    if (!name.isName()) return {text, name.end};
    text += std::string(stream.textOf(name.draw).text) + "\n";
  }
  return {text, RunEnd::kDone};
}

StreamFilters filtersOf(const Filters& f) {
  StreamFilters filters;
  filters.unique = f.unique;
  filters.newOnly = f.newOnly;
  auto list = std::make_shared<BlockList>();
  std::string words;
  for (const std::string& w : f.blocked) words += w + "\n";
  list->addLines(words);
  if (!list->empty()) filters.exclude = list;
  return filters;
}

// However a stream is pulled, one name at a time, in chunks or in one
// batch, it gives the same names, ends the same way and leaves the same
// random state: taking stock, listing what is left and finding it from
// bits included.
TEST(NameStream, PulledOneAtATimeOrInChunksGivesTheBatch) {
  const LoadResult elves =
      loadNameFile(THARVEL_SOURCE_DIR "/data/elves.gen", FileKinds::kAny);
  const struct {
    const char* label;
    Names names;
    Limits limits;
    Filters filters;
    long long count;
  } cases[] = {
      {"plain", elves.names, {2, 4}, {}, 3000},
      {"no repeats", elves.names, {2, 4}, {true, false, {}}, 3000},
      {"new names only", elves.names, {2, 3}, {false, true, {}}, 3000},
      {"block list", elves.names, {2, 4}, {false, false, {"th", "ae"}}, 3000},
      {"every filter", elves.names, {2, 3}, {true, true, {"el"}}, 3000},
      {"unique until dry, listed", setOf(productWords(6, 3)), {2, 3},
       {true, false, {}}, 400},
      {"new only until dry, listed", setOf(productWords(6, 2)), {2, 2},
       {true, true, {}}, 400},
      {"a block list that takes stock", setOf(kFiveTwo), {2, 2},
       {false, false, {"mo", "ke", "sa", "be"}}, 200},
      {"nothing passes", setOf(kFiveTwo), {2, 2},
       {false, false, {"a", "e", "i", "o", "u", "y"}}, 10},
  };
  for (const auto& c : cases) {
    const StreamFilters filters = filtersOf(c.filters);
    NameStream batch(c.names, c.limits, 11, filters);
    StringSink sink(4096);
    const RunResult result = batch.write(c.count, sink);

    NameStream single(c.names, c.limits, 11, filters);
    const auto [text, end] = pulled(single, c.count);
    EXPECT_EQ(text, sink.text()) << c.label;
    EXPECT_EQ(end, result.end) << c.label;

    NameStream chunked(c.names, c.limits, 11, filters);
    std::string chunks;
    RunResult last;
    long long given = 0;
    while (given < c.count) {
      StringSink part(64);
      last = chunked.write(std::min<long long>(7, c.count - given), part);
      chunks += part.text();
      given += last.written;
      if (last.end != RunEnd::kDone) break;
    }
    EXPECT_EQ(chunks, sink.text()) << c.label;
    EXPECT_EQ(last.end, result.end) << c.label;
    EXPECT_EQ(single.given(), batch.given()) << c.label;
    EXPECT_EQ(chunked.state(), batch.state()) << c.label;
    EXPECT_EQ(single.state(), batch.state()) << c.label;
    // An ended stream stays ended.
    if (result.end != RunEnd::kDone) {
      EXPECT_EQ(batch.next().end, result.end) << c.label;
      StringSink more;
      EXPECT_EQ(batch.write(5, more).written, 0) << c.label;
    }
  }
}

// Which names a unique stream gives once it has listed what is left: the
// listing's order is drawn from the random state where the stream took
// stock, kLookahead - 1 draws past the last name it looked up.
TEST(NameStream, TheNamesAfterTakingStockArePinned) {
  // 3,600 names: the last few are found only by listing them.
  const Names names = setOf(productWords(60, 2));
  StreamFilters filters;
  filters.unique = true;
  NameStream stream(names, {2, 2}, 5, filters);
  StringSink sink(1 << 16);
  const RunResult result = stream.write(4000, sink);
  EXPECT_EQ(result.end, RunEnd::kRanDry);
  EXPECT_EQ(result.written, 3600);
  std::vector<std::string> got = lines(sink.text());
  got.erase(got.begin(), got.end() - 8);
  const std::vector<std::string> want = {"acuh", "ipoh", "adob", "arus",
                                         "eton", "ecuj", "aluh", "abif"};
  EXPECT_EQ(got, want);
  EXPECT_EQ(stream.state(), 508195104u);
}

// Names given before are never given again; no repeats then runs dry on
// what is left, and counts it.
TEST(NameStream, NamesGivenBeforeAreNeverGivenAgain) {
  const std::vector<std::string> kOwn = productWords(5, 2);
  const Names names = setOf(kOwn);  // 25 names
  NameStream first(names, {2, 2}, 3, {});
  std::vector<std::string> before;
  for (int i = 0; i < 40 && before.size() < 10; ++i) {
    const std::string name = first.textOf(first.next().draw).text;
    if (std::find(before.begin(), before.end(), name) == before.end())
      before.push_back(name);
  }
  ASSERT_EQ(before.size(), 10u);
  const struct {
    const char* label;
    bool unique;
    bool newOnly;
  } cases[] = {{"no repeats", true, false},
               {"without no repeats", false, false},
               {"new names only", false, true}};
  for (const auto& c : cases) {
    StreamFilters filters;
    filters.unique = c.unique;
    filters.newOnly = c.newOnly;
    filters.seen = before + std::vector<std::string>{"Nothing", "", "Ab"};
    NameStream stream(names, {2, 2}, 9, filters);
    // The file's own five names are not given under new names only.
    const auto own = [&](const std::string& name) {
      return c.newOnly && std::count(kOwn.begin(), kOwn.end(), name) != 0;
    };
    const auto passing = static_cast<std::size_t>(c.newOnly ? 20 : 25);
    const auto left = passing - static_cast<std::size_t>(std::count_if(
                                    before.begin(), before.end(),
                                    [&](const std::string& n) { return !own(n); }));
    ASSERT_TRUE(stream.left()) << c.label;
    EXPECT_EQ(*stream.left(), Uint128{left}) << c.label;
    EXPECT_EQ(*stream.distinctPassing(), Uint128{passing}) << c.label;
    const auto [text, end] = pulled(stream, c.unique ? 100 : 500);
    std::set<std::string> got;
    for (const std::string& name : lines(text)) {
      EXPECT_EQ(std::count(before.begin(), before.end(), name), 0)
          << c.label << ": " << name;
      got.insert(name);
    }
    EXPECT_EQ(got.size(), left) << c.label;
    if (c.unique) {
      EXPECT_EQ(end, RunEnd::kRanDry) << c.label;
      EXPECT_EQ(*stream.left(), Uint128{0}) << c.label;
    }
  }
  // Every name given before: nothing left to give, and the stream says it
  // ran dry rather than that nothing passes.
  StreamFilters all;
  all.unique = true;
  all.seen = lines(pulled(*std::make_unique<NameStream>(names, Limits{2, 2}, 1,
                                                         all),
                          100)
                       .first);
  ASSERT_EQ(all.seen.size(), 25u);
  NameStream none(names, {2, 2}, 9, all);
  EXPECT_EQ(none.next().end, RunEnd::kRanDry);
}

// A kept syllable: names of its count that keep it, all of them once under
// no repeats; a syllable the set lacks gives nothing.
TEST(NameStream, KeepsTheStartOrTheEndOfAName) {
  const Names names = setOf(productWords(6, 3));
  const std::string like = NameStream(names, {3, 3}, 1, {})
                               .textOf(NameStream(names, {3, 3}, 1, {})
                                           .next()
                                           .draw)
                               .text;
  const std::vector<std::string> syllables = syllablesOfName(like);
  ASSERT_EQ(syllables.size(), 3u);
  for (const KeepPart part : {KeepPart::kStart, KeepPart::kEnd}) {
    const std::string kept =
        part == KeepPart::kStart ? syllables.front() : syllables.back();
    StreamFilters filters;
    filters.keep = part;
    filters.keepName = like;
    filters.unique = true;
    // Limits do not matter: the kept name's count does.
    NameStream stream(names, {2, 2}, 4, filters);
    EXPECT_EQ(*stream.left(), Uint128{36});
    const auto [text, end] = pulled(stream, 100);
    EXPECT_EQ(end, RunEnd::kRanDry);
    const std::vector<std::string> got = lines(text);
    EXPECT_EQ(got.size(), 36u);
    for (const std::string& name : got) {
      const std::vector<std::string> cut = syllablesOfName(name);
      ASSERT_EQ(cut.size(), 3u) << name;
      EXPECT_EQ(part == KeepPart::kStart ? cut.front() : cut.back(), kept)
          << name;
    }
  }
  StreamFilters missing;
  missing.keep = KeepPart::kStart;
  missing.keepName = "Zzyzx" + like;
  EXPECT_EQ(NameStream(names, {2, 3}, 4, missing).next().end,
            RunEnd::kNothingPasses);
}

// Limits outside 2 <= min <= max <= 10 make nothing, in the stream and in
// the generator, instead of being clamped into something else.
TEST(NameStream, InvalidLimitsMakeNothing) {
  const Names names = setOf(productWords(6, 2) + productWords(6, 3));
  const Limits invalid[] = {{1, 3}, {0, 0}, {2, 11}, {4, 3}, {2, 1}, {-5, 3}};
  for (const Limits limits : invalid) {
    const std::string label = std::to_string(limits.minSyllables) + " to " +
                              std::to_string(limits.maxSyllables);
    EXPECT_FALSE(limits.valid()) << label;
    EXPECT_FALSE(Generator(names, limits, 1).canMakeNames()) << label;
    EXPECT_TRUE(Generator(names, limits, 1).next().gaveUp()) << label;
    NameStream stream(names, limits, 1, {});
    EXPECT_EQ(stream.next().end, RunEnd::kNothingPasses) << label;
  }
  EXPECT_TRUE((Limits{2, 10}).valid());
}

// A generated name cuts back into the syllables it was made of, at any
// length.
TEST(NameStream, NamesCutBackIntoTheirSyllables) {
  const struct {
    const char* name;
    std::vector<std::string> want;
  } cases[] = {
      {"Arathel", {"Ar", "ath", "el"}},
      {"", {}},
      {"Mara-Lin", {"Mar", "a"}},
      {"-Ann", {""}},
      {"abababababababababababababab", std::vector<std::string>(14, "ab")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(syllablesOfName(c.name), c.want) << c.name;
}

// The random state after a stream's names resumes it: a stream seeded
// with it, given those names as seen, goes on with the same names.
TEST(NameStream, ItsStateResumesIt) {
  const LoadResult elves =
      loadNameFile(THARVEL_SOURCE_DIR "/data/elves.gen", FileKinds::kAny);
  for (const bool unique : {false, true}) {
    StreamFilters filters;
    filters.unique = unique;
    NameStream whole(elves.names, {2, 3}, 21, filters);
    const std::vector<std::string> all = lines(pulled(whole, 40).first);
    NameStream first(elves.names, {2, 3}, 21, filters);
    const std::vector<std::string> head = lines(pulled(first, 15).first);
    if (unique) filters.seen = head;
    NameStream rest(elves.names, {2, 3}, first.state(), filters);
    EXPECT_EQ(head + lines(pulled(rest, 25).first), all) << unique;
  }
}

}  // namespace
