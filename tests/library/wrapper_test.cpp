// The C++ wrapper, tharvel.hpp, built as a user builds it (C++17, against
// the shared library): it must give exactly the names, counts and statuses
// of the C calls it wraps, own its handles, and turn failures into
// exceptions.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tharvel/tharvel.h"
#include "tharvel/tharvel.hpp"

namespace {

// Runs the same work through the C calls and through the wrapper and compares what comes out.
// Tables of cases give the data file, seed and filters; the C side's draws are gathered with their
// statuses, and the wrapper's optional names are turned into the same form so that whole lists
// compare at once. Each side needs its own handle started from the same seed, because drawing
// moves the state on. Later tests cover lifetimes, moves, exceptions, versions, and whole names
// with titles.
const std::string kData = THARVEL_SOURCE_DIR "/data/";
// Few enough names that a stream without repeats can be drawn to its end within a test, and valid
// input for the failure cases, where only the other arguments are wrong.
const std::string kFive = "Moraven Kelidor Sarumel Belarin Torelen";

// The C handles of one test, freed at its end.
struct CNames {
  tharvel_names* handle = nullptr;
  // EXPECT and not ASSERT, since gtest's fatal assertions return from the function in a way that a
  // constructor does not allow.
  explicit CNames(const std::string& path) {
    EXPECT_EQ(tharvel_names_load(path.c_str(), 0, &handle, nullptr, nullptr),
              THARVEL_OK);
  }
  // The destructor frees the handle, so a holder must not be copied: the copy would free it a
  // second time. The same goes for the two holders below.
  ~CNames() { tharvel_names_free(handle); }
};

struct COptions {
  tharvel_options* handle = nullptr;
  COptions() { EXPECT_EQ(tharvel_options_new(&handle), THARVEL_OK); }
  ~COptions() { tharvel_options_free(handle); }
};

struct CStream {
  tharvel_stream* handle = nullptr;
  // Filters have to be set on the options before this runs; the tests call the case's setter
  // between making the options and making the stream.
  CStream(const CNames& names, const COptions& options, std::uint32_t seed) {
    EXPECT_EQ(tharvel_stream_new(names.handle, options.handle, seed, &handle),
              THARVEL_OK);
  }
  ~CStream() { tharvel_stream_free(handle); }
};

// What one call of the C interface gave: its status and its name.
struct Draw {
  tharvel_status status;
  std::string name;
  // Lets EXPECT_EQ compare single draws and whole vectors of them, so a wrong status shows even
  // where both names are empty.
  bool operator==(const Draw& other) const {
    return status == other.status && name == other.name;
  }
};

// gtest finds this by argument lookup and uses it when a comparison fails; without it a Draw would
// be printed as raw bytes.
void PrintTo(const Draw& draw, std::ostream* out) {
  *out << tharvel_status_text(draw.status) << " '" << draw.name << "'";
}

// Works for next and press of generators and streams alike, as they share one signature. It goes
// on after a call without a name, so the result has exactly `count` entries and later calls line
// up with the wrapper's.
template <typename Handle, typename Call>
std::vector<Draw> drawsOf(Handle* handle, Call call, int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    char name[THARVEL_NAME_ROOM];
    const tharvel_status status = call(handle, name, sizeof name);
    // The buffer starts uninitialised, so it is read only when the status says that a name was
    // written.
    draws.push_back({status, status == THARVEL_OK ? name : ""});
  }
  return draws;
}

// A wrapper's optional name as the C call's status gives it: `missing` when
// there is none.
Draw drawOf(const std::optional<std::string>& name, tharvel_status missing) {
  if (name) return {THARVEL_OK, *name};
  return {missing, ""};
}

struct GeneratorCase {
  const char* file;
  int minSyllables;
  int maxSyllables;
  std::uint32_t seed;
};

// The seeds include 0 and 4294967295, the two ends of uint32_t, and the last row has the widest
// limits, 2 to 10: kFailures expects 1 and 11 to be refused.
const GeneratorCase kGeneratorCases[] = {
    {"elves.gen", 2, 3, 7},         {"elves.gen", 2, 4, 42},
    {"dwarves.gen", 2, 3, 1},       {"coastal-kingdom.gen", 3, 4, 99},
    {"desert-towns.gen", 2, 2, 0},  {"orveni-female.gen", 2, 4, 4294967295u},
    {"names.txt", 2, 10, 123456},
};

TEST(Wrapper, GeneratorGivesTheNamesOfTheCCalls) {
  for (const GeneratorCase& c : kGeneratorCases) {
    SCOPED_TRACE(std::string(c.file) + " seed " + std::to_string(c.seed));
    const std::string path = kData + c.file;
    const CNames cNames(path);
    const tharvelpp::Names names = tharvelpp::Names::load(path);
    // Each way of drawing gets new generators on both sides; going on with the used ones would
    // make the second pass depend on the first.
    for (const bool press : {false, true}) {
      tharvel_generator* cGenerator = nullptr;
      ASSERT_EQ(tharvel_generator_new(cNames.handle, c.minSyllables,
                                      c.maxSyllables, c.seed, &cGenerator),
                THARVEL_OK);
      const std::vector<Draw> want =
          drawsOf(cGenerator, press ? tharvel_generator_press
                                    : tharvel_generator_next, 50);
      // Taken after the 50 draws and before the free. Comparing it at the end shows that the
      // wrapper used up as much of the random sequence as the C calls did, which equal names alone
      // would not prove.
      std::uint32_t cState = 0;
      tharvel_generator_state(cGenerator, &cState);
      tharvel_generator_free(cGenerator);

      tharvelpp::Generator generator(names, c.minSyllables, c.maxSyllables,
                                     c.seed);
      std::vector<Draw> got;
      for (int i = 0; i < 50; ++i) {
        // An empty optional is taken to mean THARVEL_GAVE_UP, so any other failing status on the C
        // side makes the lists differ.
        got.push_back(drawOf(press ? generator.press() : generator.next(),
                             THARVEL_GAVE_UP));
      }
      EXPECT_EQ(got, want) << (press ? "press" : "next");
      EXPECT_EQ(generator.state(), cState);
    }
  }
}

TEST(Wrapper, NamesTellWhatTheCCallsTell) {
  for (const GeneratorCase& c : kGeneratorCases) {
    SCOPED_TRACE(c.file);
    const std::string path = kData + c.file;
    const CNames cNames(path);
    const tharvelpp::Names names = tharvelpp::Names::load(path);
    EXPECT_EQ(names.loadEnd(), tharvelpp::LoadEnd::wholeFile);
    for (int syllables = 1; syllables <= THARVEL_MAX_SYLLABLES; ++syllables) {
      // Starts at a value that no count can have, so an out parameter left unwritten shows as a
      // mismatch. The flags and word counts below start at -1 for the same reason.
      int want = -1;
      tharvel_names_count(cNames.handle, syllables, &want);
      EXPECT_EQ(names.count(syllables), want) << syllables;
    }
    std::uint64_t count = 0;
    int overflow = -1;
    tharvel_names_distinct(cNames.handle, c.minSyllables, c.maxSyllables,
                           &count, &overflow);
    const tharvelpp::Names::Distinct distinct =
        names.distinct(c.minSyllables, c.maxSyllables);
    EXPECT_EQ(distinct.count, count);
    EXPECT_EQ(distinct.overflow, overflow != 0);
    char text[THARVEL_COUNT_TEXT_ROOM];
    tharvel_names_distinct_text(cNames.handle, c.minSyllables,
                                c.maxSyllables, text, sizeof text);
    EXPECT_EQ(names.distinctText(c.minSyllables, c.maxSyllables), text);
    int kept = -1, cut = -1, dropped = -1, more = -1;
    tharvel_names_words(cNames.handle, &kept, &cut, &dropped, &more);
    const tharvelpp::Names::Words words = names.words();
    EXPECT_EQ(words.kept, kept);
    EXPECT_EQ(words.cut, cut);
    EXPECT_EQ(words.dropped, dropped);
    EXPECT_EQ(words.more, more != 0);
  }
}

// The same filters set through both interfaces.
struct StreamCase {
  const char* what;
  const char* file;
  std::uint32_t seed;
  // Both setters of a row must set the same filters in the same order, or the comparison means
  // nothing. Lambdas without captures convert to these plain function pointers.
  void (*c)(tharvel_options*);
  void (*cpp)(tharvelpp::Options&);
};

const StreamCase kStreamCases[] = {
    {"fresh options", "elves.gen", 7, [](tharvel_options*) {},
     [](tharvelpp::Options&) {}},
    {"limits", "elves.gen", 11,
     [](tharvel_options* o) { tharvel_options_set_limits(o, 3, 4); },
     [](tharvelpp::Options& o) { o.setLimits(3, 4); }},
    {"no repeats", "dwarves.gen", 3,
     [](tharvel_options* o) { tharvel_options_set_unique(o, 1); },
     [](tharvelpp::Options& o) { o.setUnique(); }},
    {"new names only", "orveni-male.gen", 5,
     [](tharvel_options* o) { tharvel_options_set_new_only(o, 1); },
     [](tharvelpp::Options& o) { o.setNewOnly(); }},
    {"block list", "elves.gen", 8,
     [](tharvel_options* o) {
       // The length covers both lines with their newlines, 2 + 1 + 2 + 1 = 6. The second call adds
       // to the list, as the chained addExclude does on the wrapper's side.
       tharvel_options_add_exclude(o, "th\nAE\n", 6);
       tharvel_options_add_exclude(o, "ril", 3);
     },
     [](tharvelpp::Options& o) { o.addExclude("th\nAE\n").addExclude("ril"); }},
    {"keep the start", "elves.gen", 9,
     [](tharvel_options* o) {
       // The name to keep from goes in without a length, as a NUL-terminated string, unlike the
       // exclude and seen lists.
       tharvel_options_set_keep(o, THARVEL_KEEP_START, "Lirwioth");
     },
     [](tharvelpp::Options& o) {
       o.setKeep(tharvelpp::Keep::start, "Lirwioth");
     }},
    {"keep the end", "desert-towns.gen", 10,
     [](tharvel_options* o) {
       tharvel_options_set_keep(o, THARVEL_KEEP_END, "Qummad");
     },
     [](tharvelpp::Options& o) { o.setKeep(tharvelpp::Keep::end, "Qummad"); }},
    {"seen names", "dwarves.gen", 12,
     [](tharvel_options* o) {
       tharvel_options_set_unique(o, 1);
       // The lengths are those of the names alone, 7 and 5 letters; a change to a name needs its
       // number changed too.
       tharvel_options_add_seen(o, "Thurgek", 7);
       tharvel_options_add_seen(o, "Orrun", 5);
     },
     [](tharvelpp::Options& o) {
       o.setUnique().addSeen("Thurgek").addSeen("Orrun");
     }},
    {"everything that runs dry", "names.txt", 13,
     [](tharvel_options* o) {
       tharvel_options_set_limits(o, 2, 2);
       tharvel_options_set_unique(o, 1);
       tharvel_options_set_new_only(o, 1);
       tharvel_options_add_exclude(o, "a", 1);
     },
     [](tharvelpp::Options& o) {
       o.setLimits(2, 2).setUnique().setNewOnly().addExclude("a");
     }},
};

TEST(Wrapper, StreamGivesTheNamesAndEndOfTheCCalls) {
  for (const StreamCase& c : kStreamCases) {
    SCOPED_TRACE(c.what);
    const std::string path = kData + c.file;
    const CNames cNames(path);
    const tharvelpp::Names names = tharvelpp::Names::load(path);
    for (const bool press : {false, true}) {
      const COptions cOptions;
      c.c(cOptions.handle);
      const CStream cStream(cNames, cOptions, c.seed);
      // Neither side stops at a missing name, so for a stream that ends early the answers after
      // its end are compared as well, up to call 300.
      const std::vector<Draw> want = drawsOf(
          cStream.handle, press ? tharvel_stream_press : tharvel_stream_next,
          300);

      tharvelpp::Options options;
      c.cpp(options);
      tharvelpp::Stream stream(names, options, c.seed);
      std::vector<Draw> got;
      for (int i = 0; i < 300; ++i) {
        const std::optional<std::string> name =
            press ? stream.press() : stream.next();
        // Without a name, the stream has ended or the press gave up.
        got.push_back(drawOf(name, stream.ended() != THARVEL_OK
                                       ? stream.ended()
                                       : THARVEL_GAVE_UP));
      }
      EXPECT_EQ(got, want) << (press ? "press" : "next");
    }
  }
}

TEST(Wrapper, StreamRangeAndBatchGiveTheNamesOfNext) {
  for (const StreamCase& c : kStreamCases) {
    SCOPED_TRACE(c.what);
    const std::string path = kData + c.file;
    const CNames cNames(path);
    const COptions cOptions;
    c.c(cOptions.handle);
    // More than the wrapper's batches of 1024 names, so that one read
    // spans several.
    const int count = 2500;
    const CStream cStream(cNames, cOptions, c.seed);
    std::string want;
    for (const Draw& draw :
         drawsOf(cStream.handle, tharvel_stream_next, count)) {
      // Range and batch give names only, so a draw without one adds no line. If the stream runs
      // dry, the expected text is simply shorter than 2500 lines.
      if (draw.status == THARVEL_OK) want += draw.name + "\n";
    }
    char left[THARVEL_COUNT_TEXT_ROOM];
    int known = -1;
    // What is left and the state are both asked after the draws, because they must describe the
    // same point that the batched stream has reached after its read.
    tharvel_stream_left(cStream.handle, left, sizeof left, &known);
    std::uint32_t state = 0;
    tharvel_stream_state(cStream.handle, &state);

    const tharvelpp::Names names = tharvelpp::Names::load(path);
    tharvelpp::Options options;
    c.cpp(options);
    tharvelpp::Stream ranged(names, options, c.seed);
    std::string got;
    int taken = 0;
    for (const std::string& name : ranged) {
      got += name + "\n";
      // Counted after the name is added, so exactly 2500 are taken. With filters that let names
      // repeat, the range may have no end of its own.
      if (++taken == count) break;
    }
    EXPECT_EQ(got, want) << "range";

    tharvelpp::Stream batched(names, options, c.seed);
    EXPECT_EQ(batched.read(static_cast<std::size_t>(count)), want) << "read";
    EXPECT_EQ(batched.state(), state);
    const std::optional<std::string> stillLeft = batched.left();
    // The C call always has a text buffer and tells by a flag whether the number is known; the
    // wrapper says the same with an empty optional, so the text is compared only when there is
    // one.
    EXPECT_EQ(stillLeft.has_value(), known != 0);
    if (stillLeft) {
      EXPECT_EQ(*stillLeft, left);
    }
  }
}

TEST(Wrapper, RangeEndsWhereTheStreamRunsDry) {
  // Unique names from a set that can make only a few: the range gives each
  // once, then ends, and says why.
  const tharvelpp::Names names = tharvelpp::Names::fromBytes(kFive);
  // The stream below leaves its limits unset, so 2 and 3 here have to match those of fresh
  // options; otherwise the count and the names given would not agree.
  const tharvelpp::Names::Distinct distinct = names.distinct(2, 3);
  ASSERT_LT(distinct.count, 1000u);
  tharvelpp::Stream stream(names, tharvelpp::Options().setUnique(), 1);
  std::set<std::string> given;
  std::uint64_t taken = 0;
  // Bounded, so that a stream that never ends fails instead of hanging.
  for (const std::string& name : stream) {
    given.insert(name);
    // Stops at one name more than there can be, which leaves `taken` different from the count and
    // fails the check below.
    if (++taken > distinct.count) break;
  }
  // Together these two rule out both gaps and repeats: as many names were given as exist, and the
  // set dropped none of them as a duplicate.
  EXPECT_EQ(taken, distinct.count);
  EXPECT_EQ(given.size(), distinct.count);
  EXPECT_EQ(stream.ended(), THARVEL_RAN_DRY);
  // Once dry, a stream answers each way of reading with nothing, an empty optional, an empty text
  // or an empty range, and does not throw.
  EXPECT_EQ(stream.next(), std::nullopt);
  EXPECT_EQ(stream.read(5), "");
  EXPECT_EQ(stream.begin(), stream.end());
}

TEST(Wrapper, HandlesOutliveWhatMadeThem) {
  // The generator and the stream keep what they need of the names, and the
  // stream of its options.
  std::optional<tharvelpp::Names> names =
      tharvelpp::Names::load(kData + "elves.gen");
  tharvelpp::Generator generator(*names, 2, 3, 7);
  // Held in an optional so that the test can destroy the options at a chosen moment, and built in
  // place because the class cannot be copied.
  std::optional<tharvelpp::Options> options(std::in_place);
  options->setNewOnly();
  tharvelpp::Stream stream(*names, *options, 7);
  // Both go before the first draw, so every name below is made without the objects that the
  // generator and the stream came from.
  names.reset();
  options.reset();

  const CNames cNames(kData + "elves.gen");
  tharvel_generator* cGenerator = nullptr;
  tharvel_generator_new(cNames.handle, 2, 3, 7, &cGenerator);
  const COptions cOptions;
  tharvel_options_set_new_only(cOptions.handle, 1);
  const CStream cStream(cNames, cOptions, 7);
  for (const Draw& want : drawsOf(cGenerator, tharvel_generator_next, 20)) {
    EXPECT_EQ(drawOf(generator.next(), THARVEL_GAVE_UP), want);
  }
  for (const Draw& want : drawsOf(cStream.handle, tharvel_stream_next, 20)) {
    const std::optional<std::string> name = stream.next();
    EXPECT_EQ(drawOf(name, stream.ended()), want);
  }
  tharvel_generator_free(cGenerator);
}

TEST(Wrapper, MovesHandOverTheHandle) {
  tharvelpp::Names names = tharvelpp::Names::load(kData + "dwarves.gen");
  tharvelpp::Generator first(names, 2, 3, 5);
  tharvelpp::Generator reference(names, 2, 3, 5);
  // One draw before the move puts both past their seed's start. A move that began again from the
  // seed would then differ from the reference at once.
  ASSERT_EQ(first.next(), reference.next());
  tharvelpp::Generator second = std::move(first);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  // The moved-to generator goes on where the first left off.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(second.next(), reference.next());

  tharvelpp::Names other = std::move(names);
  EXPECT_FALSE(names);
  EXPECT_TRUE(other);
  tharvelpp::Stream stream(other, 5);
  tharvelpp::Stream taken(other, 6);
  // The target already holds a stream with seed 6, so this checks that assignment replaces a live
  // handle: the next name must be that of seed 5.
  taken = std::move(stream);
  EXPECT_FALSE(stream);
  tharvelpp::Stream again(other, 5);
  EXPECT_EQ(taken.next(), again.next());

  // A moved-from handle is no handle: the C interface says so.
  for (const auto& call : std::vector<void (*)(tharvelpp::Generator&)>{
           [](tharvelpp::Generator& g) { (void)g.next(); },
           [](tharvelpp::Generator& g) { g.setState(1); },
           [](tharvelpp::Generator& g) { (void)g.canMakeNames(); }}) {
    try {
      call(first);
      // Reached only if the call returned. Without it a call that fails to throw would pass
      // unnoticed, since the check of the status sits in the handler.
      ADD_FAILURE() << "no exception";
    } catch (const tharvelpp::Error& error) {
      EXPECT_EQ(error.status(), THARVEL_NULL_ARGUMENT);
    }
  }
  EXPECT_THROW((void)stream.next(), tharvelpp::Error);
  // `names` was emptied by the move into `other`, so making a stream from it has to fail as well,
  // not only drawing from an emptied one.
  EXPECT_THROW(tharvelpp::Stream(names, 1), tharvelpp::Error);
}

// A call that must throw Error with this status.
struct Failure {
  const char* what;
  void (*call)();
  tharvel_status status;
};

// Each row builds its objects inside the call, so that an exception from any step reaches the
// test. The last path is given with its length, 9 letters, the NUL and one more letter, 11 in all;
// as a plain literal it would end at the NUL.
const Failure kFailures[] = {
    {"limits below two",
     [] { tharvelpp::Generator(tharvelpp::Names::fromBytes(kFive), 1, 3, 1); },
     THARVEL_OUT_OF_RANGE},
    {"limits crossed",
     [] { tharvelpp::Generator(tharvelpp::Names::fromBytes(kFive), 3, 2, 1); },
     THARVEL_OUT_OF_RANGE},
    {"limits past the most", [] { tharvelpp::Options().setLimits(2, 11); },
     THARVEL_OUT_OF_RANGE},
    {"syllables past the most",
     [] { (void)tharvelpp::Names::fromBytes(kFive).count(11); },
     THARVEL_OUT_OF_RANGE},
    {"a distinct count of one syllable",
     [] { (void)tharvelpp::Names::fromBytes(kFive).distinctText(1, 3); },
     THARVEL_OUT_OF_RANGE},
    {"a path with a NUL byte",
     [] {
       (void)tharvelpp::Names::load(std::string_view("elves.gen\0x", 11));
     },
     THARVEL_OUT_OF_RANGE},
};

TEST(Wrapper, FailuresThrowTheirStatus) {
  for (const Failure& failure : kFailures) {
    SCOPED_TRACE(failure.what);
    try {
      failure.call();
      ADD_FAILURE() << "no exception";
    } catch (const tharvelpp::Error& error) {
      EXPECT_EQ(error.status(), failure.status);
      // None of these failures comes from opening a file, so the file error has to stay at its
      // neutral value.
      EXPECT_EQ(error.fileError(), THARVEL_ERROR_NONE);
      // Searches for the status text instead of comparing, which leaves the message free to say
      // more around it.
      EXPECT_NE(std::string(error.what()).find(
                    std::string(tharvelpp::statusText(failure.status))),
                std::string::npos)
          << error.what();
    }
  }
}

TEST(Wrapper, AFileThatCannotBeOpenedSaysWhy) {
  struct Case {
    std::string path;
    tharvel_error error;
  };
  // The second path is the data folder itself, which exists but is no file, so the two rows must
  // give different reasons under the same status.
  for (const Case& c : {Case{kData + "no-such.gen", THARVEL_ERROR_NOT_FOUND},
                        Case{kData, THARVEL_ERROR_IS_DIRECTORY}}) {
    SCOPED_TRACE(c.path);
    try {
      (void)tharvelpp::Names::load(c.path);
      ADD_FAILURE() << "no exception";
    } catch (const tharvelpp::Error& error) {
      EXPECT_EQ(error.status(), THARVEL_OPEN_FAILED);
      EXPECT_EQ(error.fileError(), c.error);
      // Here the whole message is fixed: the path as given, a colon and a space, then the text of
      // the file error and not that of the status.
      EXPECT_EQ(std::string(error.what()),
                c.path + ": " + std::string(tharvelpp::errorText(c.error)));
    }
  }
}

TEST(Wrapper, VersionsAreTheLibrarys) {
  // The string_view makes this a comparison of characters; two bare C pointers would be compared
  // by address.
  EXPECT_EQ(tharvelpp::version(), std::string_view(tharvel_version()));
  EXPECT_EQ(tharvelpp::versionNumber(), tharvel_version_number());
  // This build's library and header are of one version.
  EXPECT_EQ(tharvelpp::version(), THARVEL_VERSION_STRING);
  EXPECT_EQ(tharvelpp::versionNumber(), THARVEL_VERSION_NUMBER);
}

}  // namespace

namespace {

// Family names and titles through the wrapper: the names of the C calls,
// one at a time and in batches, also where a whole name is longer than
// THARVEL_NAME_ROOM; a list of titles refused throws and names its line.
TEST(Wrapper, WholeNamesAreThoseOfTheCCalls) {
  // Two titles, one to a line. The first alone adds 190 letters and a space, so names that get it
  // outgrow the smaller buffer used elsewhere in these tests.
  const std::string title = std::string(190, 'x') + " {name}\nLady {name}";
  const CNames cGiven(kData + "elves.gen");
  const CNames cFamily(kData + "dwarves.gen");
  const COptions cOptions;
  ASSERT_EQ(tharvel_options_set_surnames(cOptions.handle, cFamily.handle, 3),
            THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_titles(cOptions.handle, title.data(),
                                       title.size(), nullptr),
            THARVEL_OK);
  const CStream cStream(cGiven, cOptions, 14);
  std::vector<std::string> want;
  for (int i = 0; i < 400; ++i) {
    char name[THARVEL_WHOLE_NAME_ROOM];
    // Every draw must succeed, because `want` holds bare names without statuses and the wrapper's
    // list is compared with it entry by entry.
    ASSERT_EQ(tharvel_stream_next(cStream.handle, name, sizeof name),
              THARVEL_OK);
    want.emplace_back(name);
  }

  const tharvelpp::Names given = tharvelpp::Names::load(kData + "elves.gen");
  const tharvelpp::Names family = tharvelpp::Names::load(kData + "dwarves.gen");
  tharvelpp::Options options;
  // Starts at a value that is neither 0, expected after a list is accepted, nor a line number, so
  // the check shows that the call wrote it.
  int line = -1;
  options.setSurnames(family, 3).setTitles(title, &line);
  EXPECT_EQ(line, 0);
  tharvelpp::Stream one(given, options, 14);
  std::vector<std::string> got;
  for (int i = 0; i < 400; ++i) got.push_back(one.next().value_or("(none)"));
  EXPECT_EQ(got, want);
  // A second stream with the same seed, since the first has already moved on by 400 names.
  tharvelpp::Stream batch(given, options, 14);
  std::string lines;
  for (const std::string& name : want) lines += name + "\n";
  EXPECT_EQ(batch.read(400), lines);

  try {
    options.setTitles("Lady {name}\n\nthe Bold\n", &line);
    ADD_FAILURE() << "a line without {name} was taken";
  } catch (const tharvelpp::Error& error) {
    EXPECT_EQ(error.status(), THARVEL_OUT_OF_RANGE);
  }
  EXPECT_EQ(line, 3);
  // Without family names the titles set before stay.
  options.clearSurnames();
  // Made after the refused list and the cleared surnames, so a title on its name shows that
  // neither of them took away the titles set earlier.
  tharvelpp::Stream titled(given, options, 14);
  const std::string name = titled.next().value_or("");
  // rfind with position 0 can match only at the start, which makes it a test for a prefix. Either
  // title may have been drawn.
  EXPECT_TRUE(name.rfind(std::string(190, 'x') + " ", 0) == 0 ||
              name.rfind("Lady ", 0) == 0)
      << name;
  // The search begins just past the title's own space, at 5 for "Lady " or 191 for 190 letters and
  // a space. Another space after that would mean that a family name is still being added.
  EXPECT_EQ(name.find(' ', name.rfind("Lady ", 0) == 0 ? 5 : 191),
            std::string::npos)
      << name;
}

}  // namespace
