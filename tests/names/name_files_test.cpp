// The shipped name files, read through the engine as the programs read
// them. Each must give every syllable count it is meant for enough names to
// be used, and lose none of its names to the reader's limits or the
// splitter, so that what a user sees in the file is what the generator
// draws from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/test_support.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"

namespace {

using namespace tharvel;
namespace fs = std::filesystem;

const fs::path kDataDir = fs::path(THARVEL_SOURCE_DIR) / "data";

// Fewest names a shipped file holds.
constexpr int kMinNames = 60;

struct NameFile {
  const char* name;
  // The longest names the file is meant for, in syllables; every count
  // from 2 up to it must be usable.
  int maxSyllables;
};

constexpr NameFile kNameFiles[] = {
    {"elves.gen", 4},           {"dwarves.gen", 3},
    {"coastal-kingdom.gen", 4}, {"desert-towns.gen", 4},
    {"orveni-female.gen", 4},   {"orveni-male.gen", 3},
};

std::vector<std::string> wordsOf(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string lowerCase(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(NameFiles, EveryShippedFileIsChecked) {
  std::set<std::string> listed;
  for (const NameFile& file : kNameFiles) listed.insert(file.name);
  for (const auto& entry : fs::directory_iterator(kDataDir)) {
    if (entry.path().extension() != ".gen") continue;
    EXPECT_TRUE(listed.count(entry.path().filename().string()))
        << entry.path() << " is not in kNameFiles";
  }
  for (const std::string& name : listed)
    EXPECT_TRUE(fs::exists(kDataDir / name)) << name << " is missing";
}

TEST(NameFiles, NamesAreWholeLettersOnlyAndUnique) {
  for (const NameFile& file : kNameFiles) {
    SCOPED_TRACE(file.name);
    const std::vector<std::string> words = wordsOf(kDataDir / file.name);
    EXPECT_GE(words.size(), static_cast<std::size_t>(kMinNames));
    EXPECT_LE(words.size(), static_cast<std::size_t>(kMaxNamesPerFile));
    std::set<std::string> seen;
    for (const std::string& word : words) {
      // The reader would cut a longer name, the splitter any other byte.
      EXPECT_LE(word.size(), static_cast<std::size_t>(kMaxWordLength)) << word;
      EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      })) << word;
      EXPECT_TRUE(seen.insert(lowerCase(word)).second) << "twice: " << word;
    }
  }
}

TEST(NameFiles, FillEveryTableTheyAreMeantFor) {
  for (const NameFile& file : kNameFiles) {
    SCOPED_TRACE(file.name);
    const auto words = static_cast<int>(wordsOf(kDataDir / file.name).size());
    const LoadResult load = loadNameFile((kDataDir / file.name).c_str());
    EXPECT_EQ(load.end(), LoadEnd::kWholeFile);
    const std::vector<int> counts = tableCounts(*load.names);
    // One-syllable names are never drawn, so a file has none.
    EXPECT_EQ(counts[0], 0);
    int filed = 0;
    for (int n = 2; n <= kMaxSyllables; ++n) {
      const int count = counts[static_cast<std::size_t>(n - 1)];
      filed += count;
      if (n <= file.maxSyllables)
        EXPECT_GE(count, kMinNamesPerTable) << n << " syllables";
      else
        EXPECT_EQ(count, 0) << n << " syllables, beyond the file's maximum";
    }
    EXPECT_EQ(filed, words);
  }
}

TEST(NameFiles, GenerateWithoutGivingUpAtTheirMaximum) {
  for (const NameFile& file : kNameFiles) {
    SCOPED_TRACE(file.name);
    const LoadResult load = loadNameFile((kDataDir / file.name).c_str());
    Generator generator(load.names, {2, file.maxSyllables}, 7);
    for (int i = 0; i < 200; ++i)
      ASSERT_FALSE(generator.press().gaveUp()) << "name " << i;
  }
}

}  // namespace
