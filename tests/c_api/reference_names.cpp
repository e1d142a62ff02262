// What the C++ interface gives, for the C interface's tests to compare
// with: reference_names FILE MIN MAX SEED COUNT MODE prints, one a line,
// COUNT names of presses (MODE press; an empty line for a press that gave
// up) or of a batch (MODE next), or the number of distinct names (MODE
// distinct).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_space.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fputs("usage: reference_names FILE MIN MAX SEED COUNT MODE\n", stderr);
    return 2;
  }
  const tharvel::LoadResult load = tharvel::loadNameFile(argv[1]);
  if (load.end() == tharvel::LoadEnd::kOpenFailed) {
    std::perror(argv[1]);
    return 1;
  }
  const tharvel::Limits limits{std::atoi(argv[2]), std::atoi(argv[3])};
  const auto seed =
      static_cast<std::uint32_t>(std::strtoul(argv[4], nullptr, 10));
  const int count = std::atoi(argv[5]);
  const char* const mode = argv[6];
  if (std::strcmp(mode, "distinct") == 0) {
    const tharvel::NameSpace space(*load.names, limits);
    std::printf("%s\n", tharvel::decimalText(space.distinctNames()).c_str());
    return 0;
  }
  tharvel::Generator generator(load.names, limits, seed);
  const bool press = std::strcmp(mode, "press") == 0;
  for (int i = 0; i < count; ++i) {
    const tharvel::GeneratedName name =
        press ? generator.pressName() : generator.textOf(generator.next());
    std::printf("%s\n", name.text);
  }
  return 0;
}
