// The hostile files through the reader itself, loading regular files only
// as the desktop program does: nothing blocks (a FIFO without a writer
// included), nothing throws, and each load ends as the reader's rule says.
// And memory that runs out at any allocation of a load, of a set being
// filled or of a block list: each says so, without a throw, and leaves
// nothing half made.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/test_support.h"
#include "tests/hostile/hostile_files.h"
#include "tharvel/block_list.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/splitter.h"

// Every allocation of this program comes here. While allocationsLeft is not
// negative, that many more succeed and all after them fail.
namespace {
std::atomic<long> allocationsLeft{-1};

void* allocate(std::size_t size) noexcept {
  for (long left = allocationsLeft.load(); left >= 0;) {
    if (left == 0) return nullptr;
    if (allocationsLeft.compare_exchange_weak(left, left - 1)) break;
  }
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// GCC takes a replaced global new paired with free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

namespace {

using namespace tharvel;

// A load that hangs ends the test program with SIGALRM after this long.
constexpr unsigned kTimeoutSeconds = 20;

Outcome loadAndGenerate(const HostileFile& file, Letters letters) {
  alarm(kTimeoutSeconds);
  const LoadResult load =
      loadNameFile(file.path.c_str(), FileKinds::kRegularOnly, letters);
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
  // Letters beyond A to Z read the same files to the same ends.
  for (const Letters letters : {Letters::kAscii, Letters::kAny})
  for (const HostileFile& file : hostile.files()) {
    SCOPED_TRACE(letters == Letters::kAny ? "--letters any" : "ASCII");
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
    const Outcome got = loadAndGenerate(file, letters);
    stop = true;
    if (feeder.joinable()) feeder.join();
    const Outcome want = letters == Letters::kAny && file.withAnyLetters
                             ? *file.withAnyLetters
                             : file.whenRegularOnly;
    if (want == Outcome::kLoads) {
      EXPECT_NE(got, Outcome::kCannotOpen) << file.name;
    } else {
      EXPECT_STREQ(outcomeName(got), outcomeName(want)) << file.name;
    }
  }
}

// Lets `allowed` allocations succeed while it lives, and none after them.
class MemoryRunsOut {
 public:
  explicit MemoryRunsOut(long allowed) { allocationsLeft = allowed; }
  ~MemoryRunsOut() { allocationsLeft = -1; }
  MemoryRunsOut(const MemoryRunsOut&) = delete;
  MemoryRunsOut& operator=(const MemoryRunsOut&) = delete;
};

// More than any of the calls below allocates.
constexpr long kMostAllocations = 1000;

// Forty names of each length, so that every table grows several times.
std::string namesOfEveryLength() {
  std::string text;
  for (int length = 1; length <= kMaxSyllables; ++length) {
    for (const std::string& word : productWords(40, length)) {
      text += word + "\n";
    }
  }
  return text;
}

void expectSameSets(const NameSet& got, const NameSet& want) {
  ASSERT_EQ(tableCounts(got), tableCounts(want));
  for (int n = 1; n <= kMaxSyllables; ++n) {
    for (int i = 0; i < want.count(n); ++i) {
      EXPECT_EQ(storedSyllables(got, n, i), storedSyllables(want, n, i))
          << n << " syllables, record " << i;
    }
  }
}

// With each allocation in turn the first to fail, a load ends out of
// memory with the empty set, until it has all it needs and gives the
// whole set.
TEST(MemoryThatRunsOut, EndsALoadWithTheEmptySet) {
  const std::string text = namesOfEveryLength();
  const std::string path = writeFixture("names.txt", text);
  const struct {
    const char* name;
    LoadResult (*load)(const std::string& path, const std::string& text);
  } cases[] = {
      {"a file",
       [](const std::string& file, const std::string&) {
         return loadNameFile(file.c_str(), FileKinds::kRegularOnly);
       }},
      {"bytes in memory",
       [](const std::string&, const std::string& bytes) {
         return readNameBytes(bytes.data(), bytes.size());
       }},
      {"a file, letters beyond A to Z",
       [](const std::string& file, const std::string&) {
         return loadNameFile(file.c_str(), FileKinds::kRegularOnly,
                             Letters::kAny);
       }},
  };
  for (const auto& c : cases) {
    const LoadResult whole = c.load(path, text);
    ASSERT_EQ(whole.end(), LoadEnd::kWholeFile) << c.name;
    ASSERT_EQ(whole.wordsKept, 400) << c.name;
    long allowed = 0;
    LoadResult result;
    for (; allowed < kMostAllocations; ++allowed) {
      {
        const MemoryRunsOut memory(allowed);
        result = c.load(path, text);
      }
      if (result.end() != LoadEnd::kOutOfMemory) break;
      ASSERT_NE(result.names, nullptr) << c.name << ", " << allowed;
      EXPECT_EQ(tableCounts(*result.names), std::vector<int>(kMaxSyllables, 0))
          << c.name << ", " << allowed;
      EXPECT_EQ(result.wordsKept + result.wordsCut + result.wordsDropped, 0)
          << c.name << ", " << allowed;
      EXPECT_FALSE(result.moreWords) << c.name << ", " << allowed;
    }
    // Memory did run out, at least at first.
    EXPECT_GT(allowed, 0) << c.name;
    ASSERT_EQ(result.end(), LoadEnd::kWholeFile) << c.name;
    EXPECT_EQ(result.wordsKept, 400) << c.name;
    expectSameSets(*result.names, *whole.names);
  }
}

TEST(MemoryThatRunsOut, LeavesABuilderWithWhatItFiled) {
  NameSetBuilder builder;
  ASSERT_TRUE(builder.file(splitIntoSyllables("Arathel")));
  bool newTable = true;
  bool roomLeft = false;
  std::shared_ptr<const NameSet> names;
  std::shared_ptr<const NameSet> empty;
  {
    const MemoryRunsOut memory(0);
    newTable = builder.file(splitIntoSyllables("Brennoc"));
    roomLeft = builder.file(splitIntoSyllables("Morenil"));
    // Handing a set over needs no memory.
    names = builder.finish();
    empty = NameSetBuilder().finish();
  }
  EXPECT_FALSE(newTable);
  EXPECT_TRUE(roomLeft);
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(tableCounts(*names),
            (std::vector<int>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(storedSyllables(*names, 3, 1),
            (std::vector<std::string>{"Mor", "en", "il"}));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(tableCounts(*empty), std::vector<int>(kMaxSyllables, 0));
}

// With each allocation in turn the first to fail, adding a list fails and
// leaves the list as it was, until it has all it needs.
TEST(MemoryThatRunsOut, LeavesABlockListAsItWas) {
  std::string more;
  for (const std::string& word : productWords(60, 2)) more += word + "\n";
  const std::vector<std::string> names = productWords(120, 3);
  const auto blocked = [&names](const BlockList& list) {
    std::vector<bool> each;
    for (const std::string& name : names) {
      each.push_back(list.blocks(name.data(), name.size()));
    }
    return each;
  };
  for (const char* before : {"", "ecib\nOBAD\n"}) {
    BlockList reference;
    ASSERT_TRUE(reference.addLines(before));
    const std::vector<bool> blockedBefore = blocked(reference);
    const std::size_t sizeBefore = reference.size();
    BlockList list;
    ASSERT_TRUE(list.addLines(before));
    ASSERT_TRUE(reference.addLines(more));
    long allowed = 0;
    bool added = false;
    for (; allowed < kMostAllocations; ++allowed) {
      {
        const MemoryRunsOut memory(allowed);
        added = list.addLines(more);
      }
      if (added) break;
      EXPECT_EQ(list.size(), sizeBefore) << before << ", " << allowed;
      EXPECT_EQ(blocked(list), blockedBefore) << before << ", " << allowed;
    }
    EXPECT_GT(allowed, 0) << before;
    ASSERT_TRUE(added) << before;
    EXPECT_EQ(list.size(), reference.size()) << before;
    EXPECT_EQ(blocked(list), blocked(reference)) << before;
  }
}

}  // namespace
