#include "ui/readme_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "product/product_info.h"

namespace {

constexpr std::size_t kMaxLineLength = 72;

constexpr const char* kHeadings[kReadmeSectionCount] = {
    "GENERAL INFORMATION",
    "HOW THARVEL WORKS",
    "SYSTEM REQUIREMENTS",
    "INSTRUCTIONS FOR USING THARVEL",
    "THE NAME LIST",
    "INSTRUCTIONS FOR MODIFYING OR CREATING INPUT FILES",
    "KNOWN BUGS OR PROBLEMS",
    "THE FUTURE OF RANDOM FANTASY NAME GENERATION",
    "COPYRIGHT INFORMATION",
    "DISCLAIMER",
    "CONTACT INFORMATION",
};

constexpr const char* kBanner[] = {"Mirrowgate", "", "T H A R V E L", ""};
constexpr std::size_t kBannerLines = std::size(kBanner);

constexpr const char* kClosingLine =
    "readme last updated " THARVEL_RELEASE_DATE_TEXT;

// Sections are numbered from 1 in messages, as a reader would count them.
std::string Where(int section, std::size_t line) {
  return "section " + std::to_string(section + 1) + ", line " +
         std::to_string(line + 1);
}

// Splits on line feeds; a final line feed does not start another line.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::size_t HeadingIndex(int section) {
  return section == 0 ? kBannerLines : 0;
}

std::size_t LeadingSpaces(const std::string& line) {
  std::size_t n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

// Returns the item number if the line opens a numbered item
// ("     N.  Text"), or 0.
int ItemNumber(const std::string& line) {
  if (LeadingSpaces(line) != 5) return 0;
  std::size_t pos = 5;
  int number = 0;
  while (pos < line.size() &&
         std::isdigit(static_cast<unsigned char>(line[pos]))) {
    number = number * 10 + (line[pos] - '0');
    ++pos;
  }
  if (pos == 5 || line.compare(pos, 3, ".  ") != 0 || pos + 3 >= line.size() ||
      line[pos + 3] == ' ') {
    return 0;
  }
  return number;
}

TEST(ReadmeText, HeadingsAndBannerAreInPlace) {
  const std::vector<std::string> first = Lines(kReadmeSections[0]);
  ASSERT_GT(first.size(), kBannerLines);
  for (std::size_t i = 0; i < kBannerLines; ++i) {
    EXPECT_EQ(first[i], kBanner[i]) << Where(0, i);
  }
  for (int s = 0; s < kReadmeSectionCount; ++s) {
    ASSERT_NE(kReadmeSections[s], nullptr) << "section " << s + 1;
    const std::vector<std::string> lines = Lines(kReadmeSections[s]);
    const std::size_t h = HeadingIndex(s);
    ASSERT_GT(lines.size(), h + 1) << "section " << s + 1;
    EXPECT_EQ(lines[h], kHeadings[s]) << Where(s, h);
    EXPECT_TRUE(std::none_of(
        lines[h].begin(), lines[h].end(),
        [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
        << Where(s, h) << ": heading not in capitals";
  }
}

TEST(ReadmeText, CharactersAndLineLengthsAreSafe) {
  std::size_t total = 0;
  for (int s = 0; s < kReadmeSectionCount; ++s) {
    const std::string_view text = kReadmeSections[s];
    total += text.size();
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_LE(line.size(), kMaxLineLength) << Where(s, i) << ": " << line;
      EXPECT_TRUE(line.empty() || line.back() != ' ')
          << Where(s, i) << " has trailing spaces";
      for (char c : line) {
        const auto u = static_cast<unsigned char>(c);
        // Plain printable ASCII shows the same in every font and widget;
        // a percent sign could be read as a format directive.
        EXPECT_TRUE(u >= 0x20 && u < 0x7f && c != '%')
            << Where(s, i) << " has character code " << int{u};
      }
    }
  }
  EXPECT_GE(total, 4500u);
  EXPECT_LE(total, 12000u);
}

TEST(ReadmeText, SectionsEndAsLaidOut) {
  for (int s = 0; s < kReadmeSectionCount; ++s) {
    const std::string_view text = kReadmeSections[s];
    const bool last = s == kReadmeSectionCount - 1;
    if (last) {
      const std::string expected_end =
          std::string("\n\n") + kClosingLine + "\n";
      EXPECT_TRUE(text.ends_with(expected_end)) << "section " << s + 1;
      EXPECT_FALSE(text.ends_with("\n\n")) << "section " << s + 1;
    } else {
      EXPECT_TRUE(text.ends_with("\n\n")) << "section " << s + 1;
      EXPECT_FALSE(text.ends_with("\n\n\n")) << "section " << s + 1;
    }
  }
}

// Walks each body line by line: paragraphs open with five spaces and go
// on at the margin; numbered items open with "     N.  " and go on at
// nine spaces; only the named blocks may open at the margin.
TEST(ReadmeText, ParagraphsAndListsAreIndented) {
  struct Expectation {
    int items;         // numbered items, counted from 1
    int margin_block;  // block (0-based, split by empty lines)
                       // that opens at the margin, or -1
  };
  // Section 8 closes with a paragraph at the margin after its list;
  // section 11 closes with the date line.
  constexpr Expectation kExpected[kReadmeSectionCount] = {
      {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1},
      {3, -1}, {4, 2},  {0, -1}, {0, -1}, {0, 1},
  };

  enum class Prev { kBlockStart, kParagraph, kItem };

  for (int s = 0; s < kReadmeSectionCount; ++s) {
    const std::vector<std::string> lines = Lines(kReadmeSections[s]);
    const bool last = s == kReadmeSectionCount - 1;
    // The body lies between the heading and the closing empty line.
    const std::size_t begin = HeadingIndex(s) + 1;
    const std::size_t end = last ? lines.size() : lines.size() - 1;

    Prev prev = Prev::kBlockStart;
    int block = 0;
    int items_seen = 0;
    bool margin_block_seen = false;
    for (std::size_t i = begin; i < end; ++i) {
      const std::string& line = lines[i];
      const std::size_t indent = LeadingSpaces(line);
      const int item = ItemNumber(line);
      if (line.empty()) {
        EXPECT_NE(prev, Prev::kBlockStart)
            << Where(s, i) << ": stray empty line";
        prev = Prev::kBlockStart;
        ++block;
      } else if (item != 0) {
        EXPECT_EQ(item, items_seen + 1) << Where(s, i) << ": " << line;
        items_seen = item;
        prev = Prev::kItem;
      } else if (indent == 9) {
        EXPECT_EQ(prev, Prev::kItem)
            << Where(s, i) << ": nine spaces outside a list: " << line;
      } else if (indent == 5) {
        prev = Prev::kParagraph;
      } else if (indent == 0 && prev == Prev::kParagraph) {
        // Continuation of a paragraph.
      } else if (indent == 0 && prev == Prev::kBlockStart &&
                 block == kExpected[s].margin_block) {
        margin_block_seen = true;
        prev = Prev::kParagraph;
      } else {
        ADD_FAILURE() << Where(s, i) << ": indented " << indent
                      << " where not expected: " << line;
      }
    }
    EXPECT_EQ(items_seen, kExpected[s].items) << "section " << s + 1;
    EXPECT_EQ(margin_block_seen, kExpected[s].margin_block >= 0)
        << "section " << s + 1;
  }
}

TEST(ReadmeText, NamesTheProductAndHowToReachItsMaker) {
  struct Case {
    int section;  // 1-based, as in the readme
    const char* text;
  };
  const Case kCases[] = {
      {9, kProductName}, {9, kCopyrightNotice}, {11, kContactEmail},
      {11, kWebAddress}, {11, "TharvelGM"},     {3, "Qt 6"},
      {6, "400"},        {6, "20 letters"},     {7, "400"},
      {5, "session.json"}, {5, "10,000"},
  };
  for (const Case& c : kCases) {
    const std::string_view text = kReadmeSections[c.section - 1];
    EXPECT_NE(text.find(c.text), std::string_view::npos)
        << "section " << c.section << " lacks \"" << c.text << "\"";
  }
}

TEST(ReadmeText, ParagraphsAndItemsFlowIntoOneLineEach) {
  const struct {
    const char* name;
    const char* text;
    const char* want;
  } kCases[] = {
      {"a heading and a paragraph",
       "HEADING\n     One two\nthree four\nfive.\n\n",
       "HEADING\n     One two three four five.\n\n"},
      {"two paragraphs stay apart", "     One\ntwo.\n     Three\nfour.\n",
       "     One two.\n     Three four.\n"},
      {"an item's continuation loses its nine spaces",
       "     1.  One\n         two.\n     2.  Three.\n",
       "     1.  One two.\n     2.  Three.\n"},
      {"a paragraph at the margin after an empty line",
       "     1.  One.\n\nSend them\nin.\n", "     1.  One.\n\nSend them in.\n"},
      {"the banner keeps its lines", "Mirrowgate\n\nT H A R V E L\n\nGENERAL\n",
       "Mirrowgate\n\nT H A R V E L\n\nGENERAL\n"},
      {"nothing", "", ""},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(flowParagraphs(c.text), c.want) << c.name;
}

// Flowing only joins lines: the words and their order stay, and each line
// shown opens a paragraph, an item, a heading or a block after an empty line.
TEST(ReadmeText, TheFlowedReadmeKeepsEveryWord) {
  std::string source;
  for (const char* section : kReadmeSections) source += section;
  const std::string flowed = flowedReadme();
  const auto words = [](const std::string& text) {
    std::vector<std::string> all;
    std::string word;
    for (char c : text + " ") {
      if (c == ' ' || c == '\n') {
        if (!word.empty()) all.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
    return all;
  };
  EXPECT_EQ(words(flowed), words(source));
  const std::vector<std::string> lines = Lines(flowed);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i - 1].empty()) continue;
    EXPECT_TRUE(
        LeadingSpaces(lines[i]) == 5 ||
        std::none_of(
            lines[i].begin(), lines[i].end(),
            [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
        << "flowed line " << i + 1
        << " goes on from the one above: " << lines[i];
  }
}

// The readme is as new as the program: its date is the release's, in the
// year of the copyright notice.
TEST(ReadmeText, ClosesWithTheReleaseDate) {
  const std::string_view last = kReadmeSections[kReadmeSectionCount - 1];
  EXPECT_TRUE(last.ends_with(std::string("readme last updated ") +
                             kReleaseDate + "\n"));
  const std::string_view date = kReleaseDate;
  const std::string_view year = date.substr(date.size() - 4);
  EXPECT_NE(std::string_view(kCopyrightNotice).find(year),
            std::string_view::npos)
      << kCopyrightNotice << " / " << kReleaseDate;
}

}  // namespace
