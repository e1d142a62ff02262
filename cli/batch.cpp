#include "cli/batch.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "cli/name_key_set.h"
#include "cli/options.h"
#include "cli/platform_io.h"
#include "cli/seen_names.h"
#include "namedata/name_file_reader.h"

namespace {

// Rejections in a row after which a run checks whether anything is left to
// find: by then it is cheaper to list what is left than to keep drawing.
constexpr long long kStocktakingStreak = 1000;
// Listing is bounded: spaces larger than this are never listed (they are
// far too large to run dry by chance).
constexpr Uint128 kListingLimit = Uint128{1} << 22;
// Without a list, a run that finds nothing in this many draws stops.
constexpr long long kHopelessStreak = 10'000'000;
// Draws made ahead of their lookups, so that memory is fetched meanwhile.
constexpr int kLookahead = 64;

// How a run tells names apart: by their 64-bit numbers where the catalog
// numbers them (nearly always; half the memory of a key), else by keys.
struct NumberedNames {
  using Key = std::uint64_t;
  const NameCatalog& catalog;
  // Plus 1, since 0 marks an empty slot.
  Key of(const NameDraw& draw) const { return catalog.rank(draw) + 1; }
  Key of(NameKey key) const { return catalog.rank(key) + 1; }
};
struct KeyedNames {
  using Key = NameKey;
  const NameCatalog& catalog;
  Key of(const NameDraw& draw) const { return catalog.key(draw); }
  Key of(NameKey key) const { return key; }
};

// What a run is asked for and how far it got, and how it reports the end;
// the same however names are told apart, so compiled once.
class RunState {
 protected:
  RunState(PressSequence& sequence, const NameCatalog& catalog,
           const NameFilters& filters, long long count, OutputBuffer& output)
      : m_sequence(sequence),
        m_catalog(catalog),
        m_unique(filters.unique),
        m_newOnly(filters.newOnly),
        m_exclude(filters.exclude),
        m_count(count),
        m_output(output) {}

  bool listable() const {
    return !m_stocktaken && m_catalog.distinctNames() <= kListingLimit;
  }

  bool passesBlockList(const char* text, const char* end) const {
    return !m_exclude ||
           !m_exclude->blocks(text, static_cast<std::size_t>(end - text));
  }

  const char* limitsText() const {
    return m_newOnly || m_exclude ? "with these options"
                                  : "within these limits";
  }

  int ranDry() {
    if (m_printed == 0) return nothingPasses();
    // The names come first where both streams meet; a write error is
    // reported by the caller, after this.
    m_output.flush();
    report("only " + std::to_string(m_printed) +
           (m_printed == 1 ? " distinct name can" : " distinct names can") +
           " be made " + limitsText() + "; all were printed");
    return kExitFailure;
  }

  int nothingPasses() {
    const char* why = m_exclude && m_newOnly
                          ? "is one of its own names or contains a word of "
                            "--exclude"
                      : m_exclude ? "contains a word of --exclude"
                                  : "is one of its own names (--new-only)";
    m_output.flush();
    report(std::string("every name the file can make within these limits ") +
           why);
    return kExitFailure;
  }

  PressSequence& m_sequence;
  const NameCatalog& m_catalog;
  const bool m_unique;
  const bool m_newOnly;
  const BlockList* const m_exclude;
  const long long m_count;
  OutputBuffer& m_output;
  long long m_limit = 0;  // names this run can print
  long long m_printed = 0;
  bool m_stocktaken = false;
};

template <typename Names>
class Run : RunState {
  using Key = typename Names::Key;
  // Keys only where names outnumber 64-bit numbers, far more than are ever
  // listed: such a run never takes stock.
  static constexpr bool kMayList = !std::is_same_v<Key, NameKey>;

 public:
  Run(PressSequence& sequence, const NameCatalog& catalog,
      const NameFilters& filters, long long count, OutputBuffer& output)
      : RunState(sequence, catalog, filters, count, output),
        m_names{catalog},
        m_seen(catalog, filters.unique ? count : 0),
        m_examples(filters.newOnly ? 8 * kMaxNamesPerFile : 0) {
    if (m_newOnly) {
      for (const NameKey key : m_catalog.exampleKeys()) {
        m_examples.insert(m_names.of(key));
      }
    }
    // Without a block list, how many distinct names there are to print is
    // known, and a unique run stops when it has printed them all.
    m_limit = m_count;
    if (m_unique && !m_exclude) {
      const Uint128 available = m_catalog.distinctNames() - m_examples.size();
      if (available < static_cast<Uint128>(m_count)) {
        m_limit = static_cast<long long>(available);
      }
    }
  }

  int writeAll() {
    // A name is looked up kLookahead draws after it was drawn and its
    // memory asked for; the draws of later names run meanwhile.
    struct Pending {
      NameDraw draw;
      Key key;
      std::uint64_t place;
    };
    Pending ring[kLookahead];
    static_assert((kLookahead & (kLookahead - 1)) == 0);
    int head = 0;
    int pending = 0;
    // Locals, not members: a store through `out` could otherwise be any of
    // them, and each would be read again after every name.
    char* out = m_output.position();
    const char* const dueAt = m_output.dueAt();
    const bool unique = m_unique;
    const bool newOnly = m_newOnly;
    const BlockList* const exclude = m_exclude;
    const long long limit = m_limit;
    long long printed = m_printed;
    long long streak = 0;
    enum class Stop {
      kDone,
      kWriteFailed,
      kStocktaking,
      kHopeless
    } stop = Stop::kDone;
    if (unique) m_seen.makeRoom(2 * kLookahead);
    if (printed < limit) {
      m_sequence.forEachAt(
          [&]() -> NameDraw& { return ring[head].draw; },
          [&](const NameDraw& draw) {
            Pending& fresh = ring[head];
            fresh.key = m_names.of(draw);
            if (unique) fresh.place = m_seen.place(draw.syllables, fresh.key);
            head = (head + 1) & (kLookahead - 1);
            // At most kLookahead names are added between two turns of the
            // ring, printed or turned down by --exclude afterwards.
            if (head == 0 && unique && m_seen.makeRoom(kLookahead)) {
              for (Pending& p : ring) {
                p.place = m_seen.place(p.draw.syllables, p.key);
              }
            }
            if (pending < kLookahead - 1) {
              ++pending;
              return true;
            }
            // The oldest, whose slot the next draw takes.
            const Pending& old = ring[head];
            if ((!newOnly || !m_examples.contains(old.key)) &&
                (!unique ||
                 m_seen.insert(old.draw.syllables, old.key, old.place))) {
              char* const end = m_catalog.write(old.draw, out);
              if (!exclude ||
                  !exclude->blocks(out, static_cast<std::size_t>(end - out))) {
                *end = '\n';
                out = end + 1;
                ++printed;
                streak = 0;
                if (out >= dueAt) {
                  if (!m_output.endLine(out)) {
                    stop = Stop::kWriteFailed;
                    return false;
                  }
                  out = m_output.position();
                }
                return printed < limit;
              }
            }
            ++streak;
            if constexpr (kMayList) {
              if (streak == kStocktakingStreak && listable()) {
                stop = Stop::kStocktaking;
                return false;
              }
            }
            if (streak == kHopelessStreak) {
              stop = Stop::kHopeless;
              return false;
            }
            return true;
          });
    }
    m_printed = printed;
    // After a failed write, endLine fails too.
    if (!m_output.endLine(out)) return kExitFailure;
    if constexpr (kMayList) {
      if (stop == Stop::kStocktaking) {
        if (unique) return finishFromList();
        if (!anyNameLeft()) return nothingPasses();
        // Names are left: carry on drawing, without taking stock again.
        m_stocktaken = true;
        return writeAll();
      }
    }
    if (stop == Stop::kHopeless) {
      m_output.flush();
      report("no name passed the filters in " +
             std::to_string(kHopelessStreak) + " draws in a row; stopping");
      return kExitFailure;
    }
    return m_printed < m_count ? ranDry() : 0;
  }

 private:
  // Every distinct name that passes the filters and has not been printed.
  std::vector<NameKey> namesLeft(bool firstOnly) const {
    std::vector<NameKey> left;
    char text[NameCatalog::kWriteRoom];
    m_catalog.forEachName([&](NameKey key) {
      const Key mine = m_names.of(key);
      if (m_newOnly && m_examples.contains(mine)) return true;
      if (m_unique && m_seen.contains(static_cast<int>(key & 0xF), mine)) {
        return true;
      }
      if (!passesBlockList(text, m_catalog.write(key, text))) return true;
      left.push_back(key);
      return !firstOnly;
    });
    return left;
  }

  bool anyNameLeft() const { return !namesLeft(true).empty(); }

  // The names not found yet, in an order drawn from the same sequence.
  int finishFromList() {
    std::vector<NameKey> left = namesLeft(false);
    for (std::size_t i = 0; i < left.size() && m_printed < m_count; ++i) {
      const std::size_t rest = left.size() - i;
      const std::size_t wide =
          static_cast<std::size_t>(m_sequence.randomUpTo(32768) - 1) << 15 |
          static_cast<std::size_t>(m_sequence.randomUpTo(32768) - 1);
      std::swap(left[i], left[i + wide % rest]);
      char* const begin = m_output.position();
      char* end = m_catalog.write(left[i], begin);
      *end++ = '\n';
      if (!m_output.endLine(end)) return kExitFailure;
      ++m_printed;
    }
    return m_printed < m_count ? ranDry() : 0;
  }

  const Names m_names;
  SeenNames<Key> m_seen;
  KeySet<Key> m_examples;
};

}  // namespace

void report(const std::string& text) {
  const std::string line = std::string(kProgram) + ": " + text + "\n";
  // One write, so that the line is not interleaved with anyone else's.
  [[maybe_unused]] const long long ignored =
      writeBytes(2, line.data(), line.size());
}

int writeNames(PressSequence& sequence, const NameCatalog& catalog,
               const NameFilters& filters, long long count,
               OutputBuffer& output) {
  if (filters.unique || filters.newOnly || filters.exclude) {
    if (catalog.ranksFit()) {
      return Run<NumberedNames>(sequence, catalog, filters, count, output)
          .writeAll();
    }
    return Run<KeyedNames>(sequence, catalog, filters, count, output)
        .writeAll();
  }
  // The plain run: nothing between the draws and the buffer.
  char* out = output.position();
  const char* const dueAt = output.dueAt();
  long long left = count;
  bool failed = false;
  sequence.forEach([&](const NameDraw& draw) {
    out = catalog.write(draw, out);
    *out++ = '\n';
    if (out >= dueAt) {
      failed = !output.endLine(out);
      out = output.position();
    }
    return --left > 0 && !failed;
  });
  return !failed && output.endLine(out) ? 0 : kExitFailure;
}
