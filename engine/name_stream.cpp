#include "tharvel/name_stream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "name_key_set.h"
#include "seen_names.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/splitter.h"

namespace tharvel {

NameSink::~NameSink() = default;

namespace {

// Rejections in a row after which a stream checks whether anything is left
// to find: by then it is cheaper to list what is left than to keep drawing.
constexpr long long kStocktakingStreak = 1000;
// Listing is bounded: spaces larger than this are never listed name by
// name (they are far too large to run dry by chance).
constexpr Uint128 kListingLimit = Uint128{1} << 22;
// Up to this many names a unique stream finds what is left from a bit per
// name (at most 512 MiB) instead.
constexpr Uint128 kBitsLimit = Uint128{1} << 32;
// Draws made ahead of their lookups, so that memory is fetched meanwhile.
// Which names a filtered seed gives after taking stock depends on it.
constexpr int kLookahead = 64;

bool isLetterByte(char c) {
  const char u = static_cast<char>(c & ~0x20);
  return u >= 'A' && u <= 'Z';
}

bool isVowelByte(char c) {
  const char u = static_cast<char>(c & ~0x20);
  return u == 'A' || u == 'E' || u == 'I' || u == 'O' || u == 'U' || u == 'Y';
}

// Hands the lines written up to `out` to the sink once they reach its due
// point, and goes on where it says; false when it refuses them.
inline bool passOnWhenDue(NameSink& output, char*& out, const char*& dueAt) {
  if (out < dueAt) return true;
  if (!output.endLine(out)) return false;
  out = output.position();
  dueAt = output.dueAt();
  return true;
}

// How a stream tells names apart: by their 64-bit numbers where the space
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

// Calls take(syllable) for each syllable of `name` by the split rule, over
// any length: an optional run of consonants at the start, then vowels, then
// consonants, again and again; the first byte that is no letter ends it.
// Stops when take returns false.
template <typename Take>
void cutName(std::string_view name, Take take) {
  std::size_t p = 0;
  const auto letterAt = [&](std::size_t i) {
    return i < name.size() && isLetterByte(name[i]);
  };
  const auto consonantAt = [&](std::size_t i) {
    return letterAt(i) && !isVowelByte(name[i]);
  };
  const auto vowelAt = [&](std::size_t i) {
    return letterAt(i) && isVowelByte(name[i]);
  };
  if (name.empty()) return;
  do {
    const std::size_t begin = p;
    while (consonantAt(p)) ++p;
    while (vowelAt(p)) ++p;
    while (consonantAt(p)) ++p;
    if (!take(name.substr(begin, p - begin))) return;
  } while (letterAt(p));
}

// The syllables of a whole name into `syllables`, and their number; -1 for
// a name of more than kMaxSyllables, or one that ends before its last byte.
int cutName(std::string_view name, std::string_view (&syllables)[kMaxSyllables]) {
  int n = 0;
  std::size_t letters = 0;
  cutName(name, [&](std::string_view syllable) {
    if (n == kMaxSyllables) {
      n = -1;
      return false;
    }
    syllables[n++] = syllable;
    letters += syllable.size();
    return true;
  });
  return letters == name.size() ? n : -1;
}

// The keys of names given as text, through one hash table of every
// position's distinct syllables: a list of 10,000 names given before is
// looked up in well under a millisecond.
class SyllableIndex {
 public:
  SyllableIndex(const NameSpace& space, Letters letters)
      : m_space(space), m_letters(letters) {
    std::size_t entries = 0;
    for (int n = space.minSyllables(); n <= space.maxSyllables(); ++n) {
      if (!space.usable(n)) continue;
      for (int j = 0; j < n; ++j)
        entries += static_cast<std::size_t>(space.distinctSyllables(n, j));
    }
    std::size_t size = 16;
    while (size < 2 * entries) size *= 2;
    m_slots.resize(size);
    for (int n = space.minSyllables(); n <= space.maxSyllables(); ++n) {
      if (!space.usable(n)) continue;
      for (int j = 0; j < n; ++j) {
        for (int id = 0; id < space.distinctSyllables(n, j); ++id) {
          const std::string_view text = space.syllableText(n, j, id);
          std::size_t at = hash(n, j, text) & (m_slots.size() - 1);
          while (m_slots[at].place != 0) at = (at + 1) & (m_slots.size() - 1);
          m_slots[at] = {text, placeOf(n, j), static_cast<std::uint16_t>(id)};
        }
      }
    }
  }

  // The key of `name`, or none when the space cannot make it.
  std::optional<NameKey> keyOf(std::string_view name) const {
    std::string_view syllables[kMaxSyllables];
    const int n = m_letters == Letters::kAny ? cutAnyName(name, syllables)
                                             : cutName(name, syllables);
    if (n < m_space.minSyllables() || n > m_space.maxSyllables() ||
        !m_space.usable(n)) {
      return std::nullopt;
    }
    NameKey key = static_cast<NameKey>(n);
    for (int j = 0; j < n; ++j) {
      const std::optional<std::uint16_t> id = idOf(n, j, syllables[j]);
      if (!id) return std::nullopt;
      key |= syllableIdPart(*id, j);
    }
    return key;
  }

 private:
  struct Slot {
    std::string_view text;
    std::uint16_t place = 0;  // 0: empty
    std::uint16_t id = 0;
  };

  static std::uint16_t placeOf(int n, int j) {
    return static_cast<std::uint16_t>(n * 16 + j + 1);
  }
  static std::size_t hash(int n, int j, std::string_view text) {
    std::uint64_t h = 0xCBF29CE484222325u ^ placeOf(n, j);
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }

  std::optional<std::uint16_t> idOf(int n, int j,
                                    std::string_view text) const {
    const std::uint16_t place = placeOf(n, j);
    for (std::size_t at = hash(n, j, text) & (m_slots.size() - 1);;
         at = (at + 1) & (m_slots.size() - 1)) {
      const Slot& slot = m_slots[at];
      if (slot.place == 0) return std::nullopt;
      if (slot.place == place && slot.text == text) return slot.id;
    }
  }

  const NameSpace& m_space;
  Letters m_letters;
  std::vector<Slot> m_slots;
};

}  // namespace

std::vector<std::string> syllablesOfName(std::string_view name,
                                         Letters letters) {
  if (letters == Letters::kAny) return syllablesOfAnyName(name);
  std::vector<std::string> syllables;
  cutName(name, [&](std::string_view syllable) {
    syllables.emplace_back(syllable);
    return true;
  });
  return syllables;
}

// What every stream keeps: its set, its generator and name space, and how
// far it got.
class NameStream::Core {
 public:
  Core(std::shared_ptr<const NameSet> names, Limits limits, std::uint32_t seed,
       std::optional<KeptSyllable> kept)
      : m_generator(kept ? Generator(std::move(names), seed, *kept)
                         : Generator(std::move(names), limits, seed)),
        m_space(m_generator.names(), m_generator.limits()),
        m_kept(kept) {}
  // The same, with the name space of the generator's limits made already.
  Core(std::shared_ptr<const NameSet> names, Limits limits, std::uint32_t seed,
       std::optional<KeptSyllable> kept, NameSpace space)
      : m_generator(kept ? Generator(std::move(names), seed, *kept)
                         : Generator(std::move(names), limits, seed)),
        m_space(std::move(space)),
        m_kept(kept) {}
  virtual ~Core() = default;

  // Up to `count` names (at least 1) into `sink`; the stream has not ended.
  virtual RunResult write(long long count, NameSink& sink) = 0;
  virtual StreamName press() { return next(); }
  virtual std::optional<Uint128> left() const { return std::nullopt; }
  virtual std::optional<Uint128> distinctPassing() const {
    return std::nullopt;
  }
  virtual std::uint32_t state() const { return m_generator.random().state(); }
  virtual std::string fullText(const StreamName& name) const {
    return m_generator.textOf(name.draw).text;
  }

  StreamName next() {
    if (m_ended) return {*m_ended, {}};
    m_wantDraw = true;
    const RunResult result = writeOrEnd(1, m_scratch);
    m_wantDraw = false;
    if (result.written != 1) return {result.end, {}};
    StreamName name{RunEnd::kDone, m_last};
    name.family = m_lastFamily;
    name.title = m_lastTitle;
    return name;
  }

  RunResult writeOrEnd(long long count, NameSink& sink) {
    if (m_ended) return {*m_ended, 0};
    if (count <= 0) return {};
    RunResult result;
    try {
      result = write(count, sink);
    } catch (const std::bad_alloc&) {
      result = {RunEnd::kOutOfMemory, 0};
    }
    // A sink that is full may take more later: the stream goes on.
    if (result.end != RunEnd::kDone && result.end != RunEnd::kSinkFailed) {
      m_ended = result.end;
    }
    return result;
  }

  // Distinct names the limits and the kept syllable allow.
  Uint128 targetNames() const {
    if (!m_kept) return m_space.distinctNames();
    Uint128 product = 1;
    for (int j = 0; j < m_kept->syllables; ++j) {
      if (j != m_kept->position) {
        product *= static_cast<Uint128>(
            m_space.distinctSyllables(m_kept->syllables, j));
      }
    }
    return product;
  }

  Generator m_generator;
  const NameSpace m_space;
  const std::optional<KeptSyllable> m_kept;
  std::optional<RunEnd> m_ended;
  long long m_given = 0;
  // next() asks for the draw of the name it gets.
  bool m_wantDraw = false;
  NameDraw m_last{};
  // With a family name or a title, the rest of that name.
  NameDraw m_lastFamily{};
  int m_lastTitle = -1;

 private:
  // Where next() has its name written: a line of its own, with the room
  // the sink's rule asks for.
  struct OneName final : NameSink {
    char* position() override { return line; }
    const char* dueAt() const override { return line + sizeof line; }
    bool endLine(char*) override { return true; }
    char line[2 * NameSink::kRoom];
  };
  OneName m_scratch;
};

namespace {

using Core = NameStream::Core;

// A stream that can give nothing: bad limits, a syllable to keep that the
// set lacks, or memory that ran out while it was made.
class EndedCore final : public Core {
 public:
  EndedCore(std::shared_ptr<const NameSet> names, RunEnd end)
      : Core(std::move(names), Limits{0, 0}, 1, std::nullopt) {
    m_ended = end;
  }
  RunResult write(long long, NameSink&) override { return {*m_ended, 0}; }
  StreamName press() override { return {*m_ended, {}}; }
  std::optional<Uint128> left() const override { return 0; }
  std::optional<Uint128> distinctPassing() const override { return 0; }
};

// The plain stream: nothing between the draws and the buffer.
class PlainCore final : public Core {
 public:
  using Core::Core;

  RunResult write(long long count, NameSink& output) override {
    if (!m_generator.canMakeNames()) return {RunEnd::kNothingPasses, 0};
    // The stride is chosen once a run, not once a name.
    return m_space.wide() ? writeAs<true>(count, output)
                          : writeAs<false>(count, output);
  }

  StreamName press() override {
    const NameDraw draw = m_generator.press();
    if (draw.gaveUp()) return {RunEnd::kGaveUp, {}};
    ++m_given;
    return {RunEnd::kDone, draw};
  }

  std::optional<Uint128> left() const override { return distinctPassing(); }
  std::optional<Uint128> distinctPassing() const override {
    return m_generator.canMakeNames() ? m_space.distinctNames() : 0;
  }

 private:
  template <bool Wide>
  RunResult writeAs(long long count, NameSink& output) {
    char* out = output.position();
    const char* dueAt = output.dueAt();
    long long left = count;
    bool failed = false;
    const bool wantDraw = m_wantDraw;
    m_generator.forEach([&](const NameDraw& draw) {
      out = m_space.writeMadeAs<Wide>(draw, out);
      *out++ = '\n';
      if (wantDraw) m_last = draw;
      failed = !passOnWhenDue(output, out, dueAt);
      return --left > 0 && !failed;
    });
    // A line the sink refused counts as written, as in every stream.
    const long long written = count - left;
    m_given += written;
    if (failed || !output.endLine(out)) return {RunEnd::kSinkFailed, written};
    return {RunEnd::kDone, count};
  }
};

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

// A stream with a block list and no other filter: no name needs
// remembering, so each name goes straight from its draw to the buffer,
// unless blocked. It ends as the filtered stream does, and gives the same
// names: that stream looks a name up kLookahead - 1 draws after drawing
// it, so where it takes stock and goes on, the draws it had made ahead are
// passed over here too.
class ExcludedCore final : public Core {
 public:
  ExcludedCore(std::shared_ptr<const NameSet> names, Limits limits,
               std::uint32_t seed, std::shared_ptr<const BlockList> exclude)
      : Core(std::move(names), limits, seed, std::nullopt),
        m_exclude(std::move(exclude)) {}

  RunResult write(long long count, NameSink& output) override {
    if (!m_generator.canMakeNames()) return {RunEnd::kNothingPasses, 0};
    const BlockList& exclude = *m_exclude;
    const bool mayList = m_space.ranksFit();
    const bool wantDraw = m_wantDraw;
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
          mayList && !m_stocktaken && m_space.distinctNames() <= kListingLimit;
      long long streak = m_streak;
      m_generator.forEach([&](const NameDraw& draw) {
        char* const end = m_space.writeMade(draw, out);
        if (!exclude.blocks(out, static_cast<std::size_t>(end - out))) {
          *end = '\n';
          out = end + 1;
          ++printed;
          streak = 0;
          if (wantDraw) m_last = draw;
          if (!passOnWhenDue(output, out, dueAt)) {
            stop = Stop::kWriteFailed;
            return false;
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
      m_streak = streak;
      m_given += printed - m_counted;
      m_counted = printed;
      if (stop == Stop::kWriteFailed || !output.endLine(out)) {
        return {RunEnd::kSinkFailed, printed};
      }
      out = output.position();
      dueAt = output.dueAt();
      if (stop == Stop::kHopeless) return {RunEnd::kHopeless, printed};
      if (stop != Stop::kStocktaking) {
        m_counted = 0;
        return {RunEnd::kDone, printed};
      }
      // A name once given passes, so then some always does.
      if (!anyNamePasses(m_space, exclude)) {
        m_counted = 0;
        return {RunEnd::kNothingPasses, printed};
      }
      // Names are left: carry on drawing, without taking stock again.
      for (int ahead = 1; ahead < kLookahead; ++ahead) m_generator.next();
      m_stocktaken = true;
    }
  }

 private:
  std::shared_ptr<const BlockList> m_exclude;
  bool m_stocktaken = false;
  long long m_streak = 0;
  long long m_counted = 0;  // names of this call added to m_given
};

// A stream with no repeats, no names of the file's own, names given
// before, or a kept syllable: each name is looked up in what it must not
// be, kLookahead - 1 draws after it was drawn and its memory asked for.
template <typename Names>
class FilteredCore final : public Core {
  using Key = typename Names::Key;
  // Keys only where names outnumber 64-bit numbers, far more than are ever
  // listed: such a stream never takes stock.
  static constexpr bool kMayList = !std::is_same_v<Key, NameKey>;

 public:
  FilteredCore(std::shared_ptr<const NameSet> names, Limits limits,
               std::uint32_t seed, std::optional<KeptSyllable> kept,
               NameSpace space, const StreamFilters& filters)
      : Core(std::move(names), limits, seed, kept, std::move(space)),
        m_unique(filters.unique),
        m_newOnly(filters.newOnly),
        m_exclude(filters.exclude && !filters.exclude->empty()
                      ? filters.exclude
                      : nullptr),
        m_names{m_space},
        m_seen(m_space, filters.unique),
        m_never(8 * kMaxNamesPerFile) {
    if (kept) {
      NameDraw like{};
      like.syllables = kept->syllables;
      like.records[kept->position] = kept->record;
      m_keptId = syllableIdOf(m_space.key(like), kept->position);
    }
    m_target = targetNames();
    if (m_newOnly) {
      for (const NameKey key : m_space.exampleKeys()) {
        if (inTarget(key) && m_never.insert(m_names.of(key))) ++m_examples;
      }
    }
    if (!filters.seen.empty()) {
      const SyllableIndex index(m_space, m_generator.names().letters());
      for (const std::string& name : filters.seen) {
        const std::optional<NameKey> key = index.keyOf(name);
        if (!key || !inTarget(*key)) continue;
        const Key mine = m_names.of(*key);
        if (m_never.contains(mine)) continue;
        const int n = static_cast<int>(*key & 0xF);
        if (m_unique) {
          m_seen.makeRoom(1);
          if (m_seen.insert(n, mine, m_seen.place(n, mine))) ++m_seenBefore;
        } else if (m_never.insert(mine)) {
          ++m_seenBefore;
        }
      }
    }
    m_resume = m_generator.random().state();
  }

  std::optional<Uint128> distinctPassing() const override {
    if (m_exclude) return std::nullopt;
    return m_target - m_examples;
  }

  std::optional<Uint128> left() const override {
    if (m_exclude) return std::nullopt;
    if (m_ended == RunEnd::kRanDry || m_ended == RunEnd::kNothingPasses) {
      return 0;
    }
    if (!m_unique) return available();
    const auto given = static_cast<Uint128>(m_given);
    return available() > given ? available() - given : 0;
  }

  std::uint32_t state() const override { return m_resume; }

  RunResult write(long long count, NameSink& sink) override {
    if (!m_generator.canMakeNames()) return {RunEnd::kNothingPasses, 0};
    const long long before = m_given;
    const RunEnd end = writeOn(count, sink);
    return {end, m_given - before};
  }

 private:

  bool inTarget(NameKey key) const {
    return !m_kept || syllableIdOf(key, m_kept->position) == m_keptId;
  }

  // Names the stream can give in all, without a block list: what passes,
  // less the names given before.
  Uint128 available() const { return m_target - m_examples - m_seenBefore; }

  RunEnd ranDry() const {
    return m_given == 0 && m_seenBefore == 0 ? RunEnd::kNothingPasses
                                             : RunEnd::kRanDry;
  }

  bool listable() const {
    return !m_stocktaken && m_space.distinctNames() <= kListingLimit;
  }

  // A unique stream on a space too large to list, but not for a bit per
  // name: once it draws only names it has seen (or the file's own), it
  // finds what is left from those bits. Not every name of such a space can
  // come out of the random source.
  bool findsRestFromBits() const {
    const Uint128 all = m_space.distinctNames();
    return kMayList && m_unique && all > kListingLimit && all <= kBitsLimit;
  }

  RunEnd writeOn(long long count, NameSink& output) {
    switch (m_phase) {
      case Phase::kDrawing:
        break;
      case Phase::kListing:
        return finishFromList(count, output);
      case Phase::kFromBits:
        return finishFromBits(count, output);
    }
    // Without a block list, how many distinct names there are to give is
    // known, and a unique stream stops when it has given them all.
    const long long target = m_given + count;
    long long stopAt = target;
    if (m_unique && !m_exclude) {
      const Uint128 most = static_cast<Uint128>(m_given) + available();
      if (most < static_cast<Uint128>(stopAt)) {
        stopAt = static_cast<long long>(most);
      }
    }
    // Locals, not members: a store through `out` could otherwise be any of
    // them, and each would be read again after every name.
    Pending* const ring = m_ring;
    int head = m_head;
    int pending = m_pending;
    char* out = output.position();
    const char* dueAt = output.dueAt();
    const bool unique = m_unique;
    const bool newOnly = m_newOnly || m_never.size() != 0;
    const BlockList* const exclude = m_exclude.get();
    const bool wantDraw = m_wantDraw;
    long long printed = m_given;
    long long streak = m_streak;
    long long seenStreak = m_seenStreak;  // turned down as seen or the file's
    std::uint32_t resume = m_resume;
    const bool fromBits = findsRestFromBits();
    enum class Stop {
      kDone,
      kWriteFailed,
      kStocktaking,
      kHopeless,
      kOutOfMemory
    } stop = Stop::kDone;
    try {
      // At most kLookahead names are added between two turns of the ring,
      // given or turned down by the block list afterwards; places found
      // before a growth are found again.
      if (unique && m_seen.makeRoom(2 * kLookahead)) {
        for (int i = 0; i < kLookahead; ++i) {
          if (ring[i].draw.syllables == 0) continue;
          ring[i].place = m_seen.place(ring[i].draw.syllables, ring[i].key);
        }
      }
      if (printed < stopAt) {
        m_generator.forEachAt(
            [&]() -> NameDraw& { return ring[head].draw; },
            [&](const NameDraw& draw, std::uint32_t state) {
              Pending& fresh = ring[head];
              fresh.key = m_names.of(draw);
              fresh.state = state;
              if (unique) fresh.place = m_seen.place(draw.syllables, fresh.key);
              head = (head + 1) & (kLookahead - 1);
              if (head == 0 && unique &&
                  m_seen.makeRoom(kLookahead, stopAt - printed)) {
                for (int i = 0; i < kLookahead; ++i) {
                  ring[i].place =
                      m_seen.place(ring[i].draw.syllables, ring[i].key);
                }
              }
              if (pending < kLookahead - 1) {
                ++pending;
                return true;
              }
              // The oldest, whose slot the next draw takes.
              const Pending& old = ring[head];
              const bool known =
                  (newOnly && m_never.contains(old.key)) ||
                  (unique &&
                   !m_seen.insert(old.draw.syllables, old.key, old.place));
              if (!known) {
                char* const end = m_space.writeMade(old.draw, out);
                if (!exclude || !exclude->blocks(
                                    out, static_cast<std::size_t>(end - out))) {
                  *end = '\n';
                  out = end + 1;
                  ++printed;
                  streak = 0;
                  seenStreak = 0;
                  resume = old.state;
                  if (wantDraw) m_last = old.draw;
                  if (!passOnWhenDue(output, out, dueAt)) {
                    stop = Stop::kWriteFailed;
                    return false;
                  }
                  return printed < stopAt;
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
    m_head = head;
    m_pending = pending;
    m_streak = streak;
    m_seenStreak = seenStreak;
    m_resume = resume;
    m_given = printed;
    // After a failed write, endLine fails too.
    if (!output.endLine(out)) return RunEnd::kSinkFailed;
    if (stop == Stop::kOutOfMemory) return RunEnd::kOutOfMemory;
    if constexpr (kMayList) {
      if (stop == Stop::kStocktaking) {
        // The draws made ahead are passed over.
        m_pending = 0;
        m_streak = 0;
        m_seenStreak = 0;
        if (unique) {
          if (fromBits) {
            startFromBits();
            m_phase = Phase::kFromBits;
            return finishFromBits(target - m_given, output);
          }
          m_left = namesLeft(false);
          m_phase = Phase::kListing;
          return finishFromList(target - m_given, output);
        }
        if (!anyNameLeft()) return RunEnd::kNothingPasses;
        // Names are left: carry on drawing, without taking stock again.
        m_stocktaken = true;
        return writeOn(target - m_given, output);
      }
    }
    if (stop == Stop::kHopeless) return RunEnd::kHopeless;
    return m_given < target ? ranDry() : RunEnd::kDone;
  }

  // Whether the name is in the target and neither one never to give nor
  // blocked.
  bool passes(NameKey key) const {
    char text[NameSpace::kWriteRoom];
    const char* const end = m_space.write(key, text);
    return inTarget(key) &&
           (m_never.size() == 0 || !m_never.contains(m_names.of(key))) &&
           (!m_exclude ||
            !m_exclude->blocks(text, static_cast<std::size_t>(end - text)));
  }

  // Every distinct name that passes the filters and has not been given, in
  // the order of their numbers.
  std::vector<NameKey> namesLeft(bool firstOnly) const {
    std::vector<NameKey> left;
    m_space.forEachName([&](NameKey key) {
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

  bool anyNameLeft() const { return !namesLeft(true).empty(); }

  // Gives the name of `key` as a line of its own.
  bool giveKey(NameKey key, NameSink& output) {
    char* const begin = output.position();
    char* end = m_space.write(key, begin);
    *end++ = '\n';
    if (m_wantDraw) m_last = m_space.drawOf(key);
    ++m_given;
    m_resume = m_generator.random().state();
    return output.endLine(end);
  }

  // The names not found yet, in an order drawn from the same sequence.
  RunEnd finishFromList(long long count, NameSink& output) {
    for (long long written = 0; written < count; ++written) {
      if (m_listed == m_left.size()) return ranDry();
      const std::size_t i = m_listed;
      const std::size_t rest = m_left.size() - i;
      Lcg& random = m_generator.random();
      const std::size_t wide =
          static_cast<std::size_t>(random.upTo(32768) - 1) << 15 |
          static_cast<std::size_t>(random.upTo(32768) - 1);
      std::swap(m_left[i], m_left[i + wide % rest]);
      ++m_listed;
      if (!giveKey(m_left[i], output)) return RunEnd::kSinkFailed;
    }
    return RunEnd::kDone;
  }

  // As finishFromList, for spaces too large to list: the names left are
  // the bits not set once those that fail a filter are set, and each is
  // found by its place among them.
  void startFromBits() {
    m_seen.useBitmaps();
    if (m_never.size() != 0 || m_exclude || m_kept) {
      for (int n = m_space.minSyllables(); n <= m_space.maxSyllables(); ++n) {
        if (!m_space.usable(n)) continue;
        m_seen.forEachMissing(n, [&](std::uint64_t number) {
          if (!passes(m_space.keyOf(number))) m_seen.take(n, number);
        });
      }
    }
    m_rest = m_seen.countMissing();
  }

  RunEnd finishFromBits(long long count, NameSink& output) {
    for (long long written = 0; written < count; ++written) {
      if (m_rest == 0) return ranDry();
      Lcg& random = m_generator.random();
      std::uint64_t wide = 0;
      for (int i = 0; i < 3; ++i) {
        wide = wide << 15 | static_cast<std::uint64_t>(random.upTo(32768) - 1);
      }
      const std::uint64_t number = m_seen.takeMissing(wide % m_rest);
      --m_rest;
      if (!giveKey(m_space.keyOf(number), output)) return RunEnd::kSinkFailed;
    }
    return RunEnd::kDone;
  }

  struct Pending {
    NameDraw draw;
    Key key;
    std::uint64_t place;
    std::uint32_t state;  // right after its draws
  };
  static_assert((kLookahead & (kLookahead - 1)) == 0);
  enum class Phase { kDrawing, kListing, kFromBits };

  const bool m_unique;
  const bool m_newOnly;
  const std::shared_ptr<const BlockList> m_exclude;
  const Names m_names;
  SeenNames<Key> m_seen;
  // The file's own names (with newOnly) and names given before (without
  // unique): never given.
  KeySet<Key> m_never;
  int m_keptId = -1;
  Uint128 m_target = 0;
  Uint128 m_examples = 0;    // the file's own names, in the target
  Uint128 m_seenBefore = 0;  // names given before, in the target
  Pending m_ring[kLookahead]{};
  int m_head = 0;
  int m_pending = 0;
  long long m_streak = 0;
  long long m_seenStreak = 0;
  std::uint32_t m_resume = 0;
  bool m_stocktaken = false;
  Phase m_phase = Phase::kDrawing;
  std::vector<NameKey> m_left;
  std::size_t m_listed = 0;
  std::uint64_t m_rest = 0;
};

// A stream of whole names: a given name, then a family name from a second
// set, then a title around both, each part optional but the first. The
// draws of one whole name come from the one random sequence in that order:
// the given name's passes, the family name's passes, then one draw for the
// title. No repeats applies to the whole name (a title with the same name
// is another name, and a title given twice in a list is read once); none
// of the file's own names means that neither part is one of its file's
// own; a block list turns down a name when either part contains one of its
// words (the title's own words are the user's and never blocked).
class WholeNameCore final : public Core {
 public:
  WholeNameCore(std::shared_ptr<const NameSet> names, Limits limits,
                std::uint32_t seed, std::optional<KeptSyllable> kept,
                const StreamFilters& filters)
      : Core(std::move(names), limits, seed, kept),
        m_titles(filters.titles),
        m_unique(filters.unique),
        m_newOnly(filters.newOnly),
        m_exclude(filters.exclude && !filters.exclude->empty()
                      ? filters.exclude
                      : nullptr) {
    if (filters.surnames) {
      m_family.emplace(filters.surnames, filters.surnameLimits, seed);
      m_familySpace.emplace(*filters.surnames, m_family->limits());
    }
    m_filtered = m_unique || m_newOnly || m_exclude || m_kept ||
                 !filters.seen.empty();
    if (m_kept) {
      NameDraw like{};
      like.syllables = m_kept->syllables;
      like.records[m_kept->position] = m_kept->record;
      m_keptId = syllableIdOf(m_space.key(like), m_kept->position);
    }
    if (m_newOnly) {
      for (const NameKey key : m_space.exampleKeys()) {
        if (inTarget(key)) m_givenExamples.insert(key);
      }
      if (m_familySpace) {
        for (const NameKey key : m_familySpace->exampleKeys()) {
          m_familyExamples.insert(key);
        }
      }
    }
    m_passing = passingNames();
    if (!filters.seen.empty()) rememberSeen(filters.seen);
  }

  std::optional<Uint128> distinctPassing() const override {
    if (!canMakeNames()) return 0;
    return m_passing;
  }

  std::optional<Uint128> left() const override {
    if (m_ended == RunEnd::kRanDry || m_ended == RunEnd::kNothingPasses) {
      return 0;
    }
    if (!canMakeNames()) return 0;
    if (!m_passing) return std::nullopt;
    const Uint128 given = m_unique ? static_cast<Uint128>(m_given) : 0;
    const Uint128 gone = given + m_seenBefore;
    return *m_passing > gone ? *m_passing - gone : 0;
  }

  RunResult write(long long count, NameSink& output) override {
    if (!canMakeNames()) return {RunEnd::kNothingPasses, 0};
    if (m_listing) return finishFromList(count, output);
    if (!m_filtered) return writeUnfiltered(count, output);
    char* out = output.position();
    const char* dueAt = output.dueAt();
    long long written = 0;
    const auto end = [&](RunEnd why) -> RunResult {
      if (!output.endLine(out)) return {RunEnd::kSinkFailed, written};
      return {why, written};
    };
    // What is left changes only with no repeats, by one a name.
    if (const std::optional<Uint128> rest = left(); rest && *rest == 0) {
      return end(ranDry());
    }
    const bool countsDown = m_unique && m_passing.has_value();
    const Uint128 most =
        countsDown && *m_passing > m_seenBefore ? *m_passing - m_seenBefore : 0;
    while (written < count) {
      if (countsDown && static_cast<Uint128>(m_given) >= most) {
        return end(ranDry());
      }
      Whole whole;
      draw(whole);
      bool accepted = true;
      try {
        accepted = !m_filtered || accept(whole);
      } catch (const std::bad_alloc&) {
        // The names written so far are handed over all the same.
        return end(RunEnd::kOutOfMemory);
      }
      if (!accepted) {
        ++m_streak;
        if (m_streak == kStocktakingStreak && !m_stocktaken && listable()) {
          m_streak = 0;
          m_stocktaken = true;
          // The names so far are handed over first, whatever comes next.
          if (!output.endLine(out)) return {RunEnd::kSinkFailed, written};
          out = output.position();
          dueAt = output.dueAt();
          m_left = namesLeft();
          if (m_unique) {
            m_listing = true;
            const RunResult rest = finishFromList(count - written, output);
            return {rest.end, written + rest.written};
          }
          if (m_left.empty()) return end(RunEnd::kNothingPasses);
          m_left.clear();
        }
        if (m_streak == kHopelessStreak) return end(RunEnd::kHopeless);
        continue;
      }
      m_streak = 0;
      out = writeWhole(whole, out);
      *out++ = '\n';
      ++written;
      ++m_given;
      if (m_wantDraw) remember(whole);
      if (!passOnWhenDue(output, out, dueAt)) {
        return {RunEnd::kSinkFailed, written};
      }
    }
    return end(RunEnd::kDone);
  }

  StreamName press() override {
    if (m_filtered) return next();
    if (!canMakeNames()) return {RunEnd::kNothingPasses, {}};
    Whole whole;
    whole.given = m_generator.press();
    if (whole.given.gaveUp()) return {RunEnd::kGaveUp, {}};
    if (m_family) {
      m_family->random() = m_generator.random();
      whole.family = m_family->press();
      m_generator.random() = m_family->random();
      if (whole.family.gaveUp()) return {RunEnd::kGaveUp, {}};
    }
    if (m_titles) whole.title = m_generator.random().upTo(m_titles->count()) - 1;
    ++m_given;
    remember(whole);
    StreamName name{RunEnd::kDone, whole.given};
    name.family = whole.family;
    name.title = whole.title;
    return name;
  }

  std::string fullText(const StreamName& name) const override {
    std::string text;
    const bool titled = m_titles && name.title >= 0 &&
                        name.title < m_titles->count();
    if (titled) text = m_titles->before(name.title);
    text += m_generator.textOf(name.draw).text;
    if (m_family) {
      text += ' ';
      text += m_family->textOf(name.family).text;
    }
    if (titled) text += m_titles->after(name.title);
    return text;
  }

 private:
  struct Whole {
    NameDraw given{};
    NameDraw family{};
    int title = -1;
  };
  // A whole name as keys: distinct exactly when their texts are, but for
  // a title whose own words could be taken for a name's.
  struct Combo {
    NameKey given = 0;
    NameKey family = 0;
    int title = -1;
    bool operator==(const Combo&) const = default;
  };
  struct ComboHash {
    std::size_t operator()(const Combo& c) const {
      std::uint64_t h = static_cast<std::uint64_t>(c.given) ^
                        static_cast<std::uint64_t>(c.given >> 64) * 31;
      h = (h ^ static_cast<std::uint64_t>(c.family)) * 0x9E3779B97F4A7C15u;
      h ^= static_cast<std::uint64_t>(c.family >> 64);
      h = (h ^ static_cast<std::uint64_t>(c.title + 1)) * 0xFF51AFD7ED558CCDu;
      return static_cast<std::size_t>(h ^ (h >> 32));
    }
  };
  struct KeyHash {
    std::size_t operator()(NameKey key) const {
      const std::uint64_t h =
          (static_cast<std::uint64_t>(key) ^
           static_cast<std::uint64_t>(key >> 64) * 0x9E3779B97F4A7C15u) *
          0xFF51AFD7ED558CCDu;
      return static_cast<std::size_t>(h ^ (h >> 32));
    }
  };
  // Room for the longest whole name, its line feed and the whole strides
  // that writeMade copies.
  static_assert(2 * NameSpace::kWriteRoom + kMaxTitleLength + 2 <
                NameSink::kRoom);

  bool canMakeNames() const {
    return m_generator.canMakeNames() && (!m_family || m_family->canMakeNames());
  }

  // Nothing between the draws and the buffer: the draws of draw(), with
  // the state and everything the loop reads in locals, since a store
  // through `out` could otherwise be any member.
  RunResult writeUnfiltered(long long count, NameSink& output) {
    char* out = output.position();
    const char* dueAt = output.dueAt();
    std::uint32_t state = m_generator.random().state();
    const Generator& given = m_generator;
    const NameSpace& givenSpace = m_space;
    const Generator* const family = m_family ? &*m_family : nullptr;
    const NameSpace* const familySpace = m_familySpace ? &*m_familySpace : nullptr;
    const TitleList* const titles = m_titles.get();
    const auto titleCount =
        static_cast<std::uint32_t>(titles != nullptr ? titles->count() : 0);
    const bool wantDraw = m_wantDraw;
    long long written = 0;
    bool failed = false;
    Whole whole;
    while (written < count) {
      given.nextOn(state, whole.given);
      if (family != nullptr) family->nextOn(state, whole.family);
      if (titles != nullptr) {
        whole.title = Lcg::upTo(state, titleCount) - 1;
        out = writeTitlePart(titles->before(whole.title), out);
      }
      out = givenSpace.writeMade(whole.given, out);
      if (familySpace != nullptr) {
        *out++ = ' ';
        out = familySpace->writeMade(whole.family, out);
      }
      if (titles != nullptr) out = writeTitlePart(titles->after(whole.title), out);
      *out++ = '\n';
      ++written;
      if (wantDraw) remember(whole);
      if (!passOnWhenDue(output, out, dueAt)) {
        failed = true;
        break;
      }
    }
    m_generator.random() = Lcg(state);
    m_given += written;
    // A line the sink refused counts as written, as in every stream.
    if (failed || !output.endLine(out)) return {RunEnd::kSinkFailed, written};
    return {RunEnd::kDone, written};
  }

  void draw(Whole& whole) {
    whole.given = m_generator.next();
    if (m_family) {
      m_family->random() = m_generator.random();
      whole.family = m_family->next();
      m_generator.random() = m_family->random();
    }
    if (m_titles) whole.title = m_generator.random().upTo(m_titles->count()) - 1;
  }

  void remember(const Whole& whole) {
    m_last = whole.given;
    m_lastFamily = whole.family;
    m_lastTitle = whole.title;
  }

  char* writeTitlePart(std::string_view part, char* out) const {
    std::memcpy(out, part.data(), part.size());
    return out + part.size();
  }

  char* writeWhole(const Whole& whole, char* out) const {
    if (m_titles) out = writeTitlePart(m_titles->before(whole.title), out);
    out = m_space.writeMade(whole.given, out);
    if (m_family) {
      *out++ = ' ';
      out = m_familySpace->writeMade(whole.family, out);
    }
    if (m_titles) out = writeTitlePart(m_titles->after(whole.title), out);
    return out;
  }

  char* writeCombo(const Combo& combo, char* out) const {
    if (m_titles) out = writeTitlePart(m_titles->before(combo.title), out);
    out = m_space.write(combo.given, out);
    if (m_family) {
      *out++ = ' ';
      out = m_familySpace->write(combo.family, out);
    }
    if (m_titles) out = writeTitlePart(m_titles->after(combo.title), out);
    return out;
  }

  Combo comboOf(const Whole& whole) const {
    return {m_space.key(whole.given),
            m_family ? m_familySpace->key(whole.family) : NameKey{0},
            whole.title};
  }

  bool inTarget(NameKey key) const {
    return !m_kept || syllableIdOf(key, m_kept->position) == m_keptId;
  }

  bool blocked(const NameSpace& space, NameKey key) const {
    char text[NameSpace::kWriteRoom];
    const char* const end = space.write(key, text);
    return m_exclude->blocks(text, static_cast<std::size_t>(end - text));
  }

  // Whether the name passes every filter but no repeats and the names
  // given before.
  bool passesParts(const Combo& combo) const {
    if (!inTarget(combo.given)) return false;
    if (m_newOnly && (m_givenExamples.count(combo.given) != 0 ||
                      (m_family && m_familyExamples.count(combo.family) != 0))) {
      return false;
    }
    if (m_exclude && (blocked(m_space, combo.given) ||
                      (m_family && blocked(*m_familySpace, combo.family)))) {
      return false;
    }
    return true;
  }

  // Turns down what the filters turn down; remembers a name that passes
  // for no repeats.
  bool accept(const Whole& whole) {
    const Combo combo = comboOf(whole);
    if (!passesParts(combo)) return false;
    if (m_never.count(combo) != 0) return false;
    return !m_unique || m_seen.insert(combo).second;
  }

  // Distinct whole names the filters let pass, names given before
  // included; none with a block list, or beyond 128 bits.
  std::optional<Uint128> passingNames() const {
    if (m_exclude) return std::nullopt;
    Uint128 given = targetNames();
    if (m_newOnly) given -= m_givenExamples.size();
    Uint128 product = given;
    const auto times = [&](Uint128 factor) {
      if (factor != 0 && product > ~Uint128{0} / factor) return false;
      product *= factor;
      return true;
    };
    if (m_familySpace) {
      Uint128 family = m_familySpace->distinctNames();
      if (m_newOnly) family -= m_familyExamples.size();
      if (!times(family)) return std::nullopt;
    }
    if (m_titles && !times(static_cast<Uint128>(m_titles->count()))) {
      return std::nullopt;
    }
    return product;
  }


  // Names given before, as whole names: never given again.
  void rememberSeen(const std::vector<std::string>& seen) {
    const SyllableIndex givenIndex(m_space, m_generator.names().letters());
    std::optional<SyllableIndex> familyIndex;
    if (m_familySpace)
      familyIndex.emplace(*m_familySpace, m_family->names().letters());
    const auto keysOf = [&](std::string_view name, int title) {
      std::optional<Combo> combo;
      std::string_view given = name;
      std::string_view family;
      if (familyIndex) {
        const std::size_t space = name.find(' ');
        if (space == std::string_view::npos) return combo;
        given = name.substr(0, space);
        family = name.substr(space + 1);
      }
      const std::optional<NameKey> givenKey = givenIndex.keyOf(given);
      if (!givenKey) return combo;
      NameKey familyKey = 0;
      if (familyIndex) {
        const std::optional<NameKey> key = familyIndex->keyOf(family);
        if (!key) return combo;
        familyKey = *key;
      }
      combo = Combo{*givenKey, familyKey, title};
      return combo;
    };
    const auto add = [&](const std::optional<Combo>& combo) {
      if (!combo || !passesParts(*combo)) return;
      const bool fresh = m_unique ? m_seen.insert(*combo).second
                                  : m_never.insert(*combo).second;
      if (fresh) ++m_seenBefore;
    };
    for (const std::string& text : seen) {
      const std::string_view whole = text;
      if (!m_titles) {
        add(keysOf(whole, -1));
        continue;
      }
      for (int i = 0; i < m_titles->count(); ++i) {
        const std::string_view before = m_titles->before(i);
        const std::string_view after = m_titles->after(i);
        if (whole.size() < before.size() + after.size() ||
            whole.substr(0, before.size()) != before ||
            whole.substr(whole.size() - after.size()) != after) {
          continue;
        }
        add(keysOf(whole.substr(before.size(),
                                whole.size() - before.size() - after.size()),
                   i));
      }
    }
  }

  RunEnd ranDry() const {
    return m_given == 0 && m_seenBefore == 0 ? RunEnd::kNothingPasses
                                             : RunEnd::kRanDry;
  }

  bool listable() const {
    Uint128 all = m_space.distinctNames();
    if (m_familySpace) all *= m_familySpace->distinctNames();
    if (m_titles) all *= static_cast<Uint128>(m_titles->count());
    // Each factor is at most the listing limit here, so nothing overflows.
    return m_space.distinctNames() <= kListingLimit &&
           (!m_familySpace || m_familySpace->distinctNames() <= kListingLimit) &&
           all <= kListingLimit;
  }

  // Every whole name that passes and was not given, in the order of the
  // given name, the family name and the title.
  std::vector<Combo> namesLeft() const {
    std::vector<Combo> left;
    const int titles = m_titles ? m_titles->count() : 1;
    m_space.forEachName([&](NameKey given) {
      const auto visit = [&](NameKey family) {
        for (int t = 0; t < titles; ++t) {
          const Combo combo{given, family, m_titles ? t : -1};
          if (!passesParts(combo) || m_never.count(combo) != 0 ||
              m_seen.count(combo) != 0) {
            continue;
          }
          left.push_back(combo);
        }
        return true;
      };
      if (m_familySpace) {
        m_familySpace->forEachName(visit);
      } else {
        visit(0);
      }
      return true;
    });
    return left;
  }

  // The names not found yet, in an order drawn from the same sequence.
  RunResult finishFromList(long long count, NameSink& output) {
    for (long long written = 0; written < count; ++written) {
      if (m_listed == m_left.size()) return {ranDry(), written};
      const std::size_t i = m_listed;
      const std::size_t rest = m_left.size() - i;
      Lcg& random = m_generator.random();
      const std::size_t wide =
          static_cast<std::size_t>(random.upTo(32768) - 1) << 15 |
          static_cast<std::size_t>(random.upTo(32768) - 1);
      std::swap(m_left[i], m_left[i + wide % rest]);
      ++m_listed;
      const Combo& combo = m_left[i];
      m_seen.insert(combo);
      char* const begin = output.position();
      char* end = writeCombo(combo, begin);
      *end++ = '\n';
      ++m_given;
      if (m_wantDraw) {
        m_last = m_space.drawOf(combo.given);
        m_lastFamily =
            m_familySpace ? m_familySpace->drawOf(combo.family) : NameDraw{};
        m_lastTitle = combo.title;
      }
      if (!output.endLine(end)) return {RunEnd::kSinkFailed, written + 1};
    }
    return {RunEnd::kDone, count};
  }

  std::optional<Generator> m_family;
  std::optional<NameSpace> m_familySpace;
  const std::shared_ptr<const TitleList> m_titles;
  const bool m_unique;
  const bool m_newOnly;
  const std::shared_ptr<const BlockList> m_exclude;
  bool m_filtered = false;
  int m_keptId = -1;
  std::unordered_set<NameKey, KeyHash> m_givenExamples;
  std::unordered_set<NameKey, KeyHash> m_familyExamples;
  // Names given (with no repeats), names given before among them.
  std::unordered_set<Combo, ComboHash> m_seen;
  // Names given before, without no repeats: never given.
  std::unordered_set<Combo, ComboHash> m_never;
  std::optional<Uint128> m_passing;
  Uint128 m_seenBefore = 0;
  long long m_streak = 0;
  bool m_stocktaken = false;
  bool m_listing = false;
  std::vector<Combo> m_left;
  std::size_t m_listed = 0;
};

// The record of table n whose syllable at `position` is `syllable`.
std::optional<int> recordWith(const NameSet& names, int n, int position,
                              std::string_view syllable) {
  for (int i = 0; i < names.count(n); ++i) {
    if (names.syllable(n, i, position) == syllable) return i;
  }
  return std::nullopt;
}

std::unique_ptr<Core> makeCore(std::shared_ptr<const NameSet> names,
                               Limits limits, std::uint32_t seed,
                               StreamFilters filters) {
  std::optional<KeptSyllable> kept;
  if (filters.keep) {
    const std::vector<std::string> syllables =
        syllablesOfName(filters.keepName, names->letters());
    const int n = static_cast<int>(syllables.size());
    const int position = *filters.keep == KeepPart::kStart ? 0 : n - 1;
    std::optional<int> record;
    if (n >= 2 && n <= kMaxSyllables && names->count(n) >= kMinNamesPerTable) {
      record = recordWith(*names, n, position,
                          syllables[static_cast<std::size_t>(position)]);
    }
    if (!record) {
      return std::make_unique<EndedCore>(std::move(names),
                                         RunEnd::kNothingPasses);
    }
    kept = KeptSyllable{n, position, *record};
  } else if (!limits.valid()) {
    return std::make_unique<EndedCore>(std::move(names),
                                       RunEnd::kNothingPasses);
  }
  if (filters.surnames || filters.titles) {
    if (filters.surnames && !filters.surnameLimits.valid()) {
      return std::make_unique<EndedCore>(std::move(names),
                                         RunEnd::kNothingPasses);
    }
    return std::make_unique<WholeNameCore>(std::move(names), limits, seed,
                                           kept, filters);
  }
  const bool exclude = filters.exclude && !filters.exclude->empty();
  const bool others = filters.unique || filters.newOnly ||
                      !filters.seen.empty() || kept.has_value();
  if (!others && !exclude) {
    return std::make_unique<PlainCore>(std::move(names), limits, seed,
                                       std::nullopt);
  }
  if (!others) {
    return std::make_unique<ExcludedCore>(std::move(names), limits, seed,
                                          std::move(filters.exclude));
  }
  // Whether names are numbered depends on the space, made once here (on
  // the heap: it is too large for a small stack).
  auto space = std::make_unique<NameSpace>(
      *names, kept ? Limits{kept->syllables, kept->syllables} : limits);
  if (space->ranksFit()) {
    return std::make_unique<FilteredCore<NumberedNames>>(
        std::move(names), limits, seed, kept, std::move(*space), filters);
  }
  return std::make_unique<FilteredCore<KeyedNames>>(
      std::move(names), limits, seed, kept, std::move(*space), filters);
}

}  // namespace

NameStream::NameStream(std::shared_ptr<const NameSet> names, Limits limits,
                       std::uint32_t seed, StreamFilters filters) {
  try {
    m_core = makeCore(names, limits, seed, std::move(filters));
  } catch (const std::bad_alloc&) {
    m_core = std::make_unique<EndedCore>(std::move(names),
                                         RunEnd::kOutOfMemory);
  }
}

NameStream::~NameStream() = default;

const NameSet& NameStream::names() const { return m_core->m_generator.names(); }
Limits NameStream::limits() const { return m_core->m_generator.limits(); }
const NameSpace& NameStream::space() const { return m_core->m_space; }

StreamName NameStream::next() {
  try {
    return m_core->next();
  } catch (const std::bad_alloc&) {
    m_core->m_ended = RunEnd::kOutOfMemory;
    return {RunEnd::kOutOfMemory, {}};
  }
}

StreamName NameStream::press() {
  if (m_core->m_ended) return {*m_core->m_ended, {}};
  return m_core->press();
}

RunResult NameStream::write(long long count, NameSink& sink) {
  return m_core->writeOrEnd(count, sink);
}

std::optional<Uint128> NameStream::left() const { return m_core->left(); }
std::optional<Uint128> NameStream::distinctPassing() const {
  return m_core->distinctPassing();
}
long long NameStream::given() const { return m_core->m_given; }
std::uint32_t NameStream::state() const { return m_core->state(); }
GeneratedName NameStream::textOf(const NameDraw& draw) const {
  return m_core->m_generator.textOf(draw);
}

std::string NameStream::fullText(const StreamName& name) const {
  if (!name.isName()) return "";
  return m_core->fullText(name);
}

}  // namespace tharvel
