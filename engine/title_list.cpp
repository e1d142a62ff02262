/*
 * Parses a text of titles, one a line, into the parts before and after the placeholder, and words
 * the reason for a refusal. Lines are taken off the front of the text, cleaned, checked and stored
 * in order. The first bad line ends the read with a problem and a line number, which the message
 * function turns into text.
 */
#include "tharvel/title_list.h"

#include <algorithm>
#include <set>

namespace tharvel {

namespace {

std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = line.find_last_not_of(" \t");
  return line.substr(first, last + 1 - first);
}

}  // namespace

TitleLoad readTitleText(std::string_view text) {
  TitleLoad load;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  auto list = std::make_shared<TitleList>();
  std::set<std::string, std::less<>> known;
  int number = 0;
  // The list reaches load only after the last line, so a refusal hands out no titles even when
  // earlier lines were good.
  const auto refuse = [&](TitleProblem problem) {
    load.problem = problem;
    load.line = number;
    return load;
  };
  while (!text.empty()) {
    ++number;
    const std::size_t feed = text.find('\n');
    std::string_view line = text.substr(0, feed);
    // A last line without a feed takes all that is left; npos + 1 would wrap to 0 and the loop
    // would never end.
    text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    // This must come before trimming, which strips only spaces and tabs and would stop at the CR.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trimmed(line);
    if (line.empty()) continue;
    if (line.find('\0') != std::string_view::npos) {
      return refuse(TitleProblem::kNulByte);
    }
    if (line.size() > static_cast<std::size_t>(kMaxTitleLength)) {
      return refuse(TitleProblem::kTooLong);
    }
    const std::size_t at = line.find(kNamePlaceholder);
    if (at == std::string_view::npos) {
      return refuse(TitleProblem::kNoPlaceholder);
    }
    if (line.find(kNamePlaceholder, at + 1) != std::string_view::npos) {
      return refuse(TitleProblem::kTwoPlaceholders);
    }
    // Repeats are skipped before the limit is checked, so a full list still accepts a title it
    // already holds.
    if (!known.emplace(line).second) continue;
    if (list->count() == kMaxTitles) return refuse(TitleProblem::kTooMany);
    list->m_before.emplace_back(line.substr(0, at));
    list->m_after.emplace_back(line.substr(at + kNamePlaceholder.size()));
    // Counts the bytes around the name: "Lady {name}" is 11 - 6 = 5.
    list->m_longest = std::max(list->m_longest,
                               line.size() - kNamePlaceholder.size());
  }
  if (list->count() == 0) {
    number = 0;
    return refuse(TitleProblem::kNoTitles);
  }
  load.titles = std::move(list);
  return load;
}

std::string titleProblemText(const TitleLoad& load) {
  const std::string line = "line " + std::to_string(load.line);
  switch (load.problem) {
    case TitleProblem::kNone:
      return "";
    case TitleProblem::kNoPlaceholder:
      return line + " holds no {name}";
    case TitleProblem::kTwoPlaceholders:
      return line + " holds {name} more than once";
    case TitleProblem::kNulByte:
      return line + " holds a NUL byte";
    case TitleProblem::kTooLong:
      return line + " is longer than " + std::to_string(kMaxTitleLength) +
             " bytes";
    case TitleProblem::kTooMany:
      // The title's number can differ from the line's, since blank and repeated lines count only
      // as lines.
      return line + " is title " + std::to_string(kMaxTitles + 1) +
             ", beyond the most a list may hold";
    case TitleProblem::kNoTitles:
      return "no titles: each line holds one, with {name} where the name goes";
  }
  return "";
}

}  // namespace tharvel
