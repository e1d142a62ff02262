// A C++17 wrapper over the name engine's C interface, tharvel/tharvel.h,
// in this header alone: it calls nothing but the C functions, so a program
// built with it depends only on the library's stable C ABI, whatever
// compiler and standard library built the two.
//
// Namespace tharvelpp, not tharvel: inside Tharvel's own programs the C++
// engine has namespace tharvel, and both may be included in one file.
//
//   tharvelpp::Names      the example names of one name file
//   tharvelpp::Generator  presses of Generate, and tharvel-cli's batches
//   tharvelpp::Options    a stream's limits and filters
//   tharvelpp::Stream     names under those filters; a range of names
//
// Each class owns its C handle, frees it in its destructor, and can be
// moved but not copied; a moved-from object holds no handle, and any call
// on it but destruction and assignment throws Error (THARVEL_NULL_ARGUMENT).
// A call that fails throws Error, which carries the tharvel_status (and,
// for a file that cannot be opened, the tharvel_error); running out of
// memory throws std::bad_alloc, as the standard library does. The ends
// that a caller expects are no errors: a press that finds no name gives an
// empty std::optional, and a stream that has given every name it can ends
// its range. Threads as in tharvel.h: a Names may be shared; a Generator or
// a Stream belongs to one thread at a time.
//
// Plain ISO C++17 with the standard library, for any compiler.
#ifndef THARVEL_THARVEL_HPP
#define THARVEL_THARVEL_HPP

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "tharvel/tharvel.h"

namespace tharvelpp {

// How a load ended (tharvel_load_end).
enum class LoadEnd {
  wholeFile = THARVEL_LOAD_WHOLE_FILE,
  byteBudget = THARVEL_LOAD_BYTE_BUDGET,
  readError = THARVEL_LOAD_READ_ERROR
};

// Which syllable of a given name a stream keeps (tharvel_keep).
enum class Keep {
  none = THARVEL_KEEP_NONE,
  start = THARVEL_KEEP_START,
  end = THARVEL_KEEP_END
};

// The library's version, which may be newer than the header's
// (THARVEL_VERSION_STRING, THARVEL_VERSION_NUMBER).
inline std::string_view version() noexcept { return tharvel_version(); }
inline long versionNumber() noexcept { return tharvel_version_number(); }

inline std::string_view statusText(tharvel_status status) noexcept {
  return tharvel_status_text(status);
}
inline std::string_view errorText(tharvel_error error) noexcept {
  return tharvel_error_text(error);
}

// A call of the C interface that did not succeed.
class Error : public std::runtime_error {
 public:
  Error(tharvel_status status, const std::string& what,
        tharvel_error fileError = THARVEL_ERROR_NONE)
      : std::runtime_error(what), status_(status), fileError_(fileError) {}

  tharvel_status status() const noexcept { return status_; }
  // Why a name file could not be opened, with THARVEL_OPEN_FAILED; else
  // THARVEL_ERROR_NONE.
  tharvel_error fileError() const noexcept { return fileError_; }

 private:
  tharvel_status status_;
  tharvel_error fileError_;
};

namespace detail {

// Throws unless `status` is THARVEL_OK; `call` names the C function.
inline void check(tharvel_status status, const char* call) {
  if (status == THARVEL_OK) return;
  if (status == THARVEL_OUT_OF_MEMORY) throw std::bad_alloc();
  throw Error(status, std::string(call) + ": " +
                          std::string(tharvel_status_text(status)));
}

// The terminated copy the C interface needs of a text that must not hold
// a NUL byte, which would end it early.
inline std::string terminated(std::string_view text, const char* call) {
  if (text.find('\0') != std::string_view::npos) {
    throw Error(THARVEL_OUT_OF_RANGE,
                std::string(call) + ": " +
                    std::string(tharvel_status_text(THARVEL_OUT_OF_RANGE)) +
                    " (a text with a NUL byte)");
  }
  return std::string(text);
}

struct FreeNames {
  void operator()(tharvel_names* names) const noexcept {
    tharvel_names_free(names);
  }
};
struct FreeGenerator {
  void operator()(tharvel_generator* generator) const noexcept {
    tharvel_generator_free(generator);
  }
};
struct FreeOptions {
  void operator()(tharvel_options* options) const noexcept {
    tharvel_options_free(options);
  }
};
struct FreeStream {
  void operator()(tharvel_stream* stream) const noexcept {
    tharvel_stream_free(stream);
  }
};

}  // namespace detail

// The example names of one name file, read once and never changed, so any
// number of threads may use one Names at once.
class Names {
 public:
  // What a load made of the file's words (tharvel_names_words).
  struct Words {
    int kept = 0;
    int cut = 0;
    int dropped = 0;
    bool more = false;
  };
  // The number of distinct names within limits (tharvel_names_distinct):
  // `count` is UINT64_MAX when `overflow` says it is larger.
  struct Distinct {
    std::uint64_t count = 0;
    bool overflow = false;
  };

  // Reads the name file at `path`; `flags` is 0 or
  // THARVEL_LOAD_REGULAR_ONLY. A file that cannot be opened throws Error
  // with THARVEL_OPEN_FAILED and why in fileError(); a read that failed
  // part way keeps the names before it (loadEnd() says so).
  [[nodiscard]] static Names load(std::string_view path,
                                  unsigned int flags = 0) {
    const std::string file = detail::terminated(path, "tharvel_names_load");
    tharvel_names* handle = nullptr;
    tharvel_load_end end = THARVEL_LOAD_WHOLE_FILE;
    tharvel_error error = THARVEL_ERROR_NONE;
    const tharvel_status status =
        tharvel_names_load(file.c_str(), flags, &handle, &end, &error);
    if (status == THARVEL_OPEN_FAILED) {
      throw Error(status, file + ": " + std::string(tharvel_error_text(error)),
                  error);
    }
    detail::check(status, "tharvel_names_load");
    return Names(handle, end, error);
  }

  // The same rules over bytes in memory.
  [[nodiscard]] static Names fromBytes(std::string_view bytes) {
    tharvel_names* handle = nullptr;
    tharvel_load_end end = THARVEL_LOAD_WHOLE_FILE;
    detail::check(
        tharvel_names_from_bytes(bytes.data(), bytes.size(), &handle, &end),
        "tharvel_names_from_bytes");
    return Names(handle, end, THARVEL_ERROR_NONE);
  }

  LoadEnd loadEnd() const noexcept { return end_; }
  // Why the read failed, when loadEnd() is LoadEnd::readError.
  tharvel_error readError() const noexcept { return readError_; }

  // Example names of exactly `syllables` syllables.
  [[nodiscard]] int count(int syllables) const {
    int count = 0;
    detail::check(tharvel_names_count(get(), syllables, &count),
                  "tharvel_names_count");
    return count;
  }

  [[nodiscard]] Words words() const {
    Words words;
    int more = 0;
    detail::check(tharvel_names_words(get(), &words.kept, &words.cut,
                                      &words.dropped, &more),
                  "tharvel_names_words");
    words.more = more != 0;
    return words;
  }

  [[nodiscard]] Distinct distinct(int minSyllables, int maxSyllables) const {
    Distinct distinct;
    int overflow = 0;
    detail::check(tharvel_names_distinct(get(), minSyllables, maxSyllables,
                                         &distinct.count, &overflow),
                  "tharvel_names_distinct");
    distinct.overflow = overflow != 0;
    return distinct;
  }

  // The same number, exact, in decimal.
  [[nodiscard]] std::string distinctText(int minSyllables,
                                         int maxSyllables) const {
    char text[THARVEL_COUNT_TEXT_ROOM];
    detail::check(tharvel_names_distinct_text(get(), minSyllables,
                                              maxSyllables, text, sizeof text),
                  "tharvel_names_distinct_text");
    return text;
  }

  // The C handle, for calls this wrapper does not make; still owned here.
  const tharvel_names* get() const noexcept { return handle_.get(); }
  explicit operator bool() const noexcept { return handle_ != nullptr; }

 private:
  Names(tharvel_names* handle, tharvel_load_end end, tharvel_error readError)
      : handle_(handle),
        end_(static_cast<LoadEnd>(end)),
        readError_(readError) {}

  std::unique_ptr<tharvel_names, detail::FreeNames> handle_;
  LoadEnd end_;
  tharvel_error readError_;
};

// Draws names of one range of lengths from a Names, with its own random
// source; it keeps what it needs of the names, which may be destroyed
// first.
class Generator {
 public:
  Generator(const Names& names, int minSyllables, int maxSyllables,
            std::uint32_t seed) {
    tharvel_generator* handle = nullptr;
    detail::check(tharvel_generator_new(names.get(), minSyllables,
                                        maxSyllables, seed, &handle),
                  "tharvel_generator_new");
    handle_.reset(handle);
  }

  // Whether some press can build a name at all.
  [[nodiscard]] bool canMakeNames() const {
    int can = 0;
    detail::check(tharvel_generator_can_make_names(get(), &can),
                  "tharvel_generator_can_make_names");
    return can != 0;
  }

  // One press of Generate: empty when it found no name in its passes.
  [[nodiscard]] std::optional<std::string> press() {
    return draw(tharvel_generator_press, "tharvel_generator_press");
  }

  // The next name of a batch, as tharvel-cli prints them: empty only when
  // the generator can make no name at all.
  [[nodiscard]] std::optional<std::string> next() {
    return draw(tharvel_generator_next, "tharvel_generator_next");
  }

  // The random source's state, to resume from later with setState() or
  // as the seed of a new Generator.
  [[nodiscard]] std::uint32_t state() const {
    std::uint32_t state = 0;
    detail::check(tharvel_generator_state(get(), &state),
                  "tharvel_generator_state");
    return state;
  }
  void setState(std::uint32_t state) {
    detail::check(tharvel_generator_set_state(handle_.get(), state),
                  "tharvel_generator_set_state");
  }

  const tharvel_generator* get() const noexcept { return handle_.get(); }
  tharvel_generator* get() noexcept { return handle_.get(); }
  explicit operator bool() const noexcept { return handle_ != nullptr; }

 private:
  template <typename Call>
  std::optional<std::string> draw(Call call, const char* name) {
    char text[THARVEL_ANY_NAME_ROOM];
    const tharvel_status status = call(handle_.get(), text, sizeof text);
    if (status == THARVEL_GAVE_UP) return std::nullopt;
    detail::check(status, name);
    return std::string(text);
  }

  std::unique_ptr<tharvel_generator, detail::FreeGenerator> handle_;
};

// A stream's limits and filters, set one by one; each setter returns the
// options, so that calls chain. Fresh options: 2 to 3 syllables, no filter.
// A Stream copies what it needs: options may be changed or destroyed once
// it is made, and may make several.
class Options {
 public:
  Options() {
    tharvel_options* handle = nullptr;
    detail::check(tharvel_options_new(&handle), "tharvel_options_new");
    handle_.reset(handle);
  }

  Options& setLimits(int minSyllables, int maxSyllables) {
    detail::check(
        tharvel_options_set_limits(handle_.get(), minSyllables, maxSyllables),
        "tharvel_options_set_limits");
    return *this;
  }

  // No repeats: never a name twice.
  Options& setUnique(bool on = true) {
    detail::check(tharvel_options_set_unique(handle_.get(), on ? 1 : 0),
                  "tharvel_options_set_unique");
    return *this;
  }

  // New names only: never one of the file's own names.
  Options& setNewOnly(bool on = true) {
    detail::check(tharvel_options_set_new_only(handle_.get(), on ? 1 : 0),
                  "tharvel_options_set_new_only");
    return *this;
  }

  // Adds a block list's words, one a line: no name that contains one of
  // them, ignoring ASCII case, is given.
  Options& addExclude(std::string_view words) {
    detail::check(
        tharvel_options_add_exclude(handle_.get(), words.data(), words.size()),
        "tharvel_options_add_exclude");
    return *this;
  }

  // Keeps the first or last syllable of `name`, and its number of
  // syllables; Keep::none turns it off.
  Options& setKeep(Keep part, std::string_view name) {
    const std::string text =
        detail::terminated(name, "tharvel_options_set_keep");
    detail::check(
        tharvel_options_set_keep(handle_.get(),
                                 static_cast<tharvel_keep>(part), text.c_str()),
        "tharvel_options_set_keep");
    return *this;
  }

  // A family name after every name, made from `surnames` in names of at
  // most `maxSyllables` syllables.
  Options& setSurnames(const Names& surnames, int maxSyllables) {
    detail::check(tharvel_options_set_surnames(handle_.get(), surnames.get(),
                                               maxSyllables),
                  "tharvel_options_set_surnames");
    return *this;
  }
  // No family names.
  Options& clearSurnames() {
    detail::check(tharvel_options_set_surnames(handle_.get(), nullptr, 0),
                  "tharvel_options_set_surnames");
    return *this;
  }

  // Titles around every name, one a line, each holding {name} once. A list
  // refused throws with THARVEL_OUT_OF_RANGE; *badLine, when given, gets
  // the line at fault (0 for a list without titles).
  Options& setTitles(std::string_view titles, int* badLine = nullptr) {
    int line = 0;
    const tharvel_status status = tharvel_options_set_titles(
        handle_.get(), titles.data() != nullptr ? titles.data() : "",
        titles.size(), &line);
    if (badLine != nullptr) *badLine = line;
    detail::check(status, "tharvel_options_set_titles");
    return *this;
  }

  // A name given before, which the stream never gives.
  Options& addSeen(std::string_view name) {
    detail::check(
        tharvel_options_add_seen(handle_.get(), name.data(), name.size()),
        "tharvel_options_add_seen");
    return *this;
  }

  const tharvel_options* get() const noexcept { return handle_.get(); }
  explicit operator bool() const noexcept { return handle_ != nullptr; }

 private:
  std::unique_ptr<tharvel_options, detail::FreeOptions> handle_;
};

// Names from a Names under Options, with its own random source; without
// filters the names of Generator::next, with them the next name that
// passes, as tharvel-cli --unique, --new-only and --exclude print them.
// It ends once it has given every distinct name that passes, when none
// can pass, or after THARVEL_HOPELESS_STREAK draws that none passed;
// ended() then says which. A Stream is a range of its names:
//
//   for (const std::string& name : stream) ...
class Stream {
 public:
  // An input iterator over the stream's names: each step takes the next
  // name; an iterator made by default is the end. It refers to the Stream
  // object, so moving the stream leaves its iterators behind.
  class iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;

    iterator() noexcept = default;

    reference operator*() const noexcept { return name_; }
    pointer operator->() const noexcept { return &name_; }
    iterator& operator++() {
      advance();
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      advance();
      return before;
    }
    // Iterators are equal when both are at the end or both over the same
    // stream, as for any input iterator.
    friend bool operator==(const iterator& a, const iterator& b) noexcept {
      return a.stream_ == b.stream_;
    }
    friend bool operator!=(const iterator& a, const iterator& b) noexcept {
      return !(a == b);
    }

   private:
    friend class Stream;
    explicit iterator(Stream* stream) : stream_(stream) { advance(); }
    void advance() {
      std::optional<std::string> name = stream_->next();
      if (name) {
        name_ = std::move(*name);
      } else {
        stream_ = nullptr;
      }
    }

    Stream* stream_ = nullptr;
    std::string name_;
  };

  // Fresh options: 2 to 3 syllables, no filter.
  Stream(const Names& names, std::uint32_t seed) {
    make(names.get(), nullptr, seed);
  }
  Stream(const Names& names, const Options& options, std::uint32_t seed) {
    make(names.get(), options.get(), seed);
  }

  // The next name, or nothing once the stream has ended.
  [[nodiscard]] std::optional<std::string> next() {
    return draw(tharvel_stream_next, "tharvel_stream_next");
  }

  // One press of Generate under the filters: nothing when the press found
  // no name in its passes (the stream goes on) or the stream has ended.
  [[nodiscard]] std::optional<std::string> press() {
    return draw(tharvel_stream_press, "tharvel_stream_press");
  }

  // Up to `count` names, each followed by a line feed, as many calls of
  // next() would give them: fewer only once the stream has ended.
  [[nodiscard]] std::string read(std::size_t count) {
    // Each name with its line feed fits in THARVEL_ANY_WHOLE_NAME_ROOM
    // bytes, so a batch of `chunk` names always fits its buffer.
    const std::size_t most = 1024;
    std::string text;
    while (count > 0 && ended_ == THARVEL_OK) {
      const std::size_t chunk = count < most ? count : most;
      const std::size_t at = text.size();
      text.resize(at + chunk * THARVEL_ANY_WHOLE_NAME_ROOM);
      std::size_t names = 0;
      std::size_t bytes = 0;
      const tharvel_status status =
          tharvel_stream_read(handle_.get(), chunk, &text[at],
                              chunk * THARVEL_ANY_WHOLE_NAME_ROOM, &names,
                              &bytes);
      text.resize(at + bytes);
      count -= names;
      if (status != THARVEL_OK) {
        endOrThrow(status, "tharvel_stream_read");
      } else if (names < chunk) {
        detail::check(THARVEL_BUFFER_TOO_SMALL, "tharvel_stream_read");
      }
    }
    return text;
  }

  // How many names the stream can still give, in decimal; nothing where
  // that cannot be counted (a block list on a set too large to list).
  [[nodiscard]] std::optional<std::string> left() const {
    char text[THARVEL_COUNT_TEXT_ROOM];
    int known = 0;
    detail::check(
        tharvel_stream_left(handle_.get(), text, sizeof text, &known),
        "tharvel_stream_left");
    if (known == 0) return std::nullopt;
    return std::string(text);
  }

  // The random source's state after the names given so far.
  [[nodiscard]] std::uint32_t state() const {
    std::uint32_t state = 0;
    detail::check(tharvel_stream_state(handle_.get(), &state),
                  "tharvel_stream_state");
    return state;
  }

  // THARVEL_OK while the stream goes on; once it has ended,
  // THARVEL_RAN_DRY, THARVEL_NOTHING_PASSES or THARVEL_HOPELESS.
  tharvel_status ended() const noexcept { return ended_; }

  // The names from here on; the stream is consumed as they are read.
  iterator begin() { return iterator(this); }
  iterator end() noexcept { return iterator(); }

  const tharvel_stream* get() const noexcept { return handle_.get(); }
  tharvel_stream* get() noexcept { return handle_.get(); }
  explicit operator bool() const noexcept { return handle_ != nullptr; }

 private:
  void make(const tharvel_names* names, const tharvel_options* options,
            std::uint32_t seed) {
    tharvel_stream* handle = nullptr;
    detail::check(tharvel_stream_new(names, options, seed, &handle),
                  "tharvel_stream_new");
    handle_.reset(handle);
  }

  // Remembers a status that ends the stream; throws for any other.
  void endOrThrow(tharvel_status status, const char* call) {
    if (status == THARVEL_RAN_DRY || status == THARVEL_NOTHING_PASSES ||
        status == THARVEL_HOPELESS) {
      ended_ = status;
      return;
    }
    detail::check(status, call);
  }

  template <typename Call>
  std::optional<std::string> draw(Call call, const char* name) {
    char text[THARVEL_ANY_WHOLE_NAME_ROOM];
    const tharvel_status status = call(handle_.get(), text, sizeof text);
    if (status == THARVEL_OK) return std::string(text);
    if (status != THARVEL_GAVE_UP) endOrThrow(status, name);
    return std::nullopt;
  }

  std::unique_ptr<tharvel_stream, detail::FreeStream> handle_;
  tharvel_status ended_ = THARVEL_OK;
};

}  // namespace tharvelpp

#endif  // THARVEL_THARVEL_HPP
