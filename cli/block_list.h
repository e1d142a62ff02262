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

class BlockList {
 public:
  // Adds the words of `text`, one a line; surrounding spaces, tabs and
  // carriage returns are dropped, and empty lines are skipped. Words that
  // no name can contain are dropped too: those longer than any name and
  // those with a byte other than an ASCII letter (names are letters only).
  // May be called again to add more lists; each call recompiles the words,
  // in time and memory about proportional to all their letters.
  void addLines(std::string_view text);

  // True when no word was kept: nothing is ever blocked.
  bool empty() const { return m_words.empty(); }

  // Distinct words kept, ignoring case.
  std::size_t size() const { return m_words.size(); }

  // True when `name` contains one of the words, ignoring ASCII case. Reads
  // each byte once and never allocates; safe to call from several threads
  // at once, as long as none of them calls addLines meanwhile.
  bool blocks(const char* name, std::size_t length) const;

 private:
  // A state of the automaton: the longest end of the letters read so far
  // that begins some word. States that end a word (directly or through a
  // shorter word at their end) are never stored: stepping into one is a
  // match, and the check stops there.
  struct State {
    std::uint32_t children;  // bit c: a stored state follows on letter c
    std::uint32_t matches;   // bit c: letter c completes a word
    std::uint32_t first;     // the child on the lowest letter of `children`
    std::uint32_t fallback;  // the longest proper end that is a state
  };

  void compile();
  std::uint32_t step(std::uint32_t state, unsigned letter) const;

  std::vector<std::string> m_words;  // lower case, sorted, distinct
  // States in breadth-first order, the root first; the children of a state
  // are numbered one after another in letter order.
  std::vector<State> m_states;
  // The first m_denseStates states, the shallow ones where most letters of
  // a name are read, also have a full row of 26 next states (kMatch for a
  // match), so a step there is one load.
  std::vector<std::uint32_t> m_rows;
  std::uint32_t m_denseStates = 0;
};
