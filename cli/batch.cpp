#include "cli/batch.h"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/name_key_set.h"
#include "cli/options.h"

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
constexpr int kLookahead = 32;

class Run {
 public:
  Run(PressSequence& sequence, const NameCatalog& catalog,
      const NameFilters& filters, long long count, OutputBuffer& output)
      : m_sequence(sequence),
        m_catalog(catalog),
        m_filters(filters),
        m_exclude(filters.exclude && !filters.exclude->empty() ? filters.exclude
                                                               : nullptr),
        m_count(count),
        m_output(output),
        m_seen(filters.unique ? expectedSize() : 0) {
    if (m_filters.newOnly) {
      for (const NameKey key : m_catalog.exampleKeys()) m_examples.insert(key);
    }
    // Without a block list the number of names to be found is known.
    if (!m_exclude) {
      m_available = m_catalog.distinctNames() - m_examples.size();
    }
  }

  int writeAll() {
    NameDraw draws[kLookahead];
    NameKey keys[kLookahead];
    while (m_printed < m_count) {
      for (int k = 0; k < kLookahead; ++k) {
        draws[k] = m_sequence.next();
        keys[k] = m_catalog.key(draws[k]);
        if (m_filters.unique) m_seen.prefetch(keys[k]);
      }
      for (int k = 0; k < kLookahead && m_printed < m_count; ++k) {
        if (m_filters.unique && m_available &&
            static_cast<Uint128>(m_printed) == *m_available) {
          return ranDry();
        }
        const std::optional<bool> wrote = offer(draws[k], keys[k]);
        if (!wrote) return kExitFailure;
        if (*wrote) {
          m_streak = 0;
          continue;
        }
        if (++m_streak == kStocktakingStreak && listable()) {
          if (m_filters.unique) return finishFromList();
          if (!anyNameLeft()) return nothingPasses();
        }
        if (m_streak == kHopelessStreak) {
          report("no name passed the filters in " +
                 std::to_string(kHopelessStreak) + " draws in a row; stopping");
          return kExitFailure;
        }
      }
    }
    return 0;
  }

 private:
  std::size_t expectedSize() const {
    const Uint128 most = std::min<Uint128>(m_catalog.distinctNames(),
                                           static_cast<Uint128>(m_count));
    return static_cast<std::size_t>(std::min<Uint128>(most, 1u << 24));
  }

  bool listable() const { return m_catalog.distinctNames() <= kListingLimit; }

  bool passesFixedFilters(NameKey key) const {
    return !(m_filters.newOnly && m_examples.contains(key));
  }

  bool passesBlockList(const char* text, const char* end) const {
    return !m_exclude ||
           !m_exclude->blocks(text, static_cast<std::size_t>(end - text));
  }

  // Prints the name when every filter lets it through: true when printed,
  // false when turned down, nothing when the write failed.
  std::optional<bool> offer(const NameDraw& draw, NameKey key) {
    if (!passesFixedFilters(key)) return false;
    if (m_filters.unique && !m_seen.insert(key)) return false;
    char* const begin = m_output.position();
    char* end = m_catalog.write(draw, begin);
    if (!passesBlockList(begin, end)) return false;
    *end++ = '\n';
    if (!m_output.endLine(end)) return std::nullopt;
    ++m_printed;
    return true;
  }

  // Every distinct name that passes the filters and has not been printed.
  std::vector<NameKey> namesLeft(bool firstOnly) const {
    std::vector<NameKey> left;
    char text[NameCatalog::kWriteRoom];
    m_catalog.forEachName([&](NameKey key) {
      if (m_seen.contains(key) || !passesFixedFilters(key)) return true;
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

  const char* limitsText() const {
    return m_filters.newOnly || m_exclude ? "with these options"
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
    const char* why = m_exclude && m_filters.newOnly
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
  const NameFilters& m_filters;
  const BlockList* m_exclude;
  long long m_count;
  OutputBuffer& m_output;
  NameKeySet m_seen;
  NameKeySet m_examples;
  std::optional<Uint128> m_available;
  long long m_printed = 0;
  long long m_streak = 0;
};

}  // namespace

void report(const std::string& text) {
  const std::string line = std::string(kProgram) + ": " + text + "\n";
  // One write, so that the line is not interleaved with anyone else's.
  [[maybe_unused]] const ssize_t ignored = ::write(2, line.data(), line.size());
}

int writeNames(PressSequence& sequence, const NameCatalog& catalog,
               const NameFilters& filters, long long count,
               OutputBuffer& output) {
  if (filters.unique || filters.newOnly ||
      (filters.exclude && !filters.exclude->empty())) {
    return Run(sequence, catalog, filters, count, output).writeAll();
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
