#include "cli/block_list.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "generator/name_generator.h"

namespace {

constexpr unsigned kLetters = 26;
// The next "state" after a letter that completes a word.
constexpr std::uint32_t kMatch = std::numeric_limits<std::uint32_t>::max();
// States with a full row: at most 6.5 MiB of rows, which stay in the cache
// while names are checked. With a million words the first three letters of
// a word are about all there is to this depth; deeper states are read
// through their bit sets.
constexpr std::uint32_t kMaxDenseStates = 1u << 16;

// 0 to 25 for an ASCII letter of either case, 26 or more for any other byte.
unsigned letterOf(char c) {
  return (static_cast<unsigned>(static_cast<unsigned char>(c)) | 0x20u) -
         static_cast<unsigned>('a');
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

void BlockList::addLines(std::string_view text) {
  const std::size_t before = m_words.size();
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    // A word longer than any name can never match.
    if (line.empty() || line.size() > kMaxNameLength) continue;
    std::string word(line.size(), '\0');
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
      const unsigned letter = letterOf(line[i]);
      if (letter >= kLetters) break;
      word[i] = static_cast<char>('a' + letter);
    }
    // Nor can a word with a byte that is not a letter.
    if (i < line.size()) continue;
    m_words.push_back(std::move(word));
  }
  if (m_words.size() == before) return;
  const auto added = m_words.begin() + static_cast<std::ptrdiff_t>(before);
  std::sort(added, m_words.end());
  std::inplace_merge(m_words.begin(), added, m_words.end());
  m_words.erase(std::unique(m_words.begin(), m_words.end()), m_words.end());
  compile();
}

// Breadth first from the root, so that a state's fallback, which is
// shallower, is complete before the state's own children are numbered.
// Each state stands for the words that begin with its letters: a range of
// the sorted words, split by the letter after those.
void BlockList::compile() {
  struct Span {
    std::uint32_t begin, end;  // of m_words
    std::uint32_t depth;       // letters of the state
  };
  std::size_t letters = 0;
  for (const std::string& word : m_words) letters += word.size();
  std::vector<Span> spans;
  spans.reserve(letters + 1);
  m_states.clear();
  m_states.reserve(letters + 1);
  m_rows.clear();
  m_denseStates = 0;
  m_states.push_back({});
  spans.push_back({0, static_cast<std::uint32_t>(m_words.size()), 0});
  for (std::uint32_t s = 0; s < m_states.size(); ++s) {
    const Span span = spans[s];
    const std::uint32_t fallback = m_states[s].fallback;
    const auto first = static_cast<std::uint32_t>(m_states.size());
    std::uint32_t children = 0;
    std::uint32_t matches = 0;
    for (std::uint32_t i = span.begin; i < span.end;) {
      const char letter = m_words[i][span.depth];
      std::uint32_t next = i + 1;
      while (next < span.end && m_words[next][span.depth] == letter) ++next;
      const std::uint32_t bit = 1u << (letter - 'a');
      // The shortest word sorts first: if one ends here, the child is a
      // match, and so is any child whose longest proper end is one.
      const std::uint32_t down =
          s == 0 ? 0 : step(fallback, static_cast<unsigned>(letter - 'a'));
      if (m_words[i].size() == span.depth + 1 || down == kMatch) {
        matches |= bit;
      } else {
        children |= bit;
        m_states.push_back({0, 0, 0, down});
        spans.push_back({i, next, span.depth + 1});
      }
      i = next;
    }
    m_states[s].children = children;
    m_states[s].matches = matches;
    m_states[s].first = first;
  }
  spans = {};
  m_states.shrink_to_fit();

  m_denseStates = static_cast<std::uint32_t>(
      std::min<std::size_t>(m_states.size(), kMaxDenseStates));
  m_rows.assign(std::size_t{m_denseStates} * kLetters, 0);
  for (std::uint32_t s = 0; s < m_denseStates; ++s) {
    const State& state = m_states[s];
    for (unsigned letter = 0; letter < kLetters; ++letter) {
      const std::uint32_t bit = 1u << letter;
      std::uint32_t& next = m_rows[std::size_t{s} * kLetters + letter];
      if (state.matches & bit) {
        next = kMatch;
      } else if (state.children & bit) {
        next = state.first + static_cast<std::uint32_t>(
                                 std::popcount(state.children & (bit - 1)));
      } else if (s != 0) {
        next = m_rows[std::size_t{state.fallback} * kLetters + letter];
      }
    }
  }
}

// While compiling, the rows are not made yet and the bit sets alone give
// the answer; only states before the one being compiled are read then.
std::uint32_t BlockList::step(std::uint32_t s, unsigned letter) const {
  const std::uint32_t bit = 1u << letter;
  for (;;) {
    if (s < m_denseStates) return m_rows[std::size_t{s} * kLetters + letter];
    const State& state = m_states[s];
    if (state.matches & bit) return kMatch;
    if (state.children & bit) {
      return state.first + static_cast<std::uint32_t>(
                               std::popcount(state.children & (bit - 1)));
    }
    if (s == 0) return 0;
    s = state.fallback;
  }
}

bool BlockList::blocks(const char* name, std::size_t length) const {
  if (m_states.empty()) return false;
  std::uint32_t s = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned letter = letterOf(name[i]);
    // No word holds anything but letters, so none spans this byte.
    if (letter >= kLetters) {
      s = 0;
      continue;
    }
    s = step(s, letter);
    if (s == kMatch) return true;
  }
  return false;
}
