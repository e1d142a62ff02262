// The name list's set picker, driven with real clicks: every set of the
// manifest is there, grouped, with its exact count; choosing one loads it
// in the main window and the list's Generate draws from it; a user's own
// folder comes first.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

#include "tests/ui/window_driver.h"
#include "tharvel/name_set_catalogue.h"
#include "ui/main_window.h"
#include "ui/name_set_picker.h"

namespace {

// Drives the real main window and its name list through simulated clicks and keys, then compares
// what they show with the catalogue read straight from the installed folder or with names replayed
// from the same seed. A test hands runMainWindow a function that sets the installed folder before
// it opens the list, acts on the picker there and ends with Escape on the main window. Rows are
// told apart by text alone: four leading spaces mark a set, and anything else after the first row
// is a heading. The session and the user's own folder outlast a window, so both are cleared before
// each test.
const QString kInstalled = QStringLiteral(THARVEL_BUILD_NAMES);

QComboBox* pickerBox(QDialog* list) {
  return control<QComboBox>(list, "nameSetBox");
}

QStringList itemTexts(QComboBox* box) {
  QStringList texts;
  for (int row = 0; row < box->count(); ++row) texts << box->itemText(row);
  return texts;
}

// Opens the drop-down with a click and clicks the row whose text is
// `text`, as a person would; false when there is no such row.
bool clickItem(QComboBox* box, const QString& text) {
  // The popup must be open before its view has a row to scroll to or a place to click.
  QTest::mouseClick(box, Qt::LeftButton);
  QAbstractItemView* view = box->view();
  if (!view->isVisible()) return false;
  // findText matches the whole text, case included, so a caller must pass a set's leading spaces
  // and its count as well.
  const int row = box->findText(text);
  if (row < 0) {
    box->hidePopup();
    return false;
  }
  const QModelIndex index = view->model()->index(row, 0);
  // Scrolled to the middle, clear of the list's scroll arrows.
  view->scrollTo(index, QAbstractItemView::PositionAtCenter);
  // A list that has just opened takes no release, so that the click that
  // opened it chooses nothing: a person's next click comes later.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QPoint at = view->visualRect(index).center();
  // Outside the viewport the click would miss the row, so this counts as a failure.
  if (!view->viewport()->rect().contains(at)) return false;
  // A press and a release on the row, as a mouse gives.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  // A row that cannot be chosen may leave the list open, and it is closed here so that it does not
  // cover later clicks. True therefore means that the row was clicked, not that it was chosen.
  if (view->isVisible()) box->hidePopup();
  return true;
}

// The row text the picker must show for a set, with digits grouped by the default locale: a set
// titled Elves with 13039 names gives "Elves (13,039)" after four spaces.
QString countText(const tharvel::NameSetEntry& set) {
  return QStringLiteral("    %1 (%2)")
      .arg(QString::fromStdString(set.title),
           QLocale().toString(
               static_cast<qulonglong>(tharvel::exactNameCount(set))));
}

void setCount(QDialog* list, int count) {
  auto* box = control<QSpinBox>(list, "countBox");
  box->setFocus();
  // With the old number selected, the typed digits replace it instead of joining it.
  box->selectAll();
  QTest::keyClicks(box, QString::number(count));
}

}  // namespace

class NameSetPickerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    setUpLikeTheProgram();
    // Only the installed sets and the private user's own.
    qputenv("XDG_DATA_DIRS",
            QFile::encodeName(QDir::temp().filePath("no-such-data-dir")));
  }
  // Runs before each test, so the elves written by theUsersOwnSetsComeFirst cannot hide the
  // installed ones in another test.
  void init() {
    forgetSession();
    QDir(userFolder()).removeRecursively();
  }
  void everySetIsListedGroupedWithItsCount();
  void choosingASetLoadsItAndGenerates_data();
  void choosingASetLoadsItAndGenerates();
  void aHeadingIsNoChoice();
  void theKeysPassOverHeadings();
  void theUsersOwnSetsComeFirst();

 private:
  // init deletes this folder with all it holds, so XDG_DATA_HOME must already point to a directory
  // that belongs to the tests.
  static QString userFolder() {
    return QDir(qEnvironmentVariable("XDG_DATA_HOME"))
        .filePath("tharvel/names");
  }
};

void NameSetPickerTest::everySetIsListedGroupedWithItsCount() {
  const tharvel::NameSetCatalogue catalogue = tharvel::readNameSetCatalogue(
      {QFile::encodeName(kInstalled).toStdString()});
  // Without a lower bound, an empty catalogue would let the loop over its sets pass with nothing
  // checked.
  QVERIFY(catalogue.sets.size() >= 40);
  QVERIFY(runMainWindow([&](QDialog* main) {
    static_cast<MainWindow*>(main)->setNameSetFolder(kInstalled);
    QDialog* list = openList(main);
    QVERIFY(list);
    QComboBox* box = pickerBox(list);
    QVERIFY(box->isVisible());
    const QStringList texts = itemTexts(box);
    for (const tharvel::NameSetEntry& set : catalogue.sets)
      QVERIFY2(texts.contains(countText(set)), qPrintable(countText(set)));
    // One heading a culture and kind, each right above its sets.
    QSet<QString> headings;
    QString heading;
    // Row 0 is the prompt, which is neither a heading nor a set.
    for (int row = 1; row < box->count(); ++row) {
      const QString text = box->itemText(row);
      if (!text.startsWith("    ")) {
        // A heading seen twice would mean that the sets of one group are split over the list.
        QVERIFY2(!headings.contains(text), qPrintable(text));
        headings.insert(text);
        heading = text;
        continue;
      }
      // Cuts the title out of the row: in "    Elves (13,039)" the last " (" is at 9, so 5
      // characters from position 4 give "Elves". Searching from the end keeps brackets that belong
      // to a title.
      const QString title = text.mid(4, text.lastIndexOf(" (") - 4);
      const auto set = std::find_if(
          catalogue.sets.begin(), catalogue.sets.end(), [&](const auto& s) {
            return QString::fromStdString(s.title) == title;
          });
      QVERIFY2(set != catalogue.sets.end(), qPrintable(title));
      QCOMPARE(heading, QString::fromStdString(set->culture + ", " + set->kind));
    }
    // Filling the picker must not choose a set by itself.
    QCOMPARE(box->currentText(), QString("Choose a name set..."));
    pressKey(main, Qt::Key_Escape);
  }));
}

// The second column is the state New Names Only must have once the set is chosen.
void NameSetPickerTest::choosingASetLoadsItAndGenerates_data() {
  QTest::addColumn<QString>("id");
  QTest::addColumn<bool>("newOnly");
  QTest::newRow("our own elves") << "elves" << false;
  QTest::newRow("real names, new ones only") << "german-female" << true;
}

void NameSetPickerTest::choosingASetLoadsItAndGenerates() {
  QFETCH(QString, id);
  QFETCH(bool, newOnly);
  const tharvel::NameSetCatalogue catalogue = tharvel::readNameSetCatalogue(
      {QFile::encodeName(kInstalled).toStdString()});
  const tharvel::NameSetEntry* set = catalogue.find(id.toStdString());
  QVERIFY(set);
  const QString path = QFile::decodeName(set->path.c_str());
  QVERIFY(runMainWindow([&](QDialog* main) {
    static_cast<MainWindow*>(main)->setNameSetFolder(kInstalled);
    QDialog* list = openList(main);
    QVERIFY(list);
    // The box starts unticked, so a tick found after the choice comes from choosing the set.
    QVERIFY(!control<QCheckBox>(list, "newNamesOnlyBox")->isChecked());
    QVERIFY(clickItem(pickerBox(list), countText(*set)));
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(),
             QFileInfo(path).absoluteFilePath());
    QCOMPARE(pickerBox(list)->currentText(), countText(*set));
    QCOMPARE(control<QCheckBox>(list, "newNamesOnlyBox")->isChecked(), newOnly);
    // Seeded after the set is loaded and just before Generate, so the names drawn start from a
    // known state.
    seedWindow(main, 4242);
    setCount(list, 30);
    click(list, "generateButton");
    const QStringList shown = listed(main);
    QCOMPARE(shown.size(), 30);
    if (!newOnly) {
      QStringList pressed = pressedNames(path, 4242, 3, 30);
      // The list shows the newest name first, while the replay gives the names in the order they
      // were pressed.
      std::reverse(pressed.begin(), pressed.end());
      QCOMPARE(shown, pressed);
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      // Splitting at white space gives the file's names whole, so a new name that merely contains
      // one of them still passes.
      const QStringList own =
          QString::fromLatin1(file.readAll()).split(QRegularExpression("\\s+"));
      for (const QString& name : shown)
        QVERIFY2(!own.contains(name), qPrintable(name));
    }
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameSetPickerTest::aHeadingIsNoChoice() {
  QVERIFY(runMainWindow([&](QDialog* main) {
    static_cast<MainWindow*>(main)->setNameSetFolder(kInstalled);
    QDialog* list = openList(main);
    QVERIFY(list);
    // clickItem reports success for a heading too; the unchanged file label is what proves that
    // nothing was loaded.
    QVERIFY(clickItem(pickerBox(list), "Fantasy peoples, given"));
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(),
             QString("No name files loaded"));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Down from the prompt goes to the first set, not its heading, and loads it.
void NameSetPickerTest::theKeysPassOverHeadings() {
  QVERIFY(runMainWindow([&](QDialog* main) {
    static_cast<MainWindow*>(main)->setNameSetFolder(kInstalled);
    QDialog* list = openList(main);
    QVERIFY(list);
    QComboBox* box = pickerBox(list);
    // Row 1 has to be a heading, or reaching row 2 below would not show that one was passed over.
    QCOMPARE(box->itemText(1).startsWith("    "), false);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), 2);
    QVERIFY(box->currentText().startsWith("    "));
    QVERIFY(control<QLineEdit>(main, "fileLabel")->text().endsWith(".gen"));
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameSetPickerTest::theUsersOwnSetsComeFirst() {
  QDir().mkpath(userFolder());
  // The same file name and manifest section as the installed elves, so that the two sets collide.
  const QString own = QDir(userFolder()).filePath("elves.gen");
  {
    // The block closes both files, which writes out their contents before the window reads the
    // folder.
    QFile names(own);
    QVERIFY(names.open(QIODevice::WriteOnly));
    // Five names of three syllables, with five different syllables at each position, make 5 x 5 x
    // 5 = 125 names, the count expected in the picker.
    names.write("Bakedor Lupimat Zoruvik Hesanul Ritomeg\n");
    QFile manifest(QDir(userFolder()).filePath("name-sets.ini"));
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    // The last line has no equals sign; the set described above it must still be listed.
    manifest.write("[elves]\ntitle = My elves\nculture = Mine\nkind = given\n"
                   "broken line\n");
  }
  QVERIFY(runMainWindow([&](QDialog* main) {
    static_cast<MainWindow*>(main)->setNameSetFolder(kInstalled);
    QDialog* list = openList(main);
    QVERIFY(list);
    QComboBox* box = pickerBox(list);
    const QStringList texts = itemTexts(box);
    QVERIFY(texts.contains("Mine, given"));
    // The user's elves hide the installed ones.
    QVERIFY(!texts.contains("    Elves (13,039)"));
    QVERIFY(clickItem(box, "    My elves (125)"));
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(), own);
    pressKey(main, Qt::Key_Escape);
  }));
}

// The moc output is included below because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(NameSetPickerTest)
#include "name_set_picker_test.moc"
