#include "tharvel/generator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/test_support.h"
#include "tharvel/splitter.h"

// Counts every allocation of this test program, to show that generating
// allocates nothing.
namespace {
std::atomic<long> allocations{0};
}  // namespace

// GCC takes a replaced global new paired with free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace tharvel;
using Names = std::shared_ptr<const NameSet>;

const std::vector<std::string> kFive = {"Moraven", "Kelidor", "Sarumel",
                                        "Belarin", "Torelen"};
const std::vector<std::string> kFiveTwo = {"Moren", "Kelid", "Sarum", "Belar",
                                           "Torel"};

std::vector<std::string> operator+(std::vector<std::string> a,
                                   const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Generator generatorOf(const std::vector<std::string>& words, int maxSyllables,
                      std::uint32_t seed, int minSyllables = 2) {
  return Generator(setOf(words), {minSyllables, maxSyllables}, seed);
}

// A set of `count` two-syllable records whose first syllable begins with no
// letter, then `words`: the reader never files such records, but a set
// built by hand may hold them.
Names noLetterFirstThen(int count, const std::vector<std::string>& words) {
  NameRecord record{};
  std::strcpy(record.syllables[0].text, "9or");
  std::strcpy(record.syllables[1].text, "el");
  record.count = 2;
  NameSetBuilder builder;
  for (int i = 0; i < count; ++i) builder.file(record);
  for (const std::string& w : words)
    builder.file(splitIntoSyllables(w.c_str()));
  return builder.finish();
}

std::vector<std::string> pressedNames(Generator& generator, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    names.emplace_back(generator.pressName().text);
  return names;
}

// The number of draws one press consumed, found by replaying the source.
int drawsUsedBy(Names names, std::uint32_t seed, int maxSyllables) {
  Generator generator(names, {2, maxSyllables}, seed);
  generator.press();
  const std::uint32_t after = generator.random().state();
  Lcg replay(seed);
  for (int used = 0; used < 10000; ++used) {
    if (replay.state() == after) return used;
    replay.next();
  }
  return -1;
}

TEST(Generator, RecombinesSyllablesByPosition) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    std::set<std::string> first, second, third;
  } cases[] = {
      {"as spelled",
       kFive,
       {"Mor", "Kel", "Sar", "Bel", "Tor"},
       {"av", "id", "um", "ar", "el"},
       {"en", "or", "el", "in"}},
      {"lower case stays lower case",
       {"moraven", "kelidor", "sarumel", "belarin", "torelen"},
       {"mor", "kel", "sar", "bel", "tor"},
       {"av", "id", "um", "ar", "el"},
       {"en", "or", "el", "in"}},
  };
  for (const auto& c : cases) {
    Generator generator = generatorOf(c.words, 3, 12345);
    std::set<std::string> firstsSeen;
    for (const std::string& name : pressedNames(generator, 300)) {
      ASSERT_GE(name.size(), 7u) << c.name;
      const std::string a = name.substr(0, 3), b = name.substr(3, 2),
                        rest = name.substr(5);
      EXPECT_TRUE(c.first.count(a) && c.second.count(b) && c.third.count(rest))
          << c.name << ": " << name;
      firstsSeen.insert(a);
    }
    EXPECT_EQ(firstsSeen, c.first) << c.name;
  }
}

TEST(Generator, UsesATableOnlyFromFiveNamesOn) {
  const std::vector<std::string> four = {"Brennoc", "Aewyth", "Syllvyn",
                                         "Kestar"};
  Generator tooFew = generatorOf(four, 10, 12345);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(tooFew.press().gaveUp());
  EXPECT_FALSE(tooFew.canMakeNames());

  Generator enough =
      generatorOf(four + std::vector<std::string>{"Mara"}, 10, 12345);
  EXPECT_TRUE(enough.canMakeNames());
  for (int i = 0; i < 200; ++i) {
    const std::string name = enough.pressName().text;
    const NameRecord split = splitIntoSyllables(name.c_str());
    // Glued syllables re-split the same way here: each starts with a vowel
    // and ends in consonants, except the last.
    EXPECT_EQ(split.count, 2) << name;
  }
}

TEST(Generator, GivesUpAfterOneHundredPasses) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    int maxSyllables;
  } cases[] = {
      {"empty tables", {}, 10},
      {"one-syllable names only",
       {"Brr", "Strength", "Oyo", "Ab", "Ba", "Tor", "Kel"},
       10},
      {"only names longer than the maximum",
       std::vector<std::string>(400, "Moraven"), 2},
  };
  for (const auto& c : cases) {
    const Names names = setOf(c.words);
    for (std::uint32_t seed : {1u, 7u, 99u}) {
      // One draw of the syllable count per pass, nothing else.
      EXPECT_EQ(drawsUsedBy(names, seed, c.maxSyllables), kMaxAttempts)
          << c.name << ", seed " << seed;
      Generator generator(names, {2, c.maxSyllables}, seed);
      EXPECT_TRUE(generator.press().gaveUp()) << c.name;
      EXPECT_TRUE(generator.pressName().empty()) << c.name;
    }
  }
}

// A build whose first syllable begins with no letter costs the pass.
TEST(Generator, ABuildThatBeginsWithNoLetterCostsThePass) {
  Generator generator(noLetterFirstThen(kMinNamesPerTable, {}), {2, 2}, 1);
  EXPECT_FALSE(generator.canMakeNames());
  EXPECT_TRUE(generator.press().gaveUp());
}

// Only table 10 usable: a seed whose first 99 draws all miss ten syllables
// and whose 100th hits it builds a name in the last pass, and that name is
// thrown away.
TEST(Generator, DiscardsANameBuiltInTheLastPass) {
  const Names names =
      setOf(std::vector<std::string>(5, "abababababababababab"));
  std::uint32_t seed = 0;
  for (;; ++seed) {
    Lcg random(seed);
    int pass = 1;
    while (pass < kMaxAttempts && random.upTo(10) != 10) ++pass;
    if (pass == kMaxAttempts && random.upTo(10) == 10) break;
  }
  Generator generator(names, {2, 10}, seed);
  EXPECT_TRUE(generator.press().gaveUp());
  EXPECT_EQ(drawsUsedBy(names, seed, 10), kMaxAttempts + 10);

  Generator later(names, {2, 10}, seed + 1);
  int built = 0;
  for (int i = 0; i < 50; ++i) built += !later.press().gaveUp();
  EXPECT_GE(built, 49);
  EXPECT_STREQ(later.pressName().text, "abababababababababab");
}

TEST(Generator, DrawsTheCountFirstThenOneRecordPerPosition) {
  const Names names =
      setOf(kFive + std::vector<std::string>{"Brennoc", "Aewyth", "Syllvyn",
                                             "Kestar", "Mara"});
  // Replay of the same draws by hand: count, then a record per position.
  Lcg random(1);
  std::vector<std::string> want;
  for (int i = 0; i < 20; ++i) {
    std::string name;
    while (name.empty()) {
      const int n = random.upTo(3);
      if (n < 2) continue;
      for (int j = 0; j < n; ++j)
        name += names->syllable(n, random.upTo(5) - 1, j);
    }
    want.push_back(name);
  }
  Generator generator(names, {2, 3}, 1);
  EXPECT_EQ(pressedNames(generator, 20), want);
}

// A pass whose count is below the minimum costs its one draw.
TEST(Generator, ACountBelowTheMinimumCostsItsPass) {
  const Names names = setOf(kFiveTwo + kFive);
  Lcg random(1);
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    while (random.upTo(3) != 3) {
    }
    std::string name;
    for (int j = 0; j < 3; ++j)
      name += names->syllable(3, random.upTo(5) - 1, j);
    expected.push_back(name);
  }
  Generator generator(names, {3, 3}, 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const NameDraw draw = generator.next();
    ASSERT_EQ(draw.syllables, 3);
    ASSERT_EQ(std::string(generator.textOf(draw).text), expected[i])
        << "name " << i;
  }
}

// next() is press() without the presses that gave up, and both leave the
// random source in the same state.
TEST(Generator, NextGivesThePressesThatFoundAName) {
  const struct {
    const char* label;
    Names names;
    int maxSyllables;
    std::uint32_t seed;
    int presses;
  } cases[] = {
      // One table usable out of ten: presses often give up, and some give
      // up with a name built in their last pass; 0.9^99 is about 1 in 34000.
      {"sparse", setOf(kFiveTwo), 10, 1, 200000},
      {"sparse other seed", setOf(kFiveTwo), 10, 4294967295u, 200000},
      {"two and three",
       setOf(kFiveTwo + kFive + std::vector<std::string>{"Zed"}), 3, 77, 2000},
      {"only three at maximum two", setOf(kFive), 3, 5, 500},
      {"some begin with no letter", noLetterFirstThen(3, kFiveTwo), 2, 9, 2000},
  };
  for (const auto& c : cases) {
    Generator pressing(c.names, {2, c.maxSyllables}, c.seed);
    std::vector<std::string> expected;
    std::uint32_t stateAfterLastName = 0;
    int gaveUp = 0;
    for (int i = 0; i < c.presses; ++i) {
      const GeneratedName name = pressing.pressName();
      if (name.empty()) {
        ++gaveUp;
        continue;
      }
      expected.emplace_back(name.text);
      stateAfterLastName = pressing.random().state();
    }
    ASSERT_FALSE(expected.empty()) << c.label;
    if (c.maxSyllables == 10) {
      ASSERT_GT(gaveUp, 0) << c.label;
    }

    Generator batch(c.names, {2, c.maxSyllables}, c.seed);
    ASSERT_TRUE(batch.canMakeNames()) << c.label;
    std::vector<std::string> got;
    for (std::size_t i = 0; i < expected.size(); ++i)
      got.emplace_back(batch.textOf(batch.next()).text);
    EXPECT_EQ(got, expected) << c.label;
    EXPECT_EQ(batch.random().state(), stateAfterLastName) << c.label;
  }
}

TEST(Generator, KnowsWhetherAnyPassCanBuildAName) {
  const struct {
    const char* label;
    Names names;
    int minSyllables, maxSyllables;
    bool canMake;
  } cases[] = {
      {"nothing loaded", setOf({}), 2, 10, false},
      {"one-syllable names only", setOf({"Zed", "Ul", "Ash", "Bran", "Eld"}), 2,
       10, false},
      {"four of two", setOf({"Moren", "Kelid", "Sarum", "Belar"}), 2, 10,
       false},
      {"five of two", setOf(kFiveTwo), 2, 2, true},
      {"five of three, maximum two", setOf(kFive), 2, 2, false},
      {"five of two, minimum three", setOf(kFiveTwo), 3, 10, false},
      {"five of three, minimum three", setOf(kFive), 3, 3, true},
      {"five that begin with no letter", noLetterFirstThen(5, {}), 2, 2, false},
      {"one of six begins with a letter", noLetterFirstThen(5, {"Moren"}), 2, 2,
       true},
  };
  for (const auto& c : cases) {
    const Generator generator(c.names, {c.minSyllables, c.maxSyllables}, 1);
    EXPECT_EQ(generator.canMakeNames(), c.canMake) << c.label;
  }
  // A generator that can make nothing gives up at once in a batch.
  Generator none(setOf({}), {2, 10}, 1);
  EXPECT_TRUE(none.next().gaveUp());
  EXPECT_EQ(none.random().state(), 1u);
}

// Two generators on two sets in one process: each gives its own file's
// names, the same as when it is alone.
TEST(Generator, GeneratorsOnTwoSetsKeepApart) {
  const Names elvish = setOf(kFive);
  const Names other =
      setOf({"Gruthak", "Dorgash", "Murbak", "Zogrim", "Barbash", "Ugluk"});
  Generator alone(elvish, {2, 3}, 42);
  const std::vector<std::string> want = pressedNames(alone, 50);
  Generator a(elvish, {2, 3}, 42);
  Generator b(other, {2, 3}, 42);
  std::vector<std::string> got;
  for (int i = 0; i < 50; ++i) {
    got.emplace_back(a.pressName().text);
    const std::string theirs = b.pressName().text;
    EXPECT_TRUE(theirs.rfind("Gr", 0) == 0 || theirs.rfind("D", 0) == 0 ||
                theirs.rfind("M", 0) == 0 || theirs.rfind("Z", 0) == 0 ||
                theirs.rfind("B", 0) == 0 || theirs.rfind("U", 0) == 0)
        << theirs;
  }
  EXPECT_EQ(got, want);
}

// One set shared by several threads, each with its own generator: each
// gets exactly the names a run alone gives for its seed.
TEST(Generator, ThreadsShareOneSet) {
  const Names names = setOf(kFiveTwo + kFive);
  constexpr std::size_t kThreads = 8;
  constexpr int kNames = 20000;
  std::vector<std::vector<std::string>> alone(kThreads);
  for (std::size_t t = 0; t < kThreads; ++t) {
    Generator generator(names, {2, 3}, static_cast<std::uint32_t>(t * 7919));
    alone[t] = pressedNames(generator, kNames);
  }
  std::vector<std::vector<std::string>> together(kThreads);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      Generator generator(names, {2, 3}, static_cast<std::uint32_t>(t * 7919));
      together[t] = pressedNames(generator, kNames);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t t = 0; t < kThreads; ++t)
    EXPECT_EQ(together[t], alone[t]) << t;
}

TEST(Generator, AllocatesNothing) {
  Generator generator = generatorOf(kFive, 3, 1);
  const long before = allocations.load();
  for (int i = 0; i < 1000; ++i) generator.pressName();
  for (int i = 0; i < 1000; ++i) generator.next();
  EXPECT_EQ(allocations.load(), before);
}

// More like this: a fixture whose three-syllable names have a different
// syllable at every position, so each drawn record can be read back from
// the name.

const std::vector<std::string> kDistinct = {"Bakedor", "Lupimat", "Zoruvik",
                                            "Hesanul", "Ritomeg"};
const std::string kFirsts[] = {"Bak", "Lup", "Zor", "Hes", "Rit"};
const std::string kMiddles[] = {"ed", "im", "uv", "an", "om"};
const std::string kLasts[] = {"or", "at", "ik", "ul", "eg"};

NameDraw likeRecord(int syllables, int position, int record) {
  NameDraw like{};
  like.syllables = syllables;
  like.records[position] = record;
  return like;
}

TEST(GeneratorKeeping, KeepsOnePositionAndDrawsTheOthersInTheSameStream) {
  const struct {
    const char* name;
    KeepPart part;
    int kept;    // position kept
    int record;  // its record
  } cases[] = {
      {"keep the start", KeepPart::kStart, 0, 2},
      {"keep the end", KeepPart::kEnd, 2, 4},
  };
  for (const auto& c : cases) {
    // At a slider of 2 the three-syllable table is still used.
    Generator generator = generatorOf(kDistinct, 2, 99);
    Lcg replay(99);
    for (int press = 0; press < 50; ++press) {
      const NameDraw draw =
          generator.pressKeeping(likeRecord(3, c.kept, c.record), c.part);
      ASSERT_EQ(draw.syllables, 3) << c.name;
      int want[3];
      for (int j = 0; j < 3; ++j)
        want[j] = j == c.kept ? c.record : replay.upTo(5) - 1;
      const std::string expected =
          kFirsts[want[0]] + kMiddles[want[1]] + kLasts[want[2]];
      EXPECT_EQ(generator.textOf(draw).text, expected)
          << c.name << " " << press;
    }
    EXPECT_EQ(generator.random().state(), replay.state()) << c.name;
  }
}

TEST(GeneratorKeeping, EveryNameOfTheKeptSyllableComes) {
  Generator generator = generatorOf(kDistinct, 3, 7);
  std::set<std::string> seen;
  for (int press = 0; press < 2000; ++press) {
    const NameDraw draw =
        generator.pressKeeping(likeRecord(3, 2, 0), KeepPart::kEnd);
    seen.insert(generator.textOf(draw).text);
  }
  EXPECT_EQ(seen.size(), 25u);
  for (const std::string& name : seen)
    EXPECT_EQ(name.substr(name.size() - 2), "or") << name;
}

TEST(GeneratorKeeping, GivesUpWithoutDrawingWhereNoTableServes) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    NameDraw like;
  } cases[] = {
      {"table of four names",
       {"Bakedor", "Lupimat", "Zoruvik", "Hesanul"},
       likeRecord(3, 0, 1)},
      {"no such record", kDistinct, likeRecord(3, 0, 5)},
      {"negative record", kDistinct, likeRecord(3, 0, -1)},
      {"one syllable",
       {"Bak", "Lup", "Zor", "Hes", "Rit"},
       likeRecord(1, 0, 0)},
      {"no syllables", kDistinct, likeRecord(0, 0, 0)},
      {"eleven syllables", kDistinct, likeRecord(11, 0, 0)},
  };
  for (const auto& c : cases) {
    Generator generator = generatorOf(c.words, 3, 5);
    EXPECT_TRUE(generator.pressKeeping(c.like, KeepPart::kStart).gaveUp())
        << c.name;
    EXPECT_EQ(generator.random().state(), 5u) << c.name;
  }
}

TEST(GeneratorKeeping, RedrawsAFirstSyllableThatBeginsWithNoLetter) {
  // Five records whose first syllable is "9or", then five lettered ones:
  // kept ends always come back with a lettered start.
  Generator generator(noLetterFirstThen(5, kFiveTwo), {2, 2}, 3);
  for (int press = 0; press < 100; ++press) {
    const NameDraw draw =
        generator.pressKeeping(likeRecord(2, 1, 0), KeepPart::kEnd);
    ASSERT_EQ(draw.syllables, 2);
    EXPECT_TRUE(isAsciiLetter(generator.textOf(draw).text[0]));
  }
  // A kept first syllable with no letter gives up.
  EXPECT_TRUE(
      generator.pressKeeping(likeRecord(2, 0, 0), KeepPart::kStart).gaveUp());
}

// A table of n-syllable records whose first syllables are `firsts`, every
// other syllable "an": a first of "9or" begins with no letter.
Names recordsOf(int n, const std::vector<std::string>& firsts) {
  NameSetBuilder builder;
  for (const std::string& first : firsts) {
    NameRecord record{};
    record.count = n;
    std::strcpy(record.syllables[0].text, first.c_str());
    for (int j = 1; j < n; ++j) std::strcpy(record.syllables[j].text, "an");
    builder.file(record);
  }
  return builder.finish();
}

const std::vector<std::string> kNoLetterThenLettered = {
    "9or", "9el", "9um", "Mor", "Kel", "Sar", "Bel", "Tor"};

// A press that keeps a syllable gives up after builds whose first syllable
// begins with no letter: after one where it kept that syllable, which never
// will, else after 100. Each build draws every other position once.
TEST(GeneratorKeeping, GivesUpAfterBuildsThatBeginWithNoLetter) {
  const std::vector<std::string> noLetters = {"9or", "9el", "9um", "9ar",
                                              "9in"};
  const struct {
    int syllables;
    KeepPart part;
    bool lettered;  // some records begin with a letter
    int record;     // kept
    std::uint32_t seed;
    int builds;
  } cases[] = {
      {2, KeepPart::kStart, true, 0, 1, 1},
      {2, KeepPart::kStart, true, 2, 77, 1},
      {3, KeepPart::kStart, true, 1, 5, 1},
      {10, KeepPart::kStart, true, 0, 4294967295u, 1},
      {2, KeepPart::kEnd, false, 0, 1, 100},
      {3, KeepPart::kEnd, false, 4, 5, 100},
      {10, KeepPart::kEnd, false, 2, 4294967295u, 100},
  };
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.syllables) +
                              " syllables, record " + std::to_string(c.record) +
                              ", seed " + std::to_string(c.seed);
    Generator generator(
        recordsOf(c.syllables, c.lettered ? kNoLetterThenLettered : noLetters),
        {2, kMaxSyllables}, c.seed);
    const int kept = c.part == KeepPart::kStart ? 0 : c.syllables - 1;
    EXPECT_TRUE(
        generator.pressKeeping(likeRecord(c.syllables, kept, c.record), c.part)
            .gaveUp())
        << label;
    Lcg replay(c.seed);
    for (int draw = 0; draw < c.builds * (c.syllables - 1); ++draw) {
      replay.next();
    }
    EXPECT_EQ(generator.random().state(), replay.state()) << label;
  }
}

// The documented draws on a bare state, written out here rather than taken
// from Lcg: state = state * 214013 + 2531011, each draw bits 16 to 30 of
// it, and "up to n" a draw mod n, plus 1.
struct Draws {
  std::uint32_t state;
  int upTo(int n) {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu) % n + 1;
  }
};

// Keeping the end: builds of the other positions, until one begins with a
// letter or 100 have been made.
TEST(GeneratorKeeping, KeepingTheEndRedrawsUntilTheStartHasALetter) {
  for (const int n : {2, 3, 10}) {
    const Names names = recordsOf(n, kNoLetterThenLettered);
    const int stored = names->count(n);
    for (const std::uint32_t seed : {1u, 42u, 31337u}) {
      const std::string label =
          std::to_string(n) + " syllables, seed " + std::to_string(seed);
      Generator generator(names, {2, kMaxSyllables}, seed);
      Draws replay{seed};
      for (int press = 0; press < 200; ++press) {
        int first = -1;
        for (int attempt = 0; attempt < 100; ++attempt) {
          first = replay.upTo(stored) - 1;
          for (int j = 1; j < n - 1; ++j) replay.upTo(stored);
          if (first >= 3) break;
        }
        const NameDraw draw =
            generator.pressKeeping(likeRecord(n, n - 1, 4), KeepPart::kEnd);
        ASSERT_EQ(draw.syllables, n) << label;
        ASSERT_EQ(draw.records[0], first) << label << ", press " << press;
        ASSERT_EQ(generator.random().state(), replay.state)
            << label << ", press " << press;
      }
    }
  }
}

// One press by the documented rule, on `draws`: true when it made a name.
bool pressBy(const NameSet& names, Limits limits, Draws& draws) {
  for (int pass = 1; pass <= 100; ++pass) {
    const int n = draws.upTo(limits.maxSyllables);
    const int stored = names.count(n);
    if (n < limits.minSyllables || stored < 5) continue;
    int first = 0;
    for (int j = 0; j < n; ++j) {
      const int record = draws.upTo(stored) - 1;
      if (j == 0) first = record;
    }
    if (pass == 100) return false;
    if (isAsciiLetter(names.syllable(n, first, 0)[0])) return true;
  }
  return false;
}

// The random state after presses and batches, for fixed seeds: a press or
// a name that took one draw more or fewer would show.
TEST(GeneratorState, AfterPressesAndBatches) {
  // Ten syllables only, one record in five beginning with a letter: a pass
  // builds a name once in 50, and one press in seven gives up.
  const Names givingUp = recordsOf(10, {"Mor", "9el", "9um", "9ar", "9or"});
  const struct {
    const char* label;
    Names names;
    Limits limits;
    std::uint32_t seed;
    int presses;  // then
    int nexts;
    std::uint32_t state;
  } cases[] = {
      {"one press", setOf(kFiveTwo + kFive), {2, 3}, 1, 1, 0, 3884216597u},
      {"a thousand presses",
       setOf(kFiveTwo + kFive),
       {2, 3},
       1,
       1000,
       0,
       3289184499u},
      {"a press that gives up", setOf({}), {2, 10}, 7, 1, 0, 2543264987u},
      {"presses that often give up", givingUp, {2, 10}, 3, 300, 0, 3572929858u},
      {"a batch", setOf(kFiveTwo + kFive), {2, 3}, 1, 0, 1000, 3289184499u},
      {"a batch that skips presses that gave up",
       givingUp,
       {2, 10},
       3,
       0,
       300,
       1697031559u},
      {"a batch where some builds begin with no letter",
       noLetterFirstThen(3, kFiveTwo),
       {2, 2},
       9,
       0,
       500,
       2778826530u},
      {"a minimum of three",
       setOf(kFiveTwo + kFive),
       {3, 3},
       11,
       10,
       500,
       429051518u},
      {"presses, then a batch",
       setOf(kFiveTwo + kFive),
       {2, 10},
       4294967295u,
       20,
       20,
       27372423u},
  };
  for (const auto& c : cases) {
    Generator generator(c.names, c.limits, c.seed);
    Draws replay{c.seed};
    for (int i = 0; i < c.presses; ++i) {
      generator.press();
      pressBy(*c.names, c.limits, replay);
    }
    for (int i = 0; i < c.nexts; ++i) {
      generator.next();
      while (!pressBy(*c.names, c.limits, replay)) {
      }
    }
    EXPECT_EQ(replay.state, c.state) << c.label << ": the replay";
    EXPECT_EQ(generator.random().state(), c.state) << c.label;
  }
}

}  // namespace
