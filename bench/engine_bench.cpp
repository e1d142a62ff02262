// Costs of the engine's three steps: cutting a word, loading a file and
// making a name.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/splitter.h"
#include "tharvel/tharvel.h"

namespace {

using namespace tharvel;

// Short and long words, clusters, vowel runs and a stop at a non-letter.
const char* const kWords[] = {
    "Arathel",     "Moren",     "Thrandor",  "Quiloraneth",
    "Aeronimalus", "Sylvan",    "Ul",        "Mara-Lin",
    "Kelidor",     "Yvorra",    "Bastoren",  "Elendarionel",
    "Strykkarn",   "Aeiouaeio", "Velisande", "Zoravin",
};

int storedNames(const NameSet& names) {
  int total = 0;
  for (int n = 1; n <= kMaxSyllables; ++n) total += names.count(n);
  return total;
}

// kMaxNamesPerFile made-up names of one to four syllables, so that the
// whole file is read and several tables fill.
std::string fourHundredNames() {
  const char* const onsets[] = {"", "B", "Dr", "K", "M", "Th", "V", "Sk"};
  const char* const cores[] = {"a", "el", "or", "ith", "ae", "und", "y"};
  std::string text;
  for (std::size_t i = 0; i < kMaxNamesPerFile; ++i) {
    text += onsets[i % std::size(onsets)];
    for (std::size_t s = 0; s <= i % 4; ++s) {
      text += cores[(i / 3 + s) % std::size(cores)];
      text += "n";
    }
    text += i % 10 == 9 ? '\n' : ' ';
  }
  return text;
}

void BM_SplitIntoSyllables(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* word : kWords) {
      NameRecord record = splitIntoSyllables(word);
      benchmark::DoNotOptimize(record);
    }
  }
  state.counters["per_word"] =
      benchmark::Counter(static_cast<double>(std::size(kWords)),
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SplitIntoSyllables);

void BM_LoadNameFile(benchmark::State& state) {
  char path[] = "/tmp/tharvel-bench-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    state.SkipWithError("cannot make a temporary file");
    return;
  }
  close(fd);
  std::ofstream(path, std::ios::binary) << fourHundredNames();
  LoadResult load;
  for (auto _ : state) load = loadNameFile(path);
  if (storedNames(*load.names) != kMaxNamesPerFile) {
    state.SkipWithError("the generated file did not load whole");
  }
  std::remove(path);
}
BENCHMARK(BM_LoadNameFile);

void BM_GenerateName(benchmark::State& state) {
  const std::string sample = THARVEL_SOURCE_DIR "/data/names.txt";
  if (!std::filesystem::exists(sample)) {
    state.SkipWithError("data/names.txt is missing");
    return;
  }
  const int maxSyllables = static_cast<int>(state.range(0));
  Generator generator(loadNameFile(sample.c_str()).names, {2, maxSyllables}, 1);
  int gaveUp = 0;
  for (auto _ : state) {
    GeneratedName name = generator.pressName();
    gaveUp += name.empty();
    benchmark::DoNotOptimize(name);
  }
  // Give-ups are cheap or costly depending on the file; worth seeing.
  state.counters["gave_up"] = gaveUp;
}
BENCHMARK(BM_GenerateName)->Arg(3)->Arg(10);

// Reads names through the C batch call, a 64 KiB buffer at a time, for
// the names-per-second counter.
void readBatches(benchmark::State& state, tharvel_names* names,
                 tharvel_options* options) {
  tharvel_stream* stream = nullptr;
  tharvel_stream_new(names, options, 1, &stream);
  std::string buffer(64 * 1024, '\0');
  std::size_t total = 0;
  for (auto _ : state) {
    std::size_t given = 0;
    std::size_t bytes = 0;
    tharvel_stream_read(stream, ~std::size_t{0}, buffer.data(), buffer.size(),
                        &given, &bytes);
    total += given;
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["names_per_s"] = benchmark::Counter(
      static_cast<double>(total), benchmark::Counter::kIsRate);
  tharvel_stream_free(stream);
}

// The C interface's batch call, as a program in another language reads
// names: lines into a 64 KiB buffer, a call per buffer. The goal is at least
// 30 M names/s at maximum 3.
void BM_CBatch(benchmark::State& state) {
  tharvel_names* names = nullptr;
  if (tharvel_names_load(THARVEL_SOURCE_DIR "/data/names.txt", 0, &names,
                         nullptr, nullptr) != THARVEL_OK) {
    state.SkipWithError("data/names.txt did not load");
    return;
  }
  tharvel_options* options = nullptr;
  tharvel_options_new(&options);
  tharvel_options_set_limits(options, 2, static_cast<int>(state.range(0)));
  readBatches(state, names, options);
  tharvel_options_free(options);
  tharvel_names_free(names);
}
BENCHMARK(BM_CBatch)->Arg(3)->Arg(10);

// Whole names through the same batch call, at maximum 3: plain (0), with a
// family name from a second file (1), and with a title as well (2). The
// goal is a name with a family name in at most 2.2 times a plain one's
// time.
void BM_CBatchWholeNames(benchmark::State& state) {
  tharvel_names* names = nullptr;
  tharvel_names* family = nullptr;
  if (tharvel_names_load(THARVEL_SOURCE_DIR "/data/names.txt", 0, &names,
                         nullptr, nullptr) != THARVEL_OK ||
      tharvel_names_load(THARVEL_SOURCE_DIR "/data/dwarves.gen", 0, &family,
                         nullptr, nullptr) != THARVEL_OK) {
    state.SkipWithError("data/names.txt or data/dwarves.gen did not load");
    tharvel_names_free(names);
    return;
  }
  tharvel_options* options = nullptr;
  tharvel_options_new(&options);
  tharvel_options_set_limits(options, 2, 3);
  if (state.range(0) >= 1) tharvel_options_set_surnames(options, family, 3);
  if (state.range(0) >= 2) {
    const std::string titles = "{name} the Bold\nLady {name}\n{name} of Ashford\n";
    tharvel_options_set_titles(options, titles.data(), titles.size(), nullptr);
  }
  readBatches(state, names, options);
  tharvel_options_free(options);
  tharvel_names_free(family);
  tharvel_names_free(names);
}
BENCHMARK(BM_CBatchWholeNames)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
