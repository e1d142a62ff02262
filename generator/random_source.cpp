/*
 * One file-local state drives every draw, so setting it fixes all later draws and reading it lets
 * them be replayed.
 */
#include "generator/random_source.h"

#include <ctime>

namespace {

std::uint32_t state = 1;

}  // namespace

void setRandomSeed(std::uint32_t seed) { state = seed; }

std::uint32_t randomState() { return state; }

void seedRandom() {
  setRandomSeed(static_cast<std::uint32_t>(std::time(nullptr)));
}

int nextRandom() {
  // Unsigned arithmetic wraps modulo 2^32 by definition.
  state = state * 214013u + 2531011u;
  // From state 1 the new state is 2745024, and 2745024 >> 16 gives 41.
  return static_cast<int>((state >> 16) & kRandomMax);
}

int randomUpTo(int n) {
  if (n < 1) n = 1;
  return nextRandom() % n + 1;
}
