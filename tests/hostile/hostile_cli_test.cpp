// The hostile files through tharvel-cli: whatever the file, the program
// ends by itself, by exit and not by a signal, in the way the reader's rule
// says, and with the memory of a small load.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/hostile/child_run.h"
#include "tests/hostile/hostile_files.h"

namespace {

// Generous: a row that takes this long has hung.
constexpr int kTimeoutSeconds = 20;
// Above a small load's own peak: reading the 16 MiB byte budget into memory,
// or any of a 200 MB file, would show.
constexpr long kMemoryMarginKib = 8 * 1024;

ChildRun cli(const std::string& path,
             const std::optional<std::string>& input = std::nullopt,
             long repeat = 1, bool anyLetters = false) {
  std::vector<std::string> arguments = {"--seed", "1", "--count", "5",
                                        "--max-syllables", "10", path};
  if (anyLetters) arguments.insert(arguments.begin(), {"--letters", "any"});
  return runChild(THARVEL_CLI, arguments, kTimeoutSeconds, input, repeat);
}

std::size_t lineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class HostileFilesThroughTheCli : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A FIFO's writer or standard input's feeder may outlive the reader.
    signal(SIGPIPE, SIG_IGN);
  }
};

// Exit statuses of tharvel-cli: 0 names printed, 1 no name could be made,
// 2 the file could not be opened or read.
void expectOutcome(const ChildRun& run, Outcome want, long peakLimitKib) {
  ASSERT_FALSE(run.timedOut)
      << "hung: killed after " << kTimeoutSeconds << " s";
  ASSERT_EQ(run.signal, 0) << "ended by signal " << run.signal << "\n"
                           << run.err;
  EXPECT_LE(run.peakKib, peakLimitKib) << "peak memory";
  switch (want) {
    case Outcome::kCannotOpen:
    case Outcome::kCannotRead:
      EXPECT_EQ(run.status, 2) << run.err;
      EXPECT_FALSE(run.err.empty()) << "says nothing about the failure";
      EXPECT_EQ(run.out, "");
      break;
    case Outcome::kNoNames:
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_EQ(run.out, "");
      break;
    case Outcome::kNames:
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(lineCount(run.out), 5u) << run.out;
      break;
    case Outcome::kLoads:
      EXPECT_TRUE(run.status == 0 || run.status == 1) << run.err;
      break;
  }
}

TEST_F(HostileFilesThroughTheCli, EachEndsAsTheReadersRuleSays) {
  HostileFiles hostile;
  const ChildRun small = cli(hostile.write("small.txt", kGoodNames));
  ASSERT_EQ(small.status, 0) << small.err;
  const long peakLimitKib = small.peakKib + kMemoryMarginKib;

  // Letters beyond A to Z read the same files to the same ends.
  for (const bool anyLetters : {false, true})
  for (const HostileFile& file : hostile.files()) {
    SCOPED_TRACE(file.name + " (" + outcomeName(file.whenAnyKind) + ")" +
                 (anyLetters ? " --letters any" : ""));
    if (file.needsNonRoot && geteuid() == 0) {
      std::printf("skipped as root: %s\n", file.name.c_str());
      continue;
    }
    std::atomic<bool> stop{false};
    std::thread feeder;
    if (file.feed) feeder = std::thread(file.feed, std::cref(stop));
    if (file.beforeLoad) file.beforeLoad();
    const ChildRun run = cli(file.path, std::nullopt, 1, anyLetters);
    stop = true;
    if (feeder.joinable()) feeder.join();
    expectOutcome(run,
                  anyLetters && file.withAnyLetters ? *file.withAnyLetters
                                                    : file.whenAnyKind,
                  peakLimitKib);
  }
}

// The command line reads pipes: standard input by its name.
TEST_F(HostileFilesThroughTheCli, ReadsStandardInputThroughAPipe) {
  HostileFiles hostile;
  const ChildRun small = cli(hostile.write("small.txt", kGoodNames));
  const long peakLimitKib = small.peakKib + kMemoryMarginKib;
  // Big input comes in repeats of a small piece: this process's own
  // memory would show in the program's peak.
  const struct {
    const char* name;
    std::string input;
    long repeat;
    Outcome want;
  } cases[] = {
      {"names", kGoodNames, 1, Outcome::kNames},
      {"nothing", "", 1, Outcome::kNoNames},
      {"20 MiB without white space", std::string(64 * 1024, 'x'), 320,
       Outcome::kNoNames},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectOutcome(cli("/dev/stdin", c.input, c.repeat), c.want, peakLimitKib);
  }
}

}  // namespace
