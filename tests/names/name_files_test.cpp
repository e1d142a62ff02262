// The shipped name files, read through the engine as the programs read
// them. Each must give every syllable count it is meant for enough names to
// be used, and lose none of its names to the reader's limits or the
// splitter, so that what a user sees in the file is what the generator
// draws from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/test_support.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_set_catalogue.h"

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

// The six files written first, by hand: smaller than the sets that came
// later, and held to their own table counts.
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

NameSetCatalogue shippedSets() {
  return readNameSetCatalogue({kDataDir.string()});
}

TEST(NameFiles, EveryShippedFileIsChecked) {
  std::set<std::string> listed;
  for (const NameFile& file : kNameFiles) listed.insert(file.name);
  const NameSetCatalogue catalogue = shippedSets();
  EXPECT_TRUE(catalogue.notes.empty()) << catalogue.notes.front();
  for (const NameSetEntry& set : catalogue.sets) {
    EXPECT_FALSE(set.unlisted) << set.file << " is not in name-sets.ini";
    listed.insert(set.file);
  }
  for (const auto& entry : fs::directory_iterator(kDataDir)) {
    if (entry.path().extension() != ".gen") continue;
    EXPECT_TRUE(listed.count(entry.path().filename().string()))
        << entry.path() << " is not in kNameFiles";
  }
  for (const std::string& name : listed)
    EXPECT_TRUE(fs::exists(kDataDir / name)) << name << " is missing";
  for (const NameFile& file : kNameFiles) {
    const std::string id(file.name, std::strlen(file.name) - 4);
    EXPECT_NE(catalogue.find(id), nullptr) << id << " is not in name-sets.ini";
  }
}

// The sets of the manifest, the six first ones too: each says where its
// names come from under which licence, and makes what it promises.
TEST(NameSets, EachHasASourceALicenceAndEnoughNames) {
  // Written before the manifest, and kept as they are although they make
  // fewer than kMinDistinct names: their exact counts, so that a change
  // is seen.
  const std::map<std::string, std::uint64_t> smallSets = {
      {"dwarves", 6106}, {"orveni-female", 2308}, {"orveni-male", 7019}};
  constexpr std::uint64_t kMinDistinct = 10000;
  constexpr std::size_t kMinExamples = 150;
  const NameSetCatalogue catalogue = shippedSets();
  ASSERT_GE(catalogue.sets.size(), 40u);
  std::set<std::string> firstSix;
  for (const NameFile& file : kNameFiles) firstSix.insert(file.name);
  for (const NameSetEntry& set : catalogue.sets) {
    SCOPED_TRACE(set.id);
    EXPECT_EQ(set.file, set.id + ".gen");
    EXPECT_FALSE(set.title.empty());
    EXPECT_FALSE(set.culture.empty());
    EXPECT_FALSE(set.kind.empty());
    EXPECT_FALSE(set.source.empty());
    // Our own names, or lists under a licence that lets us ship them; the
    // real-world ones never hand out their examples.
    EXPECT_TRUE(set.licence == "CC0-1.0" || set.licence == "MIT")
        << set.licence;
    EXPECT_EQ(set.newOnly, set.licence != "CC0-1.0");
    if (!set.surnames.empty()) {
      const NameSetEntry* family = catalogue.find(set.surnames);
      ASSERT_NE(family, nullptr) << set.surnames;
      EXPECT_EQ(family->kind, "family");
      EXPECT_EQ(family->culture, set.culture);
    }
    const std::vector<std::string> words = wordsOf(set.path);
    if (!firstSix.count(set.file)) {
      EXPECT_GE(words.size(), kMinExamples);
    }
    EXPECT_LE(words.size(), static_cast<std::size_t>(kMaxNamesPerFile));
    std::set<std::string> seen;
    for (const std::string& word : words) {
      EXPECT_LE(word.size(), static_cast<std::size_t>(kMaxWordLength)) << word;
      EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
      })) << word;
      EXPECT_TRUE(seen.insert(lowerCase(word)).second) << "twice: " << word;
    }
    const LoadResult load = loadNameFile(set.path.c_str());
    ASSERT_EQ(load.end(), LoadEnd::kWholeFile);
    EXPECT_EQ(load.wordsKept, static_cast<int>(words.size()));
    const std::vector<int> counts = tableCounts(*load.names);
    EXPECT_EQ(counts[0], 0) << "one-syllable names are never drawn";
    for (int n = 2; n <= set.maxSyllables; ++n)
      EXPECT_GE(counts[static_cast<std::size_t>(n - 1)], kMinNamesPerTable)
          << n << " syllables";
    const std::uint64_t distinct = exactNameCount(set);
    const auto small = smallSets.find(set.id);
    if (small != smallSets.end()) {
      EXPECT_EQ(distinct, small->second);
    } else {
      EXPECT_GE(distinct, kMinDistinct);
    }
    Generator generator(load.names, {2, set.maxSyllables}, 11);
    for (int i = 0; i < 200; ++i)
      ASSERT_FALSE(generator.press().gaveUp()) << "name " << i;
  }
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

// The package's copyright file gives each file its licence: the MIT
// stanza names exactly the sets of real-world names.
TEST(NameSets, CopyrightFileGivesEachSetItsLicence) {
  std::ifstream in(kDataDir / "debian" / "copyright.in");
  std::vector<std::string> mitPatterns;
  std::vector<std::string> stanza;
  bool inFiles = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Files:", 0) == 0) {
      stanza.clear();
      inFiles = true;
      line = line.substr(6);
    } else if (!inFiles || line.empty() || line[0] != ' ') {
      inFiles = false;
      if (line == "License: Expat")
        mitPatterns.insert(mitPatterns.end(), stanza.begin(), stanza.end());
      continue;
    }
    std::istringstream words(line);
    for (std::string pattern; words >> pattern;)
      if (pattern.rfind("data/", 0) == 0) stanza.push_back(pattern);
  }
  ASSERT_FALSE(mitPatterns.empty());
  for (const NameSetEntry& set : shippedSets().sets) {
    SCOPED_TRACE(set.id);
    bool matched = false;
    for (const std::string& pattern : mitPatterns) {
      // "data/english-*.gen"
      const std::string head = pattern.substr(5, pattern.find('*') - 5);
      matched = matched || (set.file.rfind(head, 0) == 0 &&
                            pattern.size() > 5 + head.size());
    }
    EXPECT_EQ(matched, set.licence == "MIT");
  }
}

// Of the names a set makes, few hold a word of the block list kept beside
// the data: a set where more do has examples that lend the word out.
TEST(NameSets, FewNamesHoldAnOffensiveWord) {
  std::vector<std::string> blocked;
  {
    std::ifstream in(kDataDir / "offensive-words.txt");
    for (std::string word; in >> word;) blocked.push_back(lowerCase(word));
  }
  ASSERT_FALSE(blocked.empty());
  // One in a hundred: the sets are fixed well below it (see the README).
  constexpr int kDrawn = 10000;
  constexpr int kMostHits = kDrawn / 100;
  for (const NameSetEntry& set : shippedSets().sets) {
    SCOPED_TRACE(set.id);
    Generator generator(loadNameFile(set.path.c_str()).names,
                        {2, set.maxSyllables}, 1);
    int hits = 0;
    for (int i = 0; i < kDrawn; ++i) {
      const std::string name = lowerCase(generator.pressName().text);
      hits += std::any_of(blocked.begin(), blocked.end(),
                          [&name](const std::string& word) {
                            return name.find(word) != std::string::npos;
                          });
    }
    EXPECT_LE(hits, kMostHits);
  }
}

}  // namespace
