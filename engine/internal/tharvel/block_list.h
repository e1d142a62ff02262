// A block list: words that a generated name must not contain, ignoring
// ASCII case. The words are only ever compared, never run or interpreted.
//
// Checking a name costs time in proportion to the name's length, whatever
// the number of words: the words are compiled into one automaton over the
// 26 letters (Aho-Corasick) that reads each letter of a name once.
//
// Memory is taken without exceptions: addLines says when it ran out, so
// that a library built without them can report it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tharvel/letters.h"

namespace tharvel {

class BlockList {
 public:
  // Letters of all words kept, at most; words beyond are dropped. Ten
  // lists of the largest file tharvel-cli reads stay far below.
  static constexpr std::size_t kMaxLetters = std::size_t{1} << 30;

  BlockList() = default;
  // A list moved from is empty.
  BlockList(BlockList&&) noexcept = default;
  BlockList& operator=(BlockList&&) noexcept = default;
  // Shared rather than copied: a copy could not say that memory ran out.
  BlockList(const BlockList&) = delete;
  BlockList& operator=(const BlockList&) = delete;

  // Adds the words of `text`, one a line; surrounding spaces, tabs and
  // carriage returns are dropped, and empty lines are skipped. Words that
  // no name can contain are dropped too: those longer than any name and
  // those with a byte other than an ASCII letter (names are letters only).
  // May be called again to add more lists; each call compiles all words
  // anew, in time and memory about proportional to their letters (for a
  // million words of 4 to 10 letters, about 0.3 s and 100 MB), and keeps
  // the automaton it replaces until the new one is made. Returns false
  // when memory ran out: the list is then as it was before the call.
  bool addLines(std::string_view text);

  // For names of letters beyond A to Z (Letters::kAny), before the first
  // addLines: words are then read as UTF-8, kept when they hold letters,
  // combining marks, hyphens and apostrophes only, and match ignoring case
  // as Unicode folds it, and also ignoring combining marks (accents) when
  // `ignoreMarks`. Such a list matches at letter boundaries: "e" is not in
  // "é" unless marks are ignored.
  void setLetters(Letters letters, bool ignoreMarks) {
    m_anyLetters = letters == Letters::kAny && anyLettersAvailable();
    m_ignoreMarks = ignoreMarks;
  }

  // True when no word was kept: nothing is ever blocked.
  bool empty() const { return m_ends.empty() && m_foldedWords.empty(); }

  // Distinct words kept, ignoring case.
  std::size_t size() const { return m_ends.size() + m_foldedWords.size(); }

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

  // A growing array of plain values whose growth reports failure instead
  // of throwing.
  template <typename T>
  class Array {
    static_assert(std::is_trivial_v<T>);

   public:
    Array() = default;
    Array(Array&& other) noexcept { swap(other); }
    Array& operator=(Array&& other) noexcept {
      Array(static_cast<Array&&>(other)).swap(*this);
      return *this;
    }
    ~Array() { delete[] m_data; }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }

    // Room for `room` values in all; false, and nothing changed, when
    // memory ran out.
    bool reserve(std::size_t room) noexcept {
      if (room <= m_room) return true;
      if (room > kMost) return false;
      T* const data = new (std::nothrow) T[room];
      if (data == nullptr) return false;
      if (m_size != 0) std::memcpy(data, m_data, m_size * sizeof(T));
      delete[] m_data;
      m_data = data;
      m_room = room;
      return true;
    }
    // The next ones, at least doubling the room when it is full.
    bool append(const T* values, std::size_t count) noexcept {
      if (count > m_room - m_size) {
        if (count > kMost - m_size) return false;
        const std::size_t doubled = m_room < kMost / 2 ? 2 * m_room : kMost;
        if (!reserve(std::max({doubled, m_size + count, kFirstRoom}))) {
          return false;
        }
      }
      if (count != 0) std::memcpy(m_data + m_size, values, count * sizeof(T));
      m_size += count;
      return true;
    }
    bool push(const T& value) noexcept { return append(&value, 1); }
    // `size` values; those added are not set.
    bool resize(std::size_t size) noexcept {
      if (!reserve(size)) return false;
      m_size = size;
      return true;
    }
    // The first `size` values (no more than there are), in the same room.
    void shrink(std::size_t size) noexcept { m_size = std::min(size, m_size); }
    void clear() noexcept { m_size = 0; }
    void swap(Array& other) noexcept {
      std::swap(m_data, other.m_data);
      std::swap(m_size, other.m_size);
      std::swap(m_room, other.m_room);
    }

   private:
    static constexpr std::size_t kMost = ~std::size_t{0} / sizeof(T);
    static constexpr std::size_t kFirstRoom = 16;
    T* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_room = 0;
  };

  // The steps of addLines; each false when memory ran out.
  bool appendWords(std::string_view text);
  bool addFoldedLines(std::string_view text);
  bool foldedBlocks(const char* name, std::size_t length) const;
  bool sortWords(Array<char>& letters, Array<std::uint32_t>& ends) const;
  static bool compile(const Array<char>& letters,
                      const Array<std::uint32_t>& ends,
                      Array<std::uint32_t>& rows, Array<State>& deep,
                      std::uint32_t& denseEnd);
  // The handle after reading `letter` (0 to 25) at handle `at`.
  static std::uint32_t step(const std::uint32_t* rows, const State* deep,
                            std::uint32_t denseEnd, std::uint32_t at,
                            unsigned letter);

  // Every word kept, lower case, one after another; word i ends at
  // m_ends[i]. Sorted and distinct after each addLines.
  Array<char> m_letters;
  Array<std::uint32_t> m_ends;
  // The shallow states, where most letters of a name are read, in breadth-
  // first order from the root: a full row of 26 handles each, so that a
  // step there is one load. m_denseEnd is the size of all rows.
  Array<std::uint32_t> m_rows;
  std::uint32_t m_denseEnd = 0;
  // The deeper ones, in breadth-first order; the children of a state are
  // one after another, in letter order.
  Array<State> m_deep;

  // With letters beyond A to Z: the words folded (see foldForMatching),
  // sorted and distinct, and their distinct lengths, in place of the
  // automaton.
  bool m_anyLetters = false;
  bool m_ignoreMarks = false;
  std::vector<std::u32string> m_foldedWords;
  std::vector<std::size_t> m_foldedLengths;
};

}  // namespace tharvel
