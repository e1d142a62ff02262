// The cost of --exclude: checking one name against no list, 10,000 words
// and 1,000,000 words, and compiling a list. The names are made like the
// generator's, from pieces of the example names in data/names.txt; the
// lists are made up here with a fixed seed:
//   random:    distinct words of 4 to 10 random letters, as a list of
//              strings no name is likely to hold whole;
//   syllables: distinct words of 2 to 4 syllables of onset, vowel and coda,
//              shaped like the names, so that checks go deep into the
//              list before they find a word or fail.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "tharvel/block_list.h"

namespace {

using namespace tharvel;

constexpr std::size_t kNames = 1 << 14;

// Names of two or three pieces, each piece a third of an example name, in
// its place: the letters, clusters and lengths of generated names.
std::vector<std::string> sampleNames() {
  std::ifstream file(THARVEL_SOURCE_DIR "/data/names.txt");
  std::vector<std::string> examples{std::istream_iterator<std::string>(file),
                                    std::istream_iterator<std::string>()};
  std::vector<std::string> names;
  if (examples.empty()) return names;
  std::mt19937 random(1);
  auto piece = [&](int part) {
    const std::string& e = examples[random() % examples.size()];
    const std::size_t from = e.size() * static_cast<std::size_t>(part) / 3;
    const std::size_t to = e.size() * static_cast<std::size_t>(part + 1) / 3;
    return e.substr(from, to - from);
  };
  while (names.size() < kNames) {
    names.push_back(random() % 2 == 0 ? piece(0) + piece(2)
                                      : piece(0) + piece(1) + piece(2));
  }
  return names;
}

std::string randomList(std::size_t count) {
  std::mt19937 random(2);
  std::unordered_set<std::string> words;
  std::string text;
  while (words.size() < count) {
    std::string word(4 + random() % 7, ' ');
    for (char& c : word) c = static_cast<char>('a' + random() % 26);
    if (words.insert(word).second) text += word + "\n";
  }
  return text;
}

std::string syllableList(std::size_t count) {
  const char* const onsets[] = {"",  "b",  "br", "c",  "d",  "dr", "f",
                                "g", "gr", "h",  "k",  "l",  "m",  "n",
                                "p", "r",  "s",  "st", "t",  "th", "tr",
                                "v", "w",  "z",  "sh", "kr", "qu"};
  const char* const vowels[] = {"a", "e", "i", "o", "u", "y", "ae", "ei"};
  const char* const codas[] = {"", "", "n", "r", "l", "s", "th", "nd", "m"};
  std::mt19937 random(3);
  std::unordered_set<std::string> words;
  std::string text;
  while (words.size() < count) {
    std::string word;
    for (std::size_t s = 2 + random() % 3; s > 0; --s) {
      word += onsets[random() % std::size(onsets)];
      word += vowels[random() % std::size(vowels)];
      word += codas[random() % std::size(codas)];
    }
    if (words.insert(word).second) text += word + "\n";
  }
  return text;
}

const std::string& listText(int kind, std::size_t count) {
  static const std::string random10k = randomList(10000);
  static const std::string random1m = randomList(1000000);
  static const std::string syllables10k = syllableList(10000);
  static const std::string syllables1m = syllableList(1000000);
  static const std::string none;
  if (count == 0) return none;
  if (kind == 0) return count <= 10000 ? random10k : random1m;
  return count <= 10000 ? syllables10k : syllables1m;
}

// Arguments: the kind of list (0 random, 1 syllables) and its words.
void BM_BlocksName(benchmark::State& state) {
  static const std::vector<std::string> names = sampleNames();
  if (names.empty()) {
    state.SkipWithError("data/names.txt is missing");
    return;
  }
  BlockList list;
  list.addLines(listText(static_cast<int>(state.range(0)),
                         static_cast<std::size_t>(state.range(1))));
  std::size_t i = 0;
  std::int64_t blocked = 0;
  for (auto _ : state) {
    const std::string& name = names[i++ & (kNames - 1)];
    const bool refused = list.blocks(name.data(), name.size());
    blocked += refused;
    benchmark::DoNotOptimize(refused);
  }
  state.counters["words"] = static_cast<double>(list.size());
  state.counters["blocked"] = benchmark::Counter(
      static_cast<double>(blocked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BlocksName)
    ->ArgNames({"syllables", "words"})
    ->Args({0, 0})
    ->Args({0, 10000})
    ->Args({0, 1000000})
    ->Args({1, 10000})
    ->Args({1, 1000000});

void BM_CompileList(benchmark::State& state) {
  const std::string& text = listText(static_cast<int>(state.range(0)),
                                     static_cast<std::size_t>(state.range(1)));
  for (auto _ : state) {
    BlockList list;
    list.addLines(text);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_CompileList)
    ->ArgNames({"syllables", "words"})
    ->Args({0, 10000})
    ->Args({0, 1000000})
    ->Args({1, 1000000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
