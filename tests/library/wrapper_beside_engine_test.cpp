// The C++ wrapper and the C++ engine in one file, as Tharvel's own code may
// have them: their namespaces must not collide, even with the engine's
// names made visible unqualified, and the wrapper's names, which come
// through the C interface, are the engine's own.
#include <gtest/gtest.h>

#include <string>

#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/tharvel.hpp"

namespace {

using namespace tharvel;

TEST(WrapperBesideEngine, GivesTheEnginesNames) {
  for (const char* file : {"elves.gen", "dwarves.gen", "names.txt"}) {
    SCOPED_TRACE(file);
    const std::string path = std::string(THARVEL_SOURCE_DIR "/data/") + file;
    const LoadResult load = loadNameFile(path.c_str());
    Generator engine(load.names, Limits{2, 4}, 7);
    tharvelpp::Generator wrapped(tharvelpp::Names::load(path), 2, 4, 7);
    for (int i = 0; i < 100; ++i) {
      EXPECT_EQ(wrapped.next(), std::string(engine.textOf(engine.next()).text));
    }
  }
}

}  // namespace
