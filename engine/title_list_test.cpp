/*
 * Checks the reading of title lists with two tables of cases, one of texts that load and one of
 * texts that are refused. Loaded lists are compared after each title's two parts are joined around
 * a fixed name, so the split, the trimming and the order are checked together. Refused texts must
 * give no list, the right problem and line, and the message where the case names one.
 */
#include "tharvel/title_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tharvel;

// Each title as it is written back with the name "N".
std::vector<std::string> withN(const TitleList& titles) {
  std::vector<std::string> result;
  for (int i = 0; i < titles.count(); ++i) {
    result.push_back(std::string(titles.before(i)) + "N" +
                     std::string(titles.after(i)));
  }
  return result;
}

// The longest title is 6 bytes of placeholder and kMaxTitleLength - 6 of filler, exactly at the
// limit; the refusal test uses one byte more. A repeated title keeps its first place, so "Lady N"
// stays ahead of "N".
TEST(TitleList, ReadsOneTitleALine) {
  const struct {
    const char* label;
    std::string text;
    std::vector<std::string> want;
  } cases[] = {
      {"plain", "{name} the Bold\nLady {name}\n", {"N the Bold", "Lady N"}},
      {"no final line feed", "{name} of Ashford", {"N of Ashford"}},
      {"byte-order mark", "\xEF\xBB\xBF{name} the Bold\n", {"N the Bold"}},
      {"CRLF", "{name} the Bold\r\nLady {name}\r\n", {"N the Bold", "Lady N"}},
      {"blank lines", "\n \t\n{name}\n\r\n\nSir {name}\n", {"N", "Sir N"}},
      {"spaces at the ends", "  Lady {name} \t\n", {"Lady N"}},
      {"inner spaces kept", "Lady  {name}", {"Lady  N"}},
      {"a title twice is read once", "Lady {name}\n{name}\nLady {name}\n",
       {"Lady N", "N"}},
      {"braces that are not the placeholder", "{Name} {name} {nam}",
       {"{Name} N {nam}"}},
      {"UTF-8 kept", "{name} \xC3\xA9l\xC3\xA9gant", {"N \xC3\xA9l\xC3\xA9gant"}},
      {"a lone CR inside kept", "{name}\ra", {"N\ra"}},
      {"longest title", "{name}" + std::string(kMaxTitleLength - 6, 'x'),
       {"N" + std::string(kMaxTitleLength - 6, 'x')}},
  };
  for (const auto& c : cases) {
    const TitleLoad load = readTitleText(c.text);
    // Stops the test here, as the checks below dereference the list; the problem text shows why
    // the read failed.
    ASSERT_TRUE(load.titles) << c.label << ": " << titleProblemText(load);
    EXPECT_EQ(load.problem, TitleProblem::kNone) << c.label;
    EXPECT_EQ(withN(*load.titles), c.want) << c.label;
  }
}

TEST(TitleList, RefusesABadLineByItsNumber) {
  std::string many;
  // Runs to kMaxTitles inclusive, one title more than fits. The number makes each title different,
  // since repeats would be skipped and the limit never reached.
  for (int i = 0; i <= kMaxTitles; ++i) many += std::to_string(i) + " {name}\n";
  const struct {
    const char* label;
    std::string text;
    TitleProblem problem;
    int line;
    const char* message;
  } cases[] = {
      {"no placeholder", "{name} the Bold\n\nthe Bold\n",
       TitleProblem::kNoPlaceholder, 3, "line 3 holds no {name}"},
      {"no placeholder, CRLF", "{name}\r\n\r\nLady\r\n",
       TitleProblem::kNoPlaceholder, 3, "line 3 holds no {name}"},
      {"no placeholder after a mark", "\xEF\xBB\xBFLady\n",
       TitleProblem::kNoPlaceholder, 1, "line 1 holds no {name}"},
      {"placeholder in other case", "{NAME} the Bold",
       TitleProblem::kNoPlaceholder, 1, "line 1 holds no {name}"},
      {"placeholder twice", "Lady {name}\n{name} son of {name}\n",
       TitleProblem::kTwoPlaceholders, 2,
       "line 2 holds {name} more than once"},
      {"NUL byte", std::string("{name}\nLa\0dy {name}\n", 19),
       TitleProblem::kNulByte, 2, "line 2 holds a NUL byte"},
      {"too long", "{name}" + std::string(kMaxTitleLength - 5, 'x'),
       TitleProblem::kTooLong, 1, "line 1 is longer than 200 bytes"},
      {"too many", many, TitleProblem::kTooMany, kMaxTitles + 1,
       "line 1001 is title 1001, beyond the most a list may hold"},
      {"empty", "", TitleProblem::kNoTitles, 0, nullptr},
      {"blank only", "\r\n \n\t\n", TitleProblem::kNoTitles, 0, nullptr},
      {"mark only", "\xEF\xBB\xBF", TitleProblem::kNoTitles, 0, nullptr},
  };
  for (const auto& c : cases) {
    const TitleLoad load = readTitleText(c.text);
    EXPECT_FALSE(load.titles) << c.label;
    EXPECT_EQ(load.problem, c.problem) << c.label;
    EXPECT_EQ(load.line, c.line) << c.label;
    // A null message leaves the wording unchecked; only the problem and line are compared.
    if (c.message != nullptr) {
      EXPECT_EQ(titleProblemText(load), c.message) << c.label;
    }
  }
}

}  // namespace
