// The hostile files through the reader itself, loading regular files only
// as the desktop program does: nothing blocks (a FIFO without a writer
// included), nothing throws, and each load ends as the reader's rule says.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "tests/hostile/hostile_files.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"

namespace {

using namespace tharvel;

// A load that hangs ends the test program with SIGALRM after this long.
constexpr unsigned kTimeoutSeconds = 20;

Outcome loadAndGenerate(const HostileFile& file) {
  alarm(kTimeoutSeconds);
  const LoadResult load =
      loadNameFile(file.path.c_str(), FileKinds::kRegularOnly);
  alarm(0);
  if (load.openError != 0) {
    EXPECT_EQ(load.names->count(kMaxSyllables), 0);
    return Outcome::kCannotOpen;
  }
  Generator generator(load.names, {2, kMaxSyllables}, 1);
  return generator.press().gaveUp() ? Outcome::kNoNames : Outcome::kNames;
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
