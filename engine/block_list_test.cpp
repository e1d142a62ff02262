#include "tharvel/block_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tharvel/generator.h"

namespace {

using namespace tharvel;

bool blocks(const BlockList& list, const std::string& name) {
  return list.blocks(name.data(), name.size());
}

std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// What the list promises, the slow way: every word, looked for anywhere.
// The words must be in lower case.
bool naiveBlocks(const std::vector<std::string>& words,
                 const std::string& name) {
  const std::string text = lower(name);
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
    return text.find(w) != std::string::npos;
  });
}

TEST(BlockList, BlocksANameThatHoldsAWord) {
  const struct {
    const char* label;
    const char* list;
    const char* name;
    bool blocked;
  } cases[] = {
      {"at the start", "mor\n", "Moraven", true},
      {"in the middle", "av\n", "Moraven", true},
      {"at the end", "ven\n", "Moraven", true},
      {"the whole name", "moraven\n", "Moraven", true},
      {"nowhere", "vex\n", "Moraven", false},
      {"a near miss at the end", "venx\n", "Moraven", false},
      {"upper-case word, lower-case name", "MOR\n", "moraven", true},
      {"lower-case word, upper-case name", "mor\n", "MORAVEN", true},
      {"mixed case both ways", "mOrA\n", "MoRaven", true},
      {"letters next to Z and a are not letters", "a\n", "@[`{", false},
      {"one of several", "kel\nven\nthr\n", "Moraven", true},
      {"none of several", "kel\nvan\nthr\n", "Moraven", false},
      {"overlapping words, first one", "abc\nbcd\n", "xabcx", true},
      {"overlapping words, second one", "abc\nbcd\n", "xbcdx", true},
      {"overlapping words, neither whole", "abc\nbcd\n", "xbcx", false},
      // Inside "shex" when the q comes: "he" ends here, though the longer
      // word it ends does not.
      {"a word that ends another, unfinished", "shex\nhe\n", "asheq", true},
      {"a word that ends another, finished", "she\nhe\n", "ashe", true},
      {"a word that ends another, in the longer's path", "ushers\nhe\n", "ushe",
       true},
      {"the suffix alone, not in the text", "shex\nhe\n", "shq", false},
      // "abc" is read inside "abcd" and fails at e: only the fallback to
      // "bc" finds "bce".
      {"found only through a fallback", "abcd\nbce\n", "abce", true},
      {"a fallback two levels down", "abcde\nbcdx\ncdy\n", "abcdy", true},
      {"a fallback to the root and back", "abab\nbx\n", "aabab", true},
      {"a repeated letter", "aab\n", "aaaab", true},
      {"a repeated letter, one short", "aaab\n", "aab", false},
      {"a word longer than the name", "moravenx\n", "Moraven", false},
      {"an empty name", "a\n", "", false},
      {"a byte between the letters", "ab\n", "a-b", false},
      {"a byte before the word", "ab\n", "x-ab", true},
      {"a byte inside a half-read word", "abc\n", "ab-abc", true},
      {"a word of one letter", "y\n", "Kaelith", false},
      {"a word of one letter, present", "y\n", "Yvorra", true},
      {"blank and CR lines around the word", "\r\n  \n\t mor \r\n\n", "Moraven",
       true},
      {"a word with a hyphen is dropped", "mor-av\n", "Mor-aven", false},
      {"a word with a non-ASCII byte is dropped", "m\xc3\xb6r\n",
       "M\xc3\xb6raven", false},
      {"a dropped word leaves the others", "o'brien\nven\n", "Moraven", true},
      {"an empty list", "", "Moraven", false},
      {"a list of blank lines", "\n \r\n\t\n", "Moraven", false},
  };
  for (const auto& c : cases) {
    BlockList list;
    list.addLines(c.list);
    EXPECT_EQ(blocks(list, c.name), c.blocked) << c.label;
  }
}

TEST(BlockList, KeepsDistinctWordsOfLettersThatANameCanHold) {
  const std::string longest(static_cast<std::size_t>(kMaxNameLength), 'q');
  const struct {
    const char* label;
    std::string list;
    std::size_t size;
  } cases[] = {
      {"nothing", "", 0},
      {"blank lines only", "\n\r\n \t \n", 0},
      {"case and surrounding blanks ignored", "Mor\nmor\n  MOR\r\n\tmOr\n", 1},
      {"a word inside another counts as well", "mor\nmoraven\n", 2},
      {"words that are not letters", "o'brien\nel f\n\xc3\xa9\n42\n", 0},
      {"as long as a name can be", longest + "\n", 1},
      {"longer than any name", longest + "q\n", 0},
      {"no newline at the end", "mor\nven", 2},
  };
  for (const auto& c : cases) {
    BlockList list;
    EXPECT_TRUE(list.addLines(c.list)) << c.label;
    EXPECT_EQ(list.size(), c.size) << c.label;
    EXPECT_EQ(list.empty(), c.size == 0) << c.label;
  }
}

TEST(BlockList, AWordAsLongAsTheLongestNameBlocksIt) {
  const std::string longest(static_cast<std::size_t>(kMaxNameLength), 'q');
  BlockList list;
  list.addLines(longest);
  EXPECT_TRUE(blocks(list, longest));
  EXPECT_FALSE(blocks(list, longest.substr(1)));
}

TEST(BlockList, ListsAddedOneAfterAnotherAllBlock) {
  BlockList list;
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(blocks(list, "Moraven"));
  list.addLines("kel\nmor\n");
  list.addLines("");
  list.addLines("thr\nMOR\nven\n");
  EXPECT_EQ(list.size(), 4u);
  for (const char* name : {"Kelidor", "Moraven", "Thrandor", "Sylven"}) {
    EXPECT_TRUE(blocks(list, name)) << name;
  }
  EXPECT_FALSE(blocks(list, "Yvorra"));
  // A later list can hold a word that ends, or sits inside, an earlier one.
  list.addLines("or\n");
  EXPECT_TRUE(blocks(list, "Yvorra"));
}

// A list is handed on whole: its new place blocks what it blocked, the old
// one is empty.
TEST(BlockList, AMovedListKeepsItsWords) {
  BlockList list;
  ASSERT_TRUE(list.addLines("kel\nmor\n"));
  BlockList moved(std::move(list));
  BlockList assigned;
  ASSERT_TRUE(assigned.addLines("thr\n"));
  assigned = std::move(moved);
  EXPECT_EQ(assigned.size(), 2u);
  EXPECT_TRUE(blocks(assigned, "Moraven"));
  EXPECT_FALSE(blocks(assigned, "Thrandor"));
  for (const BlockList* emptied : {&list, &moved}) {
    EXPECT_TRUE(emptied->empty());
    EXPECT_FALSE(blocks(*emptied, "Moraven"));
  }
}

// Random lists and names over a few letters, so that words overlap, end
// one another and share beginnings in every way; the outcome must be the
// naive scan's. A fixed seed keeps a failure repeatable.
TEST(BlockList, AgreesWithANaiveScanOnSmallLists) {
  std::mt19937 random(14);
  const std::string alphabet = "abcAB";
  auto text = [&](std::size_t longest) {
    std::string s(random() % (longest + 1), ' ');
    for (char& c : s) c = alphabet[random() % alphabet.size()];
    return s;
  };
  for (int trial = 0; trial < 3000; ++trial) {
    std::vector<std::string> words;
    std::string lines;
    const std::size_t count = random() % 12;
    for (std::size_t i = 0; i < count; ++i) {
      std::string word = text(6);
      if (word.empty()) continue;
      words.push_back(lower(word));
      lines += (random() % 4 == 0 ? " " : "") + word + "\n";
    }
    BlockList list;
    // Now and then in two lists.
    std::size_t cut = 0;
    if (random() % 3 == 0) {
      const std::size_t at = lines.find('\n', lines.size() / 2);
      cut = at == std::string::npos ? lines.size() : at + 1;
    }
    list.addLines(std::string_view(lines).substr(0, cut));
    list.addLines(std::string_view(lines).substr(cut));
    for (int n = 0; n < 20; ++n) {
      const std::string name = text(16);
      ASSERT_EQ(blocks(list, name), naiveBlocks(words, name))
          << "trial " << trial << ", name \"" << name << "\", list:\n"
          << lines;
    }
  }
}

// Enough words of all 26 letters (about a million states) that the
// deeper states, beyond those with full rows, are reached; the names are
// made of pieces of the words, so that checks go deep and fall back often.
// The words have 6 to 12 letters, so looking up every such piece of a name
// among them is the naive answer here.
TEST(BlockList, AgreesWithANaiveScanOnALargeList) {
  constexpr std::size_t kShortest = 6, kLongest = 12;
  std::mt19937 random(1401);
  auto letters = [&](std::size_t low, std::size_t high) {
    std::string s(low + random() % (high - low + 1), ' ');
    for (char& c : s) c = static_cast<char>('a' + random() % 26);
    return s;
  };
  std::vector<std::string> words;
  std::string lines;
  for (int i = 0; i < 150000; ++i) {
    words.push_back(letters(kShortest, kLongest));
    lines += words.back() + "\n";
  }
  const std::unordered_set<std::string> known(words.begin(), words.end());
  auto naive = [&](const std::string& name) {
    const std::string text = lower(name);
    for (std::size_t from = 0; from < text.size(); ++from) {
      for (std::size_t n = kShortest; n <= kLongest; ++n) {
        if (from + n <= text.size() && known.count(text.substr(from, n))) {
          return true;
        }
      }
    }
    return false;
  };
  BlockList list;
  list.addLines(lines);
  int blocked = 0;
  for (int n = 0; n < 5000; ++n) {
    std::string name;
    while (name.size() < 16) {
      const std::string& w = words[random() % words.size()];
      // Mostly a part of a word, often its beginning, now and then the
      // whole of one.
      const std::size_t from = random() % 3 == 0 ? 0 : random() % w.size();
      const std::size_t to = from + random() % (w.size() - from + 1);
      name += random() % 8 == 0 ? w : w.substr(from, to - from);
      if (random() % 2 == 0) name += letters(0, 2);
    }
    if (random() % 2 == 0) name[0] = static_cast<char>(name[0] - 'a' + 'A');
    const bool want = naive(name);
    blocked += want;
    ASSERT_EQ(blocks(list, name), want) << "name \"" << name << "\"";
  }
  // Both answers were given often enough to mean something.
  EXPECT_GT(blocked, 500);
  EXPECT_LT(blocked, 4500);
}

}  // namespace
