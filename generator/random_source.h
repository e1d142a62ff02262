// The program's one random source: a 32-bit linear congruential generator,
// state = state * 214013 + 2531011 (mod 2^32), each draw yielding bits 16
// to 30 of the new state (0 to 32767). The state is 1 until seeded. It is
// our own code, so the same seed gives the same draws on every platform.
#pragma once

#include <cstdint>

// Largest value of one draw.
inline constexpr int kRandomMax = 32767;

// Sets the state to `seed`.
void setRandomSeed(std::uint32_t seed);

// The current state, so that a fast loop can run the same draws on a copy
// and hand the state back with setRandomSeed.
std::uint32_t randomState();

// Seeds the source with the current calendar time in whole seconds.
void seedRandom();

// One draw: advances the state and returns 0 to kRandomMax. Seeded with 1
// the first draws are 41, 18467, 6334, 26500, 19169.
int nextRandom();

// An integer from 1 to n: one draw modulo n, plus 1 (the slight bias of the
// remainder is kept). A value of n below 1 is taken as 1.
int randomUpTo(int n);
