#include "tharvel/block_list.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "tharvel/generator.h"
#include "tharvel/letters.h"

namespace tharvel {

namespace {

constexpr unsigned kLetters = 26;
// The handle of a step that ends a word.
constexpr std::uint32_t kMatch = std::numeric_limits<std::uint32_t>::max();
// States with a full row: at most 52 MiB of rows, the first 2^19 states
// in breadth-first order. With a million words of random letters that is
// every state up to the fourth letter, where most letters of a name are
// read; a name goes deeper only where it holds the first five letters of a
// word. Fewer rows (2^16) made a check 1.7 times as long with such a list;
// more, hardly shorter.
constexpr std::uint32_t kMaxDenseStates = 1u << 19;
// Letters of a word in its sort key: 5 bits each in 64.
constexpr std::size_t kKeyLetters = 12;

// 0 to 25 for an ASCII letter of either case, 26 or more for any other byte.
unsigned letterOf(char c) {
  return (static_cast<unsigned>(static_cast<unsigned char>(c)) | 0x20u) -
         static_cast<unsigned>('a');
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The first line of `text`, without the blanks around it, taken off `text`
// with its line feed.
std::string_view takeLine(std::string_view& text) {
  const std::size_t end = std::min(text.find('\n'), text.size());
  std::string_view line = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}

// Bits set in `x`. Not std::popcount: without the instruction, which the
// baseline x86-64 lacks, that calls a library function.
std::uint32_t bitCount(std::uint32_t x) {
  x -= (x >> 1) & 0x55555555u;
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0Fu;
  return (x * 0x01010101u) >> 24;
}

// The child on letter `bit` of a state whose children, on the letters of
// `children`, are numbered from `first` on.
std::uint32_t childOn(std::uint32_t children, std::uint32_t first,
                      std::uint32_t bit) {
  const std::uint32_t below = children & (bit - 1);
  return first + (below == 0 ? 0 : bitCount(below));
}

}  // namespace

bool BlockList::addLines(std::string_view text) {
  if (m_anyLetters) return addFoldedLines(text);
  const std::size_t lettersBefore = m_letters.size();
  const std::size_t wordsBefore = m_ends.size();
  if (appendWords(text)) {
    if (m_ends.size() == wordsBefore) return true;
    // The words are sorted and compiled into tables of their own, which the
    // list takes only once all are made.
    Array<char> letters;
    Array<std::uint32_t> ends;
    Array<std::uint32_t> rows;
    Array<State> deep;
    std::uint32_t denseEnd = 0;
    if (sortWords(letters, ends) &&
        compile(letters, ends, rows, deep, denseEnd)) {
      m_letters.swap(letters);
      m_ends.swap(ends);
      m_rows.swap(rows);
      m_deep.swap(deep);
      m_denseEnd = denseEnd;
      return true;
    }
  }
  // Memory ran out: the list as it was.
  m_letters.shrink(lettersBefore);
  m_ends.shrink(wordsBefore);
  return false;
}

// Appends the words of `text` to the unsorted m_letters and m_ends.
bool BlockList::appendWords(std::string_view text) {
  while (!text.empty()) {
    const std::string_view line = takeLine(text);
    // A word longer than any name can never match.
    if (line.empty() || line.size() > kMaxNameLength) continue;
    if (m_letters.size() + line.size() > kMaxLetters) break;
    const std::size_t start = m_letters.size();
    for (const char c : line) {
      const unsigned letter = letterOf(c);
      // Nor can a word with a byte that is not a letter.
      if (letter >= kLetters) break;
      if (!m_letters.push(static_cast<char>('a' + letter))) return false;
    }
    if (m_letters.size() - start < line.size()) {
      m_letters.shrink(start);
      continue;
    }
    if (!m_ends.push(static_cast<std::uint32_t>(m_letters.size()))) {
      return false;
    }
  }
  return true;
}

// A radix sort on the first letters, then comparisons among the words
// whose first letters tie; then each word once, into `kept` and `keptEnds`.
bool BlockList::sortWords(Array<char>& kept,
                          Array<std::uint32_t>& keptEnds) const {
  struct Entry {
    std::uint64_t key;  // letter + 1 in 5 bits each, the first highest
    std::uint32_t start, length;
  };
  const std::size_t count = m_ends.size();
  Array<Entry> entries;
  Array<Entry> sorted;
  if (!entries.resize(count) || !sorted.resize(count)) return false;
  std::uint32_t start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t length = m_ends[i] - start;
    std::uint64_t key = 0;
    for (std::size_t j = 0; j < std::min<std::size_t>(length, kKeyLetters);
         ++j) {
      const auto letter = static_cast<std::uint64_t>(m_letters[start + j]);
      key |= (letter - 'a' + 1) << (59 - 5 * j);
    }
    entries[i] = {key, start, length};
    start = m_ends[i];
  }
  for (unsigned shift = 0; shift < 64; shift += 8) {
    std::array<std::size_t, 257> at{};
    for (const Entry& e : entries) ++at[((e.key >> shift) & 0xFF) + 1];
    // A byte that all keys share sorts nothing.
    if (std::find(at.begin(), at.end(), count) != at.end()) continue;
    for (std::size_t b = 1; b < at.size(); ++b) at[b] += at[b - 1];
    for (const Entry& e : entries) sorted[at[(e.key >> shift) & 0xFF]++] = e;
    entries.swap(sorted);
  }
  sorted = Array<Entry>();
  const std::string_view letters(m_letters.data(), m_letters.size());
  auto wordOf = [letters](const Entry& e) {
    return letters.substr(e.start, e.length);
  };
  for (std::size_t i = 0; i < count;) {
    std::size_t next = i + 1;
    while (next < count && entries[next].key == entries[i].key) ++next;
    if (next - i > 1) {
      std::sort(entries.begin() + i, entries.begin() + next,
                [&](const Entry& a, const Entry& b) {
                  return wordOf(a) < wordOf(b);
                });
    }
    i = next;
  }
  if (!kept.reserve(letters.size()) || !keptEnds.reserve(count)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && entries[i].key == entries[i - 1].key &&
        wordOf(entries[i]) == wordOf(entries[i - 1])) {
      continue;
    }
    const std::string_view word = wordOf(entries[i]);
    if (!kept.append(word.data(), word.size()) ||
        !keptEnds.push(static_cast<std::uint32_t>(kept.size()))) {
      return false;
    }
  }
  return true;
}

// Inline, with the tables as arguments: a check keeps them in registers.
inline std::uint32_t BlockList::step(const std::uint32_t* rows,
                                     const State* deep, std::uint32_t denseEnd,
                                     std::uint32_t at, unsigned letter) {
  const std::uint32_t bit = 1u << letter;
  while (at >= denseEnd) {
    const State& state = deep[at - denseEnd];
    if (state.matches & bit) return kMatch;
    if (state.children & bit) return childOn(state.children, state.first, bit);
    at = state.fallback;
  }
  return rows[at + letter];
}

// Breadth first from the root, so that a state's fallback, which is
// shallower, is complete before the state's own children are numbered, and
// the steps from it are taken as a check takes them. Each state stands for
// the words that begin with its letters, a range of the sorted words, and
// its children split that range by the next letter. The states of one
// depth are taken in turn while those of the next are gathered.
bool BlockList::compile(const Array<char>& letters,
                        const Array<std::uint32_t>& ends,
                        Array<std::uint32_t>& rows, Array<State>& deep,
                        std::uint32_t& denseEnd) {
  struct Pending {
    std::uint32_t begin, end;  // of the words
    std::uint32_t depth;       // letters of the state
    std::uint32_t fallback;    // a handle
  };
  auto startOf = [&ends](std::uint32_t word) {
    return word == 0 ? std::uint32_t{0} : ends[word - 1];
  };
  // States are numbered in the order they are made; the first
  // kMaxDenseStates get rows, the others are deep.
  denseEnd = kMaxDenseStates * kLetters;
  auto handleOf = [&denseEnd](std::uint32_t s) {
    return s < kMaxDenseStates ? s * kLetters
                               : denseEnd + (s - kMaxDenseStates);
  };
  const std::size_t most = letters.size() + 1;
  if (!rows.reserve(std::min<std::size_t>(most, kMaxDenseStates) * kLetters) ||
      !deep.reserve(most > kMaxDenseStates ? most - kMaxDenseStates : 0)) {
    return false;
  }
  std::uint32_t made = 1;
  Array<Pending> level;
  Array<Pending> nextLevel;
  if (!level.push({0, static_cast<std::uint32_t>(ends.size()), 0, 0})) {
    return false;
  }
  for (std::uint32_t s = 0; !level.empty();) {
    for (std::size_t p = 0; p < level.size(); ++p, ++s) {
      const Pending state = level[p];
      const std::uint32_t first = made;
      std::uint32_t children = 0;
      std::uint32_t matches = 0;
      for (std::uint32_t i = state.begin; i < state.end;) {
        const char letter = letters[startOf(i) + state.depth];
        std::uint32_t next = i + 1;
        while (next < state.end &&
               letters[startOf(next) + state.depth] == letter) {
          ++next;
        }
        const auto index = static_cast<unsigned>(letter - 'a');
        // The shortest word sorts first: if one ends here, the child is a
        // match, and so is a child whose fallback is one.
        const std::uint32_t down = s == 0
                                       ? 0
                                       : step(rows.data(), deep.data(),
                                              denseEnd, state.fallback, index);
        if (ends[i] - startOf(i) == state.depth + 1 || down == kMatch) {
          matches |= 1u << index;
        } else {
          children |= 1u << index;
          if (made >= kMaxDenseStates && !deep.push({0, 0, 0, down})) {
            return false;
          }
          if (!nextLevel.push({i, next, state.depth + 1, down})) return false;
          ++made;
        }
        i = next;
      }
      if (s >= kMaxDenseStates) {
        State& deepState = deep[s - kMaxDenseStates];
        deepState.children = children;
        deepState.matches = matches;
        deepState.first = handleOf(first);
        continue;
      }
      for (std::uint32_t letter = 0; letter < kLetters; ++letter) {
        const std::uint32_t bit = 1u << letter;
        const std::uint32_t handle =
            matches & bit    ? kMatch
            : children & bit ? handleOf(childOn(children, first, bit))
            : s == 0         ? 0
                             : rows[state.fallback + letter];
        if (!rows.push(handle)) return false;
      }
    }
    level.swap(nextLevel);
    nextLevel.clear();
  }
  denseEnd = static_cast<std::uint32_t>(rows.size());
  return true;
}

bool BlockList::blocks(const char* name, std::size_t length) const {
  if (m_rows.empty()) return m_anyLetters && foldedBlocks(name, length);
  const std::uint32_t* const rows = m_rows.data();
  const State* const deep = m_deep.data();
  const std::uint32_t denseEnd = m_denseEnd;
  std::uint32_t at = 0;  // the root's row
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned letter = letterOf(name[i]);
    // No word holds anything but letters, so none spans this byte.
    if (letter >= kLetters) {
      at = 0;
      continue;
    }
    at = step(rows, deep, denseEnd, at, letter);
    if (at == kMatch) return true;
  }
  return false;
}

namespace {

// Code points of a folded name that a check looks at: a name of ten
// syllables of 20 letters, each letter decomposed into a few.
constexpr long kFoldRoom = 1024;

// True when `c` can stand in a word of letters beyond A to Z.
bool mayBeInName(char32_t c) {
  const CodePointClass cls = classOf(c);
  return cls != CodePointClass::kOther;
}

}  // namespace

bool BlockList::addFoldedLines(std::string_view text) {
#if defined(__cpp_exceptions)
  try {
#endif
    std::vector<std::u32string> words = m_foldedWords;
    std::int32_t folded[kFoldRoom];
    while (!text.empty()) {
      const std::string_view line = takeLine(text);
      if (line.empty() || line.size() > kMaxNameBytes) continue;
      // Words no name can contain: bytes that are not UTF-8, or a code
      // point that is neither letter, mark, hyphen nor apostrophe.
      if (foldForMatching(line, true, nullptr, 0) < 0) continue;
      bool fits = true;
      std::size_t at = 0;
      while (at < line.size() && fits) {
        const CodePoint point = decodeCodePoint(line.data() + at, line.size() - at);
        fits = point.bytes > 0 && mayBeInName(point.c);
        at += static_cast<std::size_t>(point.bytes);
      }
      if (!fits) continue;
      const long n = foldForMatching(line, m_ignoreMarks, folded, kFoldRoom);
      if (n <= 0 || n > kFoldRoom) continue;
      words.emplace_back(reinterpret_cast<const char32_t*>(folded),
                         static_cast<std::size_t>(n));
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::vector<std::size_t> lengths;
    for (const std::u32string& word : words) lengths.push_back(word.size());
    std::sort(lengths.begin(), lengths.end());
    lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
    m_foldedWords.swap(words);
    m_foldedLengths.swap(lengths);
    return true;
#if defined(__cpp_exceptions)
  } catch (const std::bad_alloc&) {
    return false;
  }
#endif
}

bool BlockList::foldedBlocks(const char* name, std::size_t length) const {
  if (m_foldedWords.empty()) return false;
  std::int32_t folded[kFoldRoom];
  const long got =
      foldForMatching(std::string_view(name, length), m_ignoreMarks, folded,
                      kFoldRoom);
  if (got <= 0) return false;
  const auto n = static_cast<std::size_t>(std::min(got, kFoldRoom));
  const std::u32string_view all(reinterpret_cast<const char32_t*>(folded), n);
  for (std::size_t start = 0; start < n; ++start) {
    for (const std::size_t size : m_foldedLengths) {
      if (start + size > n) break;
      // A word ends where a letter does, not between a letter and its
      // marks.
      if (start + size < n &&
          classOf(all[start + size]) == CodePointClass::kMark) {
        continue;
      }
      const std::u32string_view part = all.substr(start, size);
      const auto it = std::lower_bound(
          m_foldedWords.begin(), m_foldedWords.end(), part,
          [](const std::u32string& word, std::u32string_view key) {
            return std::u32string_view(word) < key;
          });
      if (it != m_foldedWords.end() && std::u32string_view(*it) == part) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace tharvel
