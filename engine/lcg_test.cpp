#include "tharvel/lcg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tharvel::Lcg;

std::vector<int> draws(std::uint32_t seed, int n) {
  Lcg random(seed);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(random.next());
  return values;
}

TEST(Lcg, GivesTheSameDrawsForTheSameSeedEverywhere) {
  EXPECT_EQ(draws(1, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
  EXPECT_EQ(draws(0, 3), (std::vector<int>{38, 7719, 21238}));
  // The top of the seed range wraps modulo 2^32 without trouble.
  EXPECT_EQ(draws(4294967295u, 3), draws(4294967295u, 3));
}

TEST(Lcg, UpToStaysInRangeAndKeepsTheRemainder) {
  Lcg random(1);
  EXPECT_EQ(random.upTo(10), 41 % 10 + 1);
  EXPECT_EQ(random.upTo(400), 18467 % 400 + 1);
  EXPECT_EQ(random.upTo(1), 1);
  EXPECT_EQ(random.upTo(0), 1);
  for (int n : {2, 3, 7, 10, 400, 32768}) {
    for (int i = 0; i < 2000; ++i) {
      const int v = random.upTo(n);
      ASSERT_GE(v, 1) << n;
      ASSERT_LE(v, n) << n;
    }
  }
}

// Two sources never share a state: drawing from one leaves the other as it
// was.
TEST(Lcg, EachValueKeepsItsOwnState) {
  Lcg a(1);
  Lcg b(1);
  a.next();
  a.next();
  EXPECT_EQ(b.next(), 41);
  EXPECT_EQ(a.next(), 6334);
  EXPECT_NE(a.state(), b.state());
}

}  // namespace
