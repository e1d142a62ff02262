// A run: many names from one Generator, filtered as asked (no repeats, none
// of the file's own names, none containing a blocked word), written line by
// line into a buffer its caller owns, and told apart by why it ended.
#pragma once

#include <cstddef>

#include "tharvel/block_list.h"
#include "tharvel/generator.h"
#include "tharvel/name_space.h"

namespace tharvel {

struct NameFilters {
  bool unique = false;                 // no name twice
  bool newOnly = false;                // none of the file's own names
  const BlockList* exclude = nullptr;  // none when null; never empty
};

// Where a run writes: a buffer that takes whole lines, each a name and a
// line feed. The run writes at position() and hands lines over with
// endLine.
class NameSink {
 public:
  // Bytes free at position() whenever the run asks for it: room for at
  // least one whole line.
  static constexpr std::size_t kRoom = 1024;
  static_assert(kRoom > kMaxNameLength + 1);

  virtual ~NameSink();

  // Where the next line goes.
  virtual char* position() = 0;

  // A line that ends at or beyond this point must be passed to endLine at
  // once; before it, lines may be gathered and passed on together.
  virtual const char* dueAt() const = 0;

  // Takes the bytes up to `end` (whole lines) as written. False stops the
  // run: the sink can take no more.
  virtual bool endLine(char* end) = 0;
};

// Why a run ended.
enum class RunEnd {
  kDone,           // every name asked for was written
  kSinkFailed,     // the sink refused a line
  kRanDry,         // fewer distinct names pass the filters than were asked
                   // for, and every one of them was written
  kNothingPasses,  // no name the space holds passes the filters
  kHopeless,       // no name passed in kHopelessStreak draws in a row,
                   // though the space is too large to tell whether any is
                   // left
  kOutOfMemory,    // the memory for the names seen ran out
};

struct RunResult {
  RunEnd end = RunEnd::kDone;
  long long written = 0;  // names written
};

// Draws in a row without a name that passes, after which a run whose space
// cannot be listed stops (kHopeless).
inline constexpr long long kHopelessStreak = 10'000'000;

// Writes `count` names of `generator` to `sink`, each followed by a line
// feed. A name the filters turn down is replaced by the next one. `space`
// must be the name space of the generator's set and limits. Without
// filters the names are exactly those of generator.next(). Never throws.
RunResult writeNames(Generator& generator, const NameSpace& space,
                                 const NameFilters& filters, long long count,
                                 NameSink& sink);

}  // namespace tharvel
