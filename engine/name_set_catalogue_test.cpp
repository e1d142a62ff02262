/*
 * Checks the catalogue code from manifest text up to counted names. The manifest and folder-order
 * tests need no files, while those on the Folders fixture write small manifests and .gen files
 * under a temporary root and read them back through readNameSetCatalogue. Notes are compared by
 * their start or by a part of them, so the rest of the wording may change without breaking a test.
 */
#include "tharvel/name_set_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace tharvel;
namespace fs = std::filesystem;

// The text mixes a byte order mark, CRLF and LF line ends, stray blanks, comments and one unknown
// key, colour, which must be passed over without a note.
TEST(NameSetManifest, ReadsEveryKeyTrimmed) {
  const ManifestRead read = parseNameSetManifest(
      "\xEF\xBB\xBF; a comment\r\n"
      "  [norse-female]  \r\n"
      "file=norse-f.gen\r\n"
      "  title =  Norse, female \r\n"
      "culture = Norse\n kind = given\ngender = female\nmax = 4\n"
      "source = somewhere = here\nlicence = MIT\nsurnames = norse-family\n"
      "new-only = yes\n# another comment\ncolour = blue\n",
      "m.ini");
  // front() is evaluated only when the check fails, so an empty list is not asked for its first
  // element.
  EXPECT_TRUE(read.notes.empty()) << read.notes.front();
  ASSERT_EQ(read.entries.size(), 1u);
  const NameSetEntry& e = read.entries[0];
  EXPECT_EQ(e.id, "norse-female");
  EXPECT_EQ(e.file, "norse-f.gen");
  EXPECT_EQ(e.title, "Norse, female");
  EXPECT_EQ(e.culture, "Norse");
  EXPECT_EQ(e.kind, "given");
  EXPECT_EQ(e.gender, "female");
  EXPECT_EQ(e.maxSyllables, 4);
  EXPECT_EQ(e.source, "somewhere = here");
  EXPECT_EQ(e.licence, "MIT");
  EXPECT_EQ(e.surnames, "norse-family");
  EXPECT_TRUE(e.newOnly);
  // The parser is given no folder; readNameSetCatalogue fills in path later.
  EXPECT_TRUE(e.path.empty());
}

// No key follows the section, so file and title come from the id, and the other two values are the
// entry's own defaults.
TEST(NameSetManifest, DefaultsFollowTheId) {
  const ManifestRead read = parseNameSetManifest("[coastal-kingdom]\n", "m");
  ASSERT_EQ(read.entries.size(), 1u);
  EXPECT_EQ(read.entries[0].file, "coastal-kingdom.gen");
  EXPECT_EQ(read.entries[0].title, "Coastal Kingdom");
  EXPECT_EQ(read.entries[0].maxSyllables, 3);
  EXPECT_FALSE(read.entries[0].newOnly);
}

// Each bad line is skipped with a note naming its line; what is around it
// still counts.
TEST(NameSetManifest, SkipsWhatItCannotRead) {
  const struct {
    const char* name;
    const char* text;
    int entries;
    const char* note;
  } cases[] = {
      {"key before a section", "title = x\n[a]\n", 1, "m:1: a key before"},
      {"no equals sign", "[a]\njust words\ntitle = A\n", 1,
       "m:2: not key = value"},
      {"unclosed section", "[a\ntitle = x\n[b]\n", 1, "m:1: a section needs"},
      {"path as an id", "[../x]\ntitle = x\n[b]\n", 1, "m:1: '../x' is not"},
      {"empty id", "[]\n[b]\n", 1, "m:1: '' is not"},
      {"file outside the folder", "[a]\nfile = ../../etc/passwd\n", 1,
       "m:2: file must be a file name"},
      {"hidden file", "[a]\nfile = .secret.gen\n", 1,
       "m:2: file must be a file name"},
      {"max too large", "[a]\nmax = 11\n", 1, "m:2: max must be"},
      {"max not a number", "[a]\nmax = three\n", 1, "m:2: max must be"},
      {"max with a sign", "[a]\nmax = +3\n", 1, "m:2: max must be"},
      {"new-only not yes or no", "[a]\nnew-only = true\n", 1,
       "m:2: new-only must be"},
      {"id twice", "[a]\ntitle = A\n[a]\ntitle = B\n", 1,
       "m:3: [a] again; the first is kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ManifestRead read = parseNameSetManifest(c.text, "m");
    EXPECT_EQ(static_cast<int>(read.entries.size()), c.entries);
    // Exactly one note, because keys under a refused section add none of their own. ASSERT stops
    // here on failure, since notes[0] is read next.
    ASSERT_EQ(read.notes.size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests a prefix.
    EXPECT_EQ(read.notes[0].rfind(c.note, 0), 0u) << read.notes[0];
  }
  // A refused value keeps the default, and the refused twin's keys are not
  // applied to the first.
  const ManifestRead twice =
      parseNameSetManifest("[a]\ntitle = A\nmax = 0\n[a]\ntitle = B\n", "m");
  // The second title falls in the refused section. In the first, 0 is under the minimum of 2, so
  // max stays at 3.
  EXPECT_EQ(twice.entries[0].title, "A");
  EXPECT_EQ(twice.entries[0].maxSyllables, 3);
  // A file that is no manifest at all gives notes, never a crash.
  const std::string noise("\0\xff[\n=\n[[]]\n\x01=\x02\n", 16);
  EXPECT_NO_FATAL_FAILURE(parseNameSetManifest(noise, "m"));
}

// The installed path passed below holds "bin/..", so each list also shows it being tidied. In the
// third case "x::/a:y" splits into x, an empty part, /a and y, of which only /a is absolute. In
// the last, the data dir already yields the installed folder.
TEST(NameSetFolders, UserFirstThenDataDirsThenInstalled) {
  const struct {
    const char* name;
    const char* dataHome;
    const char* home;
    const char* dataDirs;
    std::vector<std::string> want;
  } cases[] = {
      {"defaults", nullptr, "/home/ann", nullptr,
       {"/home/ann/.local/share/tharvel/names",
        "/usr/local/share/tharvel/names", "/usr/share/tharvel/names",
        "/opt/t/share/tharvel/names"}},
      {"variables set", "/data/ann/", "/home/ann", "/a:/b/",
       {"/data/ann/tharvel/names", "/a/tharvel/names", "/b/tharvel/names",
        "/opt/t/share/tharvel/names"}},
      {"relative entries ignored", "rel", nullptr, "x::/a:y",
       {"/a/tharvel/names", "/opt/t/share/tharvel/names"}},
      {"installed folder listed once", nullptr, nullptr, "/opt/t/share",
       {"/opt/t/share/tharvel/names"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nameSetFolders(c.dataHome, c.home, c.dataDirs,
                             "/opt/t/bin/../share/tharvel/names"),
              c.want);
  }
}

class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::temp_directory_path() /
             ("catalogue-" + std::to_string(::testing::UnitTest::GetInstance()
                                                ->random_seed()) +
              "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was stopped early leaves its folder behind, and an equal seed gives an equal
    // path, so old files are cleared first.
    fs::remove_all(m_root);
  }
  void TearDown() override { fs::remove_all(m_root); }
  std::string write(const std::string& relative, const std::string& text) {
    const fs::path path = m_root / relative;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // test reads it.
    std::ofstream(path) << text;
    return path.parent_path().string();
  }
  fs::path m_root;
};

constexpr const char* kNames =
    "Arathel Brennoc Thalindra Kethryl Moraven Kelidor Sarumel Belarin\n";

TEST_F(Folders, FirstFolderWinsAndUnlistedFilesShowUp) {
  const std::string user = write("user/name-sets.ini",
                                 "[elves]\ntitle = My elves\nculture = Mine\n"
                                 "[ghost]\nfile = ghost.gen\n");
  write("user/elves.gen", kNames);
  write("user/extra-folk.gen", kNames);
  write("user/notes.txt", kNames);
  const std::string installed =
      write("installed/name-sets.ini",
            "[elves]\ntitle = Elves\nculture = Fantasy\nlicence = CC0-1.0\n"
            "[dwarves]\ntitle = Dwarves\nculture = Fantasy\n");
  // Its manifest describes this file, but the user's folder already took the id, so it is neither
  // listed twice nor added as unlisted.
  write("installed/elves.gen", kNames);
  write("installed/dwarves.gen", kNames);
  // The absent folder is skipped without a note, so the single note expected below is the one for
  // ghost.
  const NameSetCatalogue catalogue = readNameSetCatalogue(
      {user, (m_root / "absent").string(), installed});
  std::vector<std::string> ids;
  // The cultures sort as empty, Fantasy, Mine; elves comes last because the user's entry won.
  for (const NameSetEntry& set : catalogue.sets) ids.push_back(set.id);
  // By culture, then kind, then title: the unlisted file has none.
  EXPECT_EQ(ids, (std::vector<std::string>{"extra-folk", "dwarves", "elves"}));
  const NameSetEntry* elves = catalogue.find("elves");
  ASSERT_NE(elves, nullptr);
  EXPECT_EQ(elves->title, "My elves");
  EXPECT_EQ(elves->path, user + "/elves.gen");
  EXPECT_TRUE(catalogue.find("extra-folk")->unlisted);
  EXPECT_EQ(catalogue.find("extra-folk")->title, "Extra Folk");
  EXPECT_EQ(catalogue.find("ghost"), nullptr);
  ASSERT_EQ(catalogue.notes.size(), 1u);
  EXPECT_NE(catalogue.notes[0].find("[ghost]: ghost.gen is missing"),
            std::string::npos);
  // notes.txt holds the same names, but without the .gen extension it is no set.
  EXPECT_EQ(catalogue.find("notes"), nullptr);
}

TEST_F(Folders, CountsAsTheEngineDoes) {
  // a and b hold the same ten names and differ only in max, so the gap between 25 and 150 is the
  // 125 names of three syllables. c sets no max and gets the default of 3.
  const std::string folder =
      write("f/name-sets.ini", "[a]\nmax = 2\n[b]\nmax = 3\n[c]\n");
  // Five names of two syllables (Ar+ath ...) and five of three.
  write("f/a.gen", "Aron Belim Coran Dulas Eruk Arathel Belimor Corander "
                   "Dulasin Eronul\n");
  write("f/b.gen", "Aron Belim Coran Dulas Eruk Arathel Belimor Corander "
                   "Dulasin Eronul\n");
  write("f/c.gen", "Ab\n");
  const NameSetCatalogue catalogue = readNameSetCatalogue({folder});
  // 5 first syllables x 5 second: 25 at two; 5 x 5 x 5 more at three.
  EXPECT_EQ(exactNameCount(*catalogue.find("a")), 25u);
  EXPECT_EQ(exactNameCount(*catalogue.find("b")), 150u);
  EXPECT_EQ(exactNameCount(*catalogue.find("c")), 0u);
  // An entry built by hand whose file does not exist: the count is 0, not an error.
  NameSetEntry missing;
  missing.path = folder + "/none.gen";
  EXPECT_EQ(exactNameCount(missing), 0u);
}

}  // namespace
