// SeenNames and KeySet on their own, at sizes on both sides of each of their
// edges: a bitmap's 64-bit words and 4096-name blocks, the count up to which
// a record is always a bitmap, the 32-bit indexes, a set's first room and its
// growth at 7/10 full.
#include "engine/seen_names.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "tharvel/name_set.h"

namespace {

using namespace tharvel;

std::string shown(Uint128 value) { return decimalText(value); }

std::string shown(const std::vector<Uint128>& perCount) {
  std::string text = "{";
  for (const Uint128 names : perCount) {
    text += (text.size() > 1 ? ", " : "") + shown(names);
  }
  return text + "}";
}

// The distinct syllables at each of the n positions of a table of `names`
// distinct names: factors of 400 or less, the largest first, then 1s. Empty
// when `names` has a prime factor above 400 or needs more positions.
std::vector<int> positionsFor(Uint128 names, int n) {
  std::vector<int> distinct;
  while (names > 1) {
    int factor = kTableCapacity;
    while (factor > 1 && names % static_cast<Uint128>(factor) != 0) --factor;
    if (factor == 1 || static_cast<int>(distinct.size()) == n) return {};
    distinct.push_back(factor);
    names /= static_cast<Uint128>(factor);
  }
  distinct.resize(static_cast<std::size_t>(n), 1);
  return distinct;
}

// A name space whose table of i + 2 syllables holds perCount[i] distinct
// names (0: no table). Syllable j of record r is the (r mod d_j)-th of the
// d_j of its position, so the table holds max(d_j) records, at least 5.
NameSpace spaceOf(const std::vector<Uint128>& perCount) {
  NameSetBuilder builder;
  for (std::size_t c = 0; c < perCount.size(); ++c) {
    if (perCount[c] == 0) continue;
    const int n = static_cast<int>(c) + 2;
    const std::vector<int> distinct = positionsFor(perCount[c], n);
    if (distinct.empty()) {
      throw std::invalid_argument("no table of " + std::to_string(n) +
                                  " syllables has " + shown(perCount[c]) +
                                  " names");
    }
    const int records = std::max(
        kMinNamesPerTable, *std::max_element(distinct.begin(), distinct.end()));
    for (int r = 0; r < records; ++r) {
      NameRecord record{};
      record.count = n;
      for (int j = 0; j < n; ++j) {
        const std::string text =
            "b" + std::to_string(r % distinct[static_cast<std::size_t>(j)]);
        std::memcpy(record.syllables[j].text, text.c_str(), text.size() + 1);
      }
      builder.file(record);
    }
  }
  return NameSpace(*builder.finish(), 2, kMaxSyllables);
}

// Which names of a count of `names` a test adds, by their place in the
// count: in small counts every third name and every fifth whole word; in
// large ones the first 130, every other one of the last 130 and about
// `strided` between, at an odd stride that crosses words and blocks at a
// different bit each time.
std::vector<Uint128> chosenIndexes(Uint128 names, std::uint64_t strided) {
  std::vector<Uint128> chosen;
  if (names <= 20000) {
    for (Uint128 i = 0; i < names; ++i) {
      if (i % 3 == 0 || (i / 64) % 5 == 1) chosen.push_back(i);
    }
    return chosen;
  }
  for (Uint128 i = 0; i < 130; ++i) chosen.push_back(i);
  const Uint128 stride = std::max<Uint128>(names / strided | 1, 3);
  for (Uint128 i = 137; i + 130 < names; i += stride) chosen.push_back(i);
  for (Uint128 i = names - 130; i < names; i += 2) chosen.push_back(i);
  return chosen;
}

template <typename Key>
struct Entry {
  int syllables;
  Key key;
  bool repeat = false;  // of an entry before it
};

// The chosen names of every count, the counts taken in turn, and after
// every 15 entries a repeat of the one seven back (in the same batch or
// the one before).
template <typename Key, typename KeyOf>
std::vector<Entry<Key>> entriesOf(const NameSpace& space, std::uint64_t strided,
                                  KeyOf keyOf) {
  std::vector<std::vector<Entry<Key>>> perCount;
  for (int n = 2; n <= kMaxSyllables; ++n) {
    if (!space.usable(n)) continue;
    perCount.emplace_back();
    for (const Uint128 i : chosenIndexes(space.distinctNames(n), strided)) {
      perCount.back().push_back({n, keyOf(n, i)});
    }
  }
  std::vector<Entry<Key>> entries;
  for (std::size_t at = 0;; ++at) {
    bool any = false;
    for (const std::vector<Entry<Key>>& count : perCount) {
      if (at >= count.size()) continue;
      any = true;
      entries.push_back(count[at]);
      if (entries.size() % 16 == 0) {
        entries.push_back(entries.end()[-8]);
        entries.back().repeat = true;
      }
    }
    if (!any) return entries;
  }
}

// Adds `entries` as a run does: the places of a batch are found first, then
// room is made, and the places are found again when that moved them.
// Each insert must say whether the name was new.
template <typename Key>
void insertInBatches(SeenNames<Key>& seen,
                     const std::vector<Entry<Key>>& entries,
                     long long remaining, const std::string& label) {
  constexpr std::size_t kBatch = 64;
  int wrong = 0;
  for (std::size_t start = 0; start < entries.size(); start += kBatch) {
    const std::size_t end = std::min(entries.size(), start + kBatch);
    std::vector<std::uint64_t> places;
    for (std::size_t i = start; i < end; ++i) {
      places.push_back(seen.place(entries[i].syllables, entries[i].key));
    }
    if (seen.makeRoom(end - start, remaining)) {
      for (std::size_t i = start; i < end; ++i) {
        places[i - start] = seen.place(entries[i].syllables, entries[i].key);
      }
    }
    for (std::size_t i = start; i < end; ++i) {
      const Entry<Key>& e = entries[i];
      const bool fresh = !e.repeat;
      if (seen.insert(e.syllables, e.key, places[i - start]) != fresh &&
          ++wrong <= 3) {
        ADD_FAILURE() << label << ": inserting " << shown(e.key) << " of "
                      << e.syllables << " syllables did not say "
                      << (fresh ? "new" : "seen");
      }
    }
    remaining = std::max(0LL, remaining - static_cast<long long>(end - start));
  }
}

template <typename Key>
std::vector<Key> sortedKeys(const std::vector<Entry<Key>>& entries) {
  std::vector<Key> keys;
  for (const Entry<Key>& e : entries) keys.push_back(e.key);
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

// Every entry is found, and no neighbour of one, in the numbering of its
// count, that was not added (of a few thousand entries spread over all).
template <typename Key>
void expectHeld(const SeenNames<Key>& seen, const NameSpace& space,
                const std::vector<Entry<Key>>& entries,
                const std::string& label) {
  int wrong = 0;
  for (const Entry<Key>& e : entries) {
    if (!seen.contains(e.syllables, e.key) && ++wrong <= 3) {
      ADD_FAILURE() << label << ": " << shown(e.key) << " lost";
    }
  }
  if constexpr (std::is_same_v<Key, std::uint64_t>) {
    const std::vector<Key> added = sortedKeys(entries);
    const std::size_t step = entries.size() / 4000 + 1;
    for (std::size_t i = 0; i < entries.size(); i += step) {
      const Entry<Key>& e = entries[i];
      const std::uint64_t first = space.firstRank(e.syllables) + 1;
      const std::uint64_t last =
          first + static_cast<std::uint64_t>(space.distinctNames(e.syllables)) -
          1;
      for (const Key other : {e.key - 1, e.key + 1}) {
        if (other < first || other > last ||
            std::binary_search(added.begin(), added.end(), other)) {
          continue;
        }
        if (seen.contains(e.syllables, other) && ++wrong <= 3) {
          ADD_FAILURE() << label << ": " << shown(other) << " never added";
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << label;
}

// Numbered names: the key of the i-th name of count n is its number plus 1.
std::vector<Entry<std::uint64_t>> numberedEntries(const NameSpace& space,
                                                  std::uint64_t strided) {
  return entriesOf<std::uint64_t>(space, strided, [&](int n, Uint128 i) {
    return space.firstRank(n) + static_cast<std::uint64_t>(i) + 1;
  });
}

// The numbers added, sorted and each once.
std::vector<std::uint64_t> numbersOf(
    const std::vector<Entry<std::uint64_t>>& entries) {
  std::vector<std::uint64_t> numbers;
  for (const Entry<std::uint64_t>& e : entries) numbers.push_back(e.key - 1);
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

// The numbers of the names added, as the test's own record: those added in
// batches, sorted, and those taken one by one after, kept apart so that
// each addition stays cheap.
class Taken {
 public:
  explicit Taken(std::vector<std::uint64_t> sorted)
      : m_batched(std::move(sorted)) {}

  std::uint64_t size() const { return m_batched.size() + m_later.size(); }

  bool has(std::uint64_t number) const {
    return std::binary_search(m_batched.begin(), m_batched.end(), number) ||
           std::binary_search(m_later.begin(), m_later.end(), number);
  }

  void add(std::uint64_t number) {
    m_later.insert(std::lower_bound(m_later.begin(), m_later.end(), number),
                   number);
  }

  // The k-th number (from 0) not taken: the least number with k + 1 not
  // taken up to it.
  std::uint64_t kthMissing(std::uint64_t k) const {
    std::uint64_t low = k;
    std::uint64_t high = k + size();
    while (low < high) {
      const std::uint64_t middle = low + (high - low) / 2;
      if (middle + 1 - takenUpTo(middle) > k) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  // The first number at or after `from` not taken.
  std::uint64_t firstMissingFrom(std::uint64_t from) const {
    while (has(from)) ++from;
    return from;
  }

  // All of them, sorted.
  std::vector<std::uint64_t> all() const {
    std::vector<std::uint64_t> merged(m_batched.size() + m_later.size());
    std::merge(m_batched.begin(), m_batched.end(), m_later.begin(),
               m_later.end(), merged.begin());
    return merged;
  }

 private:
  std::uint64_t takenUpTo(std::uint64_t number) const {
    return static_cast<std::uint64_t>(
        (std::upper_bound(m_batched.begin(), m_batched.end(), number) -
         m_batched.begin()) +
        (std::upper_bound(m_later.begin(), m_later.end(), number) -
         m_later.begin()));
  }

  std::vector<std::uint64_t> m_batched;
  std::vector<std::uint64_t> m_later;
};

// forEachMissing lists exactly the numbers of each count not taken, in
// order. Millions of names are listed: the check is kept lean.
void expectMissingListed(const SeenNames<std::uint64_t>& seen,
                         const NameSpace& space, const Taken& taken,
                         const std::string& label) {
  const std::vector<std::uint64_t> all = taken.all();
  constexpr std::uint64_t kNone = ~std::uint64_t{0};
  for (int n = 2; n <= kMaxSyllables; ++n) {
    if (!space.usable(n)) continue;
    const std::uint64_t first = space.firstRank(n);
    const std::uint64_t end =
        first + static_cast<std::uint64_t>(space.distinctNames(n));
    const std::uint64_t* t =
        all.data() +
        (std::lower_bound(all.begin(), all.end(), first) - all.begin());
    const std::uint64_t* const tEnd = all.data() + all.size();
    std::uint64_t nextTaken = t != tEnd ? *t : kNone;
    std::uint64_t expected = first;
    // Past the taken numbers from `expected` on, within the count.
    const auto skipTaken = [&] {
      while (nextTaken < expected) nextTaken = ++t != tEnd ? *t : kNone;
      while (nextTaken == expected && expected < end) {
        ++expected;
        nextTaken = ++t != tEnd ? *t : kNone;
      }
    };
    skipTaken();
    int wrong = 0;
    seen.forEachMissing(n, [&](std::uint64_t number) {
      if (number != expected && ++wrong <= 3) {
        ADD_FAILURE() << label << ", " << n << " syllables: listed " << number
                      << " where " << expected << " is the next missing";
      }
      expected = number + 1;
      if (nextTaken <= expected) skipTaken();
    });
    EXPECT_EQ(expected, end)
        << label << ", " << n << " syllables: missing names not listed";
    EXPECT_EQ(wrong, 0) << label << ", " << n << " syllables";
  }
}

// Takes missing names by their place among all that are missing, as a run
// that finds the rest from bits does: first the first and the last, then
// places drawn at random, up to `takes` of them. Each must be the name the
// model says, and what is missing is counted again after.
void expectTakenInOrder(SeenNames<std::uint64_t>& seen, Taken& taken,
                        std::uint64_t total, std::uint64_t takes,
                        const std::string& label) {
  std::uint64_t missing = seen.countMissing();
  ASSERT_EQ(missing, total - taken.size()) << label;
  std::mt19937_64 random(20240601);
  for (std::uint64_t i = 0; i < takes && missing > 0; ++i, --missing) {
    const std::uint64_t k = i == 0   ? 0
                            : i == 1 ? missing - 1
                                     : random() % missing;
    const std::uint64_t want = taken.kthMissing(k);
    const std::uint64_t got = seen.takeMissing(k);
    ASSERT_EQ(got, want) << label << ": the name at " << k << " of " << missing
                         << " missing, take " << i;
    taken.add(want);
  }
  EXPECT_EQ(seen.countMissing(), missing) << label << ", counted again";
}

// Counts of up to 2^23 names are bitmaps from the start. Counts around a
// word (64 names), 2^k for several k, a block (4096) and 2^23 itself, some
// side by side so that a count's first number is not 0 and blocks of
// several counts are summed.
TEST(SeenNames, BitmapCountsHoldAndListEveryName) {
  const std::vector<std::vector<Uint128>> cases = {
      {1},
      {63},
      {64},
      {65},
      {1, 64},
      {127, 128, 129},
      {255, 0, 256, 257},
      {4095},
      {4096},
      {4097},
      {4096, 64, 4097},
      {8192, 1},
      {65535, 65536},
      {0, 262143, 262144, 262145},
      {0, 1048575, 1048576},
      {0, 4194304},
      {0, 8388604},
      {0, Uint128{1} << 23},
      {0, Uint128{1} << 23, 65},
  };
  for (const std::vector<Uint128>& perCount : cases) {
    const std::string label = shown(perCount);
    const NameSpace space = spaceOf(perCount);
    for (std::size_t c = 0; c < perCount.size(); ++c) {
      ASSERT_TRUE(space.distinctNames(static_cast<int>(c) + 2) == perCount[c])
          << label;
    }
    const auto total = static_cast<std::uint64_t>(space.distinctNames());
    SeenNames<std::uint64_t> seen(space, true);
    // A bitmap never grows, so places never move.
    EXPECT_FALSE(seen.makeRoom(1 << 20, 1LL << 40)) << label;

    const std::vector<Entry<std::uint64_t>> entries =
        numberedEntries(space, 2000);
    insertInBatches(seen, entries, 0, label);
    expectHeld(seen, space, entries, label);
    Taken taken(numbersOf(entries));

    seen.useBitmaps();
    expectHeld(seen, space, entries, label + " as bitmaps");
    // Names taken one by one before counting, as those a filter turns down
    // are: the first missing and the last of each count.
    for (int n = 2; n <= kMaxSyllables; ++n) {
      if (!space.usable(n)) continue;
      const std::uint64_t first = space.firstRank(n);
      const std::uint64_t end =
          first + static_cast<std::uint64_t>(space.distinctNames(n));
      for (const std::uint64_t number :
           {taken.firstMissingFrom(first), end - 1}) {
        if (number >= end || taken.has(number)) continue;
        seen.take(n, number);
        taken.add(number);
      }
    }
    // Listing millions of names takes a while: those only once, below.
    if (total <= 2000000) expectMissingListed(seen, space, taken, label);
    // Small spaces are taken to the last name, large ones in part.
    expectTakenInOrder(seen, taken, total,
                       total <= 20000 ? total : std::uint64_t{3000}, label);
    expectMissingListed(seen, space, taken, label + ", after takeMissing");
  }
}

struct SetCase {
  std::vector<Uint128> perCount;
  long long remaining;    // the hint: names the run may still add
  std::uint64_t strided;  // names added, about
  bool bitmaps;           // every count a bitmap once the names are in
  bool listed;            // listed from bits after (millions of names)
};

// Adds the names, checks they are held, and, where asked, turns the sets
// into bitmaps and lists what is missing: every name added is still there.
void expectSetsHold(const SetCase& c) {
  const std::string label =
      shown(c.perCount) + ", hint " + std::to_string(c.remaining);
  const NameSpace space = spaceOf(c.perCount);
  const auto total = static_cast<std::uint64_t>(space.distinctNames());
  SeenNames<std::uint64_t> seen(space, true);
  const std::vector<Entry<std::uint64_t>> entries =
      numberedEntries(space, c.strided);
  insertInBatches(seen, entries, c.remaining, label);
  expectHeld(seen, space, entries, label);
  EXPECT_EQ(seen.makeRoom(1 << 20), !c.bitmaps) << label;
  if (!c.listed) return;
  Taken taken(numbersOf(entries));
  seen.useBitmaps();
  EXPECT_FALSE(seen.makeRoom(1 << 20)) << label;
  expectTakenInOrder(seen, taken, total, 1000, label);
  expectMissingListed(seen, space, taken, label + ", after takeMissing");
}

// Counts of more names are sets that grow as names come: of 32-bit indexes
// below 2^32 - 1 names, else of numbers. Every name is kept through each
// growth, and through the change to a bitmap for listing.
TEST(SeenNames, SetCountsKeepEveryNameAsTheyGrow) {
  const SetCase cases[] = {
      {{0, 8388640}, 0, 20000, false, true},
      {{4096, 8388640}, 0, 20000, false, true},
      {{0, 16777215}, 0, 20000, false, false},
      {{0, 0, 4294967292}, 0, 20000, false, false},
      {{0, 0, 4294967292}, 1LL << 40, 20000, false, false},
      {{0, 0, Uint128{1} << 32}, 0, 20000, false, false},
      {{4097, 0, Uint128{1} << 32}, 1LL << 40, 20000, false, false},
  };
  for (const SetCase& c : cases) expectSetsHold(c);
}

// A set of indexes becomes a bitmap once its growth would take more than a
// bit per name: for 8,388,640 names after about 92,000, as it grows
// twofold or fourfold. The names are kept.
TEST(SeenNames, ASetBecomesABitmapWhenItWouldOutgrowOne) {
  const SetCase cases[] = {
      {{0, 8388640}, 0, 100000, true, true},
      {{0, 8388640}, 1LL << 30, 100000, true, false},
      {{65, 8388640, 1}, 1LL << 30, 100000, true, true},
      {{0, 16777215}, 1LL << 30, 100000, true, false},
  };
  for (const SetCase& c : cases) expectSetsHold(c);
}

// Where names are told apart by keys, every count is a set, even beyond 64
// bits of names.
TEST(SeenNames, KeyedCountsKeepEveryName) {
  const Uint128 all400 = [] {
    Uint128 names = 1;
    for (int j = 0; j < kMaxSyllables; ++j) names *= kTableCapacity;
    return names;
  }();
  const std::vector<std::vector<Uint128>> cases = {
      {1},
      {64},
      {4095},
      {4096},
      {4097},
      {65536, 4097},
      {0, Uint128{1} << 23, 8388640},
      {0, 0, 0, 0, 0, 0, 0, 0, all400},
      {64, 0, 0, 0, 0, 0, 0, 0, all400},
  };
  for (const std::vector<Uint128>& perCount : cases) {
    const std::string label = "keyed " + shown(perCount);
    const NameSpace space = spaceOf(perCount);
    SeenNames<NameKey> seen(space, true);
    // The i-th name, the last position counting fastest.
    const std::vector<Entry<NameKey>> entries =
        entriesOf<NameKey>(space, 20000, [&](int n, Uint128 i) {
          NameKey key = static_cast<NameKey>(n);
          for (int j = n - 1; j >= 0; --j) {
            const auto distinct =
                static_cast<Uint128>(space.distinctSyllables(n, j));
            key |= syllableIdPart(static_cast<std::uint64_t>(i % distinct), j);
            i /= distinct;
          }
          return key;
        });
    insertInBatches(seen, entries, 0, label);
    expectHeld(seen, space, entries, label);
    // Names of the same count never added: the first syllable another.
    const std::vector<NameKey> added = sortedKeys(entries);
    int wrong = 0;
    for (const Entry<NameKey>& e : entries) {
      const NameKey other = e.key ^ syllableIdPart(1, 0);
      if (std::binary_search(added.begin(), added.end(), other) ||
          syllableIdOf(other, 0) >= space.distinctSyllables(e.syllables, 0)) {
        continue;
      }
      if (seen.contains(e.syllables, other) && ++wrong <= 3) {
        ADD_FAILURE() << label << ": " << shown(other) << " never added";
      }
    }
    EXPECT_EQ(wrong, 0) << label;
  }
}

// A count's set starts with room for as many names as it has, up to 4096,
// and 7/10 of its slots may fill before it grows: room to make for one more
// name than that moves the places.
TEST(SeenNames, ASetHasItsFirstRoomBeforeItGrows) {
  const struct {
    bool keyed;
    Uint128 names;
    std::size_t fits;  // names added before the first growth
  } cases[] = {
      {true, 1, 12},       // 18 slots
      {true, 64, 100},     // 144
      {true, 4095, 5744},  // 8206
      {true, 4096, 5745},  // 8208
      {true, 4097, 5745},  // 8208
      {false, 8388640, 5745}, {false, Uint128{1} << 32, 5745},
  };
  for (const auto& c : cases) {
    const std::string label =
        std::string(c.keyed ? "keyed " : "numbered ") + shown(c.names);
    // Names of four syllables, which hold them all.
    const NameSpace space = spaceOf({0, 0, c.names});
    if (c.keyed) {
      SeenNames<NameKey> seen(space, true);
      EXPECT_FALSE(seen.makeRoom(c.fits)) << label;
      EXPECT_TRUE(seen.makeRoom(c.fits + 1)) << label;
    } else {
      SeenNames<std::uint64_t> seen(space, true);
      EXPECT_FALSE(seen.makeRoom(c.fits)) << label;
      EXPECT_TRUE(seen.makeRoom(c.fits + 1)) << label;
    }
  }
}

TEST(SeenNames, AnUnusedRecordHoldsNothing) {
  const NameSpace space = spaceOf({64, 4097});
  SeenNames<std::uint64_t> seen(space, false);
  EXPECT_FALSE(seen.makeRoom(1 << 20, 1LL << 40));
  EXPECT_EQ(seen.countMissing(), 0u);
}

// KeySet on its own, for each kind of key.

template <typename Key>
class KeySetTest : public ::testing::Test {};
using KeyTypes = ::testing::Types<std::uint32_t, std::uint64_t, NameKey>;
TYPED_TEST_SUITE(KeySetTest, KeyTypes);

enum class Pattern { kConsecutive, kSpread, kHighest, kHalves };

const char* patternName(Pattern pattern) {
  switch (pattern) {
    case Pattern::kConsecutive:
      return "consecutive";
    case Pattern::kSpread:
      return "spread";
    case Pattern::kHighest:
      return "highest";
    case Pattern::kHalves:
      return "halves";
  }
  return "?";
}

// The i-th key (i from 1) of a pattern: never 0, and distinct for distinct
// i. The halves pattern alternates keys held in the low half of the key's
// bits with the same values in its high half.
template <typename Key>
Key keyOf(Pattern pattern, std::uint64_t i) {
  constexpr int kHalf = static_cast<int>(sizeof(Key)) * 4;
  switch (pattern) {
    case Pattern::kConsecutive:
      return static_cast<Key>(i);
    case Pattern::kSpread:
      return static_cast<Key>(i * 0x9E3779B97F4A7C15u);
    case Pattern::kHighest:
      return static_cast<Key>(~static_cast<Key>(i - 1));
    case Pattern::kHalves:
      return i % 2 == 1 ? static_cast<Key>(static_cast<Key>(i / 2 + 1) << kHalf)
                        : static_cast<Key>(i / 2);
  }
  return 0;
}

TYPED_TEST(KeySetTest, HoldsEachKeyOnceThroughEveryGrowth) {
  using Key = TypeParam;
  // Around the growths of a set made for no keys (16, 32, 64, 128 and 256
  // slots) and of one made for 4096 (8208 slots).
  const std::size_t counts[] = {1,  11, 12,  13,  22,   23,   24,   44,  45,
                                89, 90, 179, 180, 1000, 5745, 5746, 5747};
  for (const std::size_t expected : {std::size_t{0}, std::size_t{4096}}) {
    for (const Pattern pattern : {Pattern::kConsecutive, Pattern::kSpread,
                                  Pattern::kHighest, Pattern::kHalves}) {
      for (const bool batched : {false, true}) {
        for (const std::size_t count : counts) {
          const std::string label =
              std::string(patternName(pattern)) + (batched ? ", batched" : "") +
              ", " + std::to_string(count) + " keys in a set for " +
              std::to_string(expected);
          KeySet<Key> set(expected);
          std::vector<Key> keys;
          for (std::uint64_t i = 1; i <= count; ++i) {
            keys.push_back(keyOf<Key>(pattern, i));
          }
          // Twice over: new the first time, seen the second.
          for (const bool fresh : {true, false}) {
            if (!batched) {
              for (const Key key : keys) {
                ASSERT_EQ(set.insert(key), fresh)
                    << label << ": " << shown(key);
              }
              continue;
            }
            // Homes first, then room; homes again when the set grew. A
            // batch well within the 16 slots of the smallest set: a growth
            // at most doubles it.
            for (std::size_t start = 0; start < keys.size(); start += 8) {
              const std::size_t end = std::min(keys.size(), start + 8);
              std::vector<std::size_t> homes;
              for (std::size_t i = start; i < end; ++i) {
                homes.push_back(set.home(keys[i]));
              }
              if (set.makeRoom(end - start)) {
                for (std::size_t i = start; i < end; ++i) {
                  homes[i - start] = set.home(keys[i]);
                }
              }
              for (std::size_t i = start; i < end; ++i) {
                ASSERT_EQ(set.insertFrom(homes[i - start], keys[i]), fresh)
                    << label << ": " << shown(keys[i]);
              }
            }
          }
          EXPECT_EQ(set.size(), count) << label;
          for (const Key key : keys) {
            ASSERT_TRUE(set.contains(key)) << label << ": " << shown(key);
          }
          for (std::uint64_t i = count + 1; i <= count + 50; ++i) {
            ASSERT_FALSE(set.contains(keyOf<Key>(pattern, i)))
                << label << ": " << shown(keyOf<Key>(pattern, i));
          }
          std::vector<Key> visited;
          set.forEach([&](Key key) { visited.push_back(key); });
          std::sort(visited.begin(), visited.end());
          std::sort(keys.begin(), keys.end());
          EXPECT_TRUE(visited == keys)
              << label << ": forEach visited " << visited.size() << " keys";
        }
      }
    }
  }
}

// A set made for `expected` keys has 2 x expected + 16 slots and grows when
// a key would fill more than 7/10 of them; it grows twofold where that
// holds what is expected, else fourfold.
TYPED_TEST(KeySetTest, GrowsPastSevenTenthsFull) {
  using Key = TypeParam;
  const struct {
    std::size_t expected;
    std::size_t fits;  // keys before the first growth
  } rooms[] = {{0, 11}, {1, 12}, {2, 14}, {100, 151}, {4096, 5745}};
  for (const auto& c : rooms) {
    KeySet<Key> set(c.expected);
    EXPECT_FALSE(set.needsRoom(c.fits)) << c.expected;
    EXPECT_TRUE(set.needsRoom(c.fits + 1)) << c.expected;
    EXPECT_FALSE(set.makeRoom(c.fits)) << c.expected;
    for (std::uint64_t i = 1; i <= c.fits; ++i) {
      set.insert(keyOf<Key>(Pattern::kSpread, i));
    }
    EXPECT_FALSE(set.needsRoom(0)) << c.expected;
    EXPECT_TRUE(set.needsRoom(1)) << c.expected;
    EXPECT_TRUE(set.makeRoom(1)) << c.expected;
    EXPECT_FALSE(set.needsRoom(1)) << c.expected;
  }

  // Twofold from 16 slots holds 22 keys, not 23; from 20 slots, 28.
  const struct {
    std::size_t made;      // the set is made for this many
    std::size_t expected;  // in all, after the growth
    std::size_t slots;     // after the growth
  } growths[] = {{0, 0, 32},  {0, 22, 32}, {0, 23, 64},
                 {0, 44, 64}, {2, 28, 40}, {2, 29, 80}};
  for (const auto& g : growths) {
    const std::string label =
        std::to_string(g.made) + " then " + std::to_string(g.expected);
    KeySet<Key> set(g.made);
    EXPECT_EQ(set.grownBytes(g.expected), g.slots * sizeof(Key)) << label;
    const std::size_t more = (2 * g.made + 16) * 7 / 10 + 1;
    ASSERT_TRUE(set.makeRoom(more, g.expected)) << label;
    const std::size_t fits = g.slots * 7 / 10;
    EXPECT_FALSE(set.needsRoom(fits)) << label;
    EXPECT_TRUE(set.needsRoom(fits + 1)) << label;
  }
}

// Room asked for many keys at once, more than one growth holds: every one
// of them goes in, and every search ends.
TYPED_TEST(KeySetTest, MakesRoomForMoreThanOneGrowthHolds) {
  using Key = TypeParam;
  for (const std::size_t more : {std::size_t{64}, std::size_t{1000}}) {
    KeySet<Key> set(0);
    ASSERT_TRUE(set.makeRoom(more)) << more;
    EXPECT_FALSE(set.needsRoom(more)) << more;
    for (std::uint64_t i = 1; i <= more; ++i) {
      const Key key = keyOf<Key>(Pattern::kSpread, i);
      EXPECT_TRUE(set.insertFrom(set.home(key), key)) << more << " " << i;
    }
    EXPECT_EQ(set.size(), more);
    EXPECT_FALSE(set.contains(keyOf<Key>(Pattern::kSpread, more + 1))) << more;
  }
}

std::size_t mappedBytes() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A table that cannot grow for want of memory stays as it was, and the set
// then gives back its own pages and nothing else. It once lost its table
// when a growth failed, and unmapped from address 0 instead: in a program
// mapped low (a Python interpreter) that took the program's own memory.
[[noreturn]] void fillAKeySetUntilMemoryRunsOut() {
  // Low memory of the program's own, where that unmapping began.
  constexpr std::size_t kLow = 16 << 20;
  auto* low = static_cast<volatile char*>(
      mmap(reinterpret_cast<void*>(kLow), 4096, PROT_READ | PROT_WRITE,
           MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0));
  if (low != MAP_FAILED) *low = 1;
  const std::size_t mappedBefore = mappedBytes();
  {
    KeySet<std::uint64_t> set(16);
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlimit tight{mappedBytes() + (std::size_t{256} << 20),
                       limit.rlim_max};
    setrlimit(RLIMIT_AS, &tight);
    std::uint64_t key = 1;
    try {
      for (;; ++key) set.insert(key);
    } catch (const std::bad_alloc&) {
    }
    setrlimit(RLIMIT_AS, &limit);
    if (key < 1000 || set.size() != key - 1 || !set.contains(1) ||
        !set.contains(key - 1) || set.contains(key)) {
      _exit(2);
    }
  }
  // Every page the set mapped was given back.
  if (mappedBytes() > mappedBefore + (std::size_t{4} << 20)) _exit(3);
  _exit(low == MAP_FAILED || *low == 1 ? 0 : 4);
}

TEST(KeySetOutOfMemory, KeepsItsTableAndUnmapsOnlyItsOwnPages) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "the sanitizers reserve address space of their own";
#endif
  EXPECT_EXIT(fillAKeySetUntilMemoryRunsOut(), ::testing::ExitedWithCode(0),
              "");
}

}  // namespace
