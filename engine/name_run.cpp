#include "tharvel/name_run.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "name_key_set.h"
#include "seen_names.h"
#include "tharvel/name_file_reader.h"

namespace tharvel {

NameSink::~NameSink() = default;

namespace {

// Rejections in a row after which a run checks whether anything is left to
// find: by then it is cheaper to list what is left than to keep drawing.
constexpr long long kStocktakingStreak = 1000;
// Listing is bounded: spaces larger than this are never listed name by
// name (they are far too large to run dry by chance).
constexpr Uint128 kListingLimit = Uint128{1} << 22;
// Up to this many names a unique run finds what is left from a bit per
// name (at most 512 MiB) instead.
constexpr Uint128 kBitsLimit = Uint128{1} << 32;
// Draws made ahead of their lookups, so that memory is fetched meanwhile.
constexpr int kLookahead = 64;

// How a run tells names apart: by their 64-bit numbers where the catalog
// numbers them (nearly always; half the memory of a key), else by keys.
struct NumberedNames {
  using Key = std::uint64_t;
  const NameSpace& catalog;
  // Plus 1, since 0 marks an empty slot.
  Key of(const NameDraw& draw) const { return catalog.rank(draw) + 1; }
  Key of(NameKey key) const { return catalog.rank(key) + 1; }
};
struct KeyedNames {
  using Key = NameKey;
  const NameSpace& catalog;
  Key of(const NameDraw& draw) const { return catalog.key(draw); }
  Key of(NameKey key) const { return key; }
};

// What a run is asked for and how far it got, and how it ends;
// the same however names are told apart, so compiled once.
class RunState {
 protected:
  RunState(Generator& sequence, const NameSpace& catalog,
           const NameFilters& filters, long long count, NameSink& output)
      : m_sequence(sequence),
        m_catalog(catalog),
        m_unique(filters.unique),
        m_newOnly(filters.newOnly),
        m_exclude(filters.exclude),
        m_count(count),
        m_output(output) {}

  bool passesBlockList(const char* text, const char* end) const {
    return !m_exclude ||
           !m_exclude->blocks(text, static_cast<std::size_t>(end - text));
  }

  RunResult ended(RunEnd end) const { return {end, m_printed}; }

  RunResult ranDry() const {
    return ended(m_printed == 0 ? RunEnd::kNothingPasses : RunEnd::kRanDry);
  }

  Generator& m_sequence;
  const NameSpace& m_catalog;
  const bool m_unique;
  const bool m_newOnly;
  const BlockList* const m_exclude;
  const long long m_count;
  NameSink& m_output;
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
  Run(Generator& sequence, const NameSpace& catalog, const NameFilters& filters,
      long long count, NameSink& output)
      : RunState(sequence, catalog, filters, count, output),
        m_names{catalog},
        m_seen(catalog, filters.unique),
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

  bool listable() const {
    return !m_stocktaken && m_catalog.distinctNames() <= kListingLimit;
  }

  // A unique run on a space too large to list, but not for a bit per name:
  // once it draws only names it has seen (or the file's own), it finds
  // what is left from those bits. Not every name of such a space can come
  // out of the random source.
  bool findsRestFromBits() const {
    const Uint128 all = m_catalog.distinctNames();
    return kMayList && m_unique && all > kListingLimit && all <= kBitsLimit;
  }

  RunResult writeAll() {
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
    long long seenStreak = 0;  // rejected as seen or as the file's own
    const bool fromBits = findsRestFromBits();
    enum class Stop {
      kDone,
      kWriteFailed,
      kStocktaking,
      kHopeless,
      kOutOfMemory
    } stop = Stop::kDone;
    try {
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
              if (head == 0 && unique &&
                  m_seen.makeRoom(kLookahead, limit - printed)) {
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
              const bool known = (newOnly && m_examples.contains(old.key)) ||
                                 (unique && !m_seen.insert(old.draw.syllables,
                                                           old.key, old.place));
              if (!known) {
                char* const end = m_catalog.write(old.draw, out);
                if (!exclude || !exclude->blocks(
                                    out, static_cast<std::size_t>(end - out))) {
                  *end = '\n';
                  out = end + 1;
                  ++printed;
                  streak = 0;
                  seenStreak = 0;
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
                if (fromBits) {
                  seenStreak = known ? seenStreak + 1 : 0;
                  if (seenStreak == kStocktakingStreak ||
                      streak == kHopelessStreak) {
                    stop = Stop::kStocktaking;
                    return false;
                  }
                } else if (streak == kStocktakingStreak && listable()) {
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
    } catch (const std::bad_alloc&) {
      // The names written so far are handed over all the same.
      stop = Stop::kOutOfMemory;
    }
    m_printed = printed;
    // After a failed write, endLine fails too.
    if (!m_output.endLine(out)) return ended(RunEnd::kSinkFailed);
    if (stop == Stop::kOutOfMemory) return ended(RunEnd::kOutOfMemory);
    if constexpr (kMayList) {
      if (stop == Stop::kStocktaking) {
        if (unique) return fromBits ? finishFromBits() : finishFromList();
        if (!anyNameLeft()) return ended(RunEnd::kNothingPasses);
        // Names are left: carry on drawing, without taking stock again.
        m_stocktaken = true;
        return writeAll();
      }
    }
    if (stop == Stop::kHopeless) return ended(RunEnd::kHopeless);
    return m_printed < m_count ? ranDry() : ended(RunEnd::kDone);
  }

  // Out of memory after the names counted so far.
  RunResult outOfMemory() const { return ended(RunEnd::kOutOfMemory); }

 private:
  // Whether the name is neither one of the file's own (if asked) nor
  // blocked.
  bool passes(NameKey key) const {
    char text[NameSpace::kWriteRoom];
    return (!m_newOnly || !m_examples.contains(m_names.of(key))) &&
           passesBlockList(text, m_catalog.write(key, text));
  }

  // Every distinct name that passes the filters and has not been printed,
  // in the order of their numbers.
  std::vector<NameKey> namesLeft(bool firstOnly) const {
    std::vector<NameKey> left;
    m_catalog.forEachName([&](NameKey key) {
      const Key mine = m_names.of(key);
      if (m_unique && m_seen.contains(static_cast<int>(key & 0xF), mine)) {
        return true;
      }
      if (!passes(key)) return true;
      left.push_back(key);
      return !firstOnly;
    });
    return left;
  }

  // As finishFromList, for spaces too large to list: the names left are
  // the bits not set once those that fail a filter are set, and each is
  // found by its place among them.
  RunResult finishFromBits() {
    m_seen.useBitmaps();
    if (m_newOnly || m_exclude) {
      for (int n = m_catalog.minSyllables(); n <= m_catalog.maxSyllables();
           ++n) {
        if (!m_catalog.usable(n)) continue;
        m_seen.forEachMissing(n, [&](std::uint64_t number) {
          if (!passes(m_catalog.keyOf(number))) m_seen.take(n, number);
        });
      }
    }
    Lcg& random = m_sequence.random();
    for (std::uint64_t rest = m_seen.countMissing();
         rest != 0 && m_printed < m_count; --rest) {
      std::uint64_t wide = 0;
      for (int i = 0; i < 3; ++i) {
        wide = wide << 15 | static_cast<std::uint64_t>(random.upTo(32768) - 1);
      }
      const std::uint64_t number = m_seen.takeMissing(wide % rest);
      char* const begin = m_output.position();
      char* end = m_catalog.write(m_catalog.keyOf(number), begin);
      *end++ = '\n';
      if (!m_output.endLine(end)) return ended(RunEnd::kSinkFailed);
      ++m_printed;
    }
    return m_printed < m_count ? ranDry() : ended(RunEnd::kDone);
  }

  bool anyNameLeft() const { return !namesLeft(true).empty(); }

  // The names not found yet, in an order drawn from the same sequence.
  RunResult finishFromList() {
    std::vector<NameKey> left = namesLeft(false);
    for (std::size_t i = 0; i < left.size() && m_printed < m_count; ++i) {
      const std::size_t rest = left.size() - i;
      const std::size_t wide =
          static_cast<std::size_t>(m_sequence.random().upTo(32768) - 1) << 15 |
          static_cast<std::size_t>(m_sequence.random().upTo(32768) - 1);
      std::swap(left[i], left[i + wide % rest]);
      char* const begin = m_output.position();
      char* end = m_catalog.write(left[i], begin);
      *end++ = '\n';
      if (!m_output.endLine(end)) return ended(RunEnd::kSinkFailed);
      ++m_printed;
    }
    return m_printed < m_count ? ranDry() : ended(RunEnd::kDone);
  }

  const Names m_names;
  SeenNames<Key> m_seen;
  KeySet<Key> m_examples;
};

template <typename Names>
RunResult writeFiltered(Generator& sequence, const NameSpace& catalog,
                        const NameFilters& filters, long long count,
                        NameSink& output) {
  Run<Names> run(sequence, catalog, filters, count, output);
  try {
    return run.writeAll();
  } catch (const std::bad_alloc&) {
    // Taking stock ran out: what was printed before stays.
    return run.outOfMemory();
  }
}

// The plain run: nothing between the draws and the buffer.
RunResult writePlain(Generator& sequence, const NameSpace& catalog,
                     long long count, NameSink& output) {
  char* out = output.position();
  const char* dueAt = output.dueAt();
  long long left = count;
  bool failed = false;
  sequence.forEach([&](const NameDraw& draw) {
    out = catalog.write(draw, out);
    *out++ = '\n';
    if (out >= dueAt) {
      failed = !output.endLine(out);
      out = output.position();
      dueAt = output.dueAt();
    }
    return --left > 0 && !failed;
  });
  const long long written = count - left - (failed ? 1 : 0);
  if (failed || !output.endLine(out)) return {RunEnd::kSinkFailed, written};
  return {RunEnd::kDone, count};
}

}  // namespace

// True when some name of `space` contains no word of `exclude`.
bool anyNamePasses(const NameSpace& space, const BlockList& exclude) {
  bool passes = false;
  char text[NameSpace::kWriteRoom];
  space.forEachName([&](NameKey key) {
    const char* const end = space.write(key, text);
    passes = !exclude.blocks(text, static_cast<std::size_t>(end - text));
    return !passes;
  });
  return passes;
}

// A run with a block list and no other filter: no name needs remembering,
// so each name goes straight from its draw to the buffer, unless blocked.
// It ends as the filtered run does, and gives the same names: that run
// looks a name up kLookahead - 1 draws after drawing it, so where it takes
// stock and goes on, the draws it had made ahead are passed over here too.
RunResult writeExcluded(Generator& sequence, const NameSpace& catalog,
                        const BlockList& exclude, long long count,
                        NameSink& output) {
  const bool mayList = catalog.ranksFit();
  bool stocktaken = false;
  long long printed = 0;
  char* out = output.position();
  const char* dueAt = output.dueAt();
  for (;;) {
    enum class Stop {
      kDone,
      kWriteFailed,
      kStocktaking,
      kHopeless
    } stop = Stop::kDone;
    const bool listable =
        mayList && !stocktaken && catalog.distinctNames() <= kListingLimit;
    long long streak = 0;
    sequence.forEach([&](const NameDraw& draw) {
      char* const end = catalog.write(draw, out);
      if (!exclude.blocks(out, static_cast<std::size_t>(end - out))) {
        *end = '\n';
        out = end + 1;
        ++printed;
        streak = 0;
        if (out >= dueAt) {
          if (!output.endLine(out)) {
            stop = Stop::kWriteFailed;
            return false;
          }
          out = output.position();
          dueAt = output.dueAt();
        }
        return printed < count;
      }
      ++streak;
      if (streak == kStocktakingStreak && listable) {
        stop = Stop::kStocktaking;
        return false;
      }
      if (streak == kHopelessStreak) {
        stop = Stop::kHopeless;
        return false;
      }
      return true;
    });
    if (stop == Stop::kWriteFailed || !output.endLine(out)) {
      return {RunEnd::kSinkFailed, printed};
    }
    out = output.position();
    dueAt = output.dueAt();
    if (stop == Stop::kHopeless) return {RunEnd::kHopeless, printed};
    if (stop != Stop::kStocktaking) return {RunEnd::kDone, printed};
    // A name once printed passes, so then some always does.
    if (!anyNamePasses(catalog, exclude)) {
      return {RunEnd::kNothingPasses, printed};
    }
    // Names are left: carry on drawing, without taking stock again.
    for (int ahead = 1; ahead < kLookahead; ++ahead) sequence.next();
    stocktaken = true;
  }
}

RunResult writeNames(Generator& generator, const NameSpace& space,
                     const NameFilters& filters, long long count,
                     NameSink& sink) {
  if (count <= 0) return {};
  if (!generator.canMakeNames()) return {RunEnd::kNothingPasses, 0};
  try {
    if (filters.exclude && !filters.unique && !filters.newOnly) {
      return writeExcluded(generator, space, *filters.exclude, count, sink);
    }
    if (filters.unique || filters.newOnly || filters.exclude) {
      return space.ranksFit() ? writeFiltered<NumberedNames>(
                                    generator, space, filters, count, sink)
                              : writeFiltered<KeyedNames>(generator, space,
                                                          filters, count, sink);
    }
    return writePlain(generator, space, count, sink);
  } catch (const std::bad_alloc&) {
    // Before the first name: the run's own records could not be made.
    return {RunEnd::kOutOfMemory, 0};
  }
}

}  // namespace tharvel
