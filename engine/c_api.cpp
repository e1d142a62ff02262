// The C interface: thin wrappers that check every argument, call the C++
// interface and turn its results, and any allocation failure, into status
// codes. Nothing may leave an extern "C" function as an exception.
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_set.h"
#include "tharvel/name_space.h"
#include "tharvel/tharvel.h"

static_assert(THARVEL_MAX_SYLLABLES == tharvel::kMaxSyllables);
static_assert(THARVEL_NAME_ROOM == tharvel::kMaxNameLength + 1);
// The largest count a name space can reach (400^10 summed over nine
// lengths) has 27 digits; the room holds any 128-bit number.
static_assert(THARVEL_COUNT_TEXT_ROOM >= 39 + 1);

struct tharvel_names {
  std::shared_ptr<const tharvel::NameSet> set;
};

struct tharvel_generator {
  tharvel::Generator generator;
};

namespace {

// Runs `body`, which returns a status; the engine throws nothing but
// std::bad_alloc, so whatever it throws is memory that ran out.
template <typename Body>
tharvel_status guarded(Body body) noexcept {
  try {
    return body();
  } catch (...) {
    return THARVEL_OUT_OF_MEMORY;
  }
}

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
      break;
  }
  return THARVEL_LOAD_OPEN_FAILED;
}

// Hands a loaded set over as a new handle.
tharvel_status handOver(tharvel::LoadResult result, tharvel_names** names) {
  *names = new tharvel_names{std::move(result.names)};
  return THARVEL_OK;
}

// Copies the terminated `text` into `buffer`, or gives
// THARVEL_BUFFER_TOO_SMALL with the empty text there (size is at least 1).
tharvel_status copyText(const char* text, char* buffer, std::size_t size) {
  const std::size_t length = std::strlen(text);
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
  const tharvel::Lcg before = generator.random();
  const tharvel::NameDraw draw = press ? generator.press() : generator.next();
  if (draw.gaveUp()) {
    buffer[0] = '\0';
    return THARVEL_GAVE_UP;
  }
  const tharvel_status status =
      copyText(generator.textOf(draw).text, buffer, size);
  if (status != THARVEL_OK) generator.random() = before;
  return status;
}

// The size of the name space of `names` within the limits.
tharvel_status distinctNames(const tharvel_names* names, int minSyllables,
                             int maxSyllables, tharvel::Uint128& count) {
  if (names == nullptr) return THARVEL_NULL_ARGUMENT;
  if (!validLimits(minSyllables, maxSyllables)) return THARVEL_OUT_OF_RANGE;
  count = tharvel::NameSpace(*names->set, minSyllables, maxSyllables)
              .distinctNames();
  return THARVEL_OK;
}

}  // namespace

extern "C" {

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
  }
  return "unknown status";
}

tharvel_status tharvel_names_load(const char* path, unsigned int flags,
                                  tharvel_names** names, tharvel_load_end* end,
                                  int* error) {
  return guarded([&] {
    if (names != nullptr) *names = nullptr;
    if (path == nullptr || names == nullptr) return THARVEL_NULL_ARGUMENT;
    if ((flags & ~THARVEL_LOAD_REGULAR_ONLY) != 0) return THARVEL_OUT_OF_RANGE;
    const tharvel::FileKinds kinds = (flags & THARVEL_LOAD_REGULAR_ONLY) != 0
                                         ? tharvel::FileKinds::kRegularOnly
                                         : tharvel::FileKinds::kAny;
    tharvel::LoadResult result = tharvel::loadNameFile(path, kinds);
    if (end != nullptr) *end = loadEndOf(result);
    if (error != nullptr) {
      *error = result.openError != 0 ? result.openError : result.readError;
    }
    if (result.openError != 0) return THARVEL_OPEN_FAILED;
    return handOver(std::move(result), names);
  });
}

tharvel_status tharvel_names_from_bytes(const char* bytes, std::size_t size,
                                        tharvel_names** names,
                                        tharvel_load_end* end) {
  return guarded([&] {
    if (names != nullptr) *names = nullptr;
    if (names == nullptr || (bytes == nullptr && size != 0)) {
      return THARVEL_NULL_ARGUMENT;
    }
    tharvel::LoadResult result =
        tharvel::readNameBytes(bytes == nullptr ? "" : bytes, size);
    if (end != nullptr) *end = loadEndOf(result);
    return handOver(std::move(result), names);
  });
}

tharvel_status tharvel_names_count(const tharvel_names* names, int syllables,
                                   int* count) {
  if (names == nullptr || count == nullptr) return THARVEL_NULL_ARGUMENT;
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
    if (size == 0) return THARVEL_BUFFER_TOO_SMALL;
    return copyText(tharvel::decimalText(total).c_str(), buffer, size);
  });
}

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
  generator->generator.random() = tharvel::Lcg(state);
  return THARVEL_OK;
}

tharvel_status tharvel_generator_free(tharvel_generator* generator) {
  delete generator;
  return THARVEL_OK;
}

}  // extern "C"
