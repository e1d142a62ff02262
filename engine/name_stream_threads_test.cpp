// Runs on several threads at once: one NameSet, one NameSpace and one
// BlockList shared by all, a Generator and a sink for each. Every thread
// must write exactly what the same run writes alone; under ThreadSanitizer
// this also shows that the shared values are only ever read.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tharvel/block_list.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_stream.h"
#include "tharvel/name_space.h"

namespace {

using namespace tharvel;

// Gathers a run's lines into a string.
class TextSink final : public NameSink {
 public:
  char* position() override { return m_end; }
  const char* dueAt() const override { return m_buffer + kSize - kRoom; }
  bool endLine(char* end) override {
    m_end = end;
    if (m_end >= dueAt()) flush();
    return true;
  }
  const std::string& text() {
    flush();
    return m_text;
  }

 private:
  static constexpr std::size_t kSize = 4 * kRoom;
  void flush() {
    m_text.append(m_buffer, static_cast<std::size_t>(m_end - m_buffer));
    m_end = m_buffer;
  }
  char m_buffer[kSize];
  char* m_end = m_buffer;
  std::string m_text;
};

struct Outcome {
  std::string text;
  RunEnd end;
  long long written;
  bool operator==(const Outcome&) const = default;
};

Outcome runOf(const std::shared_ptr<const NameSet>& names, Limits limits,
              const StreamFilters& filters, long long count,
              std::uint32_t seed) {
  NameStream stream(names, limits, seed, filters);
  TextSink sink;
  const RunResult result = stream.write(count, sink);
  return {sink.text(), result.end, result.written};
}

TEST(NameRun, ThreadsShareOneSetSpaceAndBlockList) {
  const LoadResult load =
      loadNameFile(THARVEL_SOURCE_DIR "/data/elves.gen", FileKinds::kAny);
  ASSERT_EQ(load.end(), LoadEnd::kWholeFile);
  auto blocked = std::make_shared<BlockList>();
  blocked->addLines("ae\nTH\nril\n");
  const struct {
    const char* what;
    Limits limits;
    bool unique, newOnly, exclude;
    long long count;
    RunEnd end;
  } cases[] = {
      {"no filters", {2, 4}, false, false, false, 20000, RunEnd::kDone},
      {"no repeats", {2, 4}, true, false, false, 20000, RunEnd::kDone},
      {"every filter", {2, 4}, true, true, true, 2000, RunEnd::kDone},
      // A small space that runs dry: its last names are found from a list.
      {"unique until dry", {2, 2}, true, false, true, 100000, RunEnd::kRanDry},
  };
  constexpr std::uint32_t kThreads = 8;
  for (const auto& c : cases) {
    StreamFilters filters;
    filters.unique = c.unique;
    filters.newOnly = c.newOnly;
    if (c.exclude) filters.exclude = blocked;
    std::vector<Outcome> alone;
    for (std::uint32_t t = 0; t < kThreads; ++t) {
      alone.push_back(
          runOf(load.names, c.limits, filters, c.count, t * 7919 + 1));
    }
    std::vector<Outcome> together(kThreads);
    std::vector<std::thread> threads;
    for (std::uint32_t t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        together[t] =
            runOf(load.names, c.limits, filters, c.count, t * 7919 + 1);
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::uint32_t t = 0; t < kThreads; ++t) {
      EXPECT_TRUE(together[t] == alone[t]) << c.what << ", thread " << t;
      EXPECT_EQ(alone[t].end, c.end) << c.what << ", thread " << t;
    }
  }
}

}  // namespace
