// The desktop program's Generate under its settings: 100 names with No
// Repeats (and with New Names Only too) from elves.gen, while the list
// already holds 10,000 names, each given to the stream as seen. The goal is
// under 5 ms for the 100.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "tharvel/name_file_reader.h"
#include "ui/name_drawing.h"
#include "ui/name_session.h"

namespace {

void BM_GenerateHundred(benchmark::State& state) {
  const tharvel::LoadResult load =
      tharvel::loadNameFile(THARVEL_SOURCE_DIR "/data/elves.gen");
  QTemporaryDir folder;
  NameSession session(folder.filePath("session.json"));
  // 10,000 names in the list, drawn as the window draws them.
  std::uint32_t random = 1;
  const DrawnNames shown =
      drawNames(load.names, "elves.gen", 4, random, session, {true, false},
                std::nullopt, 10000);
  session.add(shown.names);
  const DrawSettings settings{true, state.range(0) != 0};
  for (auto _ : state) {
    std::uint32_t from = random;
    const DrawnNames drawn = drawNames(load.names, "elves.gen", 4, from,
                                       session, settings, std::nullopt, 100);
    if (drawn.names.size() != 100) state.SkipWithError("fewer than 100 names");
    benchmark::DoNotOptimize(drawn);
  }
  state.counters["names_in_list"] = session.size();
}
BENCHMARK(BM_GenerateHundred)
    ->ArgName("new_only")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
