// The C interface: thin wrappers that check every argument, call the C++
// interface and turn its results, and any allocation failure, into status
// codes. Nothing may leave an extern "C" function as an exception.
#include <cerrno>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_set.h"
#include "tharvel/name_space.h"
#include "tharvel/name_stream.h"
#include "tharvel/tharvel.h"
#include "tharvel/title_list.h"

// The checks below tie the macros C callers size their buffers with to the engine's own constants,
// so a change to one side alone stops the build instead of letting a name overrun a buffer.
static_assert(THARVEL_MAX_SYLLABLES == tharvel::kMaxSyllables);
// The extra one is the terminator: copyText needs a buffer of the text's length plus one.
static_assert(THARVEL_NAME_ROOM == tharvel::kMaxNameLength + 1);
static_assert(THARVEL_ANY_NAME_ROOM == tharvel::kMaxNameBytes + 1);
// Two of the longest names with one byte between them, put in the longest title in place of its
// placeholder, whose bytes are therefore taken off again, and the terminator.
static_assert(THARVEL_WHOLE_NAME_ROOM ==
              2 * tharvel::kMaxNameLength + 1 + tharvel::kMaxTitleLength -
                  static_cast<int>(tharvel::kNamePlaceholder.size()) + 1);
static_assert(THARVEL_ANY_WHOLE_NAME_ROOM ==
              2 * tharvel::kMaxNameBytes + 1 + tharvel::kMaxTitleLength -
                  static_cast<int>(tharvel::kNamePlaceholder.size()) + 1);
// The largest count a name space can reach (400^10 summed over nine
// lengths) has 27 digits; the room holds any 128-bit number.
static_assert(THARVEL_COUNT_TEXT_ROOM >= 39 + 1);

// The set is held by shared pointer, so options that took it as surnames keep it alive after this
// handle is freed. The load result stays beside it for the functions that report word counts.
struct tharvel_names {
  std::shared_ptr<const tharvel::NameSet> set;
  tharvel::LoadResult load;
};

struct tharvel_generator {
  tharvel::Generator generator;
};

// Collects what tharvel_stream_new reads. A stream gets copies of the settings, so changing or
// freeing the options later does not alter it.
struct tharvel_options {
  tharvel::Limits limits;
  // The surname fields in here stay unset: tharvel_stream_new fills them in its own copy from the
  // two surname members below.
  tharvel::StreamFilters filters;
  // Every list added, one after another: a list made anew from them is
  // shared by the streams made since.
  std::string excludeWords;
  // Read only when a stream is made, so it may be set before or after the words are added.
  bool ignoreMarks = false;
  // Family names, and the most syllables of one.
  std::shared_ptr<const tharvel::NameSet> surnames;
  // Counts only while surnames is set; clearing the surnames leaves the old number here, unread.
  int surnameMax = 0;
};

struct tharvel_stream {
  tharvel::NameStream stream;
  // A name that did not fit the caller's buffer, given by the next call.
  std::string held;
  // Says whether held counts. Giving the name out clears only this flag; the old text stays in
  // held until the next name replaces it.
  bool holding = false;
};

namespace {

// Runs `body`, which returns a status; the engine throws nothing but
// std::bad_alloc, so whatever it throws is memory that ran out.
template <typename Body>
tharvel_status guarded(Body body) noexcept {
  // What the body wrote to the caller's outputs before a throw stays there. The functions that
  // make a handle set the caller's pointer to null first, so a failure leaves null and not a stale
  // handle.
  try {
    return body();
  } catch (...) {
    return THARVEL_OUT_OF_MEMORY;
  }
}

// A name has at least two syllables. The chain 2 <= min <= max <= kMaxSyllables also bounds the
// values it does not compare directly: 3 and 2 fail at the middle test, 2 and 2 pass.
bool validLimits(int minSyllables, int maxSyllables) {
  return minSyllables >= 2 && minSyllables <= maxSyllables &&
         maxSyllables <= tharvel::kMaxSyllables;
}

tharvel_load_end loadEndOf(const tharvel::LoadResult& result) {
  switch (result.end()) {
    case tharvel::LoadEnd::kWholeFile:
      return THARVEL_LOAD_WHOLE_FILE;
    case tharvel::LoadEnd::kByteBudget:
      return THARVEL_LOAD_BYTE_BUDGET;
    case tharvel::LoadEnd::kReadError:
      return THARVEL_LOAD_READ_ERROR;
    case tharvel::LoadEnd::kOpenFailed:
    // Running out of memory has no load end of its own; handOver reports it through the status,
    // which is what a caller must look at first.
    case tharvel::LoadEnd::kOutOfMemory:
      break;
  }
  return THARVEL_LOAD_OPEN_FAILED;
}

// Hands a loaded set over as a new handle.
tharvel_status handOver(tharvel::LoadResult result, tharvel_names** names) {
  // Only lost memory stops the hand-over. A load cut short by the byte budget or a read error
  // still gives a handle, and the load end tells the caller that the set is partial.
  if (result.end() == tharvel::LoadEnd::kOutOfMemory) {
    return THARVEL_OUT_OF_MEMORY;
  }
  // The pointer is copied before the result is moved into the handle; the handle's set and its
  // load result then refer to the same set.
  std::shared_ptr<const tharvel::NameSet> set = result.names;
  *names = new tharvel_names{std::move(set), std::move(result)};
  return THARVEL_OK;
}

// The same error on every platform.
tharvel_error errorOf(int code) {
  // The numbers behind these names differ between systems (ELOOP is 40 on Linux, 62 on macOS), so
  // callers get the library's own values. A code not listed becomes THARVEL_ERROR_OTHER.
  switch (code) {
    case 0:
      return THARVEL_ERROR_NONE;
    case ENOENT:
      return THARVEL_ERROR_NOT_FOUND;
    case EACCES:
    case EPERM:
      return THARVEL_ERROR_ACCESS;
    case EISDIR:
      return THARVEL_ERROR_IS_DIRECTORY;
    case ENXIO:
      return THARVEL_ERROR_NOT_REGULAR;
    case ENOTDIR:
      return THARVEL_ERROR_NOT_DIRECTORY;
    case ENAMETOOLONG:
      return THARVEL_ERROR_NAME_TOO_LONG;
    case ELOOP:
      return THARVEL_ERROR_LOOP;
    case EMFILE:
    case ENFILE:
      return THARVEL_ERROR_TOO_MANY_FILES;
    case EIO:
      return THARVEL_ERROR_IO;
    default:
      return THARVEL_ERROR_OTHER;
  }
}

// Turns the end of a run into a status. A full sink is not an error to the caller:
// tharvel_stream_read handles kSinkFailed itself before it would come here.
tharvel_status statusOf(tharvel::RunEnd end) {
  switch (end) {
    case tharvel::RunEnd::kDone:
      return THARVEL_OK;
    case tharvel::RunEnd::kRanDry:
      return THARVEL_RAN_DRY;
    case tharvel::RunEnd::kNothingPasses:
      return THARVEL_NOTHING_PASSES;
    case tharvel::RunEnd::kHopeless:
      return THARVEL_HOPELESS;
    case tharvel::RunEnd::kGaveUp:
      return THARVEL_GAVE_UP;
    case tharvel::RunEnd::kOutOfMemory:
    case tharvel::RunEnd::kSinkFailed:
      break;
  }
  return THARVEL_OUT_OF_MEMORY;
}

// Copies the terminated `text` into `buffer`, or gives
// THARVEL_BUFFER_TOO_SMALL with the empty text there (size is at least 1).
tharvel_status copyText(const char* text, char* buffer, std::size_t size) {
  const std::size_t length = std::strlen(text);
  // The terminator needs a byte too, hence >=: "Moraven" has 7 letters, so a size of 7 is refused
  // and 8 is enough.
  if (length >= size) {
    buffer[0] = '\0';
    return THARVEL_BUFFER_TOO_SMALL;
  }
  std::memcpy(buffer, text, length + 1);
  return THARVEL_OK;
}

// One press or one next name into the caller's buffer; a name that does
// not fit is given back to the random source.
tharvel_status drawInto(tharvel_generator* handle, char* buffer,
                        std::size_t size, bool press) {
  if (handle == nullptr || buffer == nullptr) return THARVEL_NULL_ARGUMENT;
  if (size == 0) return THARVEL_BUFFER_TOO_SMALL;
  tharvel::Generator& generator = handle->generator;
  // A copy of the random source from before the draw, to go back to if the text turns out not to
  // fit.
  const tharvel::Lcg before = generator.random();
  const tharvel::NameDraw draw = press ? generator.press() : generator.next();
  // Here the random source is not set back, so another call goes on from where the failed tries
  // ended.
  if (draw.gaveUp()) {
    buffer[0] = '\0';
    return THARVEL_GAVE_UP;
  }
  const tharvel_status status =
      copyText(generator.textOf(draw).text, buffer, size);
  // With the source set back, a second call with a larger buffer draws from the same state and
  // does not skip a name.
  if (status != THARVEL_OK) generator.random() = before;
  return status;
}

// The size of the name space of `names` within the limits.
tharvel_status distinctNames(const tharvel_names* names, int minSyllables,
                             int maxSyllables, tharvel::Uint128& count) {
  if (names == nullptr) return THARVEL_NULL_ARGUMENT;
  // Checked before the name space is built, so that NameSpace only gets limits in range. On either
  // failure count is left as the caller set it.
  if (!validLimits(minSyllables, maxSyllables)) return THARVEL_OUT_OF_RANGE;
  count = tharvel::NameSpace(*names->set, minSyllables, maxSyllables)
              .distinctNames();
  return THARVEL_OK;
}

}  // namespace

extern "C" {

const char* tharvel_version(void) { return THARVEL_VERSION_STRING; }

long tharvel_version_number(void) { return THARVEL_VERSION_NUMBER; }

const char* tharvel_error_text(tharvel_error error) {
  // Switched as an int, so a number outside the enumeration reaches the last return. The texts are
  // fixed here and not taken from strerror, whose wording varies between systems.
  switch (static_cast<int>(error)) {
    case THARVEL_ERROR_NONE:
      return "Success";
    case THARVEL_ERROR_NOT_FOUND:
      return "No such file or directory";
    case THARVEL_ERROR_ACCESS:
      return "Permission denied";
    case THARVEL_ERROR_IS_DIRECTORY:
      return "Is a directory";
    case THARVEL_ERROR_NOT_REGULAR:
      return "No such device or address";
    case THARVEL_ERROR_NOT_DIRECTORY:
      return "Not a directory";
    case THARVEL_ERROR_NAME_TOO_LONG:
      return "File name too long";
    case THARVEL_ERROR_LOOP:
      return "Too many levels of symbolic links";
    case THARVEL_ERROR_TOO_MANY_FILES:
      return "Too many open files";
    case THARVEL_ERROR_IO:
      return "Input/output error";
    case THARVEL_ERROR_OTHER:
      return "Cannot read the file";
  }
  return "Unknown error";
}

const char* tharvel_status_text(tharvel_status status) {
  // As an int: a caller in another language may pass any number.
  switch (static_cast<int>(status)) {
    case THARVEL_OK:
      return "ok";
    case THARVEL_GAVE_UP:
      return "no name found";
    case THARVEL_NULL_ARGUMENT:
      return "null argument";
    case THARVEL_OUT_OF_RANGE:
      return "argument out of range";
    case THARVEL_BUFFER_TOO_SMALL:
      return "buffer too small";
    case THARVEL_OPEN_FAILED:
      return "cannot open the name file";
    case THARVEL_OUT_OF_MEMORY:
      return "out of memory";
    case THARVEL_RAN_DRY:
      return "every distinct name was given";
    case THARVEL_NOTHING_PASSES:
      return "no name passes the filters";
    case THARVEL_HOPELESS:
      // The number of draws is spelled out in the text, so it has to be changed together with the
      // engine's limit.
      return "no name passed the filters in 10000000 draws in a row";
  }
  return "unknown status";
}

namespace {

// Shared by both file loaders, which differ only in `allowed`, the flags they accept. The end and
// the error are filled in even when the file cannot be opened, but stay untouched when an argument
// is refused.
tharvel_status loadWith(const char* path, unsigned int flags,
                        unsigned int allowed, tharvel_names** names,
                        tharvel_load_end* end, tharvel_error* error) {
  return guarded([&] {
    if (names != nullptr) *names = nullptr;
    if (path == nullptr || names == nullptr) return THARVEL_NULL_ARGUMENT;
    // Any bit outside `allowed` is refused and not ignored, so a caller learns that a flag has no
    // effect here.
    if ((flags & ~allowed) != 0) return THARVEL_OUT_OF_RANGE;
    const bool any = (flags & THARVEL_LOAD_ANY_LETTERS) != 0;
    // A build without support for other letters refuses the flag; tharvel_any_letters_available
    // lets a caller ask beforehand.
    if (any && !tharvel::anyLettersAvailable()) return THARVEL_OUT_OF_RANGE;
    const tharvel::FileKinds kinds = (flags & THARVEL_LOAD_REGULAR_ONLY) != 0
                                         ? tharvel::FileKinds::kRegularOnly
                                         : tharvel::FileKinds::kAny;
    tharvel::LoadResult result = tharvel::loadNameFile(
        path, kinds, any ? tharvel::Letters::kAny : tharvel::Letters::kAscii);
    // Written before the returns below, so the caller also gets the details of a failed load.
    if (end != nullptr) *end = loadEndOf(result);
    // An open error goes before a read error. With a read error alone the function can still
    // return THARVEL_OK, with a partial set and the error given here.
    if (error != nullptr) {
      *error = errorOf(result.openError != 0 ? result.openError
                                             : result.readError);
    }
    if (result.openError != 0) return THARVEL_OPEN_FAILED;
    return handOver(std::move(result), names);
  });
}

tharvel_status fromBytesWith(const char* bytes, std::size_t size,
                             unsigned int flags, tharvel_names** names,
                             tharvel_load_end* end) {
  return guarded([&] {
    if (names != nullptr) *names = nullptr;
    // A null pointer is accepted only for zero bytes; it is then replaced by an empty string
    // before the reader sees it.
    if (names == nullptr || (bytes == nullptr && size != 0)) {
      return THARVEL_NULL_ARGUMENT;
    }
    if ((flags & ~THARVEL_LOAD_ANY_LETTERS) != 0) return THARVEL_OUT_OF_RANGE;
    // The check above leaves no other flag, so anything but zero means letters beyond A to Z.
    const bool any = flags != 0;
    if (any && !tharvel::anyLettersAvailable()) return THARVEL_OUT_OF_RANGE;
    tharvel::LoadResult result = tharvel::readNameBytes(
        bytes == nullptr ? "" : bytes, size,
        any ? tharvel::Letters::kAny : tharvel::Letters::kAscii);
    if (end != nullptr) *end = loadEndOf(result);
    return handOver(std::move(result), names);
  });
}

}  // namespace

tharvel_status tharvel_names_load(const char* path, unsigned int flags,
                                  tharvel_names** names, tharvel_load_end* end,
                                  tharvel_error* error) {
  // Takes only the regular-file flag: THARVEL_LOAD_ANY_LETTERS gives THARVEL_OUT_OF_RANGE here and
  // needs tharvel_names_load_with.
  return loadWith(path, flags, THARVEL_LOAD_REGULAR_ONLY, names, end, error);
}

tharvel_status tharvel_names_load_with(const char* path, unsigned int flags,
                                       tharvel_names** names,
                                       tharvel_load_end* end,
                                       tharvel_error* error) {
  return loadWith(path, flags,
                  THARVEL_LOAD_REGULAR_ONLY | THARVEL_LOAD_ANY_LETTERS, names,
                  end, error);
}

int tharvel_any_letters_available(void) {
  return tharvel::anyLettersAvailable() ? 1 : 0;
}

tharvel_status tharvel_names_from_bytes(const char* bytes, std::size_t size,
                                        tharvel_names** names,
                                        tharvel_load_end* end) {
  return fromBytesWith(bytes, size, 0, names, end);
}

tharvel_status tharvel_names_from_bytes_with(const char* bytes,
                                             std::size_t size,
                                             unsigned int flags,
                                             tharvel_names** names,
                                             tharvel_load_end* end) {
  return fromBytesWith(bytes, size, flags, names, end);
}

// Each output may be null when the caller does not want it. The two word counts were taken at
// loading and kept in the handle.
tharvel_status tharvel_names_letters(const tharvel_names* names, int* any,
                                     int* invalid, int* beyond_ascii) {
  if (names == nullptr) return THARVEL_NULL_ARGUMENT;
  if (any != nullptr) {
    *any = names->set->letters() == tharvel::Letters::kAny ? 1 : 0;
  }
  if (invalid != nullptr) *invalid = names->load.wordsInvalid;
  if (beyond_ascii != nullptr) *beyond_ascii = names->load.wordsBeyondAscii;
  return THARVEL_OK;
}

tharvel_status tharvel_names_count(const tharvel_names* names, int syllables,
                                   int* count) {
  if (names == nullptr || count == nullptr) return THARVEL_NULL_ARGUMENT;
  // Starts at 1, unlike the limits of a name, which start at 2.
  if (syllables < 1 || syllables > tharvel::kMaxSyllables) {
    return THARVEL_OUT_OF_RANGE;
  }
  *count = names->set->count(syllables);
  return THARVEL_OK;
}

tharvel_status tharvel_names_distinct(const tharvel_names* names,
                                      int min_syllables, int max_syllables,
                                      uint64_t* count, int* overflow) {
  return guarded([&] {
    if (count == nullptr || overflow == nullptr) return THARVEL_NULL_ARGUMENT;
    tharvel::Uint128 total = 0;
    const tharvel_status status =
        distinctNames(names, min_syllables, max_syllables, total);
    if (status != THARVEL_OK) return status;
    // The largest 64-bit number, 18446744073709551615. A total of exactly that gives it with
    // overflow 0; one more gives the same count with overflow 1, so only the flag tells the two
    // apart.
    constexpr std::uint64_t kMost = ~std::uint64_t{0};
    *overflow = total > kMost ? 1 : 0;
    *count = total > kMost ? kMost : static_cast<std::uint64_t>(total);
    return THARVEL_OK;
  });
}

tharvel_status tharvel_names_distinct_text(const tharvel_names* names,
                                           int min_syllables, int max_syllables,
                                           char* buffer, std::size_t size) {
  return guarded([&] {
    if (buffer == nullptr) return THARVEL_NULL_ARGUMENT;
    tharvel::Uint128 total = 0;
    const tharvel_status status =
        distinctNames(names, min_syllables, max_syllables, total);
    if (status != THARVEL_OK) return status;
    // Tested after the names and limits, so a wrong argument is reported first, and before
    // copyText, which writes to the first byte even when the text does not fit.
    if (size == 0) return THARVEL_BUFFER_TOO_SMALL;
    // The temporary string lives until copyText has returned, so its characters are still there to
    // copy.
    return copyText(tharvel::decimalText(total).c_str(), buffer, size);
  });
}

// Deleting null does nothing, so a null handle is accepted. Options that share the set hold it
// through their own pointer.
tharvel_status tharvel_names_free(tharvel_names* names) {
  delete names;
  return THARVEL_OK;
}

tharvel_status tharvel_generator_new(const tharvel_names* names,
                                     int min_syllables, int max_syllables,
                                     uint32_t seed,
                                     tharvel_generator** generator) {
  return guarded([&] {
    if (generator != nullptr) *generator = nullptr;
    if (names == nullptr || generator == nullptr) return THARVEL_NULL_ARGUMENT;
    if (!validLimits(min_syllables, max_syllables)) {
      return THARVEL_OUT_OF_RANGE;
    }
    *generator = new tharvel_generator{
        tharvel::Generator(names->set, {min_syllables, max_syllables}, seed)};
    return THARVEL_OK;
  });
}

tharvel_status tharvel_generator_can_make_names(
    const tharvel_generator* generator, int* can) {
  if (generator == nullptr || can == nullptr) return THARVEL_NULL_ARGUMENT;
  *can = generator->generator.canMakeNames() ? 1 : 0;
  return THARVEL_OK;
}

tharvel_status tharvel_generator_press(tharvel_generator* generator,
                                       char* buffer, std::size_t size) {
  return drawInto(generator, buffer, size, true);
}

tharvel_status tharvel_generator_next(tharvel_generator* generator,
                                      char* buffer, std::size_t size) {
  return drawInto(generator, buffer, size, false);
}

tharvel_status tharvel_generator_state(const tharvel_generator* generator,
                                       uint32_t* state) {
  if (generator == nullptr || state == nullptr) return THARVEL_NULL_ARGUMENT;
  *state = generator->generator.random().state();
  return THARVEL_OK;
}

tharvel_status tharvel_generator_set_state(tharvel_generator* generator,
                                           uint32_t state) {
  if (generator == nullptr) return THARVEL_NULL_ARGUMENT;
  // Replaces the random source only; the names and the limits of the generator stay.
  generator->generator.random() = tharvel::Lcg(state);
  return THARVEL_OK;
}

tharvel_status tharvel_generator_free(tharvel_generator* generator) {
  delete generator;
  return THARVEL_OK;
}

// Streams.

tharvel_status tharvel_names_words(const tharvel_names* names, int* kept,
                                   int* cut, int* dropped, int* more) {
  // The outputs are optional one by one, so the handle is the only argument that must not be null.
  if (names == nullptr) return THARVEL_NULL_ARGUMENT;
  if (kept != nullptr) *kept = names->load.wordsKept;
  if (cut != nullptr) *cut = names->load.wordsCut;
  if (dropped != nullptr) *dropped = names->load.wordsDropped;
  if (more != nullptr) *more = names->load.moreWords ? 1 : 0;
  return THARVEL_OK;
}

tharvel_status tharvel_names_first_beyond_ascii(const tharvel_names* names,
                                                char* buffer,
                                                std::size_t size) {
  if (names == nullptr || buffer == nullptr) return THARVEL_NULL_ARGUMENT;
  const char* word = names->load.firstBeyondAscii;
  const std::size_t length = std::strlen(word);
  // Unlike copyText, this also meets a size of 0, where not even the empty text may be written.
  // Nothing here allocates, so the function needs no guard.
  if (length + 1 > size) {
    if (size != 0) buffer[0] = '\0';
    return THARVEL_BUFFER_TOO_SMALL;
  }
  std::memcpy(buffer, word, length + 1);
  return THARVEL_OK;
}

tharvel_status tharvel_options_new(tharvel_options** options) {
  return guarded([&] {
    // The caller's pointer is nulled next, before the allocation, so that it holds null if memory
    // runs out.
    if (options == nullptr) return THARVEL_NULL_ARGUMENT;
    *options = nullptr;
    *options = new tharvel_options{};
    return THARVEL_OK;
  });
}

tharvel_status tharvel_options_set_limits(tharvel_options* options,
                                          int min_syllables,
                                          int max_syllables) {
  if (options == nullptr) return THARVEL_NULL_ARGUMENT;
  if (!validLimits(min_syllables, max_syllables)) return THARVEL_OUT_OF_RANGE;
  options->limits = {min_syllables, max_syllables};
  return THARVEL_OK;
}

tharvel_status tharvel_options_set_unique(tharvel_options* options, int on) {
  if (options == nullptr) return THARVEL_NULL_ARGUMENT;
  // Only 0 and 1 are taken; any other number is refused and leaves the setting as it was.
  if (on != 0 && on != 1) return THARVEL_OUT_OF_RANGE;
  options->filters.unique = on == 1;
  return THARVEL_OK;
}

tharvel_status tharvel_options_set_new_only(tharvel_options* options, int on) {
  if (options == nullptr) return THARVEL_NULL_ARGUMENT;
  if (on != 0 && on != 1) return THARVEL_OUT_OF_RANGE;
  options->filters.newOnly = on == 1;
  return THARVEL_OK;
}

tharvel_status tharvel_options_add_exclude(tharvel_options* options,
                                           const char* words,
                                           std::size_t size) {
  return guarded([&] {
    if (options == nullptr || (words == nullptr && size != 0)) {
      return THARVEL_NULL_ARGUMENT;
    }
    // A list of its own, shared by the streams made since; one made before
    // keeps the words it had.
    std::string all = options->excludeWords;
    // The new words go to a copy of all words so far, and the whole text is compiled again into a
    // new list. Each call therefore costs as much as everything added up to then.
    all.append(words == nullptr ? "" : words, size);
    // Keeps the last word of this text from running into the first of the next: "mor" and then
    // "ven" must give two words, not "morven".
    all += '\n';
    auto list = std::make_shared<tharvel::BlockList>();
    if (!list->addLines(all)) return THARVEL_OUT_OF_MEMORY;
    // Reached only when the list is complete, and neither move can throw, so the text and the list
    // change together or not at all. The raw text is kept because tharvel_stream_new may have to
    // read it again in another way.
    options->excludeWords = std::move(all);
    options->filters.exclude = std::move(list);
    return THARVEL_OK;
  });
}

tharvel_status tharvel_options_set_ignore_marks(tharvel_options* options,
                                                int on) {
  if (options == nullptr) return THARVEL_NULL_ARGUMENT;
  if (on != 0 && on != 1) return THARVEL_OUT_OF_RANGE;
  // Only noted here; it takes effect in streams made later from names of any letters.
  options->ignoreMarks = on == 1;
  return THARVEL_OK;
}

tharvel_status tharvel_options_set_keep(tharvel_options* options,
                                        tharvel_keep part, const char* name) {
  return guarded([&] {
    if (options == nullptr) return THARVEL_NULL_ARGUMENT;
    // The part is judged before the name, so an unknown part is refused even with a null name, and
    // THARVEL_KEEP_NONE ignores the name.
    switch (static_cast<int>(part)) {
      case THARVEL_KEEP_NONE:
        options->filters.keep.reset();
        return THARVEL_OK;
      case THARVEL_KEEP_START:
      case THARVEL_KEEP_END:
        break;
      default:
        return THARVEL_OUT_OF_RANGE;
    }
    if (name == nullptr) {
      options->filters.keep.reset();
      return THARVEL_OK;
    }
    // The name is stored before the part, since copying it can throw: a failure then leaves the
    // earlier choice standing.
    options->filters.keepName = name;
    options->filters.keep = part == THARVEL_KEEP_START
                                ? tharvel::KeepPart::kStart
                                : tharvel::KeepPart::kEnd;
    return THARVEL_OK;
  });
}

tharvel_status tharvel_options_add_seen(tharvel_options* options,
                                        const char* name, std::size_t length) {
  return guarded([&] {
    if (options == nullptr || (name == nullptr && length != 0)) {
      return THARVEL_NULL_ARGUMENT;
    }
    // Adds to the names given before. The length is the caller's, so the name needs no terminator.
    options->filters.seen.emplace_back(name == nullptr ? "" : name, length);
    return THARVEL_OK;
  });
}

tharvel_status tharvel_options_set_surnames(tharvel_options* options,
                                            const tharvel_names* surnames,
                                            int max_syllables) {
  if (options == nullptr) return THARVEL_NULL_ARGUMENT;
  // Null switches family names off, and max_syllables is then not looked at.
  if (surnames == nullptr) {
    options->surnames.reset();
    return THARVEL_OK;
  }
  if (max_syllables < 2 || max_syllables > tharvel::kMaxSyllables) {
    return THARVEL_OUT_OF_RANGE;
  }
  // Shares the set, so the caller may free the surnames handle before the options are used.
  options->surnames = surnames->set;
  options->surnameMax = max_syllables;
  return THARVEL_OK;
}

tharvel_status tharvel_options_set_titles(tharvel_options* options,
                                          const char* titles, std::size_t size,
                                          int* bad_line) {
  return guarded([&] {
    if (bad_line != nullptr) *bad_line = 0;
    if (options == nullptr || (titles == nullptr && size != 0)) {
      return THARVEL_NULL_ARGUMENT;
    }
    // A null pointer clears the titles, while an empty text that is not null is handed to the
    // reader like any other.
    if (titles == nullptr) {
      options->filters.titles.reset();
      return THARVEL_OK;
    }
    const tharvel::TitleLoad load =
        tharvel::readTitleText(std::string_view(titles, size));
    // One bad line refuses the whole text: the titles set before stay, and bad_line gives the
    // number of that line.
    if (!load.titles) {
      if (bad_line != nullptr) *bad_line = load.line;
      return THARVEL_OUT_OF_RANGE;
    }
    options->filters.titles = load.titles;
    return THARVEL_OK;
  });
}

tharvel_status tharvel_options_free(tharvel_options* options) {
  delete options;
  return THARVEL_OK;
}

tharvel_status tharvel_stream_new(const tharvel_names* names,
                                  const tharvel_options* options,
                                  uint32_t seed, tharvel_stream** stream) {
  return guarded([&] {
    if (stream != nullptr) *stream = nullptr;
    if (names == nullptr || stream == nullptr) return THARVEL_NULL_ARGUMENT;
    // Stands in for null options, so that the code below has one path for both cases.
    const tharvel_options fresh{};
    const tharvel_options& chosen = options != nullptr ? *options : fresh;
    tharvel::StreamFilters filters = chosen.filters;
    // The list in the options was compiled for A to Z and dropped words such as "m\xc3\xb6r". For
    // names of any letters the stored text is read again into a list of this stream's own.
    if (names->set->letters() == tharvel::Letters::kAny &&
        chosen.filters.exclude) {
      // The words again, read as names of letters beyond A to Z are.
      auto list = std::make_shared<tharvel::BlockList>();
      // Must come before addLines, which chooses between plain and folded words by this setting
      // and folds each word with or without its marks as it is added.
      list->setLetters(tharvel::Letters::kAny, chosen.ignoreMarks);
      if (!list->addLines(chosen.excludeWords)) return THARVEL_OUT_OF_MEMORY;
      filters.exclude = std::move(list);
    }
    if (chosen.surnames) {
      filters.surnames = chosen.surnames;
      // The lower limit is the names' own unless that exceeds the surnames' upper one. Names of 3
      // to 5 syllables with surnameMax 2 give surnames of 2 to 2, where the plain minimum would
      // give the impossible 3 to 2; with surnameMax 4 they give 3 to 4.
      filters.surnameLimits = {
          std::min(chosen.limits.minSyllables, chosen.surnameMax),
          chosen.surnameMax};
    }
    *stream = new tharvel_stream{
        tharvel::NameStream(names->set, chosen.limits, seed, std::move(filters)),
        {}, false};
    return THARVEL_OK;
  });
}

namespace {

// The next name (or press) of `handle` into the caller's buffer.
tharvel_status streamInto(tharvel_stream* handle, char* buffer,
                          std::size_t size, bool press) {
  if (handle == nullptr || buffer == nullptr) return THARVEL_NULL_ARGUMENT;
  if (size == 0) return THARVEL_BUFFER_TOO_SMALL;
  // A held name goes out before anything new is drawn, whichever function left it there, and even
  // when the caller asks for a press.
  if (!handle->holding) {
    const tharvel::StreamName name =
        press ? handle->stream.press() : handle->stream.next();
    if (!name.isName()) {
      buffer[0] = '\0';
      return statusOf(name.end);
    }
    // Each name passes through held, so one that does not fit is already in place for the next
    // call. The flag is set after the text, so a throw in between does not mark an old text as
    // waiting.
    handle->held = handle->stream.fullText(name);
    handle->holding = true;
  }
  const tharvel_status status = copyText(handle->held.c_str(), buffer, size);
  // Cleared only once the copy succeeded; after THARVEL_BUFFER_TOO_SMALL a larger buffer gets this
  // same name.
  if (status == THARVEL_OK) handle->holding = false;
  return status;
}

// A sink over the caller's buffer: lines go straight in while a whole line
// of any length fits, the last few through a line of its own.
class CallerSink final : public tharvel::NameSink {
 public:
  CallerSink(char* buffer, std::size_t size)
      : m_begin(buffer), m_end(buffer + size), m_at(buffer) {}

  // Where the next line is to be written. The answer changes from the buffer to m_line once the
  // room left is no more than kWholeLine, and endLine relies on direct() still giving the same
  // answer then.
  char* position() override { return direct() ? m_at : m_line; }
  const char* dueAt() const override {
    // Straight into the buffer, lines are handed over only when the room
    // left might not hold the next one.
    return direct() ? m_end - kWholeLine : m_line;
  }
  // Takes the lines written since position() gave their start, with `end` just past the last. In
  // direct mode that may be several lines at once; through m_line it is one, as dueAt() is then
  // the start of m_line itself.
  bool endLine(char* end) override {
    // direct() is asked before m_at moves, so it judges the same room as position() did.
    if (end >= m_at && end <= m_end && direct()) {
      m_at = end;
      return true;
    }
    if (end == m_line) return true;
    // From the line of its own: copied when it fits, else kept.
    const auto length = static_cast<std::size_t>(end - m_line);
    if (length > static_cast<std::size_t>(m_end - m_at)) {
      // Kept with its line feed. Returning false ends the run, and tharvel_stream_read turns this
      // line into the stream's held name.
      m_overflow.assign(m_line, length);
      return false;
    }
    std::memcpy(m_at, m_line, length);
    m_at += length;
    return true;
  }

  // Counts only what reached the caller's buffer; a line in m_overflow is not part of it.
  std::size_t bytes() const { return static_cast<std::size_t>(m_at - m_begin); }
  // The line that did not fit, without its line feed; empty if none.
  std::string& overflow() { return m_overflow; }

 private:
  static constexpr std::ptrdiff_t kWholeLine =
      static_cast<std::ptrdiff_t>(tharvel::NameSink::kRoom);
  // Strictly more than a whole line: with kWholeLine + 1 bytes left, dueAt() lies one byte past
  // m_at, still inside the free room, and the next line is handed over as soon as it ends.
  bool direct() const { return m_end - m_at > kWholeLine; }

  char* m_begin;
  char* m_end;
  // Start of the free room, between m_begin and m_end; it only moves forward.
  char* m_at;
  char m_line[2 * tharvel::NameSink::kRoom];
  std::string m_overflow;
};

}  // namespace

tharvel_status tharvel_stream_next(tharvel_stream* stream, char* buffer,
                                   std::size_t size) {
  return guarded([&] { return streamInto(stream, buffer, size, false); });
}

tharvel_status tharvel_stream_press(tharvel_stream* stream, char* buffer,
                                    std::size_t size) {
  return guarded([&] { return streamInto(stream, buffer, size, true); });
}

tharvel_status tharvel_stream_read(tharvel_stream* stream, std::size_t count,
                                   char* buffer, std::size_t size,
                                   std::size_t* names, std::size_t* bytes) {
  return guarded([&] {
    // Zeroed first, so that every early return below reports an empty result.
    if (names != nullptr) *names = 0;
    if (bytes != nullptr) *bytes = 0;
    if (stream == nullptr || names == nullptr || bytes == nullptr ||
        (buffer == nullptr && size != 0)) {
      return THARVEL_NULL_ARGUMENT;
    }
    // Comes after the null checks, so wrong arguments are reported even when no names are asked
    // for.
    if (count == 0) return THARVEL_OK;
    std::size_t written = 0;
    std::size_t used = 0;
    // First the name a call before could not fit.
    if (stream->holding) {
      const std::size_t length = stream->held.size();
      // Names are separated by line feeds without a terminator, so a held "Moraven" needs 8 bytes.
      // When it does not fit, the call gives THARVEL_OK with no names and the name stays held; the
      // caller has to come back with more room.
      if (length + 1 > size) return THARVEL_OK;
      std::memcpy(buffer, stream->held.data(), length);
      buffer[length] = '\n';
      used = length + 1;
      written = 1;
      stream->holding = false;
    }
    tharvel_status status = THARVEL_OK;
    if (written < count) {
      auto sink = std::make_unique<CallerSink>(buffer + used, size - used);
      // In 64 bits, so that it also holds where size_t has 32 (wasm32).
      constexpr unsigned long long kMost = 1ULL << 62;
      // The request is capped at 2^62 because the run takes a signed 64-bit count, which a huge
      // size_t would turn negative.
      const tharvel::RunResult result = stream->stream.write(
          static_cast<long long>(std::min<unsigned long long>(
              count - written, kMost)),
          *sink);
      written += static_cast<std::size_t>(result.written);
      used += sink->bytes();
      // A full buffer is a normal end: the status stays THARVEL_OK and fewer names than asked are
      // reported.
      if (result.end == tharvel::RunEnd::kSinkFailed) {
        // The buffer is full: the name that did not fit comes next time.
        std::string& line = sink->overflow();
        if (!line.empty()) {
          // Drops the line feed, since held is the bare name: streamInto gives it out as it is,
          // and the next read adds a line feed of its own.
          line.pop_back();
          stream->held = line;
          stream->holding = true;
          // The held name is taken off the count, so that the number of names agrees with the
          // lines in the buffer. It is counted by the call that gives it out.
          --written;
        }
      } else {
        // Names written before the run ended are still reported beside this status, so a caller
        // must use them even with THARVEL_RAN_DRY.
        status = statusOf(result.end);
      }
    }
    *names = written;
    *bytes = used;
    return status;
  });
}

tharvel_status tharvel_stream_left(const tharvel_stream* stream, char* buffer,
                                   std::size_t size, int* known) {
  return guarded([&] {
    if (stream == nullptr || buffer == nullptr || known == nullptr) {
      return THARVEL_NULL_ARGUMENT;
    }
    if (size == 0) return THARVEL_BUFFER_TOO_SMALL;
    // When the stream cannot tell, known is 0 and the text is empty, still with THARVEL_OK. The
    // number is the stream's own; a held name is not added to it.
    const std::optional<tharvel::Uint128> left = stream->stream.left();
    *known = left ? 1 : 0;
    if (!left) {
      buffer[0] = '\0';
      return THARVEL_OK;
    }
    return copyText(tharvel::decimalText(*left).c_str(), buffer, size);
  });
}

tharvel_status tharvel_stream_state(const tharvel_stream* stream,
                                    uint32_t* state) {
  // The state is read as it stands. A held name has been drawn already and, unlike in drawInto,
  // its draw is not undone.
  if (stream == nullptr || state == nullptr) return THARVEL_NULL_ARGUMENT;
  *state = stream->stream.state();
  return THARVEL_OK;
}

tharvel_status tharvel_stream_free(tharvel_stream* stream) {
  // A name still held goes with the stream.
  delete stream;
  return THARVEL_OK;
}

}  // extern "C"
