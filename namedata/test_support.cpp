/*
 * Stands in for the user interface and the file system in tests: messages go to a list that tests
 * can read and clear, and fixtures go to a temporary folder. Both are created at first use and
 * last until the program ends. The table helpers only read, through the public accessors.
 */
#include "namedata/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "namedata/show_message.h"
#include "namedata/syllable_tables.h"

namespace {

std::vector<std::string>& messages() {
  static std::vector<std::string> texts;
  return texts;
}

struct FixtureFolder {
  std::filesystem::path path;
  FixtureFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tharvel-test-XXXXXX")
            .string();
    // mkdtemp writes the chosen name over the six X characters, so it needs the string's own
    // writable buffer.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~FixtureFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

void showMessage(const char* text) { messages().emplace_back(text); }

const std::vector<std::string>& shownMessages() { return messages(); }

void clearMessages() { messages().clear(); }

std::vector<std::string> storedSyllables(int syllableCount, int index) {
  std::vector<std::string> syllables;
  for (int j = 0; j < syllableCount; ++j)
    syllables.emplace_back(storedSyllable(syllableCount, index, j));
  return syllables;
}

std::vector<int> tableCounts() {
  std::vector<int> counts;
  for (int n = 1; n <= kMaxSyllables; ++n)
    counts.push_back(syllableTableCount(n));
  return counts;
}

std::string writeFixture(const std::string& name, const std::string& bytes) {
  static FixtureFolder folder;
  const std::filesystem::path path = folder.path / name;
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}
