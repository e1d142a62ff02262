// The default letters (ASCII) give exactly the names they gave before
// letters beyond A to Z could be chosen: tharvel-cli's standard output and
// exit status, hashed, for the shipped name files under a table of options
// and for the hostile files, against the hashes of the program as it was
// (default-letters.golden).
//
// To write the file anew from another build of tharvel-cli:
//   THARVEL_GOLDEN_CLI=path/to/tharvel-cli THARVEL_GOLDEN_WRITE=out.golden
//   build/tests/hostile/default_letters_test   (one command line)
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/hostile/child_run.h"
#include "tests/hostile/hostile_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTimeoutSeconds = 20;

std::string program() {
  const char* other = std::getenv("THARVEL_GOLDEN_CLI");
  return other != nullptr ? other : THARVEL_CLI;
}

std::string digest(const ChildRun& run) {
  std::uint64_t h = 0xCBF29CE484222325u;
  auto add = [&](unsigned char c) { h = (h ^ c) * 0x100000001B3u; };
  for (const char c : std::to_string(run.status) + ":") add(static_cast<unsigned char>(c));
  for (const char c : run.out) add(static_cast<unsigned char>(c));
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// The option sets each shipped file runs under.
const std::vector<std::vector<std::string>>& optionSets() {
  static const std::vector<std::vector<std::string>> sets = {
      {"-n", "300", "-s", "1"},
      {"-n", "300", "-s", "42", "-m", "2"},
      {"-n", "300", "-s", "4294967295", "-m", "5"},
      {"-n", "300", "-s", "7", "-m", "10", "--min-syllables", "3"},
      {"-n", "200", "-s", "3", "--unique"},
      {"-n", "200", "-s", "3", "--new-only", "-m", "4"},
      {"-n", "100000", "-s", "9", "--unique", "-m", "2"},
      {"--stats"},
      {"--stats", "--json", "-m", "10"},
  };
  return sets;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

// Every run of the table, by its key: its digest.
std::map<std::string, std::string> runAll() {
  std::map<std::string, std::string> digests;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(THARVEL_SOURCE_DIR "/data")) {
    const fs::path& path = entry.path();
    if (path.extension() == ".gen" || path.filename() == "names.txt") {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    for (const std::vector<std::string>& options : optionSets()) {
      std::vector<std::string> arguments = options;
      arguments.push_back(file.string());
      digests[file.filename().string() + " " + joined(options)] =
          digest(runChild(program(), arguments, kTimeoutSeconds));
    }
  }
  HostileFiles hostile;
  for (const HostileFile& file : hostile.files()) {
    // Rows whose bytes change as they are read, or that depend on who
    // runs them, give no fixed output.
    if (file.feed || file.beforeLoad || file.needsNonRoot) continue;
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"-s", "1", "-n", "5", "-m", "10"},
          std::vector<std::string>{"--stats"}}) {
      std::vector<std::string> arguments = options;
      arguments.push_back(file.path);
      digests["hostile: " + file.name + " " + joined(options)] =
          digest(runChild(program(), arguments, kTimeoutSeconds));
    }
  }
  return digests;
}

TEST(DefaultLetters, GiveTheNamesTheyGaveBefore) {
  signal(SIGPIPE, SIG_IGN);
  const std::map<std::string, std::string> digests = runAll();
  if (const char* out = std::getenv("THARVEL_GOLDEN_WRITE")) {
    std::ofstream file(out);
    for (const auto& [key, value] : digests) file << value << '\t' << key << '\n';
    GTEST_SKIP() << "wrote " << out;
  }
  std::ifstream file(THARVEL_SOURCE_DIR "/tests/hostile/default-letters.golden");
  ASSERT_TRUE(file) << "no default-letters.golden";
  std::map<std::string, std::string> want;
  for (std::string line; std::getline(file, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    want[line.substr(tab + 1)] = line.substr(0, tab);
  }
  ASSERT_FALSE(want.empty());
  for (const auto& [key, value] : want) {
    const auto found = digests.find(key);
    if (found == digests.end()) {
      ADD_FAILURE() << "no such run now: " << key;
      continue;
    }
    EXPECT_EQ(found->second, value) << key;
  }
}

}  // namespace
