// The random source: a 32-bit linear congruential generator,
// state = state * 214013 + 2531011 (mod 2^32), each draw yielding bits 16
// to 30 of the new state (0 to 32767). A small value its user owns: each
// Generator holds its own, and the same seed gives the same draws on every
// platform.
#pragma once

#include <cstdint>

namespace tharvel {

class Lcg {
 public:
  // Largest value of one draw.
  static constexpr int kMax = 32767;

  // Seeded with 1 the first draws are 41, 18467, 6334, 26500, 19169.
  explicit Lcg(std::uint32_t seed) : m_state(seed) {}

  // One draw, 0 to kMax.
  int next() { return draw(m_state); }

  // An integer from 1 to n: one draw modulo n, plus 1 (the slight bias of
  // the remainder is kept). A value of n below 1 is taken as 1.
  int upTo(int n) {
    return upTo(m_state, n < 1 ? 1u : static_cast<std::uint32_t>(n));
  }

  std::uint32_t state() const { return m_state; }

  // The same draws on a bare state, for loops that keep the state in a
  // register while they store elsewhere; `n` at least 1.
  static int draw(std::uint32_t& state) {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & static_cast<std::uint32_t>(kMax));
  }
  static int upTo(std::uint32_t& state, std::uint32_t n) {
    return static_cast<int>(static_cast<std::uint32_t>(draw(state)) % n) + 1;
  }

 private:
  std::uint32_t m_state;
};

}  // namespace tharvel
