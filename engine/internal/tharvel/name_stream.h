// A name stream: the one way every front end draws names. Built from a
// NameSet, limits, a seed and filters (no repeats, none of the file's own
// names, a block list, a kept syllable, names given before), it gives one
// name at a time (next) or a batch of lines (write), and says why it ended:
// it gave all it could, nothing passes, or it gave up hope. It builds the
// name space it needs itself, and owns its random source.
//
// Without filters its names are exactly those of Generator::next() (or
// press()); with them, a name the filters turn down is replaced by the
// next one. The same seed, set, limits and filters give the same names
// however they are pulled: n calls of next() give the names of write(n).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tharvel/block_list.h"
#include "tharvel/generator.h"
#include "tharvel/name_space.h"
#include "tharvel/title_list.h"

namespace tharvel {

struct StreamFilters {
  bool unique = false;   // no name twice
  bool newOnly = false;  // none of the file's own names
  // No name containing one of its words; none when null or empty.
  std::shared_ptr<const BlockList> exclude;
  // Names of as many syllables as `keepName`, with its first (kStart) or
  // last (kEnd) syllable at that place; the limits are then that count.
  std::optional<KeepPart> keep;
  std::string keepName;
  // Names given before, never given again (names the set cannot make
  // within the limits are ignored).
  std::vector<std::string> seen;
  // A family name after each name, a space between: made from this set
  // within surnameLimits, from the same random sequence, after the given
  // name's draws. Names given before are then whole names.
  std::shared_ptr<const NameSet> surnames;
  Limits surnameLimits;
  // A title around each name, drawn whole, one draw after the names'.
  // With either, the filters apply to the whole name: no repeats to the
  // name with its title; none of the file's own names to each part; the
  // block list to each part, never to a title's own words.
  std::shared_ptr<const TitleList> titles;
};

// Where a batch writes: a buffer that takes whole lines, each a name and a
// line feed. The stream writes at position() and hands lines over with
// endLine.
class NameSink {
 public:
  // Bytes free at position() whenever the stream asks for it: room for at
  // least one whole line.
  static constexpr std::size_t kRoom = 2560;
  static_assert(kRoom > NameSpace::kWriteRoom + 1);

  virtual ~NameSink();

  // Where the next line goes.
  virtual char* position() = 0;

  // A line that ends at or beyond this point must be passed to endLine at
  // once; before it, lines may be gathered and passed on together. Read
  // again after each endLine.
  virtual const char* dueAt() const = 0;

  // Takes the bytes up to `end` (whole lines) as written. False stops the
  // batch: the sink can take no more.
  virtual bool endLine(char* end) = 0;
};

// Why a batch ended, or what next() gave.
enum class RunEnd {
  kDone,           // every name asked for was given
  kSinkFailed,     // the sink refused a line
  kRanDry,         // every distinct name that passes the filters was given
  kNothingPasses,  // no name the limits allow passes the filters
  kHopeless,       // no name passed in kHopelessStreak draws in a row,
                   // though the space is too large to tell whether any is
                   // left
  kOutOfMemory,    // the memory for the names seen ran out
  kGaveUp,         // press() only: the press found no name in its passes
};

struct RunResult {
  RunEnd end = RunEnd::kDone;
  long long written = 0;  // names given by this call
};

// One name of next() or press(): `draw` when end is kDone.
struct StreamName {
  RunEnd end = RunEnd::kDone;
  NameDraw draw{};
  // With a family name, its draw; with titles, which one (else -1).
  NameDraw family{};
  int title = -1;
  bool isName() const { return end == RunEnd::kDone; }
};

// Draws in a row without a name that passes, after which a stream whose
// space cannot be listed stops (kHopeless).
inline constexpr long long kHopelessStreak = 10'000'000;

class NameStream {
 public:
  // Invalid limits (see Limits::valid) make a stream that gives
  // kNothingPasses. Memory that runs out while it is made makes a stream
  // that gives kOutOfMemory; only when not even that can be made does it
  // throw std::bad_alloc. Its other calls never throw.
  NameStream(std::shared_ptr<const NameSet> names, Limits limits,
             std::uint32_t seed, StreamFilters filters = {});
  ~NameStream();
  NameStream(const NameStream&) = delete;
  NameStream& operator=(const NameStream&) = delete;

  const NameSet& names() const;
  // The limits names are drawn within: a kept syllable's count, else those
  // given.
  Limits limits() const;
  // The name space of those limits.
  const NameSpace& space() const;

  // The next name, or why the stream ended (then every later call ends the
  // same way).
  StreamName next();

  // One press of Generate: for a stream without filters, a name or kGaveUp
  // when the press found none in its passes (the draws are spent, and the
  // stream goes on); with filters, next().
  StreamName press();

  // Writes up to `count` names to `sink`, each followed by a line feed:
  // the names of as many calls of next(). Ends early when the stream ends
  // or the sink fails (the name it refused counts as given; the stream
  // goes on).
  RunResult write(long long count, NameSink& sink);

  // Distinct names the stream can still give: with no repeats those that
  // pass and were not given yet, else those that pass; none where they
  // cannot be counted (with a block list).
  std::optional<Uint128> left() const;

  // Distinct names that pass the filters, those given before (`seen`)
  // included: what "only N distinct names" counts when the stream ran dry.
  // None where they cannot be counted.
  std::optional<Uint128> distinctPassing() const;

  // Names given so far.
  long long given() const;

  // The random state after the draws of the names given so far: a stream
  // made with it as seed, given those names as seen, draws on from there.
  std::uint32_t state() const;

  // The text of one of this stream's draws.
  GeneratedName textOf(const NameDraw& draw) const;

  // The whole text of one of this stream's names, with its family name
  // and title; that of textOf(name.draw) without them; empty for no name.
  std::string fullText(const StreamName& name) const;

  class Core;

 private:
  std::unique_ptr<Core> m_core;
};

// Cuts a generated name (any length) back into its syllables by the split
// rule of `letters`; names the set made always cut back into the syllables
// they were made of.
std::vector<std::string> syllablesOfName(std::string_view name,
                                         Letters letters = Letters::kAscii);

}  // namespace tharvel
