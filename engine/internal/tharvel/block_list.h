// The words of --exclude: a name that contains one of them, ignoring ASCII
// case, is not printed. The words are only ever compared, never run or
// interpreted.
//
// Checking a name costs time in proportion to the name's length, whatever
// the number of words: the words are compiled into one automaton over the
// 26 letters (Aho-Corasick) that reads each letter of a name once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


namespace tharvel {

class BlockList {
 public:
  // Letters of all words kept, at most; words beyond are dropped. Ten
  // lists of the largest file tharvel-cli reads stay far below.
  static constexpr std::size_t kMaxLetters = std::size_t{1} << 30;

  // Adds the words of `text`, one a line; surrounding spaces, tabs and
  // carriage returns are dropped, and empty lines are skipped. Words that
  // no name can contain are dropped too: those longer than any name and
  // those with a byte other than an ASCII letter (names are letters only).
  // May be called again to add more lists; each call compiles all words
  // anew, in time and memory about proportional to their letters (for a
  // million words of 4 to 10 letters, about 0.3 s and 100 MB).
  void addLines(std::string_view text);

  // True when no word was kept: nothing is ever blocked.
  bool empty() const { return m_ends.empty(); }

  // Distinct words kept, ignoring case.
  std::size_t size() const { return m_ends.size(); }

  // True when `name` contains one of the words, ignoring ASCII case. Reads
  // each byte once and never allocates; safe to call from several threads
  // at once, as long as none of them calls addLines meanwhile.
  bool blocks(const char* name, std::size_t length) const;

 private:
  // A state of the automaton beyond the shallow ones: the longest end of
  // the letters read so far that begins a word. A state that ends a word,
  // or whose longest end that is a state does, is never made: stepping into
  // it is a match, and the check stops there. Next states are given as
  // handles: below m_denseEnd the offset of a row of m_rows, kMatch for a
  // match, else m_denseEnd plus the index in m_deep.
  struct State {
    std::uint32_t children;  // bit c: a state follows on letter c
    std::uint32_t matches;   // bit c: letter c ends a word (others may
                             // too, after the fallback)
    std::uint32_t first;     // handle of the child on its lowest letter
    std::uint32_t fallback;  // handle of the longest proper end that is one
  };

  void sortWords();
  void compile();
  // The handle after reading `letter` (0 to 25) at handle `at`.
  static std::uint32_t step(const std::uint32_t* rows, const State* deep,
                            std::uint32_t denseEnd, std::uint32_t at,
                            unsigned letter);

  // Every word kept, lower case, one after another; word i ends at
  // m_ends[i]. Sorted and distinct after each addLines.
  std::string m_letters;
  std::vector<std::uint32_t> m_ends;
  // The shallow states, where most letters of a name are read, in breadth-
  // first order from the root: a full row of 26 handles each, so that a
  // step there is one load. m_denseEnd is the size of all rows.
  std::vector<std::uint32_t> m_rows;
  std::uint32_t m_denseEnd = 0;
  // The deeper ones, in breadth-first order; the children of a state are
  // one after another, in letter order.
  std::vector<State> m_deep;
};

}  // namespace tharvel
