// Prints names made from a name file, as `tharvel-cli --seed SEED --count
// COUNT NAME_FILE` does, in C++17 through tharvel.hpp, the wrapper over the
// C interface: print_names NAME_FILE [SEED [COUNT]].
#include <tharvel/tharvel.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: print_names NAME_FILE [SEED [COUNT]]\n", stderr);
    return 2;
  }
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  const long count = argc > 3 ? std::atol(argv[3]) : 5;
  try {
    const tharvelpp::Names names = tharvelpp::Names::load(argv[1]);
    // tharvel-cli's limits when given none: 2 to 3 syllables.
    tharvelpp::Stream stream(names, tharvelpp::Options().setLimits(2, 3),
                             static_cast<std::uint32_t>(seed));
    long printed = 0;
    if (count > 0) {
      for (const std::string& name : stream) {
        std::puts(name.c_str());
        if (++printed == count) break;
      }
    }
    if (printed < count) {
      // The stream ended: the set can make no name, or no more.
      std::fprintf(stderr, "%s: %s\n", argv[1],
                   std::string(tharvelpp::statusText(stream.ended())).c_str());
      return 1;
    }
  } catch (const tharvelpp::Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
