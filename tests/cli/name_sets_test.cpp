// tharvel-cli's name sets: --set in place of a file, --list-sets, and a
// user's own folder, run as real processes against the build tree's copy
// of the installed sets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/program_run.h"

namespace {

namespace fs = std::filesystem;

const fs::path kInstalled = THARVEL_BUILD_NAMES;
// The expected results are worked out from these source files, while --set reads the build tree's
// copy, so the tests also fail when the two differ.
const fs::path kSourceData = fs::path(THARVEL_SOURCE_DIR) / "data";

// A private folder, removed when the test program ends.
const fs::path& scratch() {
  // Held by a function-local static: the folder is made on the first call to scratch(), shared by
  // every test in this process, and deleted by the destructor at normal exit.
  struct Folder {
    fs::path path;
    Folder() {
      // mkdtemp overwrites the six X's in place, so it needs a writable buffer; afterwards pattern
      // holds the real path.
      std::string pattern =
          (fs::temp_directory_path() / "tharvel-sets-test-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) std::abort();
      path = pattern;
    }
    ~Folder() {
      // The error_code overload keeps a failed removal from throwing out of the destructor, which
      // would terminate the program.
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

// Runs tharvel-cli with `userFolder` as the user's data folder and no
// system data folders, so that only it and the installed sets are seen.
ProgramRun cli(const std::vector<std::string>& arguments,
               const fs::path& userFolder = scratch() / "no-user") {
  // env takes leading NAME=value words as settings and runs the first word without one, so both
  // settings must precede THARVEL_CLI. XDG_DATA_DIRS points at a folder that is never created here
  // rather than being left unset, because unset or empty means the standard system folders.
  std::vector<std::string> command = {
      "XDG_DATA_HOME=" + userFolder.string(),
      "XDG_DATA_DIRS=" + (scratch() / "no-system").string(), THARVEL_CLI};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return runProgram("/usr/bin/env", command);
}

// A file that can't be opened gives an empty string, not an error, so callers must notice missing
// data themselves.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary, closed at the end of its statement, so the text is flushed before a
// later cli() call reads it.
void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The section ids of the shipped manifest, in its order.
std::vector<std::string> manifestIds() {
  std::vector<std::string> ids;
  std::istringstream lines(read(kSourceData / "name-sets.ini"));
  // For "[elves]" the bracket is found at 6, so substr(1, 5) gives "elves".
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '[')
      ids.push_back(line.substr(1, line.find(']') - 1));
  return ids;
}

// Splits on whitespace and folds duplicates, so a size taken from the result counts distinct
// words, not lines.
std::set<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::set<std::string> words;
  for (std::string word; in >> word;) words.insert(word);
  return words;
}

TEST(NameSets, SetGivesTheNamesOfItsFile) {
  const std::string file = (kSourceData / "elves.gen").string();
  // Keep the seed fourth in each run: arguments[3] labels a failed comparison. The seed is also
  // what makes two separate processes comparable.
  const std::vector<std::string> runs[] = {
      {"-n", "50", "-s", "1"},
      {"-n", "200", "-s", "42", "--unique", "-m", "4"},
      {"-n", "30", "-s", "7", "--new-only", "--min-syllables", "3"},
  };
  for (const auto& arguments : runs) {
    std::vector<std::string> bySet = arguments;
    bySet.insert(bySet.end(), {"--set", "elves"});
    std::vector<std::string> byFile = arguments;
    byFile.push_back(file);
    const ProgramRun set = cli(bySet);
    const ProgramRun plain = cli(byFile);
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(set.err, "");
    EXPECT_FALSE(set.out.empty());
    EXPECT_EQ(set.out, plain.out) << arguments[3];
  }
  EXPECT_EQ(cli({"--stats", "--set", "elves"}).out,
            cli({"--stats", file}).out);
}

// Sets of real names never hand out one of their examples unless asked to.
TEST(NameSets, RealNamesAreNewOnlyByDefault) {
  const std::string file = (kSourceData / "english-female.gen").string();
  const std::vector<std::string> run = {"-n", "3000", "-s", "5"};
  // Takes its arguments by value because it puts the shared count and seed in front of them.
  auto with = [&run](std::vector<std::string> more) {
    more.insert(more.begin(), run.begin(), run.end());
    return cli(more);
  };
  const ProgramRun byDefault = with({"--set", "english-female"});
  EXPECT_EQ(byDefault.status, 0) << byDefault.err;
  EXPECT_EQ(byDefault.out, with({"--new-only", file}).out);
  // Takes in every word of the file, so the check below is at least as strict as one against the
  // examples alone.
  const std::set<std::string> examples = wordsOf(read(file));
  for (const std::string& name : wordsOf(byDefault.out))
    EXPECT_EQ(examples.count(name), 0u) << name;
  const ProgramRun allowed =
      with({"--set", "english-female", "--no-new-only"});
  EXPECT_EQ(allowed.out, with({file}).out);
  // Guards the test itself: if this seed never drew an example among its 3000 names, the filter
  // would change nothing and the comparisons above would prove little.
  EXPECT_NE(allowed.out, byDefault.out);
  // Our own sets are not limited.
  EXPECT_EQ(with({"--set", "orcs"}).out,
            with({(kSourceData / "orcs.gen").string()}).out);
}

TEST(NameSets, EveryManifestSetIsListedAndFound) {
  const std::vector<std::string> ids = manifestIds();
  // Without this, an unreadable manifest would give no ids and the loop below would pass without
  // checking anything.
  ASSERT_GE(ids.size(), 40u);
  const ProgramRun list = cli({"--list-sets"});
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.err, "");
  const ProgramRun json = cli({"--list-sets", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    // The newline and the space pin the whole id at the start of a line, so an id that is part of
    // a longer one can't match there. The heading supplies the newline before the first set.
    EXPECT_NE(list.out.find("\n" + id + " "), std::string::npos);
    EXPECT_NE(json.out.find("{\"id\": \"" + id + "\""), std::string::npos);
    const ProgramRun names = cli({"--set", id, "-n", "20", "-s", "3"});
    EXPECT_EQ(names.status, 0) << names.err;
    EXPECT_GT(wordsOf(names.out).size(), 1u) << names.out;
  }
  // A line a set, after the heading.
  std::size_t lines = 0;
  for (const char c : list.out) lines += c == '\n';
  // Also catches sets listed beyond the manifest: 40 ids must give exactly 41 lines.
  EXPECT_EQ(lines, ids.size() + 1);
}

TEST(NameSets, ListGivesTheEnginesExactCount) {
  // elves: 364 names of two syllables and 12675 of three (see --stats).
  const ProgramRun list = cli({"--list-sets"});
  const std::size_t at = list.out.find("\nelves ");
  ASSERT_NE(at, std::string::npos) << list.out;
  std::istringstream line(list.out.substr(at + 1, list.out.find('\n', at + 1)));
  std::string id, count, title;
  // Reads only the first word of the title, which is enough for "Elves".
  line >> id >> count >> title;
  // 364 + 12675 = 13039; changing elves.gen can change this figure, here and in the JSON below.
  EXPECT_EQ(count + " " + title, "13039 Elves");
  const ProgramRun json = cli({"--list-sets", "--json"});
  EXPECT_NE(json.out.find("{\"id\": \"elves\", \"title\": \"Elves\", "
                          "\"culture\": \"Fantasy peoples\", \"kind\": "
                          "\"given\", \"gender\": \"mixed\", "
                          "\"maxSyllables\": 3, \"distinctNames\": 13039, "),
            std::string::npos)
      << json.out;
}

TEST(NameSets, UsersFolderComesFirstAndMayAddSets) {
  const fs::path home = scratch() / "user";
  const fs::path folder = home / "tharvel" / "names";
  // The elves section has no file key, yet elves.gen beside the manifest is expected to be used.
  // The line without "=" is the fourth, which the error text below counts on, so add nothing above
  // it.
  write(folder / "name-sets.ini",
        "[elves]\ntitle = My \"own\" elves\nculture = Mine\n"
        "this line is no key\n"
        "[bards]\nfile = bards.gen\ntitle = Bards\nkind = given\n"
        "new-only = yes\n");
  write(folder / "elves.gen", "Aron Belim Coran Dulas Eruk\n");
  write(folder / "bards.gen",
        "Arathel Belimor Corander Dulasin Eronul Aron Belim Coran Dulas Eruk\n");
  const ProgramRun elves = cli({"--set", "elves", "-n", "5", "-s", "1"}, home);
  EXPECT_EQ(elves.status, 0);
  EXPECT_EQ(elves.out, cli({"-n", "5", "-s", "1",
                            (folder / "elves.gen").string()})
                           .out);
  // The skipped line is named, once, and nothing else is said.
  EXPECT_EQ(elves.err, "tharvel-cli: " + (folder / "name-sets.ini").string() +
                           ":4: not key = value\n");
  // No --new-only is passed here; the manifest's "new-only = yes" must have the same effect as the
  // flag in the run by file.
  const ProgramRun bards = cli({"--set", "bards", "-n", "40", "-s", "2"}, home);
  EXPECT_EQ(bards.status, 0) << bards.err;
  EXPECT_EQ(bards.out, cli({"-n", "40", "-s", "2", "--new-only",
                            (folder / "bards.gen").string()})
                           .out);
  // The title check proves that the user's elves are listed at all. The last check needs that,
  // since find and rfind also agree when neither finds anything.
  const ProgramRun json = cli({"--list-sets", "--json"}, home);
  EXPECT_NE(json.out.find("\"title\": \"My \\\"own\\\" elves\""),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("{\"id\": \"bards\""), std::string::npos);
  // The installed elves are hidden by the user's, not listed twice.
  EXPECT_EQ(json.out.find("\"id\": \"elves\""),
            json.out.rfind("\"id\": \"elves\""));
}

TEST(NameSets, UnknownSetIsAnErrorAndNoPath) {
  // This file really exists, so its absolute path in the list below would work if --set accepted
  // paths.
  write(scratch() / "outside.gen", "Aron Belim Coran Dulas Eruk\n");
  const std::string names[] = {"nope", "../outside",
                               (scratch() / "outside.gen").string(), "",
                               "elves.gen"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Joined with "=" so that the empty name still arrives as an explicit empty value, which has
    // its own message.
    const ProgramRun run = cli({"--set=" + name, "-n", "3"});
    if (name.empty()) {
      EXPECT_EQ(run.err, "tharvel-cli: --set needs a value; try "
                         "'tharvel-cli --help'\n");
    } else {
      // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
      // rest of the message free.
      EXPECT_EQ(run.err.rfind("tharvel-cli: no name set '", 0), 0u)
          << run.err;
    }
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
