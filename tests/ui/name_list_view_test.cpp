// The name list at the table: Clear never takes a favourite or a name out
// of view, a damaged session loses only what is damaged, new names come
// into sight, "more like this" draws from the name's own file, the list's
// menu opens from the keys, each name shows its file, and the status line
// is never cut off. Driven with real clicks and keys.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeView>

#include "tests/ui/window_driver.h"
#include "ui/main_window.h"
#include "ui/name_session.h"

namespace {

// 125 names of three syllables, each syllable telling its record.
const QByteArray kDistinct = "Bakedor Lupimat Zoruvik Hesanul Ritomeg\n";
// 25 names of two syllables, of syllables kDistinct has none of.
const QByteArray kOther = "Faner Gowin Jusak Quolen Wymar\n";

void load(QDialog* main, const QString& path) {
  static_cast<MainWindow*>(main)->loadNameFile(path);
}

QLabel* statusOf(QDialog* main) {
  return control<QLabel>(nameListOf(main), "statusLine");
}

QString statusLine(QDialog* main) {
  return statusOf(main)->text().remove(QChar(0x200b));
}

void setCount(QDialog* list, int count) {
  auto* box = control<QSpinBox>(list, "countBox");
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QString::number(count));
  box->interpretText();
}

// Makes `count` names in the list from the file loaded.
void generateInList(QDialog* list, int count) {
  setCount(list, count);
  click(list, "generateButton");
}

QStringList favourites(QDialog* main) {
  QStringList names;
  QTreeView* list = listOf(main);
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    if (rowData(list, row, Qt::CheckStateRole) == Qt::Checked)
      names << rowData(list, row).toString();
  }
  return names;
}

// The file column's text of each row in view.
QStringList fileColumn(QDialog* main) {
  QStringList files;
  QAbstractItemModel* model = listOf(main)->model();
  for (int row = 0; row < model->rowCount(); ++row)
    files << model->index(row, 1).data().toString();
  return files;
}

// Whether all of `widget` is inside the part of the scroll area in view.
bool wholeInView(QDialog* list, QWidget* widget) {
  auto* scroll = control<QScrollArea>(list, "listScrollArea");
  const QRect shown = scroll->viewport()->rect();
  const QRect at(widget->mapTo(scroll->viewport(), QPoint(0, 0)),
                 widget->size());
  return shown.contains(at);
}

// Picks `text` in the file filter with the keys, as a person would.
void chooseFile(QDialog* list, const QString& text) {
  auto* filter = control<QComboBox>(list, "fileFilter");
  QTest::keyClick(list, Qt::Key_I, Qt::AltModifier);
  QVERIFY(filter->hasFocus());
  QTest::keyClick(filter, Qt::Key_Home);
  for (int i = 0; i < filter->count() && filter->currentText() != text; ++i)
    QTest::keyClick(filter, Qt::Key_Down);
  QCOMPARE(filter->currentText(), text);
}

// A kept session of `count` names from `file`, written as the program
// writes one.
void writeSession(int count, const QString& file) {
  QJsonArray names;
  const QStringList firsts = {"Bak", "Lup", "Zor", "Hes", "Rit"};
  const QStringList seconds = {"ed", "im", "uv", "an", "om"};
  const QStringList thirds = {"or", "at", "ik", "ul", "eg"};
  for (int i = 0; i < count; ++i) {
    const QStringList syllables = {firsts[i % 5], seconds[i / 5 % 5],
                                   thirds[i / 25 % 5]};
    names.append(QJsonObject{{"name", syllables.join(QString())},
                             {"syllables", QJsonArray::fromStringList(syllables)},
                             {"file", file}});
  }
  QDir().mkpath(QFileInfo(NameSession::defaultPath()).absolutePath());
  QFile out(NameSession::defaultPath());
  QVERIFY(out.open(QIODevice::WriteOnly));
  out.write(QJsonDocument(QJsonObject{{"format", 1}, {"names", names}})
                .toJson(QJsonDocument::Compact));
}

}  // namespace

class NameListViewTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpLikeTheProgram(); }
  void clearKeepsFavouritesAndWhatIsOutOfView();
  void aDamagedEntryIsSetAsideAlone();
  void newNamesComeIntoSight();
  void theMessageComesAfterTheNames();
  void aFullListKeepsItsSelection();
  void keepingDrawsFromTheNamesOwnFile();
  void theListsMenuOpensFromTheKeys_data();
  void theListsMenuOpensFromTheKeys();
  void eachNameShowsItsFile();
  void theStatusLineWrapsAndGroupsDigits_data();
  void theStatusLineWrapsAndGroupsDigits();
  void unmarkedBoxesShowOnADarkPalette();
};

// Clear takes the names in view that are not favourites, and Ctrl+Z brings
// them back; in Favourites Only it has nothing to take.
void NameListViewTest::clearKeepsFavouritesAndWhatIsOutOfView() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QString distinct = writeNameFile("distinct.gen", kDistinct);
    load(main, distinct);
    QDialog* list = openList(main);
    QVERIFY(list);
    generateInList(list, 4);
    load(main, writeNameFile("other.gen", kOther));
    generateInList(list, 3);
    const QStringList all = listed(main);
    QCOMPARE(all.size(), 7);
    clickName(listOf(main), 1);
    clickName(listOf(main), 5, Qt::ControlModifier);
    pressKey(list, Qt::Key_Space);
    QCOMPARE(favourites(main), (QStringList{all[1], all[5]}));

    // In Favourites Only every name in view is a favourite.
    click(list, "favouritesOnlyBox");
    QVERIFY(!control<QPushButton>(list, "clearButton")->isEnabled());
    pressKey(list, Qt::Key_L, Qt::AltModifier);
    click(list, "favouritesOnlyBox");
    QCOMPARE(listed(main), all);

    // Only the file in view loses its names.
    chooseFile(list, "distinct.gen");
    QCOMPARE(listed(main), all.mid(3));
    click(list, "clearButton");
    QCOMPARE(listed(main), QStringList{all[5]});
    chooseFile(list, "All Files");
    QCOMPARE(listed(main), (QStringList{all[0], all[1], all[2], all[5]}));

    click(list, "clearButton");
    QCOMPARE(listed(main), (QStringList{all[1], all[5]}));
    listOf(main)->setFocus();
    pressKey(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listed(main), (QStringList{all[0], all[1], all[2], all[5]}));
    pressKey(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listed(main), all);
    QCOMPARE(favourites(main), (QStringList{all[1], all[5]}));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Of a session with one damaged entry the others are all kept; the file
// as it was is copied beside it under a name no earlier copy has, and the
// note says so in full at the window's first size.
void NameListViewTest::aDamagedEntryIsSetAsideAlone() {
  forgetSession();
  const QString path = NameSession::defaultPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray earlier = "an earlier damaged session";
  for (const QString& copy : {path + ".damaged", path + ".damaged.2"}) {
    QFile file(copy);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(earlier);
  }
  // The middle entry lost its closing quote, as a hand edit might leave it.
  const QByteArray damaged =
      "{\"format\":1,\"names\":[\n"
      "{\"name\":\"Bakedor\",\"syllables\":[\"Bak\",\"ed\",\"or\"],"
      "\"file\":\"/n/a.gen\",\"favourite\":true},\n"
      "{\"name\":\"Lupimat,\"syllables\":[\"Lup\",\"im\",\"at\"]},\n"
      "{\"name\":\"Zoruvik\",\"syllables\":[\"Zor\",\"uv\",\"ik\"],"
      "\"file\":\"/n/a.gen\"}]}";
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
  }
  QVERIFY(runMainWindow(
      [&](QDialog* main) {
        QDialog* list = openList(main);
        QVERIFY(list);
        QCOMPARE(listed(main), (QStringList{"Bakedor", "Zoruvik"}));
        QCOMPARE(favourites(main), QStringList{"Bakedor"});
        const QString note = statusLine(main);
        QVERIFY2(note.startsWith("1 entry of the last session could not be "
                                 "read ("),
                 qPrintable(note));
        const QString copy = path + ".damaged.3";
        QVERIFY2(note.endsWith(") and were set aside. The file was kept as " +
                               QDir::toNativeSeparators(copy) + "."),
                 qPrintable(note));
        QCOMPARE(contents(copy), damaged);
        QCOMPARE(contents(path + ".damaged"), earlier);
        QCOMPARE(contents(path + ".damaged.2"), earlier);
        // Wrapped, every line of it in sight.
        QLabel* status = statusOf(main);
        QTRY_VERIFY(status->height() >=
                    status->heightForWidth(status->width()));
        QTRY_VERIFY(wholeInView(list, status));
        // What read is the session from now on.
        QCOMPARE(NameSession(path).size(), 2);
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
  QVERIFY(!QFile::exists(path + ".damaged.4"));
}

// In Favourites Only, or with another file's names in view, new names
// bring every name into view; a list scrolled down goes back to the top,
// where they are.
void NameListViewTest::newNamesComeIntoSight() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    generateInList(list, 100);
    QTreeView* names = listOf(main);
    names->setFocus();
    pressKey(list, Qt::Key_End);
    QVERIFY(!names->viewport()->rect().intersects(rowRect(names, 0)));
    activate(main);
    click(main, "generateButton");
    QVERIFY(names->viewport()->rect().contains(rowRect(names, 0)));
    QCOMPARE(listed(main).first(),
             control<QLineEdit>(main, "nameOutput")->text());

    activate(list);
    clickName(names, 3);
    pressKey(list, Qt::Key_Space);
    click(list, "favouritesOnlyBox");
    QCOMPARE(listed(main).size(), 1);
    load(main, writeNameFile("other.gen", kOther));
    generateInList(list, 2);
    load(main, writeNameFile("distinct.gen", kDistinct));
    chooseFile(list, "other.gen");
    QCOMPARE(listed(main).size(), 2);
    generateInList(list, 5);
    QVERIFY(!control<QCheckBox>(list, "favouritesOnlyBox")->isChecked());
    QCOMPARE(control<QComboBox>(list, "fileFilter")->currentText(),
             "All Files");
    QCOMPARE(listed(main).size(), 108);
    pressKey(main, Qt::Key_Escape);
  }));
}

// "All have been shown" comes once the last names are in the list.
void NameListViewTest::theMessageComesAfterTheNames() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("other.gen", kOther));
    QDialog* list = openList(main);
    QVERIFY(list);
    click(list, "noRepeatsBox");
    int listedThen = -1;
    QString text;
    ModalScript script;
    script.expect("message", [&](QWidget* w) {
      listedThen = static_cast<int>(listed(main).size());
      pressOk(w, nullptr, &text);
    });
    generateInList(list, 100);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(text, "Only 25 distinct names can be made within these limits; "
                   "all have been shown.");
    QCOMPARE(listedThen, 25);
    pressKey(main, Qt::Key_Escape);
  }));
}

// With the newest 10,000 names in the list, new names push the oldest out
// and the names picked stay picked; a favourite unmarked there goes too.
void NameListViewTest::aFullListKeepsItsSelection() {
  forgetSession();
  writeSession(NameSession::kKeptNames, "/names/distinct.gen");
  QVERIFY(runMainWindow(
      [](QDialog* main) {
        load(main, writeNameFile("distinct.gen", kDistinct));
        QDialog* list = openList(main);
        QVERIFY(list);
        QTreeView* names = listOf(main);
        clickName(names, 2);
        clickName(names, 4, Qt::ControlModifier);
        const QStringList before = listed(main);
        generateInList(list, 10);
        const QStringList after = listed(main);
        QCOMPARE(after.size(), NameSession::kKeptNames);
        QCOMPARE(after.mid(10), before.mid(0, NameSession::kKeptNames - 10));
        QStringList picked;
        for (const QModelIndex& index : names->selectionModel()->selectedRows())
          picked << index.data().toString();
        QCOMPARE(picked, (QStringList{before[2], before[4]}));
        // A favourite is kept beyond the 10,000; unmarked, it is not.
        clickName(names, 0);
        pressKey(list, Qt::Key_Space);
        generateInList(list, 1);
        QCOMPARE(listed(main).size(), NameSession::kKeptNames + 1);
        clickName(names, 1);
        pressKey(list, Qt::Key_Space);
        QCOMPARE(favourites(main), QStringList());
        QCOMPARE(listed(main).size(), NameSession::kKeptNames);
        QCOMPARE(names->model()->rowCount(), NameSession::kKeptNames);
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
}

// Keep the Start on a name of a file loaded before keeps its syllable, from
// that file, whatever file is loaded now.
void NameListViewTest::keepingDrawsFromTheNamesOwnFile() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QString distinct =
        QFileInfo(writeNameFile("distinct.gen", kDistinct)).absoluteFilePath();
    load(main, distinct);
    QDialog* list = openList(main);
    QVERIFY(list);
    generateInList(list, 1);
    const QString like = listed(main).first();
    load(main, writeNameFile("other.gen", kOther));
    generateInList(list, 1);
    clickName(listOf(main), 1);
    QCOMPARE(listOf(main)->currentIndex().data().toString(), like);
    setCount(list, 6);
    listOf(main)->setFocus();
    pressKey(list, Qt::Key_M, Qt::ControlModifier);
    const QStringList names = listed(main).mid(0, 6);
    for (int row = 0; row < 6; ++row) {
      QVERIFY2(names[row].startsWith(like.left(3)), qPrintable(names[row]));
      QCOMPARE(rowData(listOf(main), row, Qt::ToolTipRole).toString(),
               "From " + QDir::toNativeSeparators(distinct));
    }
    // The file loaded stays the one loaded.
    QVERIFY(control<QLineEdit>(main, "fileLabel")->text().endsWith("other.gen"));
    // A name whose file is gone says that it cannot be opened.
    QVERIFY(QFile::remove(distinct));
    load(main, writeNameFile("other.gen", kOther));
    clickName(listOf(main), 0);
    QString text;
    ModalScript script;
    script.expect("message", [&](QWidget* w) { pressOk(w, nullptr, &text); });
    pressKey(list, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QVERIFY2(text.endsWith("\ndistinct.gen: No such file or directory"),
             qPrintable(text));
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListViewTest::theListsMenuOpensFromTheKeys_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Shift+F10") << "shift+f10";
  QTest::newRow("the Menu key") << "menu";
  QTest::newRow("the More button, by its mnemonic") << "alt+m";
  QTest::newRow("a click on More") << "click";
}

// The list's own menu, not the window's, and Keep the Start in it works.
void NameListViewTest::theListsMenuOpensFromTheKeys() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    generateInList(list, 3);
    clickName(listOf(main), 2);
    const QString like = listed(main)[2];
    setCount(list, 4);
    listOf(main)->setFocus();
    QString menuName;
    ModalScript script;
    script.expect("menu", [&](QWidget* w) {
      menuName = w->objectName();
      auto* menu = static_cast<QMenu*>(w);
      for (QAction* a : menu->actions()) {
        if (a->text() == "Keep the &Start") {
          QTest::mouseClick(menu, Qt::LeftButton, {},
                            menu->actionGeometry(a).center());
          return;
        }
      }
      menu->close();
    });
    if (how == "shift+f10") {
      pressKey(list, Qt::Key_F10, Qt::ShiftModifier);
    } else if (how == "menu") {
      pressKey(list, Qt::Key_Menu);
    } else if (how == "alt+m") {
      pressKey(list, Qt::Key_M, Qt::AltModifier);
    } else {
      click(list, "menuButton");
    }
    QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(menuName, "listMenu");
    QCOMPARE(listed(main).size(), 7);
    for (const QString& name : listed(main).mid(0, 4))
      QVERIFY2(name.startsWith(like.left(3)), qPrintable(name));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Each name shows its file in a column; the file filter shows one file's.
void NameListViewTest::eachNameShowsItsFile() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    generateInList(list, 2);
    load(main, writeNameFile("other.gen", kOther));
    generateInList(list, 3);
    QCOMPARE(listOf(main)->model()->headerData(1, Qt::Horizontal).toString(),
             "File");
    QVERIFY(!listOf(main)->isColumnHidden(1));
    QCOMPARE(fileColumn(main),
             (QStringList{"other.gen", "other.gen", "other.gen",
                          "distinct.gen", "distinct.gen"}));
    const QStringList all = listed(main);
    chooseFile(list, "distinct.gen");
    QCOMPARE(listed(main), all.mid(3));
    QVERIFY(statusLine(main).startsWith("2 names of 5 names \u00b7 "));
    click(list, "copyAllButton");
    QCOMPARE(QApplication::clipboard()->text(), all.mid(3).join('\n'));
    chooseFile(list, "All Files");
    QCOMPARE(listed(main), all);
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListViewTest::theStatusLineWrapsAndGroupsDigits_data() {
  QTest::addColumn<int>("kept");
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<int>("words");
  QTest::addColumn<QString>("line");
  QTest::newRow("thousands")
      << 1500 << "distinct.gen" << 5
      << "1,500 names \u00b7 distinct.gen can make 25 names of 2 to 3 "
         "syllables";
  QTest::newRow("400 words, all read")
      << 0 << "four-hundred.gen" << 400
      << "0 names \u00b7 four-hundred.gen can make 26 names of 2 to 3 "
         "syllables";
  QTest::newRow("401 words: the last is not read")
      << 0 << "four-hundred-and-one.gen" << 401
      << "0 names \u00b7 four-hundred-and-one.gen can make 26 names of 2 to "
         "3 syllables; only its first 400 names are used";
  QTest::newRow("a long file name")
      << 12 << "the-northern-reaches-of-the-coastal-kingdom-villages.gen" << 5
      << "12 names \u00b7 the-northern-reaches-of-the-coastal-kingdom-"
         "villages.gen can make 25 names of 2 to 3 syllables";
}

// Counts have their digits grouped, a file of more words than are read
// says so, and a long line wraps with all of it in sight.
void NameListViewTest::theStatusLineWrapsAndGroupsDigits() {
  QFETCH(int, kept);
  QFETCH(QString, fileName);
  QFETCH(int, words);
  QFETCH(QString, line);
  forgetSession();
  if (kept > 0) writeSession(kept, "/names/distinct.gen");
  QByteArray text = "Baked Lupim Zoruv Hesan Ritom\n";
  for (int i = 5; i < words; ++i) text += "Bakedor ";
  QVERIFY(runMainWindow(
      [&](QDialog* main) {
        QDialog* list = openList(main);
        QVERIFY(list);
        load(main, writeNameFile(fileName, text));
        QCOMPARE(statusLine(main), line);
        QLabel* status = statusOf(main);
        QTRY_VERIFY(status->height() >=
                    status->heightForWidth(status->width()));
        QTRY_VERIFY(wholeInView(list, status));
        QCOMPARE(control<QLineEdit>(main, "fileLabel")->toolTip(),
                 line.section(" \u00b7 ", 1));
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
}

// On a dark palette the edge of an unmarked box, in the list and of the
// window's settings, is drawn in the text's colour, not in a shade of the
// dark background.
void NameListViewTest::unmarkedBoxesShowOnADarkPalette() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    generateInList(list, 1);
    QPalette dark = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      dark.setColor(group, QPalette::Base, QColor(0x24, 0x24, 0x24));
      dark.setColor(group, QPalette::Window, QColor(0x30, 0x30, 0x30));
      dark.setColor(group, QPalette::Button, QColor(0x30, 0x30, 0x30));
      dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
      dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    }
    list->setPalette(dark);
    QTreeView* names = listOf(main);
    names->clearSelection();
    names->setCurrentIndex({});
    // The brightest pixel of `area` in a picture of `widget`.
    const auto brightest = [](QWidget* widget, const QRect& area) {
      const QImage shot = widget->grab().toImage();
      const qreal ratio = shot.devicePixelRatio();
      int most = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
          most = std::max(most, qGray(shot.pixel(qRound(x * ratio),
                                                 qRound(y * ratio))));
      }
      return most;
    };
    // The square at the row's left edge, in the viewport's picture.
    QRect row = rowRect(names, 0);
    row.setWidth(row.height());
    const int inList = brightest(names->viewport(), row);
    QVERIFY2(inList > 0x90, qPrintable(QString::number(inList)));
    auto* box = control<QCheckBox>(list, "favouritesOnlyBox");
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const int setting = brightest(box, indicator);
    QVERIFY2(setting > 0x90, qPrintable(QString::number(setting)));
    pressKey(main, Qt::Key_Escape);
  }));
}

QTEST_MAIN(NameListViewTest)
#include "name_list_view_test.moc"
