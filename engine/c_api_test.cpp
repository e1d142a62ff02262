/*
 * Checks the tharvel C interface from outside: statuses, output arguments, handle ownership and
 * the names it gives. Where names or counts are compared, the same bytes, limits, seed and filters
 * go to the C++ engine too, and the two texts or final random states must agree. Small structs own
 * the C handles and free them when a test ends. A generator is made from names, and a stream from
 * names plus options that are filled in first. Allocation for the whole program passes through a
 * replaced operator new, whose flag one test sets for a short stretch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_space.h"
#include "tharvel/name_stream.h"
#include "tharvel/tharvel.h"
#include "tharvel/title_list.h"

// Allocations fail while this is set, to show that running out of memory
// is a status like any other. The shared library's own allocations come
// here too.
namespace {
bool failAllocations = false;
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Replaces the allocator of the whole program, test framework included. A request for 0 bytes
// becomes one for 1, because malloc(0) may return null and operator new must not. A null from
// malloc falls through to the same throw as a set flag.
void* operator new(std::size_t size) {
  if (!failAllocations) {
    if (void* p = std::malloc(size ? size : 1)) return p;
  }
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const std::string kElvesPath = THARVEL_SOURCE_DIR "/data/elves.gen";
// Five names of three syllables each. They give 5 beginnings, 5 middles and 4 endings, as Moraven
// and Torelen both end in "en", so 5 * 5 * 4 = 100 names can be made. With one name fewer nothing
// can be made, which GivesUpWhereNoNameCanBeMade relies on.
const std::string kFive = "Moraven Kelidor Sarumel Belarin Torelen";

// Reads in binary mode so that the bytes given to both interfaces are those on disk. A file that
// cannot be opened gives an empty string and no failure here, so a test that depends on the
// content has to check for that itself.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The handles of one test, freed at its end.
struct Names {
  tharvel_names* handle = nullptr;
  // The bytes need not outlive this call: several tests pass a temporary string and go on using
  // the handle.
  explicit Names(const std::string& bytes) {
    EXPECT_EQ(
        tharvel_names_from_bytes(bytes.data(), bytes.size(), &handle, nullptr),
        THARVEL_OK);
  }
  // After a failed make the handle is null, and freeing null is accepted with THARVEL_OK.
  ~Names() { tharvel_names_free(handle); }
};
// Owns a C generator handle. The engine class it is compared with has the same name and is written
// tharvel::Generator throughout.
struct Generator {
  tharvel_generator* handle = nullptr;
  Generator(const Names& names, int minSyllables, int maxSyllables,
            std::uint32_t seed) {
    EXPECT_EQ(tharvel_generator_new(names.handle, minSyllables, maxSyllables,
                                    seed, &handle),
              THARVEL_OK);
  }
  ~Generator() { tharvel_generator_free(handle); }
};

// Reading the state does not draw, so tests call this before and after another call to show
// whether that call drew random numbers.
std::uint32_t stateOf(const tharvel_generator* generator) {
  std::uint32_t state = 0;
  EXPECT_EQ(tharvel_generator_state(generator, &state), THARVEL_OK);
  return state;
}

// Ten-syllable names of 120 distinct syllables at every position: 120^10
// distinct names, more than 64 bits count.
std::string hugeSpaceFile() {
  const std::string vowels = "aeiouy";
  const std::string consonants = "bcdfghjklmnpqrstvwxz";
  std::string file;
  // Each of the 120 rows is one word of ten two-letter syllables, so 20 letters, the most a word
  // keeps.
  for (int i = 0; i < 120; ++i) {
    for (int j = 0; j < 10; ++j) {
      // For a fixed position j, the 120 values of i give 120 different values of s, so each
      // syllable stands exactly once at each position. The step of 7 varies the syllables within a
      // word.
      const int s = (i + 7 * j) % 120;
      // The number s splits into one of 6 vowels and one of 20 consonants, 6 * 20 = 120 pairs. Row
      // 0 starts with s = 0, 7, 14, which gives "ab", "ec", "id".
      file += vowels[static_cast<std::size_t>(s % 6)];
      file += consonants[static_cast<std::size_t>(s / 6)];
    }
    file += '\n';
  }
  return file;
}

// Each row breaks one rule of one function and names the status it must return. The arguments
// around the broken one are valid, so the status can be traced to that one cause. The last two
// rows are no refusals: freeing null is allowed.
TEST(CInterface, RefusesBadArgumentsWithAStatus) {
  Names names(kFive);
  Generator generator(names, 2, 3, 1);
  // Scratch outputs shared by the rows. The lambdas capture them by reference, so they must stay
  // in scope until the loop has run.
  tharvel_names* namesOut = nullptr;
  tharvel_generator* generatorOut = nullptr;
  tharvel_load_end end;
  int number = 0;
  tharvel_error error = THARVEL_ERROR_NONE;
  std::uint64_t count = 0;
  std::uint32_t state = 0;
  char buffer[THARVEL_NAME_ROOM];
  tharvel_names* const n = names.handle;
  tharvel_generator* const g = generator.handle;
  const char* const path = kElvesPath.c_str();

  const struct {
    const char* what;
    // The call is stored and not made while the table is built, so that the loop can look at the
    // generator's state after each single row.
    std::function<tharvel_status()> call;
    tharvel_status want;
  } cases[] = {
      {"load from a null path",
       [&] { return tharvel_names_load(nullptr, 0, &namesOut, &end, &error); },
       THARVEL_NULL_ARGUMENT},
      {"load into a null handle",
       [&] { return tharvel_names_load(path, 0, nullptr, &end, &error); },
       THARVEL_NULL_ARGUMENT},
      {"load with an unknown flag",
       [&] { return tharvel_names_load(path, 2u, &namesOut, &end, &error); },
       THARVEL_OUT_OF_RANGE},
      {"null bytes of a size",
       [&] { return tharvel_names_from_bytes(nullptr, 3, &namesOut, &end); },
       THARVEL_NULL_ARGUMENT},
      {"bytes into a null handle",
       [&] { return tharvel_names_from_bytes("a", 1, nullptr, &end); },
       THARVEL_NULL_ARGUMENT},
      {"count of null names",
       [&] { return tharvel_names_count(nullptr, 2, &number); },
       THARVEL_NULL_ARGUMENT},
      {"count into null", [&] { return tharvel_names_count(n, 2, nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"count of 0 syllables",
       [&] { return tharvel_names_count(n, 0, &number); },
       THARVEL_OUT_OF_RANGE},
      {"count of 11 syllables",
       [&] { return tharvel_names_count(n, 11, &number); },
       THARVEL_OUT_OF_RANGE},
      {"distinct of null names",
       [&] { return tharvel_names_distinct(nullptr, 2, 3, &count, &number); },
       THARVEL_NULL_ARGUMENT},
      {"distinct into a null count",
       [&] { return tharvel_names_distinct(n, 2, 3, nullptr, &number); },
       THARVEL_NULL_ARGUMENT},
      {"distinct into a null flag",
       [&] { return tharvel_names_distinct(n, 2, 3, &count, nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"distinct from 1 syllable",
       [&] { return tharvel_names_distinct(n, 1, 3, &count, &number); },
       THARVEL_OUT_OF_RANGE},
      {"distinct to 11 syllables",
       [&] { return tharvel_names_distinct(n, 2, 11, &count, &number); },
       THARVEL_OUT_OF_RANGE},
      {"distinct with the minimum above the maximum",
       [&] { return tharvel_names_distinct(n, 4, 3, &count, &number); },
       THARVEL_OUT_OF_RANGE},
      {"distinct text of null names",
       [&] {
         return tharvel_names_distinct_text(nullptr, 2, 3, buffer,
                                            sizeof buffer);
       },
       THARVEL_NULL_ARGUMENT},
      {"distinct text into a null buffer",
       [&] { return tharvel_names_distinct_text(n, 2, 3, nullptr, 40); },
       THARVEL_NULL_ARGUMENT},
      {"distinct text into 0 bytes",
       [&] { return tharvel_names_distinct_text(n, 2, 3, buffer, 0); },
       THARVEL_BUFFER_TOO_SMALL},
      {"distinct text into 2 bytes",  // the count has three digits
       [&] { return tharvel_names_distinct_text(n, 2, 3, buffer, 2); },
       THARVEL_BUFFER_TOO_SMALL},
      {"distinct text with limits out of range",
       [&] {
         // The buffer has ample room for the count, so the minimum of 0 is what gets this call
         // refused.
         return tharvel_names_distinct_text(n, 0, 3, buffer, sizeof buffer);
       },
       THARVEL_OUT_OF_RANGE},
      {"generator of null names",
       [&] { return tharvel_generator_new(nullptr, 2, 3, 1, &generatorOut); },
       THARVEL_NULL_ARGUMENT},
      {"generator into a null handle",
       [&] { return tharvel_generator_new(n, 2, 3, 1, nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"generator from 1 syllable",
       [&] { return tharvel_generator_new(n, 1, 3, 1, &generatorOut); },
       THARVEL_OUT_OF_RANGE},
      {"generator to 11 syllables",
       [&] { return tharvel_generator_new(n, 2, 11, 1, &generatorOut); },
       THARVEL_OUT_OF_RANGE},
      {"generator with the minimum above the maximum",
       [&] { return tharvel_generator_new(n, 3, 2, 1, &generatorOut); },
       THARVEL_OUT_OF_RANGE},
      {"generator with negative limits",
       [&] { return tharvel_generator_new(n, -2, -1, 1, &generatorOut); },
       THARVEL_OUT_OF_RANGE},
      {"can make names of null",
       [&] { return tharvel_generator_can_make_names(nullptr, &number); },
       THARVEL_NULL_ARGUMENT},
      {"can make names into null",
       [&] { return tharvel_generator_can_make_names(g, nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"press of null",
       [&] { return tharvel_generator_press(nullptr, buffer, sizeof buffer); },
       THARVEL_NULL_ARGUMENT},
      {"press into a null buffer",
       [&] { return tharvel_generator_press(g, nullptr, sizeof buffer); },
       THARVEL_NULL_ARGUMENT},
      {"press into 0 bytes",
       [&] { return tharvel_generator_press(g, buffer, 0); },
       THARVEL_BUFFER_TOO_SMALL},
      {"press into 1 byte",
       [&] { return tharvel_generator_press(g, buffer, 1); },
       THARVEL_BUFFER_TOO_SMALL},
      {"next of null",
       [&] { return tharvel_generator_next(nullptr, buffer, sizeof buffer); },
       THARVEL_NULL_ARGUMENT},
      {"next into a null buffer",
       [&] { return tharvel_generator_next(g, nullptr, sizeof buffer); },
       THARVEL_NULL_ARGUMENT},
      {"next into 0 bytes",
       [&] { return tharvel_generator_next(g, buffer, 0); },
       THARVEL_BUFFER_TOO_SMALL},
      {"next into 3 bytes",
       [&] { return tharvel_generator_next(g, buffer, 3); },
       THARVEL_BUFFER_TOO_SMALL},
      {"state of null",
       [&] { return tharvel_generator_state(nullptr, &state); },
       THARVEL_NULL_ARGUMENT},
      {"state into null", [&] { return tharvel_generator_state(g, nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"set the state of null",
       [&] { return tharvel_generator_set_state(nullptr, 5); },
       THARVEL_NULL_ARGUMENT},
      {"free null names", [&] { return tharvel_names_free(nullptr); },
       THARVEL_OK},
      {"free a null generator", [&] { return tharvel_generator_free(nullptr); },
       THARVEL_OK},
  };
  // No name has been drawn yet, so this is still the state the seed gave.
  const std::uint32_t before = stateOf(g);
  for (const auto& c : cases) {
    EXPECT_EQ(c.call(), c.want) << c.what;
    // No refused call draws.
    EXPECT_EQ(stateOf(g), before) << c.what;
  }
}

// A failed make sets the caller's handle to null, whatever it held.
TEST(CInterface, AFailedMakeGivesANullHandle) {
  // The variable's own address serves as a value that is certainly not null. It is no real handle
  // and must not be dereferenced or freed. It is there so that a null afterwards proves the call
  // wrote to it.
  tharvel_names* names = reinterpret_cast<tharvel_names*>(&names);
  EXPECT_EQ(
      tharvel_names_load("/nonexistent/names.gen", 0, &names, nullptr, nullptr),
      THARVEL_OPEN_FAILED);
  EXPECT_EQ(names, nullptr);
  // The load above has already set the handle to null, so it needs a value again before the next
  // call can prove anything.
  names = reinterpret_cast<tharvel_names*>(&names);
  EXPECT_EQ(tharvel_names_from_bytes(nullptr, 1, &names, nullptr),
            THARVEL_NULL_ARGUMENT);
  EXPECT_EQ(names, nullptr);

  Names five(kFive);
  // Again just some address that is not null, this time to be cleared by a make whose minimum of 2
  // lies above its maximum of 1.
  tharvel_generator* generator = reinterpret_cast<tharvel_generator*>(&names);
  EXPECT_EQ(tharvel_generator_new(five.handle, 2, 1, 1, &generator),
            THARVEL_OUT_OF_RANGE);
  EXPECT_EQ(generator, nullptr);
}

// Press and next give, name for name, what the C++ interface gives for the
// same file, limits and seed.
TEST(CInterface, NamesEqualTheCppInterface) {
  const std::string file = bytesOf(kElvesPath);
  // An empty file would leave both interfaces without names to compare, so the test stops here
  // when the data is missing.
  ASSERT_FALSE(file.empty());
  Names names(file);
  const auto set = tharvel::readNameBytes(file.data(), file.size()).names;
  const struct {
    int min, max;
    // The seeds include 0 and 4294967295, the two ends of the 32-bit range, so a seed changed on
    // its way through the C interface would show.
    std::uint32_t seed;
  } cases[] = {{2, 3, 1}, {2, 4, 7}, {3, 10, 4294967295u}, {2, 10, 0}};
  for (const auto& c : cases) {
    const std::string row = std::to_string(c.min) + " to " +
                            std::to_string(c.max) + ", seed " +
                            std::to_string(c.seed);
    // Press and next each get a generator of their own, on both sides, since every draw moves the
    // state and one call would disturb the names of the other.
    Generator pressing(names, c.min, c.max, c.seed);
    Generator batch(names, c.min, c.max, c.seed);
    tharvel::Generator pressingWant(set, {c.min, c.max}, c.seed);
    tharvel::Generator batchWant(set, {c.min, c.max}, c.seed);
    for (int i = 0; i < 500; ++i) {
      char got[THARVEL_NAME_ROOM];
      const tharvel::GeneratedName want = pressingWant.pressName();
      // A press may find nothing. The engine then gives an empty name, and the C call must answer
      // THARVEL_GAVE_UP with an empty text, which the comparison after it checks too.
      EXPECT_EQ(tharvel_generator_press(pressing.handle, got, sizeof got),
                want.empty() ? THARVEL_GAVE_UP : THARVEL_OK)
          << row;
      EXPECT_STREQ(got, want.text) << row << ", press " << i;
      EXPECT_EQ(tharvel_generator_next(batch.handle, got, sizeof got),
                THARVEL_OK);
      EXPECT_STREQ(got, batchWant.textOf(batchWant.next()).text)
          << row << ", name " << i;
    }
    // Equal states after 500 names show that both sides also used up the same random numbers,
    // which equal names alone would not prove.
    EXPECT_EQ(stateOf(pressing.handle), pressingWant.random().state()) << row;
    EXPECT_EQ(stateOf(batch.handle), batchWant.random().state()) << row;
  }
}

// A press that finds nothing spends its draws and gives the empty text; a
// batch that can find nothing gives up at once.
TEST(CInterface, GivesUpWhereNoNameCanBeMade) {
  Names fourNames("Moraven Kelidor Sarumel Belarin");
  Generator generator(fourNames, 2, 3, 1);
  // Starts at 1 so that the 0 expected below must have been written by the call.
  int can = 1;
  EXPECT_EQ(tharvel_generator_can_make_names(generator.handle, &can),
            THARVEL_OK);
  EXPECT_EQ(can, 0);
  // Filled with a text so that the empty string afterwards shows that giving up clears the buffer.
  char name[THARVEL_NAME_ROOM] = "x";
  EXPECT_EQ(tharvel_generator_next(generator.handle, name, sizeof name),
            THARVEL_GAVE_UP);
  EXPECT_STREQ(name, "");
  // Still the seed: next has given up before its first draw. The comparison at the end of this
  // test needs that, because the engine there makes one press from the same seed and no other
  // call.
  EXPECT_EQ(stateOf(generator.handle), 1u);

  const std::string four = "Moraven Kelidor Sarumel Belarin";
  tharvel::Generator want(
      tharvel::readNameBytes(four.data(), four.size()).names, {2, 3}, 1);
  // One press on the engine spends the draws that the failed C press must spend as well. Its
  // result is not needed, just the state it leaves.
  want.press();
  std::strcpy(name, "x");
  EXPECT_EQ(tharvel_generator_press(generator.handle, name, sizeof name),
            THARVEL_GAVE_UP);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(stateOf(generator.handle), want.random().state());
}

// A name that does not fit draws nothing: asked again with room enough,
// the generator gives that same name.
TEST(CInterface, ANameTooLongForTheBufferIsKept) {
  Names names(kFive);
  Generator generator(names, 2, 3, 1);
  // The twin has the same seed and tells in advance which name the generator is going to give, so
  // the length of that name is known before the buffer is cut to size.
  Generator twin(names, 2, 3, 1);
  char want[THARVEL_NAME_ROOM];
  ASSERT_EQ(tharvel_generator_press(twin.handle, want, sizeof want),
            THARVEL_OK);
  const std::size_t length = std::strlen(want);

  char name[THARVEL_NAME_ROOM] = "x";
  // strlen does not count the closing NUL, so this room is one byte short: a name of 7 letters
  // needs 8 bytes, and 7 are refused. The call below with length + 1 fits exactly.
  EXPECT_EQ(tharvel_generator_press(generator.handle, name, length),
            THARVEL_BUFFER_TOO_SMALL);
  EXPECT_STREQ(name, "");
  EXPECT_EQ(stateOf(generator.handle), 1u);
  EXPECT_EQ(tharvel_generator_press(generator.handle, name, length + 1),
            THARVEL_OK);
  EXPECT_STREQ(name, want);

  // Both generators have now given one name, so the twin's next name is the one the generator owes
  // too.
  ASSERT_EQ(tharvel_generator_next(twin.handle, want, sizeof want), THARVEL_OK);
  // The successful press has moved the state away from the seed, so the value to compare with has
  // to be read afresh.
  const std::uint32_t before = stateOf(generator.handle);
  // Two bytes hold one letter and the NUL, too little for a name of two or more syllables.
  EXPECT_EQ(tharvel_generator_next(generator.handle, name, 2),
            THARVEL_BUFFER_TOO_SMALL);
  EXPECT_EQ(stateOf(generator.handle), before);
  EXPECT_EQ(tharvel_generator_next(generator.handle, name, sizeof name),
            THARVEL_OK);
  EXPECT_STREQ(name, want);
}

// Moves the generator on by count names, so a caller may drop the result just to reach a later
// state. The check inside is an EXPECT, since the ASSERT macros of GoogleTest work only in
// functions that return void.
std::vector<std::string> nextNames(tharvel_generator* generator, int count) {
  std::vector<std::string> names;
  char name[THARVEL_NAME_ROOM];
  for (int i = 0; i < count; ++i) {
    EXPECT_EQ(tharvel_generator_next(generator, name, sizeof name), THARVEL_OK);
    names.emplace_back(name);
  }
  return names;
}

// The state read after some names lets a new generator, or another one
// given it, go on with the names that follow.
TEST(CInterface, TheStateResumesARun) {
  Names names(bytesOf(kElvesPath));
  Generator first(names, 2, 4, 99);
  const std::vector<std::string> all = nextNames(first.handle, 40);

  Generator start(names, 2, 4, 99);
  // Called for its effect on the state; these 15 names are the first 15 of the run above.
  nextNames(start.handle, 15);
  const std::uint32_t saved = stateOf(start.handle);
  // Of the 40 names the first 15 are given already, which leaves the 25 that both resumed
  // generators have to produce.
  const std::vector<std::string> rest(all.begin() + 15, all.end());

  // The saved state goes in as a seed. This works because the state of a generator before its
  // first draw is its seed.
  Generator resumed(names, 2, 4, saved);
  EXPECT_EQ(nextNames(resumed.handle, 25), rest);
  // Starts from an unrelated seed, so the right names can come only from the state set on the next
  // line.
  Generator other(names, 2, 4, 12345);
  EXPECT_EQ(tharvel_generator_set_state(other.handle, saved), THARVEL_OK);
  EXPECT_EQ(nextNames(other.handle, 25), rest);
}

// The name space's size, beyond 64 bits: exact as text, saturated with a
// flag as a number.
TEST(CInterface, CountsTheNameSpaceExactly) {
  // The table below holds references to this string and the next one, so both need to be declared
  // before it and live as long.
  const std::string huge = hugeSpaceFile();
  const std::string elves = bytesOf(kElvesPath);
  // The five names have three syllables each, so limits of 2 to 3 and of 3 alone both give 5 * 5 *
  // 4 = 100, and 2 alone gives 0. The large file gives 120^10 = 619173642240000000000, about 33
  // times what 64 bits can count.
  const struct {
    const char* what;
    const std::string& file;
    int min, max;
    // Null where no fixed number is written down. Such a row is still compared with the engine's
    // count, just not with a constant.
    const char* want;
  } cases[] = {
      {"five names, 2 to 3", kFive, 2, 3, "100"},
      {"five names, 3 only", kFive, 3, 3, "100"},
      {"five names, 2 only (none)", kFive, 2, 2, "0"},
      {"a file beyond 64 bits", huge, 2, 10, "619173642240000000000"},
      {"elves, 2 to 4", elves, 2, 4, nullptr},
      {"elves, 2 to 10", elves, 2, 10, nullptr},
  };
  for (const auto& c : cases) {
    Names names(c.file);
    const auto set = tharvel::readNameBytes(c.file.data(), c.file.size()).names;
    // The exact count needs a 128-bit type: 120^10 takes 70 bits.
    const tharvel::Uint128 exact =
        tharvel::NameSpace(*set, c.min, c.max).distinctNames();
    if (c.want != nullptr) {
      EXPECT_EQ(tharvel::decimalText(exact), c.want) << c.what;
    }

    char text[THARVEL_COUNT_TEXT_ROOM];
    EXPECT_EQ(tharvel_names_distinct_text(names.handle, c.min, c.max, text,
                                          sizeof text),
              THARVEL_OK)
        << c.what;
    EXPECT_EQ(text, tharvel::decimalText(exact)) << c.what;
    // Room for the digits without the NUL. For "100" that is 3 bytes, which must be refused with
    // the buffer emptied, not cut to "10".
    const std::size_t digits = std::strlen(text);
    EXPECT_EQ(
        tharvel_names_distinct_text(names.handle, c.min, c.max, text, digits),
        THARVEL_BUFFER_TOO_SMALL)
        << c.what;
    EXPECT_STREQ(text, "") << c.what;

    std::uint64_t count = 0;
    // Starts at -1, which is neither of the two flag values, so the call has to write it even when
    // nothing overflows.
    int overflow = -1;
    EXPECT_EQ(
        tharvel_names_distinct(names.handle, c.min, c.max, &count, &overflow),
        THARVEL_OK);
    // ~0 is 2^64 - 1, the largest count that fits. Beyond it the count stays at that value and the
    // flag is 1. A count of exactly 2^64 - 1 would look the same but carry the flag 0, so callers
    // have to read both.
    const bool beyond = exact > ~std::uint64_t{0};
    EXPECT_EQ(overflow, beyond ? 1 : 0) << c.what;
    EXPECT_EQ(count,
              beyond ? ~std::uint64_t{0} : static_cast<std::uint64_t>(exact))
        << c.what;
  }
}

TEST(CInterface, CountsTheNamesOfEachLength) {
  // The leading space keeps the first added name from joining the last one of kFive. The added
  // names have two, two and one syllables.
  Names names(kFive + " Moren Kelid Ar");
  // Indexed by syllables minus one: Ar has one, Moren and Kelid have two, and the five of kFive
  // have three. The array needs one entry for each length up to THARVEL_MAX_SYLLABLES, so a higher
  // maximum needs a longer list.
  const int want[] = {1, 2, 5, 0, 0, 0, 0, 0, 0, 0};
  for (int n = 1; n <= THARVEL_MAX_SYLLABLES; ++n) {
    int count = -1;
    EXPECT_EQ(tharvel_names_count(names.handle, n, &count), THARVEL_OK);
    EXPECT_EQ(count, want[n - 1]) << n << " syllables";
  }
}

// How each load ended, with the errno value of a failed open.
TEST(CInterface, TellsHowALoadEnded) {
  const std::string missing = "/nonexistent/names.gen";
  const struct {
    const char* what;
    // Some rows bind this reference to a temporary string. The temporary lives as long as the
    // table because the struct is an aggregate initialized with braces. Giving the struct a
    // constructor would end that and leave the paths dangling.
    const std::string& path;
    unsigned int flags;
    tharvel_status status;
    tharvel_load_end end;
    tharvel_error error;
  } cases[] = {
      {"a name file", kElvesPath, 0, THARVEL_OK, THARVEL_LOAD_WHOLE_FILE,
       THARVEL_ERROR_NONE},
      {"a name file, regular only", kElvesPath, THARVEL_LOAD_REGULAR_ONLY,
       THARVEL_OK, THARVEL_LOAD_WHOLE_FILE, THARVEL_ERROR_NONE},
      {"a missing file", missing, 0, THARVEL_OPEN_FAILED,
       THARVEL_LOAD_OPEN_FAILED, THARVEL_ERROR_NOT_FOUND},
      {"a folder", std::string(THARVEL_SOURCE_DIR), 0, THARVEL_OPEN_FAILED,
       THARVEL_LOAD_OPEN_FAILED, THARVEL_ERROR_IS_DIRECTORY},
      {"a device, regular only", "/dev/null", THARVEL_LOAD_REGULAR_ONLY,
       THARVEL_OPEN_FAILED, THARVEL_LOAD_OPEN_FAILED,
       THARVEL_ERROR_NOT_REGULAR},
      {"a device", "/dev/null", 0, THARVEL_OK, THARVEL_LOAD_WHOLE_FILE,
       THARVEL_ERROR_NONE},
      {"a file under a file", kElvesPath + "/x", 0, THARVEL_OPEN_FAILED,
       THARVEL_LOAD_OPEN_FAILED, THARVEL_ERROR_NOT_DIRECTORY},
  };
  for (const auto& c : cases) {
    tharvel_names* names = nullptr;
    // The starting values of end and error are ones that no row expects, so an output the call
    // leaves untouched fails the comparison.
    tharvel_load_end end = THARVEL_LOAD_READ_ERROR;
    tharvel_error error = THARVEL_ERROR_OTHER;
    EXPECT_EQ(tharvel_names_load(c.path.c_str(), c.flags, &names, &end, &error),
              c.status)
        << c.what;
    EXPECT_EQ(end, c.end) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    // A handle exists exactly when the status is THARVEL_OK. The free below may therefore get
    // null, which it accepts.
    EXPECT_EQ(names != nullptr, c.status == THARVEL_OK) << c.what;
    tharvel_names_free(names);
  }
  // Optional outputs may be left out.
  tharvel_names* names = nullptr;
  // The end and the error are both left out here, and the load has to succeed without them.
  EXPECT_EQ(tharvel_names_load(kElvesPath.c_str(), 0, &names, nullptr, nullptr),
            THARVEL_OK);
  tharvel_names_free(names);
}

TEST(CInterface, ReadsBytesWithTheFileRules) {
  // One byte more than 16 MiB. Going over the budget is not a refusal: the status stays
  // THARVEL_OK, and the end tells that the reading stopped early.
  const std::string endless(16 * 1024 * 1024 + 1, 'a');
  const struct {
    const char* what;
    const char* bytes;
    // Given apart from the text because one row has a NUL inside, where strlen would stop. That
    // row and the one before it are both 17 bytes: three words of 5 and two separators.
    std::size_t size;
    tharvel_load_end end;
    // The row with a NUL inside counts 2 and not 3, so a NUL does not separate words as a space or
    // a line end does. Reading also goes on behind it, since Sarum is still counted.
    int twoSyllableNames;
  } cases[] = {
      {"no bytes", nullptr, 0, THARVEL_LOAD_WHOLE_FILE, 0},
      {"an empty text", "", 0, THARVEL_LOAD_WHOLE_FILE, 0},
      {"names", "Moren Kelid\nSarum", 17, THARVEL_LOAD_WHOLE_FILE, 3},
      {"a NUL inside", "Moren\0Kelid Sarum", 17, THARVEL_LOAD_WHOLE_FILE, 2},
      {"more than a file may hold", endless.data(), endless.size(),
       THARVEL_LOAD_BYTE_BUDGET, 0},
  };
  for (const auto& c : cases) {
    tharvel_names* names = nullptr;
    // No row expects this value, so the end must come from the call.
    tharvel_load_end end = THARVEL_LOAD_OPEN_FAILED;
    EXPECT_EQ(tharvel_names_from_bytes(c.bytes, c.size, &names, &end),
              THARVEL_OK)
        << c.what;
    EXPECT_EQ(end, c.end) << c.what;
    int count = -1;
    EXPECT_EQ(tharvel_names_count(names, 2, &count), THARVEL_OK) << c.what;
    EXPECT_EQ(count, c.twoSyllableNames) << c.what;
    tharvel_names_free(names);
  }
}

// A generator holds on to its names: freeing the handle first is safe.
TEST(CInterface, AGeneratorOutlivesItsNamesHandle) {
  // Plain handles instead of the owning structs, because the order of the two frees is what this
  // test is about.
  tharvel_names* names = nullptr;
  ASSERT_EQ(
      tharvel_names_from_bytes(kFive.data(), kFive.size(), &names, nullptr),
      THARVEL_OK);
  tharvel_generator* generator = nullptr;
  ASSERT_EQ(tharvel_generator_new(names, 2, 3, 5, &generator), THARVEL_OK);
  // Freed before the first draw, so all 100 names below come from what the generator itself holds
  // on to.
  tharvel_names_free(names);
  char name[THARVEL_NAME_ROOM];
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(tharvel_generator_next(generator, name, sizeof name), THARVEL_OK);
  }
  tharvel_generator_free(generator);
}

// Memory that runs out is a status, never an abort, and leaves no handle.
TEST(CInterface, RunningOutOfMemoryIsAStatus) {
  // Made while allocation still works, since three of the calls below need a valid handle to get
  // as far as their own allocations.
  Names names(kFive);
  tharvel_names* madeNames = nullptr;
  tharvel_generator* madeGenerator = nullptr;
  std::uint64_t count = 0;
  int overflow = 0;
  char text[THARVEL_COUNT_TEXT_ROOM];
  // From here until the flag is cleared the test must not allocate itself. The statuses are kept
  // in plain locals and checked later, as a failing or streaming expectation would need memory and
  // throw.
  failAllocations = true;
  const tharvel_status fromBytes =
      tharvel_names_from_bytes(kFive.data(), kFive.size(), &madeNames, nullptr);
  const tharvel_status load =
      tharvel_names_load(kElvesPath.c_str(), 0, &madeNames, nullptr, nullptr);
  const tharvel_status generator =
      tharvel_generator_new(names.handle, 2, 3, 1, &madeGenerator);
  // Counting allocates too, although it gives back nothing but numbers, so callers have to expect
  // this status from it.
  const tharvel_status distinct =
      tharvel_names_distinct(names.handle, 2, 3, &count, &overflow);
  const tharvel_status distinctText =
      tharvel_names_distinct_text(names.handle, 2, 3, text, sizeof text);
  // Must be cleared before the first expectation. The flag is global, so leaving it set would make
  // the tests that follow fail as well.
  failAllocations = false;
  EXPECT_EQ(fromBytes, THARVEL_OUT_OF_MEMORY);
  EXPECT_EQ(load, THARVEL_OUT_OF_MEMORY);
  EXPECT_EQ(generator, THARVEL_OUT_OF_MEMORY);
  EXPECT_EQ(distinct, THARVEL_OUT_OF_MEMORY);
  EXPECT_EQ(distinctText, THARVEL_OUT_OF_MEMORY);
  EXPECT_EQ(madeNames, nullptr);
  EXPECT_EQ(madeGenerator, nullptr);
}

// The set drops equal texts, so a size of 10 shows that no two statuses share one. A new status
// moves the end of the loop, the count of 10 and the first unknown value 10 together.
TEST(CInterface, NamesEachStatus) {
  std::set<std::string> texts;
  for (int s = THARVEL_OK; s <= THARVEL_HOPELESS; ++s) {
    const char* text = tharvel_status_text(static_cast<tharvel_status>(s));
    ASSERT_NE(text, nullptr);
    // Made into a std::string so that the characters are compared and not the addresses of two
    // literals.
    EXPECT_NE(std::string(text), "unknown status") << s;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 10u);
  EXPECT_STREQ(tharvel_status_text(static_cast<tharvel_status>(10)),
               "unknown status");
}

// The handles of a stream test, freed at its end.
struct Stream {
  tharvel_options* options = nullptr;
  tharvel_stream* handle = nullptr;
  Stream() { EXPECT_EQ(tharvel_options_new(&options), THARVEL_OK); }
  // Meant to be called once for each Stream, after the options are set. A second call would
  // overwrite the first handle, which the destructor could then no longer free.
  void make(const Names& names, std::uint32_t seed) {
    EXPECT_EQ(tharvel_stream_new(names.handle, options, seed, &handle),
              THARVEL_OK);
  }
  // Also right when make() was not called or failed, because freeing a null stream is accepted.
  ~Stream() {
    tharvel_stream_free(handle);
    tharvel_options_free(options);
  }
};

std::string leftOf(const tharvel_stream* stream) {
  char text[THARVEL_COUNT_TEXT_ROOM];
  int known = -1;
  EXPECT_EQ(tharvel_stream_left(stream, text, sizeof text, &known),
            THARVEL_OK);
  // The text counts only while known is 1. In the other case the word "unknown" is returned, so a
  // test can compare both outcomes as strings.
  return known == 1 ? std::string(text) : std::string("unknown");
}

TEST(CInterfaceStreams, RefuseBadArgumentsWithAStatus) {
  const Names names(kFive);
  Stream s;
  // A working stream, so that rows which pass it are refused for the argument they break and not
  // for the stream.
  s.make(names, 1);
  tharvel_options* const o = s.options;
  tharvel_stream* const st = s.handle;
  tharvel_stream* madeStream = nullptr;
  tharvel_options* madeOptions = nullptr;
  char buffer[THARVEL_NAME_ROOM];
  std::size_t count = 0;
  std::size_t bytes = 0;
  int known = 0;
  std::uint32_t state = 0;
  // As in the table for generators, calls are stored and made in the loop. Two kinds of row expect
  // THARVEL_OK: null words with a size of 0, which add nothing, and the frees of null.
  const struct {
    const char* what;
    std::function<tharvel_status()> call;
    tharvel_status want;
  } cases[] = {
      {"options into null", [&] { return tharvel_options_new(nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"limits of null options",
       [&] { return tharvel_options_set_limits(nullptr, 2, 3); },
       THARVEL_NULL_ARGUMENT},
      {"a minimum of 1", [&] { return tharvel_options_set_limits(o, 1, 3); },
       THARVEL_OUT_OF_RANGE},
      {"a maximum of 11",
       [&] { return tharvel_options_set_limits(o, 2, 11); },
       THARVEL_OUT_OF_RANGE},
      {"a minimum above the maximum",
       [&] { return tharvel_options_set_limits(o, 4, 3); },
       THARVEL_OUT_OF_RANGE},
      {"no repeats of 2", [&] { return tharvel_options_set_unique(o, 2); },
       THARVEL_OUT_OF_RANGE},
      {"new names only of -1",
       [&] { return tharvel_options_set_new_only(o, -1); },
       THARVEL_OUT_OF_RANGE},
      {"null words of a size",
       [&] { return tharvel_options_add_exclude(o, nullptr, 3); },
       THARVEL_NULL_ARGUMENT},
      {"no words", [&] { return tharvel_options_add_exclude(o, nullptr, 0); },
       THARVEL_OK},
      {"an unknown part to keep",
       [&] {
         // The name to keep is one the set could supply, so the unknown part number is the cause
         // of the refusal.
         return tharvel_options_set_keep(o, static_cast<tharvel_keep>(3),
                                         "Moraven");
       },
       THARVEL_OUT_OF_RANGE},
      {"a null name seen",
       [&] { return tharvel_options_add_seen(o, nullptr, 4); },
       THARVEL_NULL_ARGUMENT},
      {"a stream of null names",
       [&] { return tharvel_stream_new(nullptr, o, 1, &madeStream); },
       THARVEL_NULL_ARGUMENT},
      {"a stream into null",
       [&] { return tharvel_stream_new(names.handle, o, 1, nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"the next of a null stream",
       [&] { return tharvel_stream_next(nullptr, buffer, sizeof buffer); },
       THARVEL_NULL_ARGUMENT},
      {"the next into no room",
       [&] { return tharvel_stream_next(st, buffer, 0); },
       THARVEL_BUFFER_TOO_SMALL},
      {"a batch without its counts",
       [&] {
         return tharvel_stream_read(st, 5, buffer, sizeof buffer, nullptr,
                                    &bytes);
       },
       THARVEL_NULL_ARGUMENT},
      {"a batch into null of a size",
       [&] { return tharvel_stream_read(st, 5, nullptr, 9, &count, &bytes); },
       THARVEL_NULL_ARGUMENT},
      {"the left of a null stream",
       [&] {
         return tharvel_stream_left(nullptr, buffer, sizeof buffer, &known);
       },
       THARVEL_NULL_ARGUMENT},
      {"the left into no room",
       [&] { return tharvel_stream_left(st, buffer, 0, &known); },
       THARVEL_BUFFER_TOO_SMALL},
      {"the state into null",
       [&] { return tharvel_stream_state(st, nullptr); },
       THARVEL_NULL_ARGUMENT},
      {"the state of a null stream",
       [&] { return tharvel_stream_state(nullptr, &state); },
       THARVEL_NULL_ARGUMENT},
      {"the words of null names",
       [&] {
         return tharvel_names_words(nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
       },
       THARVEL_NULL_ARGUMENT},
      {"free null options", [&] { return tharvel_options_free(nullptr); },
       THARVEL_OK},
      {"free a null stream", [&] { return tharvel_stream_free(nullptr); },
       THARVEL_OK},
  };
  for (const auto& c : cases) EXPECT_EQ(c.call(), c.want) << c.what;
  EXPECT_EQ(madeStream, nullptr);
  EXPECT_EQ(madeOptions, nullptr);
}

// A C stream gives the names of the engine's own stream for the same seed
// and filters, one at a time and in batches cut anywhere by the buffer.
TEST(CInterfaceStreams, GiveTheEnginesNamesOneAtATimeAndInBatches) {
  const std::string file = bytesOf(kElvesPath);
  const Names names(file);
  const tharvel::LoadResult set =
      tharvel::readNameBytes(file.data(), file.size());
  auto blocked = std::make_shared<tharvel::BlockList>();
  // The engine gets both words at once. The C side below adds them in two calls, one with a
  // closing line end and one without, and must filter alike. That shows that calls add up and the
  // last line end is optional.
  blocked->addLines("el\nTH\n");
  tharvel::StreamFilters filters;
  filters.unique = true;
  filters.newOnly = true;
  filters.exclude = blocked;
  tharvel::NameStream engine(set.names, {2, 4}, 77, filters);
  std::string want;
  for (int i = 0; i < 3000; ++i) {
    const tharvel::StreamName name = engine.next();
    ASSERT_TRUE(name.isName());
    // Each name is followed by a line end, the form in which tharvel_stream_read fills a buffer,
    // so batches can be appended and compared as one text.
    want += std::string(engine.textOf(name.draw).text) + "\n";
  }
  // 0 stands for one name a call. The other sizes are buffers for batches: too small for a name,
  // small enough to cut the run in many places, and large.
  for (const std::size_t room : {std::size_t{0}, std::size_t{7},
                                 std::size_t{203}, std::size_t{5000}}) {
    Stream s;
    ASSERT_EQ(tharvel_options_set_limits(s.options, 2, 4), THARVEL_OK);
    ASSERT_EQ(tharvel_options_set_unique(s.options, 1), THARVEL_OK);
    ASSERT_EQ(tharvel_options_set_new_only(s.options, 1), THARVEL_OK);
    ASSERT_EQ(tharvel_options_add_exclude(s.options, "el\n", 3), THARVEL_OK);
    // The word is in capitals, as on the engine's side, so both have to treat case the same way.
    ASSERT_EQ(tharvel_options_add_exclude(s.options, "TH", 2), THARVEL_OK);
    s.make(names, 77);
    std::string got;
    if (room == 0) {
      // One name a call.
      char name[THARVEL_NAME_ROOM];
      for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(tharvel_stream_next(s.handle, name, sizeof name),
                  THARVEL_OK);
        got += std::string(name) + "\n";
      }
    } else {
      std::vector<char> buffer(room);
      std::size_t left = 3000;
      int emptyCalls = 0;
      // A buffer too small for the next name is no error in a batch: the call returns THARVEL_OK
      // with 0 names. Without the limit of two empty calls in a row the loop would not end for a
      // room of 7.
      while (left > 0 && emptyCalls < 2) {
        std::size_t given = 0;
        std::size_t bytes = 0;
        ASSERT_EQ(tharvel_stream_read(s.handle, left, buffer.data(), room,
                                      &given, &bytes),
                  THARVEL_OK)
            << room;
        ASSERT_LE(bytes, room);
        got.append(buffer.data(), bytes);
        // Counts down by what really came, so the last call asks for just the names still missing
        // and the total is exactly 3000.
        left -= given;
        emptyCalls = given == 0 ? emptyCalls + 1 : 0;
      }
      // Seven bytes hold no name of elves.gen: nothing comes, and nothing
      // is lost.
      if (room == 7) {
        EXPECT_EQ(got, "") << room;
        continue;
      }
    }
    EXPECT_EQ(got, want) << room;
  }
}

// A name too long for the buffer is kept for the next call, whichever call
// that is.
TEST(CInterfaceStreams, KeepTheNameThatDidNotFit) {
  const Names names(bytesOf(kElvesPath));
  // This stream has ample room and tells the first two names of seed 5; stream b has to give the
  // same two in spite of its small buffer.
  Stream a;
  a.make(names, 5);
  char first[THARVEL_NAME_ROOM];
  ASSERT_EQ(tharvel_stream_next(a.handle, first, sizeof first), THARVEL_OK);
  char second[THARVEL_NAME_ROOM];
  ASSERT_EQ(tharvel_stream_next(a.handle, second, sizeof second), THARVEL_OK);

  Stream b;
  b.make(names, 5);
  // Room for two letters and the NUL, less than any name of two syllables here needs. The text in
  // it shows that the refused call empties the buffer.
  char small[3] = "xy";
  EXPECT_EQ(tharvel_stream_next(b.handle, small, sizeof small),
            THARVEL_BUFFER_TOO_SMALL);
  EXPECT_STREQ(small, "");
  // Both start at 1, so the zeros expected below have to be written by the call.
  std::size_t given = 1;
  std::size_t bytes = 1;
  // The same lack of room is told differently here: next answers THARVEL_BUFFER_TOO_SMALL, a batch
  // answers THARVEL_OK with 0 names and 0 bytes. A caller of the batch has to look at the count to
  // notice.
  EXPECT_EQ(tharvel_stream_read(b.handle, 1, small, sizeof small, &given,
                                &bytes),
            THARVEL_OK);
  EXPECT_EQ(given, 0u);
  EXPECT_EQ(bytes, 0u);
  char line[THARVEL_NAME_ROOM + 1];
  EXPECT_EQ(tharvel_stream_read(b.handle, 1, line, sizeof line, &given,
                                &bytes),
            THARVEL_OK);
  // Built from the byte count, which covers the name and its line end and no NUL.
  EXPECT_EQ(std::string(line, bytes), std::string(first) + "\n");
  char next[THARVEL_NAME_ROOM];
  EXPECT_EQ(tharvel_stream_next(b.handle, next, sizeof next), THARVEL_OK);
  // After the kept name comes the second one, so the name that did not fit was given once, neither
  // lost nor repeated.
  EXPECT_STREQ(next, second);
}

// What is left counts down under no repeats, to the status that ends the
// stream; names given before, a kept syllable and a block list count as
// they should.
TEST(CInterfaceStreams, CountWhatIsLeftAndEndWithAStatus) {
  // The beginnings Ab, Eb, Ic, Od, Uf and the endings an, el, ir, or, ur join freely: 5 * 5 = 25.
  const Names names("Aban Ebel Icir Odor Ufur");  // 25 names of two
  Stream s;
  ASSERT_EQ(tharvel_options_set_limits(s.options, 2, 2), THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_unique(s.options, 1), THARVEL_OK);
  // Abel is Ab + el, one of the 25, and leaves 24. Zzz cannot be made from these syllables, so it
  // must not be subtracted.
  ASSERT_EQ(tharvel_options_add_seen(s.options, "Abel", 4), THARVEL_OK);
  ASSERT_EQ(tharvel_options_add_seen(s.options, "Zzz", 3), THARVEL_OK);
  s.make(names, 3);
  EXPECT_EQ(leftOf(s.handle), "24");
  std::vector<char> buffer(4096);
  std::size_t given = 0;
  std::size_t bytes = 0;
  EXPECT_EQ(tharvel_stream_read(s.handle, 10, buffer.data(), buffer.size(),
                                &given, &bytes),
            THARVEL_OK);
  EXPECT_EQ(given, 10u);
  EXPECT_EQ(leftOf(s.handle), "14");
  // Asks for more than is left. The 14 last names are still delivered along with THARVEL_RAN_DRY,
  // so a caller must use the buffer before it acts on that status.
  EXPECT_EQ(tharvel_stream_read(s.handle, 100, buffer.data(), buffer.size(),
                                &given, &bytes),
            THARVEL_RAN_DRY);
  EXPECT_EQ(given, 14u);
  EXPECT_EQ(std::string(buffer.data(), bytes).find("Abel\n"),
            std::string::npos);
  EXPECT_EQ(leftOf(s.handle), "0");
  char name[THARVEL_NAME_ROOM] = "x";
  EXPECT_EQ(tharvel_stream_next(s.handle, name, sizeof name), THARVEL_RAN_DRY);
  EXPECT_STREQ(name, "");

  Stream keep;
  ASSERT_EQ(tharvel_options_set_unique(keep.options, 1), THARVEL_OK);
  // Odur is not in the file, but its ending "ur" is. With the ending fixed and 5 beginnings free,
  // 5 names are left.
  ASSERT_EQ(tharvel_options_set_keep(keep.options, THARVEL_KEEP_END, "Odur"),
            THARVEL_OK);
  keep.make(names, 3);
  EXPECT_EQ(leftOf(keep.handle), "5");
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(tharvel_stream_next(keep.handle, name, sizeof name), THARVEL_OK);
    // Beginnings in this set are two letters long, so what follows them is the kept ending.
    EXPECT_EQ(std::string(name).substr(2), "ur") << name;
  }
  EXPECT_EQ(tharvel_stream_next(keep.handle, name, sizeof name),
            THARVEL_RAN_DRY);

  Stream blocked;
  // Every name of this set contains one of the five vowels, so the list blocks them all. The
  // stream reports THARVEL_NOTHING_PASSES, which is distinct from running dry after names were
  // given.
  ASSERT_EQ(tharvel_options_add_exclude(blocked.options, "a\ne\ni\no\nu\n", 10),
            THARVEL_OK);
  blocked.make(names, 3);
  EXPECT_EQ(leftOf(blocked.handle), "unknown");
  EXPECT_EQ(tharvel_stream_next(blocked.handle, name, sizeof name),
            THARVEL_NOTHING_PASSES);
}

// The options are left as tharvel_options_new made them, while the generator gets limits of 2 to
// 3. The match therefore also fixes what fresh options mean: 2 to 3 syllables and no filters.
TEST(CInterfaceStreams, PressLikeTheDesktopWithoutFilters) {
  const Names names(bytesOf(kElvesPath));
  Generator generator(names, 2, 3, 9);
  Stream s;
  s.make(names, 9);
  for (int i = 0; i < 200; ++i) {
    char want[THARVEL_NAME_ROOM];
    char got[THARVEL_NAME_ROOM];
    const tharvel_status status =
        tharvel_generator_press(generator.handle, want, sizeof want);
    // Compares the status with whatever the generator returned, so a press that gives up has to
    // give up in both.
    EXPECT_EQ(tharvel_stream_press(s.handle, got, sizeof got), status);
    EXPECT_STREQ(got, want);
  }
  std::uint32_t state = 0;
  EXPECT_EQ(tharvel_stream_state(s.handle, &state), THARVEL_OK);
  EXPECT_EQ(state, stateOf(generator.handle));
}

TEST(CInterface, TellsItsVersionAndWordsEachError) {
  EXPECT_STREQ(tharvel_version(), THARVEL_VERSION_STRING);
  EXPECT_EQ(tharvel_version_number(), THARVEL_VERSION_NUMBER);
  // Pairs each error with the errno value whose system text it must use. The wanted words come
  // from strerror at run time and are not spelled out here, because they differ between platforms.
  const struct {
    tharvel_error error;
    int code;
  } cases[] = {{THARVEL_ERROR_NOT_FOUND, ENOENT},
               {THARVEL_ERROR_ACCESS, EACCES},
               {THARVEL_ERROR_IS_DIRECTORY, EISDIR},
               {THARVEL_ERROR_NOT_REGULAR, ENXIO},
               {THARVEL_ERROR_NOT_DIRECTORY, ENOTDIR},
               {THARVEL_ERROR_NAME_TOO_LONG, ENAMETOOLONG},
               {THARVEL_ERROR_LOOP, ELOOP},
               {THARVEL_ERROR_TOO_MANY_FILES, EMFILE},
               {THARVEL_ERROR_IO, EIO}};
  for (const auto& c : cases) {
    EXPECT_STREQ(tharvel_error_text(c.error), std::strerror(c.code))
        << c.error;
  }
  EXPECT_STREQ(tharvel_error_text(static_cast<tharvel_error>(10 + 1)),
               "Unknown error");
}

// What a load made of the words: kept, cut to 20 characters, dropped, and
// whether more followed the 400th.
TEST(CInterface, TellsWhatTheLoadMadeOfTheWords) {
  // One word more than the 400 a load keeps, so the last row but one expects 400 kept and the flag
  // for more set.
  std::string many;
  for (int i = 0; i < 401; ++i) many += "Moren ";
  const struct {
    const char* what;
    std::string bytes;
    // A word that was cut still counts as kept: the row with 21 letters has 2 kept, 1 of them cut.
    // A dropped word is counted apart, so Moren and Kelid are 2 kept beside 1 dropped.
    int kept, cut, dropped, more;
  } cases[] = {
      {"five names", kFive, 5, 0, 0, 0},
      {"a word of 21 letters", "Abababababababababab" "a Moren", 2, 1, 0, 0},
      {"a word that begins with NUL", std::string("Moren \0abc Kelid", 16), 2,
       0, 1, 0},
      {"401 words", many, 400, 0, 0, 1},
      {"nothing", "", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const Names names(c.bytes);
    int kept = -1, cut = -1, dropped = -1, more = -1;
    ASSERT_EQ(tharvel_names_words(names.handle, &kept, &cut, &dropped, &more),
              THARVEL_OK)
        << c.what;
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_EQ(cut, c.cut) << c.what;
    EXPECT_EQ(dropped, c.dropped) << c.what;
    EXPECT_EQ(more, c.more) << c.what;
  }
}

}  // namespace

namespace {

// Like Names, but takes load flags and stores the status instead of expecting success, so that the
// test can decide what to make of it.
struct AnyNames {
  // Must stay declared before status. Members are initialized in this order, and the initializer
  // of status writes the new handle through &handle. In the other order the null would be stored
  // last and the handle lost.
  tharvel_names* handle = nullptr;
  tharvel_status status;
  explicit AnyNames(const std::string& bytes, unsigned flags)
      : status(tharvel_names_from_bytes_with(bytes.data(), bytes.size(),
                                             flags, &handle, nullptr)) {}
  ~AnyNames() { tharvel_names_free(handle); }
};

// Names of every stream of `names` under `options` (null: fresh) until it
// ends, at most `most`.
std::vector<std::string> streamNames(const tharvel_names* names,
                                     const tharvel_options* options,
                                     std::size_t most) {
  tharvel_stream* stream = nullptr;
  EXPECT_EQ(tharvel_stream_new(names, options, 7, &stream), THARVEL_OK);
  std::vector<std::string> got;
  char text[THARVEL_ANY_NAME_ROOM];
  // Any status other than THARVEL_OK ends the loop, running dry included. Without the no-repeats
  // option a stream need not end by itself, so then the cap in most is what stops it.
  while (got.size() < most &&
         tharvel_stream_next(stream, text, sizeof text) == THARVEL_OK) {
    got.emplace_back(text);
  }
  tharvel_stream_free(stream);
  return got;
}

}  // namespace

TEST(CInterfaceLetters, AFlagReadsLettersBeyondAToZ) {
  // A library built without utf8proc cannot read such letters, so the test is skipped there and
  // does not fail.
  if (tharvel_any_letters_available() == 0) GTEST_SKIP() << "no utf8proc";
  // The last word contains the byte 0xFF, which cannot occur in UTF-8. The escape ends before the
  // z, since z is no hexadecimal digit.
  const std::string file = "Zoë Élodie Fëanor Mara-Lin D'arveth Zo\xFFz";
  AnyNames plain(file, 0);
  AnyNames any(file, THARVEL_LOAD_ANY_LETTERS);
  ASSERT_EQ(any.status, THARVEL_OK);
  int isAny = -1, invalid = -1, beyond = -1;
  ASSERT_EQ(tharvel_names_letters(any.handle, &isAny, &invalid, &beyond),
            THARVEL_OK);
  EXPECT_EQ(isAny, 1);
  // The one word with the byte 0xFF.
  EXPECT_EQ(invalid, 1);
  ASSERT_EQ(tharvel_names_letters(plain.handle, &isAny, &invalid, &beyond),
            THARVEL_OK);
  EXPECT_EQ(isAny, 0);
  EXPECT_EQ(beyond, 3);  // Zoë, Élodie, Fëanor; 0xFF is not UTF-8
  char first[THARVEL_NAME_ROOM];
  ASSERT_EQ(tharvel_names_first_beyond_ascii(plain.handle, first, sizeof first),
            THARVEL_OK);
  EXPECT_STREQ(first, "Zoë");
  // In UTF-8 "Zoë" takes 4 bytes, as ë needs two, and the NUL makes 5. With 3 the call refuses and
  // empties the text; it does not cut a letter in half.
  EXPECT_EQ(tharvel_names_first_beyond_ascii(plain.handle, first, 3),
            THARVEL_BUFFER_TOO_SMALL);
  EXPECT_STREQ(first, "");
  int count = 0;
  ASSERT_EQ(tharvel_names_count(any.handle, 3, &count), THARVEL_OK);
  EXPECT_EQ(count, 2);  // Élodie, Mara-Lin

  // The old entry points keep their flags.
  tharvel_names* refused = nullptr;
  EXPECT_EQ(tharvel_names_load(kElvesPath.c_str(), THARVEL_LOAD_ANY_LETTERS,
                               &refused, nullptr, nullptr),
            THARVEL_OUT_OF_RANGE);
  // The function that does take the flag for letters still refuses a bit it does not know.
  EXPECT_EQ(tharvel_names_from_bytes_with(file.data(), file.size(), 4u,
                                          &refused, nullptr),
            THARVEL_OUT_OF_RANGE);
  // Both flags together are accepted. This is the one call of the three that makes a handle, so
  // the free below has something real to release.
  EXPECT_EQ(tharvel_names_load_with(kElvesPath.c_str(),
                                    THARVEL_LOAD_ANY_LETTERS |
                                        THARVEL_LOAD_REGULAR_ONLY,
                                    &refused, nullptr, nullptr),
            THARVEL_OK);
  tharvel_names_free(refused);
}

TEST(CInterfaceLetters, NamesLongerThanTheAsciiRoomFitTheirOwn) {
  if (tharvel_any_letters_available() == 0) GTEST_SKIP() << "no utf8proc";
  // Words of 4 syllables and 20 letters, each with one long syllable at
  // its own place: a vowel of 3 bytes, then consonants of 4. A name of the
  // four long ones has 232 bytes, beyond THARVEL_NAME_ROOM.
  const std::string vowel = "\u1EBD";                // ẽ
  const std::string consonant = "\U0001D401";        // 𝐁
  // Gives 1 + consonants letters and 3 + 4 * consonants bytes. The word limit counts letters while
  // buffers count bytes, and this test drives the two far apart.
  auto syllable = [&](int consonants) {
    std::string text = vowel;
    for (int i = 0; i < consonants; ++i) text += consonant;
    return text;
  };
  std::string file;
  // Writes the four words twice, for the 8 names of four syllables counted below. Four names of
  // one length were too few to make a name in GivesUpWhereNoNameCanBeMade. The copies are split by
  // spaces and by line ends, which both separate words.
  for (int copy = 0; copy < 2; ++copy) {
    for (int k = 0; k < 4; ++k) {
      for (int j = 0; j < 4; ++j) {
        // Each word has exactly 20 letters. With the long syllable in one of the first three
        // places that is 15 + 2 + 2 + 1, with it in the last place 2 + 2 + 2 + 14. One more
        // consonant would get the word cut.
        file += syllable(j == k ? (k == 3 ? 13 : 14) : (j == 3 ? 0 : 1));
      }
      file += copy == 0 ? " " : "\n";
    }
  }
  AnyNames any(file, THARVEL_LOAD_ANY_LETTERS);
  ASSERT_EQ(any.status, THARVEL_OK);
  int count = 0;
  ASSERT_EQ(tharvel_names_count(any.handle, 4, &count), THARVEL_OK);
  ASSERT_EQ(count, 8);
  tharvel_options* options = nullptr;
  ASSERT_EQ(tharvel_options_new(&options), THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_limits(options, 4, 4), THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_unique(options, 1), THARVEL_OK);
  // The cap of 300 lies far above the 16 names expected, so the stream ends because no repeats has
  // used them up.
  const std::vector<std::string> names = streamNames(any.handle, options, 300);
  tharvel_options_free(options);
  // A short and a long syllable at each place: 2^4 distinct names.
  ASSERT_EQ(names.size(), 16u);
  std::size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, name.size());
  // Three long syllables of 3 + 14 * 4 = 59 bytes and a last one of 3 + 13 * 4 = 55 make 177 + 55
  // = 232.
  EXPECT_EQ(longest, 232u);
}

TEST(CInterfaceLetters, BlockListsMatchTheLettersOfTheSet) {
  if (tharvel_any_letters_available() == 0) GTEST_SKIP() << "no utf8proc";
  const std::string file = "Zoëla Zoëri Manel Toril Kavel Zoeta";
  AnyNames any(file, THARVEL_LOAD_ANY_LETTERS);
  const struct {
    const char* word;
    int ignoreMarks;
    // Tells whether names from the plain start of Zoeta may still come. The start with ë is
    // blocked in all three rows: by its own letters whatever their case, or by "zoe" once marks
    // are ignored.
    bool anyStartsWithZo;
  } cases[] = {
      {"ZOË", 0, true},   // only Zoeta's start is left
      {"zoë\nzoe", 0, false},
      {"zoe", 1, false},  // both starts, accents ignored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    tharvel_options* options = nullptr;
    ASSERT_EQ(tharvel_options_new(&options), THARVEL_OK);
    ASSERT_EQ(tharvel_options_add_exclude(options, c.word, std::strlen(c.word)),
              THARVEL_OK);
    ASSERT_EQ(tharvel_options_set_ignore_marks(options, c.ignoreMarks),
              THARVEL_OK);
    // No repeats is off here, so the 200 names may contain the same one several times. The cap
    // ends the run.
    const std::vector<std::string> names =
        streamNames(any.handle, options, 200);
    tharvel_options_free(options);
    ASSERT_FALSE(names.empty());
    bool zo = false;
    for (const std::string& name : names) {
      EXPECT_EQ(name.find("Zoë"), std::string::npos) << name;
      // rfind from position 0 is a test for how the name starts. A name with "Zoë" would pass it
      // too, but the line above already reports that as a failure.
      zo = zo || name.rfind("Zo", 0) == 0;
    }
    EXPECT_EQ(zo, c.anyStartsWithZo);
  }
}

namespace {

// Whole names through the C interface: a family name and a title, with the
// names of the engine's stream, counts over the product, refusals.
TEST(CInterfaceWholeNames, RefuseBadArgumentsWithAStatus) {
  const Names names(kFive);
  Stream s;
  int line = -1;
  // Holds statuses and not calls: each function runs while the table is built, in the order of the
  // rows, on the same options. The two rows that switch surnames and titles off are accepted and
  // leave the options plain.
  const struct {
    const char* label;
    tharvel_status status;
    tharvel_status want;
  } cases[] = {
      {"surnames, null options",
       tharvel_options_set_surnames(nullptr, names.handle, 3),
       THARVEL_NULL_ARGUMENT},
      {"surnames, 1 syllable",
       tharvel_options_set_surnames(s.options, names.handle, 1),
       THARVEL_OUT_OF_RANGE},
      {"surnames, 11 syllables",
       tharvel_options_set_surnames(s.options, names.handle, 11),
       THARVEL_OUT_OF_RANGE},
      {"surnames off", tharvel_options_set_surnames(s.options, nullptr, 0),
       THARVEL_OK},
      {"titles, null options",
       tharvel_options_set_titles(nullptr, "{name}", 6, nullptr),
       THARVEL_NULL_ARGUMENT},
      {"titles, null bytes",
       tharvel_options_set_titles(s.options, nullptr, 3, &line),
       THARVEL_NULL_ARGUMENT},
      {"titles off", tharvel_options_set_titles(s.options, nullptr, 0, &line),
       THARVEL_OK},
  };
  for (const auto& c : cases) EXPECT_EQ(c.status, c.want) << c.label;
  // What was refused changed nothing: plain names.
  s.make(names, 4);
  char name[THARVEL_NAME_ROOM];
  ASSERT_EQ(tharvel_stream_next(s.handle, name, sizeof name), THARVEL_OK);
  // A surname or a title would bring a space with it, so a name without one shows that neither got
  // into the options.
  EXPECT_EQ(std::string(name).find(' '), std::string::npos) << name;
}

TEST(CInterfaceWholeNames, ATitlesListIsRefusedWithItsLine) {
  const struct {
    std::string text;
    int line;
  } cases[] = {
      {"{name} the Bold\r\n\r\nthe Bold\r\n", 3},
      {"Lady {name}\n{name} son of {name}\n", 2},
      {"\n\n", 0},
  };
  const Names names(kFive);
  for (const auto& c : cases) {
    Stream s;
    // A list that is accepted comes first, so that the refusal below has something it could
    // wrongly replace.
    ASSERT_EQ(tharvel_options_set_titles(s.options, "Sir {name}", 10, nullptr),
              THARVEL_OK);
    int line = -1;
    EXPECT_EQ(tharvel_options_set_titles(s.options, c.text.data(),
                                         c.text.size(), &line),
              THARVEL_OUT_OF_RANGE)
        << c.text;
    EXPECT_EQ(line, c.line) << c.text;
    // The titles set before stay.
    s.make(names, 2);
    char name[THARVEL_WHOLE_NAME_ROOM];
    ASSERT_EQ(tharvel_stream_next(s.handle, name, sizeof name), THARVEL_OK);
    // The prefix comes from the earlier list, so a refused list has to be checked as a whole
    // before anything is replaced.
    EXPECT_EQ(std::string(name).rfind("Sir ", 0), 0u) << name;
  }
}

TEST(CInterfaceWholeNames, GiveTheEnginesWholeNames) {
  const std::string given = bytesOf(kElvesPath);
  const std::string family = bytesOf(THARVEL_SOURCE_DIR "/data/dwarves.gen");
  const std::string titles = "{name} the Bold\nLady {name}\n{name} of Ashford";
  const Names givenNames(given);
  const Names familyNames(family);
  for (const bool unique : {false, true}) {
    tharvel::StreamFilters filters;
    filters.unique = unique;
    filters.surnames = tharvel::readNameBytes(family.data(), family.size()).names;
    // The C call below takes a single number, the most syllables of a surname. Its 2 has to mean
    // the same as the engine's limits of 2 to 2.
    filters.surnameLimits = {2, 2};
    filters.titles = tharvel::readTitleText(titles).titles;
    tharvel::NameStream engine(
        tharvel::readNameBytes(given.data(), given.size()).names, {2, 4}, 31,
        filters);
    std::string want;
    for (int i = 0; i < 500; ++i) {
      const tharvel::StreamName name = engine.next();
      ASSERT_TRUE(name.isName());
      // fullText joins title, name and surname, where the stream test without surnames and titles
      // uses textOf on the draw alone.
      want += engine.fullText(name) + "\n";
    }
    for (const std::size_t room : {std::size_t{0}, std::size_t{40},
                                   std::size_t{3000}}) {
      Stream s;
      ASSERT_EQ(tharvel_options_set_limits(s.options, 2, 4), THARVEL_OK);
      ASSERT_EQ(tharvel_options_set_unique(s.options, unique ? 1 : 0),
                THARVEL_OK);
      ASSERT_EQ(tharvel_options_set_surnames(s.options, familyNames.handle, 2),
                THARVEL_OK);
      int line = -1;
      ASSERT_EQ(tharvel_options_set_titles(s.options, titles.data(),
                                           titles.size(), &line),
                THARVEL_OK);
      // A list that is accepted sets the line to 0, over the -1 it started with.
      EXPECT_EQ(line, 0);
      s.make(givenNames, 31);
      std::string got;
      if (room == 0) {
        char name[THARVEL_WHOLE_NAME_ROOM];
        for (int i = 0; i < 500; ++i) {
          ASSERT_EQ(tharvel_stream_next(s.handle, name, sizeof name),
                    THARVEL_OK);
          got += std::string(name) + "\n";
        }
      } else {
        std::vector<char> buffer(room);
        std::size_t left = 500;
        while (left > 0) {
          std::size_t names = 0;
          std::size_t bytes = 0;
          ASSERT_EQ(tharvel_stream_read(s.handle, left, buffer.data(), room,
                                        &names, &bytes),
                    THARVEL_OK);
          // A call that brought nothing would leave the count unchanged and the loop endless, so
          // the test stops here. It also means that 40 bytes must be enough for each whole name
          // with its line end.
          ASSERT_GT(names, 0u) << room;
          got.append(buffer.data(), bytes);
          left -= names;
        }
      }
      EXPECT_EQ(got, want) << "room " << room << ", unique " << unique;
    }
  }
}

// A whole name longer than THARVEL_NAME_ROOM is kept until a buffer of
// THARVEL_WHOLE_NAME_ROOM bytes takes it.
TEST(CInterfaceWholeNames, AWholeNameBeyondANamesRoomIsKept) {
  // The title puts 193 letters and a space before the name, 194 bytes, which brings the whole name
  // just beyond what THARVEL_NAME_ROOM takes.
  const std::string title = std::string(193, 'x') + " {name}";
  const Names names("Aban Ebel Icir Odor Ufur");
  Stream s;
  ASSERT_EQ(tharvel_options_set_limits(s.options, 2, 2), THARVEL_OK);
  // The same set serves for the given and the family names, so both parts are four letters long.
  ASSERT_EQ(tharvel_options_set_surnames(s.options, names.handle, 2),
            THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_titles(s.options, title.data(), title.size(),
                                       nullptr),
            THARVEL_OK);
  s.make(names, 8);
  char small[THARVEL_NAME_ROOM] = "x";
  EXPECT_EQ(tharvel_stream_next(s.handle, small, sizeof small),
            THARVEL_BUFFER_TOO_SMALL);
  EXPECT_STREQ(small, "");
  char big[THARVEL_WHOLE_NAME_ROOM];
  ASSERT_EQ(tharvel_stream_next(s.handle, big, sizeof big), THARVEL_OK);
  // Title and space, name, space, surname: 203 characters, and one more byte for the NUL.
  EXPECT_EQ(std::strlen(big), 194u + 4 + 1 + 4) << big;
  EXPECT_EQ(std::string(big).rfind(title.substr(0, 194), 0), 0u) << big;
}

// The count of a stream of whole names is the product of the parts', and
// no repeats gives exactly that many before it ends.
TEST(CInterfaceWholeNames, CountTheProductAndEndWithIt) {
  const Names given("Aban Ebel Icir Odor Ufur");     // 25 names of two
  const Names family("Tarak Velek Morok Kesuk Balik");  // 25 more
  Stream s;
  ASSERT_EQ(tharvel_options_set_limits(s.options, 2, 2), THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_unique(s.options, 1), THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_surnames(s.options, family.handle, 2),
            THARVEL_OK);
  ASSERT_EQ(tharvel_options_set_titles(s.options, "{name}\nSir {name}\n", 18,
                                       nullptr),
            THARVEL_OK);
  // There are 25 names, 25 surnames and 2 titles, 25 * 25 * 2 = 1250 whole names. The one marked
  // as seen leaves 1249.
  ASSERT_EQ(tharvel_options_add_seen(s.options, "Sir Abel Tarek", 14),
            THARVEL_OK);
  s.make(given, 3);
  EXPECT_EQ(leftOf(s.handle), "1249");
  // 64 KiB take the whole stream in one call: the longest line, such as "Sir Abel Tarek" with its
  // line end, has 15 bytes, and 1249 of them stay below 19000.
  std::vector<char> buffer(1 << 16);
  std::size_t names = 0;
  std::size_t bytes = 0;
  EXPECT_EQ(tharvel_stream_read(s.handle, 5000, buffer.data(), buffer.size(),
                                &names, &bytes),
            THARVEL_RAN_DRY);
  EXPECT_EQ(names, 1249u);
  const std::string text(buffer.data(), bytes);
  EXPECT_EQ(text.find("Sir Abel Tarek\n"), std::string::npos);
  // The same name without its title is a whole name of its own and must still come. As the line
  // above rules out the form with Sir, a match here can only be the plain one.
  EXPECT_NE(text.find("Abel Tarek\n"), std::string::npos);
  EXPECT_EQ(leftOf(s.handle), "0");
}

}  // namespace
