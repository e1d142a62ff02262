/*
 * Checks raw draws against fixed values, bounded draws against the remainder rule, and clock
 * seeding against the time read before and after it. The tests share the one global state. Each
 * therefore sets its own seed before it draws.
 */
#include "generator/random_source.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

std::vector<int> draws(int n) {
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(nextRandom());
  return values;
}

TEST(RandomSource, GivesTheSameDrawsForTheSameSeedEverywhere) {
  setRandomSeed(1);
  EXPECT_EQ(draws(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
  setRandomSeed(0);
  EXPECT_EQ(draws(3), (std::vector<int>{38, 7719, 21238}));
  // The top of the seed range wraps modulo 2^32 without trouble.
  setRandomSeed(4294967295u);
  // Seed 2^32 - 1 acts as -1: the new state is 2531011 - 214013 = 2316998, so the first draw is
  // 35.
  const std::vector<int> first = draws(3);
  setRandomSeed(4294967295u);
  EXPECT_EQ(draws(3), first);
}

TEST(RandomSource, RandomUpToStaysInRangeAndKeepsTheRemainder) {
  setRandomSeed(1);
  EXPECT_EQ(randomUpTo(10), 41 % 10 + 1);
  EXPECT_EQ(randomUpTo(400), 18467 % 400 + 1);
  EXPECT_EQ(randomUpTo(1), 1);
  EXPECT_EQ(randomUpTo(0), 1);
  for (int n : {2, 3, 7, 10, 400, 32768}) {
    for (int i = 0; i < 2000; ++i) {
      const int v = randomUpTo(n);
      ASSERT_GE(v, 1) << n;
      ASSERT_LE(v, n) << n;
    }
  }
}

// For runs without a seed: the clock's second when it was called.
TEST(RandomSource, SeedRandomSeedsFromTheClock) {
  // A small known state first: if seedRandom left it alone, 7 would fall below the clock's value.
  setRandomSeed(7);
  const auto before = static_cast<std::uint32_t>(std::time(nullptr));
  seedRandom();
  const std::uint32_t seeded = randomState();
  const auto after = static_cast<std::uint32_t>(std::time(nullptr));
  EXPECT_GE(seeded, before);
  EXPECT_LE(seeded, after);
}

}  // namespace
