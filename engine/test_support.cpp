/*
 * Makes name sets, word lists and fixture files for tests, and reads finished sets back. Words go
 * through the splitter into a builder, and the set it returns is then inspected by syllable or by
 * table size. Generated words draw on one syllable list and fixtures on one temporary folder, each
 * made on first use and kept until the program ends.
 */
#include "engine/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tharvel/splitter.h"

namespace {

struct FixtureFolder {
  std::filesystem::path path;
  FixtureFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tharvel-test-XXXXXX")
            .string();
    // mkdtemp writes the real name over the X's in place, so pattern holds the folder's path only
    // after this call.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~FixtureFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

std::shared_ptr<const tharvel::NameSet> setOf(
    const std::vector<std::string>& words) {
  tharvel::NameSetBuilder builder;
  for (const std::string& w : words)
    builder.file(tharvel::splitIntoSyllables(w.c_str()));
  return builder.finish();
}

std::vector<std::string> storedSyllables(const tharvel::NameSet& names,
                                         int syllableCount, int index) {
  std::vector<std::string> syllables;
  for (int j = 0; j < syllableCount; ++j)
    syllables.emplace_back(names.syllable(syllableCount, index, j));
  return syllables;
}

std::vector<std::string> wordsOf(int count, int length,
                                 int (*pick)(int i, int j)) {
  static const std::vector<std::string> syllables = [] {
    std::vector<std::string> all;
    for (const char* vowels : {"ae", "Ae", "aE", "AE"}) {
      for (const char* v = "aeiouy"; *v != '\0'; ++v) {
        // The consonant changes fastest, then the vowel, then the case: entry 0 is "ab", 20 is
        // "eb" and 120 is "Ab".
        for (const char* c = "bcdfghjklmnpqrstvwxz"; *c != '\0'; ++c) {
          std::string s{*v, *c};
          if (vowels[0] == 'A') s[0] = static_cast<char>(s[0] - 'a' + 'A');
          if (vowels[1] == 'E') s[1] = static_cast<char>(s[1] - 'a' + 'A');
          all.push_back(s);
        }
      }
    }
    return all;
  }();
  std::vector<std::string> words;
  for (int i = 0; i < count; ++i) {
    std::string word;
    for (int j = 0; j < length; ++j)
      word += syllables[static_cast<std::size_t>(pick(i, j) % 480)];
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> productWords(int count, int length) {
  // At one position 37 * j is constant, so a syllable comes back only after 480 words. Word 0 of
  // length 2 takes entries 0 and 37, "abew".
  return wordsOf(count, length, [](int i, int j) { return i + 37 * j; });
}

std::vector<int> tableCounts(const tharvel::NameSet& names) {
  std::vector<int> counts;
  for (int n = 1; n <= tharvel::kMaxSyllables; ++n)
    counts.push_back(names.count(n));
  return counts;
}

std::string writeFixture(const std::string& name, const std::string& bytes) {
  static FixtureFolder folder;
  const std::filesystem::path path = folder.path / name;
  // The unnamed stream is destroyed at the end of this statement, which closes the file before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}
