// A title list: titles a generated name is set in, such as "{name} the
// Bold" or "Lady {name}". Read from plain text, one title a line, each line
// holding the placeholder {name} exactly once where the name goes.
//
// Reading rules: a UTF-8 byte-order mark at the start is passed over; a
// line ends at a line feed, and a carriage return before it (CRLF) is
// dropped; spaces and tabs at either end of a line are dropped; lines left
// empty are skipped but still counted, so that a refusal names the line of
// the file. A title given twice is kept once. A list is refused, with the
// number of the first line at fault, when a line lacks {name}, holds it
// more than once, holds a NUL byte or is longer than kMaxTitleLength bytes;
// when it has more than kMaxTitles titles; and when it has none.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tharvel {

// Bytes of one title, {name} included, at most.
inline constexpr int kMaxTitleLength = 200;
// Titles of one list, at most.
inline constexpr int kMaxTitles = 1000;
// Where the name goes.
inline constexpr std::string_view kNamePlaceholder = "{name}";

struct TitleLoad;

class TitleList {
 public:
  // Titles, at least 1.
  int count() const { return static_cast<int>(m_before.size()); }
  // The text of title i before its name, and after it.
  std::string_view before(int i) const { return m_before[static_cast<std::size_t>(i)]; }
  std::string_view after(int i) const { return m_after[static_cast<std::size_t>(i)]; }
  // The longest text a title adds to a name.
  std::size_t longestAddition() const { return m_longest; }

 private:
  friend TitleLoad readTitleText(std::string_view text);
  std::vector<std::string> m_before;
  std::vector<std::string> m_after;
  std::size_t m_longest = 0;
};

// Why a list was refused.
enum class TitleProblem {
  kNone,
  kNoPlaceholder,   // line `line` holds no {name}
  kTwoPlaceholders, // line `line` holds {name} more than once
  kNulByte,         // line `line` holds a NUL byte
  kTooLong,         // line `line` is longer than kMaxTitleLength bytes
  kTooMany,         // line `line` holds title kMaxTitles + 1
  kNoTitles,        // no line holds a title
};

struct TitleLoad {
  // The titles; null when refused.
  std::shared_ptr<const TitleList> titles;
  TitleProblem problem = TitleProblem::kNone;
  int line = 0;  // the line at fault, counted from 1; 0 when none
};

// The titles of `text`, by the rules above. Memory that runs out throws
// std::bad_alloc.
TitleLoad readTitleText(std::string_view text);

// A one-line English description of a refusal, "line 3 holds no {name}";
// empty for kNone.
std::string titleProblemText(const TitleLoad& load);

}  // namespace tharvel
