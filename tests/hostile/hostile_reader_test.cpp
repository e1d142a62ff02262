// The hostile files through the reader itself, loading regular files only
// as the desktop program does: nothing blocks (a FIFO without a writer
// included), nothing throws, and each load ends as the reader's rule says.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "generator/name_generator.h"
#include "generator/random_source.h"
#include "namedata/name_file_reader.h"
#include "namedata/splitter.h"
#include "namedata/syllable_tables.h"
#include "namedata/test_support.h"
#include "tests/hostile/hostile_files.h"

namespace {

// A load that hangs ends the test program with SIGALRM after this long.
constexpr unsigned kTimeoutSeconds = 20;

Outcome loadAndGenerate(const HostileFile& file) {
  // Names of an earlier load must not pass for this one's.
  fileNameRecord(splitIntoSyllables("Arathel"));
  clearMessages();
  alarm(kTimeoutSeconds);
  const LoadOutcome load =
      loadNameFile(file.path.c_str(), FileKinds::kRegularOnly);
  alarm(0);
  if (load.openError != 0) {
    EXPECT_EQ(shownMessages(), std::vector<std::string>{kOpenErrorMessage});
    return Outcome::kCannotOpen;
  }
  EXPECT_TRUE(shownMessages().empty());
  setRandomSeed(1);
  return generateName(kMaxSyllables).empty() ? Outcome::kNoNames
                                             : Outcome::kNames;
}

TEST(HostileFilesThroughTheReader, EachEndsAsTheReadersRuleSays) {
  signal(SIGPIPE, SIG_IGN);
  HostileFiles hostile;
  for (const HostileFile& file : hostile.files()) {
    if (file.needsNonRoot && geteuid() == 0) {
      std::printf("skipped as root: %s\n", file.name.c_str());
      continue;
    }
    std::atomic<bool> stop{false};
    std::thread feeder;
    if (file.feed && file.whenRegularOnly != Outcome::kCannotOpen) {
      feeder = std::thread(file.feed, std::cref(stop));
    }
    if (file.beforeLoad) file.beforeLoad();
    const Outcome got = loadAndGenerate(file);
    stop = true;
    if (feeder.joinable()) feeder.join();
    if (file.whenRegularOnly == Outcome::kLoads) {
      EXPECT_NE(got, Outcome::kCannotOpen) << file.name;
    } else {
      EXPECT_STREQ(outcomeName(got), outcomeName(file.whenRegularOnly))
          << file.name;
    }
  }
}

}  // namespace
