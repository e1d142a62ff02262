// The name list's session on its own: what it keeps, where undo puts names
// back, and what it does with a file it cannot read.
#include "ui/name_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// The text is the syllables joined, which reading a session back demands of each entry.
SessionName nameOf(const QString& first, const QString& last,
                   bool favourite = false) {
  return {first + last, {first, last}, "/names/test.gen", favourite};
}

// A file that does not open gives a marker, so that it cannot pass for an empty one.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

QStringList textsOf(const NameSession& session) {
  QStringList texts;
  for (const SessionName& name : session.names()) texts << name.text;
  return texts;
}

}  // namespace

// Most tests build a second NameSession on the same path to see what reached the disk. This works
// while the first is still alive, because each change is written before the call returns.
class NameSessionTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row; replacing the folder deletes the one before, so no
  // session file or damaged copy carries over.
  void init() { m_folder.emplace(); }
  void keepsNamesMarksAndFilesAcrossRuns();
  void keepsTheNewestNamesAndEveryFavourite();
  void undoPutsNamesBackWhereTheyWere();
  void aFileItCannotReadIsKeptBeside_data();
  void aFileItCannotReadIsKeptBeside();
  void aDamagedEntryIsSetAsideAlone_data();
  void aDamagedEntryIsSetAsideAlone();
  void anEarlierCopyIsNeverReplaced();
  void writesTheCompactJsonOfItsNames_data();
  void writesTheCompactJsonOfItsNames();

 private:
  // The tharvel folder does not exist at first: the session makes it when it writes, and tests
  // that put a file there themselves make it beforehand.
  QString path() const { return m_folder->filePath("tharvel/session.json"); }
  std::optional<QTemporaryDir> m_folder;
};

void NameSessionTest::keepsNamesMarksAndFilesAcrossRuns() {
  {
    NameSession session(path());
    session.add({nameOf("Bak", "ed"), nameOf("Lup", "im")});
    session.add({nameOf("Zor", "uv")});
    // The later add went on top, so row 1 is Baked, between Zoruv and Lupim.
    session.setFavourite({1}, true);
    QVERIFY(!session.lastWriteFailed());
  }
  NameSession again(path());
  QVERIFY(again.damage().isEmpty());
  QCOMPARE(textsOf(again), (QStringList{"Zoruv", "Baked", "Lupim"}));
  QCOMPARE(again.names()[1].favourite, true);
  QCOMPARE(again.names()[0].favourite, false);
  QCOMPARE(again.names()[2].syllables, (QStringList{"Lup", "im"}));
  QCOMPARE(again.names()[2].file, "/names/test.gen");
  QVERIFY(again.contains("Lupim"));
  QVERIFY(!again.contains("Lupi"));
}

void NameSessionTest::keepsTheNewestNamesAndEveryFavourite() {
  NameSession session(path());
  // Two old favourites, then more names than are kept.
  session.add({nameOf("Old", "one", true), nameOf("Old", "two")});
  session.add({nameOf("Fav", "ed", true)});
  QList<SessionName> many;
  for (int i = 0; i < NameSession::kKeptNames; ++i)
    many << nameOf("N" + QString::number(i), "a");
  // This makes 10,003 rows: the new names at 0 to 9,999, then Faved, Oldone and Oldtwo. Favourites
  // do not count towards the 10,000, so only Oldtwo goes and 10,002 stay.
  session.add(many);
  QCOMPARE(session.size(), NameSession::kKeptNames + 2);
  QCOMPARE(session.names().first().text, "N0a");
  QCOMPARE(session.names()[NameSession::kKeptNames - 1].text,
           QString("N%1a").arg(NameSession::kKeptNames - 1));
  QCOMPARE(session.names()[NameSession::kKeptNames].text, "Faved");
  QCOMPARE(session.names().last().text, "Oldone");
  QVERIFY(!session.contains("Oldtwo"));
  QCOMPARE(NameSession(path()).size(), NameSession::kKeptNames + 2);
}

void NameSessionTest::undoPutsNamesBackWhereTheyWere() {
  NameSession session(path());
  session.add({nameOf("A", "a"), nameOf("B", "b"), nameOf("C", "c"),
               nameOf("D", "d"), nameOf("E", "e")});
  // The rows are out of order on purpose. The session removes from the bottom up: Dd with one name
  // below it, then Bb with two (Cc and Ee).
  session.remove({3, 1});
  QCOMPARE(textsOf(session), (QStringList{"Aa", "Cc", "Ee"}));
  session.add({nameOf("F", "f")});
  // A clear is one removal of its own, so the next undo brings back these four names and leaves Bb
  // and Dd out.
  session.clear();
  QVERIFY(session.names().isEmpty());
  QVERIFY(!session.contains("Ff"));
  session.undo();
  QCOMPARE(textsOf(session), (QStringList{"Ff", "Aa", "Cc", "Ee"}));
  session.add({nameOf("G", "g")});
  // Bb returns first, at row 5 - 2 = 3, then Dd at row 6 - 1 = 5. Counting from the bottom keeps
  // the places right although Ff and Gg were added above since.
  session.undo();
  QCOMPARE(textsOf(session),
           (QStringList{"Gg", "Ff", "Aa", "Bb", "Cc", "Dd", "Ee"}));
  QVERIFY(session.contains("Bb"));
  QVERIFY(!session.canUndo());
  session.undo();  // nothing left to undo
  QCOMPARE(session.size(), 7);
  QCOMPARE(NameSession(path()).size(), 7);
}

// In none of these files does a name read, whether the JSON is broken, the outer object is refused
// or the single entry is.
void NameSessionTest::aFileItCannotReadIsKeptBeside_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("cut short") << QByteArray("{\"format\":1,\"names\":[{\"na");
  QTest::newRow("not JSON") << QByteArray("Baked\nLupim\n");
  // Valid JSON, but the format number is not the one the session reads, so its entries are not
  // looked at.
  QTest::newRow("another format") << QByteArray("{\"format\":2,\"names\":[]}");
  QTest::newRow("names not a list")
      << QByteArray("{\"format\":1,\"names\":{}}");
  QTest::newRow("a name without syllables")
      << QByteArray("{\"format\":1,\"names\":[{\"name\":\"Baked\"}]}");
  // Bak and es join to Bakes, not Baked.
  QTest::newRow("syllables that do not make the name") << QByteArray(
      "{\"format\":1,\"names\":[{\"name\":\"Baked\","
      "\"syllables\":[\"Bak\",\"es\"]}]}");
  // The length is given because the first byte is zero, which would end a C string at once.
  QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
}

void NameSessionTest::aFileItCannotReadIsKeptBeside() {
  QFETCH(QByteArray, bytes);
  QDir().mkpath(QFileInfo(path()).absolutePath());
  {
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // With no name read, the file is moved to the .damaged path rather than copied, so nothing is
  // left at path() until the add below writes.
  NameSession session(path());
  QVERIFY(session.names().isEmpty());
  QVERIFY(!session.damage().isEmpty());
  QCOMPARE(session.damagedCopy(), path() + ".damaged");
  QFile kept(session.damagedCopy());
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), bytes);
  // The next change starts a good session; the damaged one stays.
  session.add({nameOf("Bak", "ed")});
  NameSession again(path());
  QVERIFY(again.damage().isEmpty());
  QCOMPARE(textsOf(again), QStringList{"Baked"});
  QVERIFY(QFile::exists(path() + ".damaged"));
}

// The first row is valid JSON with one bad entry, counted by the ordinary reading. The others fail
// to parse as a whole and go through the entry-by-entry search.
void NameSessionTest::aDamagedEntryIsSetAsideAlone_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("kept");
  QTest::addColumn<int>("setAside");
  // Carries a mark and a file, and comes first in each row, so the test can check both on
  // names()[0].
  const QByteArray bak =
      R"({"favourite":true,"file":"/n/a.gen","name":"Baked",)"
      R"("syllables":["Bak","ed"]})";
  const QByteArray zor = R"({"file":"/n/a.gen","name":"Zoruv",)"
                         R"("syllables":["Zor","uv"]})";
  const auto session = [](const QByteArray& entries) {
    return R"({"format":1,"names":[)" + entries + "]}";
  };
  QTest::newRow("an entry that is not a name")
      << session(bak + R"(,{"name":"Lupim","syllables":["Lup","es"]},)" + zor)
      << QStringList{"Baked", "Zoruv"} << 1;
  // The lost quote turns strings inside out from there on, so the braces do not balance before the
  // text ends. The search then resumes at the next brace followed by a known key, which is where
  // Zoruv begins.
  QTest::newRow("a quote lost in the middle")
      << session(bak + R"(,{"name":"Lupim,"syllables":["Lup","im"]},)" + zor)
      << QStringList{"Baked", "Zoruv"} << 1;
  // The unclosed entry takes in Zoruv and ends at the file's last brace. That piece does not parse
  // and counts once; the search goes back to the brace of Zoruv and reads it.
  QTest::newRow("a brace lost in the middle")
      << session(bak + R"(,{"name":"Lupim","syllables":["Lup","im"],)" + zor)
      << QStringList{"Baked", "Zoruv"} << 1;
  // Text outside braces is passed over without being counted, so nothing is set aside although the
  // file is damaged.
  QTest::newRow("a stray word between entries")
      << session(bak + ", oops, " + zor) << QStringList{"Baked", "Zoruv"} << 0;
  // Chopping two bytes takes off the closing bracket and brace, so the text ends inside the third
  // name.
  QTest::newRow("cut off after two names")
      << session(bak + "," + zor + R"(,{"name":"Lu)").chopped(2)
      << QStringList{"Baked", "Zoruv"} << 1;
  // The comma after the last entry makes the whole invalid JSON, which forces the search by
  // entries. Counting the braces within the string would be wrong there, so they must be skipped.
  QTest::newRow("a name whose braces are in its file's name")
      << session(bak + R"(,{"file":"/n/{x}.gen","name":"Lupim",)"
                       R"("syllables":["Lup","im"]},)" +
                 zor + ",")
      << QStringList{"Baked", "Lupim", "Zoruv"} << 0;
}

// Every entry that reads is kept, with its mark and file; the file as it
// was is kept beside, and what read is written back as the session.
void NameSessionTest::aDamagedEntryIsSetAsideAlone() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, kept);
  QFETCH(int, setAside);
  QDir().mkpath(QFileInfo(path()).absolutePath());
  {
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  NameSession session(path());
  QCOMPARE(textsOf(session), kept);
  QCOMPARE(session.damagedEntries(), setAside);
  QVERIFY(!session.damage().isEmpty());
  QVERIFY(session.names()[0].favourite);
  QCOMPARE(session.names()[0].file, "/n/a.gen");
  QCOMPARE(session.damagedCopy(), path() + ".damaged");
  QFile copy(session.damagedCopy());
  QVERIFY(copy.open(QIODevice::ReadOnly));
  QCOMPARE(copy.readAll(), bytes);
  // No change was made in between: the first session wrote the names that did read back while it
  // was being built.
  NameSession again(path());
  QVERIFY(again.damage().isEmpty());
  QCOMPARE(textsOf(again), kept);
}

// Each damaged session gets a copy of its own: .damaged, .damaged.2, ...
void NameSessionTest::anEarlierCopyIsNeverReplaced() {
  QDir().mkpath(QFileInfo(path()).absolutePath());
  QStringList copies;
  // None of these is JSON, so each round moves its file away under the first free name and leaves
  // the path clear for the next.
  for (const QByteArray& bytes : {QByteArray("first"), QByteArray("second"),
                                 QByteArray("third")}) {
    {
      QFile file(path());
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    const NameSession session(path());
    copies << session.damagedCopy();
    QCOMPARE(contents(session.damagedCopy()), bytes);
  }
  QCOMPARE(copies, (QStringList{path() + ".damaged", path() + ".damaged.2",
                                path() + ".damaged.3"}));
  // Looked at again after the third round, since the check in the loop sees only the newest copy.
  QCOMPARE(contents(copies[0]), "first");
  QCOMPARE(contents(copies[1]), "second");
}

// Only the file path varies; it goes through the same escaping as names and syllables.
void NameSessionTest::writesTheCompactJsonOfItsNames_data() {
  QTest::addColumn<QString>("file");
  QTest::newRow("a plain path") << "/names/elves.gen";
  QTest::newRow("quotes and backslashes") << R"(C:\names\"odd".gen)";
  QTest::newRow("control characters") << "/n/a\tb\nc\x01\x1f\b\f\r\v\x7f.gen";
  // Sequences of two, three and four UTF-8 bytes, which are written unescaped.
  QTest::newRow("letters beyond ASCII")
      << QString::fromUtf8("/n/\xc3\xa9lfes-\xe2\x80\xa8-\xf0\x9f\x90\x89.gen");
  // A null string is written as an empty one, and the two compare equal when read back.
  QTest::newRow("no file") << QString();
}

// Byte for byte what QJsonDocument writes, so that every version reads it,
// and read back as it was.
void NameSessionTest::writesTheCompactJsonOfItsNames() {
  QFETCH(QString, file);
  QList<SessionName> names = {{"Baked", {"Bak", "ed"}, file, false},
                              {"Lupim", {"Lup", "im"}, file, false}};
  {
    NameSession session(path());
    session.add(names);
    // Rewrites the whole file, so the comparison covers an entry with the mark and one without.
    session.setFavourite({1}, true);
  }
  names[1].favourite = true;
  QJsonArray entries;
  for (const SessionName& name : names) {
    // The order of keys here does not matter: QJsonObject sorts them, and the session writes them
    // by hand in that sorted order, favourite, file, name, syllables.
    QJsonObject entry{{"name", name.text},
                      {"syllables", QJsonArray::fromStringList(name.syllables)},
                      {"file", name.file}};
    // Left out when false, as the session does; a false value here would break the byte
    // comparison.
    if (name.favourite) entry.insert("favourite", true);
    entries.append(entry);
  }
  const QByteArray want =
      QJsonDocument(QJsonObject{{"format", 1}, {"names", entries}})
          .toJson(QJsonDocument::Compact);
  QCOMPARE(contents(path()), want);
  const NameSession again(path());
  QVERIFY(again.damage().isEmpty());
  QCOMPARE(again.names()[0].file, file);
  QCOMPARE(again.names()[1].favourite, true);
}

// The session needs no window, so the test runs without a display.
QTEST_GUILESS_MAIN(NameSessionTest)
#include "name_session_test.moc"
