// Prints names made from a name file, as `tharvel-cli --seed SEED --count
// COUNT NAME_FILE` does: print_names NAME_FILE [SEED [COUNT]].
#include <tharvel/generator.h>
#include <tharvel/name_file_reader.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: print_names NAME_FILE [SEED [COUNT]]\n", stderr);
    return 2;
  }
  const tharvel::LoadResult load = tharvel::loadNameFile(argv[1]);
  if (load.end() == tharvel::LoadEnd::kOpenFailed) {
    std::fprintf(stderr, "%s: %s\n", argv[1], std::strerror(load.openError));
    return 1;
  }
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  const long count = argc > 3 ? std::atol(argv[3]) : 5;
  tharvel::Generator generator(load.names, tharvel::Limits{2, 3},
                               static_cast<std::uint32_t>(seed));
  if (!generator.canMakeNames()) {
    std::fprintf(stderr, "%s: too few names to make new ones\n", argv[1]);
    return 1;
  }
  for (long i = 0; i < count; ++i)
    std::puts(generator.textOf(generator.next()).text);
  return 0;
}
