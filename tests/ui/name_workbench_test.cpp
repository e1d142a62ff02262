// The name list as a workbench, driven as a person would: many names at
// once, no repeats and new names only from both windows, favourites,
// delete and undo, the session that the next run finds again, recent files
// and name sets, and "more like this".
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include "tests/ui/window_driver.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/letters.h"
#include "tharvel/name_stream.h"
#include "tharvel/title_list.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/name_session.h"

namespace {

// Five names of three syllables with a different syllable at every
// position: 125 names, each of whose syllables tells the record it came
// from.
const QByteArray kDistinct = "Bakedor Lupimat Zoruvik Hesanul Ritomeg\n";
// Five names of two syllables: 25 names, five of them the file's own.
const QByteArray kSmall = "Baked Lupim Zoruv Hesan Ritom\n";
const QStringList kSmallOwn = {"Baked", "Lupim", "Zoruv", "Hesan", "Ritom"};

void load(QDialog* main, const QString& path) {
  static_cast<MainWindow*>(main)->loadNameFile(path);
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

QString statusLine(QDialog* main) {
  // Without the marks where a long path may break.
  return control<QLabel>(nameListOf(main), "statusLine")
      ->text()
      .remove(QChar(0x200b));
}

// Types `count` into the list's count, as a person would.
void setCount(QDialog* list, int count) {
  auto* box = control<QSpinBox>(list, "countBox");
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, QString::number(count));
  box->interpretText();
}

// Runs `act`, answering the message boxes it brings up; returns their texts.
QStringList answeringMessages(const std::function<void()>& act, int expected) {
  QStringList texts;
  ModalScript script;
  for (int i = 0; i < expected; ++i) {
    script.expect("message", [&](QWidget* w) {
      QString text;
      pressOk(w, nullptr, &text);
      texts << text;
    });
  }
  act();
  if (!script.finished()) texts << "script: " + script.report();
  return texts;
}

// Chooses `path` of items from a popup menu that `open` brings up, one
// menu (and submenu) after another.
void chooseFromMenu(const std::function<void()>& open, const QStringList& path,
                    QStringList* itemsSeen = nullptr) {
  ModalScript script;
  for (const QString& wanted : path) {
    script.expect("menu", [wanted, itemsSeen](QWidget* w) {
      auto* menu = static_cast<QMenu*>(w);
      if (wanted == "*") {
        // Reads the items, then closes this menu and those it came from.
        for (QAction* a : menu->actions()) {
          if (itemsSeen && !a->isSeparator()) *itemsSeen << a->text();
        }
        while (QWidget* popup = QApplication::activePopupWidget())
          popup->close();
        return;
      }
      for (QAction* a : menu->actions()) {
        if (a->text() != wanted) continue;
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(a).center());
        return;
      }
      QTest::keyClick(menu, Qt::Key_Escape);
    });
  }
  open();
  QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
}

void openWindowMenu(QDialog* main) {
  QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                    QPoint(4, main->height() - 4));
}

// The names `count` "more like this" presses give, replayed on the engine.
QStringList keptNames(const QString& path, std::uint32_t state,
                      int maxSyllables, int syllables, int position, int record,
                      tharvel::KeepPart part, int count) {
  tharvel::Generator generator(
      tharvel::loadNameFile(QFile::encodeName(path).constData()).names,
      {2, maxSyllables}, state);
  tharvel::NameDraw like{};
  like.syllables = syllables;
  like.records[position] = record;
  QStringList names;
  for (int i = 0; i < count; ++i) {
    names.prepend(QString::fromUtf8(
        generator.textOf(generator.pressKeeping(like, part)).text));
  }
  return names;
}

}  // namespace

class NameWorkbenchTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpLikeTheProgram(); }
  void manyNamesAtOnce_data();
  void manyNamesAtOnce();
  void generateWithNoFileGivesTheMainWindowsMessage();
  void noRepeatsHoldsForBothWindowsUntilAllAreShown();
  void newNamesOnlyNeverShowsTheFilesOwn();
  void theSettingsAreOneInBothWindowsAndRemembered();
  void favouritesAreMarkedAndShownAlone();
  void deleteAndClearCanBeUndone();
  void theSessionComesBackAfterEscape();
  void aDamagedSessionStartsEmptyAndIsKept();
  void recentFilesLoadAgain();
  void nameSetsLoadByTitle();
  void keepTheStartAndTheEnd_data();
  void keepTheStartAndTheEnd();
  void keepingRunsOutWithNoRepeats();
  void theStatusLineCountsTheFileAndTheSlider();
  void enterCopiesARowAndF1OpensTheReadme();
  void internationalLettersReadTheFileAgainAndAreRemembered();
  void familyNamesAndTitlesAreChosenInTheList();
  void aTitlesFileWithoutNameIsRefusedWithItsLine();
  void noRepeatsCountsWholeNames();
};

void NameWorkbenchTest::manyNamesAtOnce_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Generate button") << "button";
  QTest::newRow("Ctrl+G in the list") << "ctrl+g";
  QTest::newRow("Ctrl+Enter in the count") << "ctrl+enter";
}

// Forty names in one go, newest first, as forty presses would give them;
// the main window shows the newest.
void NameWorkbenchTest::manyNamesAtOnce() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QString path = writeNameFile("distinct.gen", kDistinct);
    load(main, path);
    seedWindow(main, 4242);
    QDialog* list = openList(main);
    QVERIFY(list);
    setCount(list, 40);
    if (how == "button") {
      click(list, "generateButton");
    } else if (how == "ctrl+g") {
      listOf(main)->setFocus();
      pressKey(list, Qt::Key_G, Qt::ControlModifier);
    } else {
      pressKey(list, Qt::Key_Return, Qt::ControlModifier);
    }
    QStringList pressed = pressedNames(path, 4242, 3, 40);
    std::reverse(pressed.begin(), pressed.end());
    QCOMPARE(listed(main), pressed);
    QCOMPARE(control<QLineEdit>(main, "nameOutput")->text(), pressed.first());
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameWorkbenchTest::generateWithNoFileGivesTheMainWindowsMessage() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QDialog* list = openList(main);
    QVERIFY(list);
    const QStringList texts =
        answeringMessages([&] { click(list, "generateButton"); }, 1);
    QCOMPARE(texts, QStringList{kNoFileMessage});
    QVERIFY(listed(main).isEmpty());
    pressKey(main, Qt::Key_Escape);
  }));
}

// Names from the main window and from the list never repeat; once all 25
// are shown, both say so.
void NameWorkbenchTest::noRepeatsHoldsForBothWindowsUntilAllAreShown() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("small.gen", kSmall));
    QDialog* list = openList(main);
    QVERIFY(list);
    click(list, "noRepeatsBox");
    activate(main);
    for (int i = 0; i < 10; ++i) click(main, "generateButton");
    QCOMPARE(listed(main).size(), 10);
    activate(list);
    setCount(list, 100);
    const QStringList fromList =
        answeringMessages([&] { click(list, "generateButton"); }, 1);
    QCOMPARE(fromList,
             QStringList{"Only 25 distinct names can be made within these "
                         "limits; all have been shown."});
    const QStringList names = listed(main);
    QCOMPARE(names.size(), 25);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 25);
    activate(main);
    const QStringList fromMain =
        answeringMessages([&] { click(main, "generateButton"); }, 1);
    QCOMPARE(fromMain, fromList);
    QCOMPARE(control<QLineEdit>(main, "nameOutput")->text(), QString());
    // A name deleted may come again.
    activate(list);
    clickName(listOf(main), 0);
    pressKey(list, Qt::Key_Delete);
    activate(main);
    click(main, "generateButton");
    QCOMPARE(listed(main).size(), 25);
    pressKey(main, Qt::Key_Escape);
  }));
}

// Chosen in the main window's menu, New Names Only holds for the list's
// names too; with No Repeats as well, the count is that of the new names.
void NameWorkbenchTest::newNamesOnlyNeverShowsTheFilesOwn() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("small.gen", kSmall));
    chooseFromMenu([&] { openWindowMenu(main); }, {"New Names &Only"});
    QDialog* list = openList(main);
    QVERIFY(list);
    QVERIFY(control<QCheckBox>(list, "newNamesOnlyBox")->isChecked());
    setCount(list, 100);
    click(list, "generateButton");
    QCOMPARE(listed(main).size(), 100);
    for (const QString& name : listed(main))
      QVERIFY2(!kSmallOwn.contains(name), qPrintable(name));
    click(list, "clearButton");
    pressKey(list, Qt::Key_R, Qt::ControlModifier);  // No Repeats
    const QStringList texts =
        answeringMessages([&] { click(list, "generateButton"); }, 1);
    QCOMPARE(texts, QStringList{"Only 20 distinct names can be made with "
                                "these options; all have been shown."});
    QCOMPARE(listed(main).size(), 20);
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameWorkbenchTest::theSettingsAreOneInBothWindowsAndRemembered() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QDialog* list = openList(main);
    QVERIFY(list);
    click(list, "noRepeatsBox");
    QStringList items;
    ModalScript script;
    script.expect("menu", [&](QWidget* w) {
      for (QAction* a : static_cast<QMenu*>(w)->actions()) {
        if (a->isCheckable())
          items << QString("%1 %2 %3")
                       .arg(a->text(), a->shortcut().toString(),
                            a->isChecked() ? "on" : "off");
      }
      QTest::keyClick(w, Qt::Key_Escape);
    });
    activate(main);
    openWindowMenu(main);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(items, (QStringList{"No Repea&ts Ctrl+R on",
                                 "New Names &Only Ctrl+N off",
                                 "&International Letters  off"}));
    pressKey(main, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(control<QCheckBox>(list, "newNamesOnlyBox")->isChecked());
    pressKey(main, Qt::Key_Escape);
  }));
  QVERIFY(runMainWindow(
      [](QDialog* main) {
        QDialog* list = openList(main);
        QVERIFY(list);
        QVERIFY(control<QCheckBox>(list, "noRepeatsBox")->isChecked());
        QVERIFY(control<QCheckBox>(list, "newNamesOnlyBox")->isChecked());
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
}

// Space and a click on the check box mark favourites; the view of
// favourites only shows them, and Copy All copies what is in view.
void NameWorkbenchTest::favouritesAreMarkedAndShownAlone() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    setCount(list, 6);
    click(list, "generateButton");
    const QStringList all = listed(main);
    QTreeView* names = listOf(main);
    clickName(names, 1);
    clickName(names, 3, Qt::ControlModifier);
    pressKey(list, Qt::Key_Space);
    QCOMPARE(favourites(main), (QStringList{all[1], all[3]}));
    // The check box itself, at the row's left edge.
    const QRect row = rowRect(names, 5);
    QTest::mouseClick(names->viewport(), Qt::LeftButton, {},
                      QPoint(row.left() + row.height() / 2, row.center().y()));
    QCOMPARE(favourites(main), (QStringList{all[1], all[3], all[5]}));
    // Space on names that all are favourites unmarks them.
    clickName(names, 1);
    pressKey(list, Qt::Key_Space);
    QCOMPARE(favourites(main), (QStringList{all[3], all[5]}));
    click(list, "favouritesOnlyBox");
    QCOMPARE(listed(main), (QStringList{all[3], all[5]}));
    QVERIFY(statusLine(main).startsWith("2 favourites of 6 names"));
    click(list, "copyAllButton");
    QCOMPARE(QGuiApplication::clipboard()->text(), all[3] + "\n" + all[5]);
    // New names are never hidden: the view shows every name again.
    click(list, "generateButton");
    QVERIFY(!control<QCheckBox>(list, "favouritesOnlyBox")->isChecked());
    QCOMPARE(listed(main).size(), 12);
    QCOMPARE(favourites(main), (QStringList{all[3], all[5]}));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Delete removes the selection, Ctrl+Z brings it back where it was, also
// after names were added; Clear is undone alike, level by level.
void NameWorkbenchTest::deleteAndClearCanBeUndone() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    setCount(list, 5);
    click(list, "generateButton");
    const QStringList five = listed(main);
    QTreeView* names = listOf(main);
    QVERIFY(!control<QPushButton>(list, "undoButton")->isEnabled());
    clickName(names, 1);
    clickName(names, 3, Qt::ControlModifier);
    pressKey(list, Qt::Key_Delete);
    QCOMPARE(listed(main), (QStringList{five[0], five[2], five[4]}));
    // The name below the first one deleted is selected.
    QCOMPARE(names->currentIndex().data().toString(), five[2]);
    setCount(list, 2);
    click(list, "generateButton");
    const QStringList two = listed(main).mid(0, 2);
    click(list, "clearButton");
    QVERIFY(listed(main).isEmpty());
    names->setFocus();
    pressKey(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(listed(main), two + (QStringList{five[0], five[2], five[4]}));
    click(list, "undoButton");
    QCOMPARE(listed(main), two + five);
    QVERIFY(!control<QPushButton>(list, "undoButton")->isEnabled());
    pressKey(main, Qt::Key_Escape);
  }));
}

// Escape ends the program; the next run finds every name, its mark and the
// file it came from.
void NameWorkbenchTest::theSessionComesBackAfterEscape() {
  QStringList before;
  QString path;
  QVERIFY(runMainWindow([&](QDialog* main) {
    path = writeNameFile("distinct.gen", kDistinct);
    load(main, path);
    QDialog* list = openList(main);
    QVERIFY(list);
    click(list, "generateButton");
    clickName(listOf(main), 2);
    pressKey(list, Qt::Key_Space);
    before = listed(main);
    activate(main);
    pressKey(main, Qt::Key_Escape);
  }));
  QCOMPARE(before.size(), 10);
  QVERIFY(runMainWindow(
      [&](QDialog* main) {
        QDialog* list = openList(main);
        QVERIFY(list);
        QCOMPARE(listed(main), before);
        QCOMPARE(favourites(main), QStringList{before[2]});
        QCOMPARE(rowData(listOf(main), 0, Qt::ToolTipRole).toString(),
                 "From " + QDir::toNativeSeparators(
                               QFileInfo(path).absoluteFilePath()));
        QVERIFY(statusLine(main).startsWith("10 names \u00b7 "));
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
}

void NameWorkbenchTest::aDamagedSessionStartsEmptyAndIsKept() {
  forgetSession();
  const QString path = NameSession::defaultPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QByteArray damaged = "{\"format\": 1, \"names\": [{\"name\": \"Zo";
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(damaged);
  }
  QVERIFY(runMainWindow(
      [&](QDialog* main) {
        QDialog* list = openList(main);
        QVERIFY(list);
        QVERIFY(listed(main).isEmpty());
        const QString note = statusLine(main);
        QVERIFY2(note.startsWith("The last session could not be read ("),
                 qPrintable(note));
        QVERIFY2(note.endsWith("). The file was kept as " +
                               QDir::toNativeSeparators(path) + ".damaged."),
                 qPrintable(note));
        QCOMPARE(contents(path + ".damaged"), damaged);
        // Said once: the next change gives the usual line.
        load(main, writeNameFile("distinct.gen", kDistinct));
        click(list, "generateButton");
        QVERIFY(statusLine(main).startsWith("10 names \u00b7 "));
        QVERIFY(NameSession(path).damage().isEmpty());
        QCOMPARE(NameSession(path).size(), 10);
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
}

// The window menu's Recent Files, newest first, load as the file dialog
// would; they are remembered across runs.
void NameWorkbenchTest::recentFilesLoadAgain() {
  const QString first = writeNameFile("first.gen", kDistinct);
  const QString second = writeNameFile("second.gen", kSmall);
  QVERIFY(runMainWindow([&](QDialog* main) {
    load(main, first);
    load(main, second);
    load(main, first);
    // A file that does not open is not offered again.
    const QStringList texts =
        answeringMessages([&] { load(main, first + ".missing"); }, 1);
    QCOMPARE(texts, QStringList{QString(kOpenErrorMessage) +
                                "\nfirst.gen.missing: No such file or "
                                "directory"});
    pressKey(main, Qt::Key_Escape);
  }));
  QVERIFY(runMainWindow(
      [&](QDialog* main) {
        QStringList items;
        chooseFromMenu([&] { openWindowMenu(main); }, {"Recent &Files", "*"},
                       &items);
        QCOMPARE(items,
                 (QStringList{"&1 " + QDir::toNativeSeparators(first),
                              "&2 " + QDir::toNativeSeparators(second)}));
        chooseFromMenu(
            [&] { openWindowMenu(main); },
            {"Recent &Files", "&2 " + QDir::toNativeSeparators(second)});
        QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(), second);
        QDialog* list = openList(main);
        QVERIFY(list);
        QVERIFY(
            statusLine(main).endsWith("second.gen can make 25 names of 2 "
                                      "to 3 syllables"));
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
}

void NameWorkbenchTest::nameSetsLoadByTitle() {
  // Only the folder given and the private user's, never the system's.
  qputenv("XDG_DATA_DIRS",
          QFile::encodeName(QDir::temp().filePath("no-such-data-dir")));
  QTemporaryDir installed;
  for (const char* name : {"elves.gen", "coastal-kingdom.gen", "notes.txt"}) {
    QFile file(installed.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kDistinct);
  }
  QVERIFY(runMainWindow([&](QDialog* main) {
    static_cast<MainWindow*>(main)->setNameSetFolder(installed.path());
    QStringList items;
    chooseFromMenu([&] { openWindowMenu(main); }, {"Name &Sets", "*"}, &items);
    QCOMPARE(items, (QStringList{"Coastal Kingdom", "Elves"}));
    chooseFromMenu([&] { openWindowMenu(main); }, {"Name &Sets", "Elves"});
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(),
             QFileInfo(installed.filePath("elves.gen")).absoluteFilePath());
    static_cast<MainWindow*>(main)->setNameSetFolder(
        installed.filePath("none"));
    items.clear();
    chooseFromMenu([&] { openWindowMenu(main); }, {"Name &Sets", "*"}, &items);
    QCOMPARE(items, QStringList{"No Name Sets Installed"});
    // Described by a manifest, a set goes under its culture.
    QFile manifest(installed.filePath("name-sets.ini"));
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    manifest.write("[elves]\ntitle = My & your elves\nculture = Mine\n");
    manifest.close();
    static_cast<MainWindow*>(main)->setNameSetFolder(installed.path());
    items.clear();
    chooseFromMenu([&] { openWindowMenu(main); }, {"Name &Sets", "*"}, &items);
    QCOMPARE(items, (QStringList{"Coastal Kingdom", "Mine"}));
    items.clear();
    chooseFromMenu([&] { openWindowMenu(main); }, {"Name &Sets", "Mine", "*"},
                   &items);
    QCOMPARE(items, QStringList{"My && your elves"});
    chooseFromMenu([&] { openWindowMenu(main); },
                   {"Name &Sets", "Coastal Kingdom"});
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(),
             QFileInfo(installed.filePath("coastal-kingdom.gen"))
                 .absoluteFilePath());
    chooseFromMenu([&] { openWindowMenu(main); },
                   {"Name &Sets", "Mine", "My && your elves"});
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(),
             QFileInfo(installed.filePath("elves.gen")).absoluteFilePath());
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameWorkbenchTest::keepTheStartAndTheEnd_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("start");
  QTest::newRow("Ctrl+M keeps the start") << "keys" << true;
  QTest::newRow("Ctrl+Shift+M keeps the end") << "keys" << false;
  QTest::newRow("context menu, Keep the Start") << "menu" << true;
  QTest::newRow("context menu, Keep the End") << "menu" << false;
}

// Names that keep the chosen name's first or last syllable, the others
// drawn as the engine draws them from the same stream.
void NameWorkbenchTest::keepTheStartAndTheEnd() {
  QFETCH(QString, how);
  QFETCH(bool, start);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QString path = writeNameFile("distinct.gen", kDistinct);
    load(main, path);
    seedWindow(main, 77);
    click(main, "generateButton");
    const QString like = control<QLineEdit>(main, "nameOutput")->text();
    QDialog* list = openList(main);
    QVERIFY(list);
    setCount(list, 8);
    QTreeView* names = listOf(main);
    clickName(names, 0);
    const std::uint32_t state = windowRandomState(main);
    if (how == "keys") {
      pressKey(list, Qt::Key_M,
               start ? Qt::ControlModifier
                     : Qt::ControlModifier | Qt::ShiftModifier);
    } else {
      const QPoint row = names->viewport()->mapTo(
          list, rowRect(names, 0).center());
      chooseFromMenu(
          [&] {
            QTest::mouseClick(list->windowHandle(), Qt::RightButton, {}, row);
          },
          {start ? "Keep the &Start" : "Keep the &End"});
    }
    // The syllables of the fixture's names, each from its own record.
    const QStringList firsts = {"Bak", "Lup", "Zor", "Hes", "Rit"};
    const QStringList lasts = {"or", "at", "ik", "ul", "eg"};
    const int record = static_cast<int>(start ? firsts.indexOf(like.left(3))
                                              : lasts.indexOf(like.right(2)));
    QVERIFY(record >= 0);
    const QStringList want = keptNames(
        path, state, 3, 3, start ? 0 : 2, record,
        start ? tharvel::KeepPart::kStart : tharvel::KeepPart::kEnd, 8);
    QCOMPARE(listed(main).mid(0, 8), want);
    for (const QString& name : want) {
      QVERIFY2(
          start ? name.startsWith(like.left(3)) : name.endsWith(like.right(2)),
          qPrintable(name));
    }
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameWorkbenchTest::keepingRunsOutWithNoRepeats() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    click(list, "noRepeatsBox");
    setCount(list, 1);
    click(list, "generateButton");
    const QString like = listed(main).first();
    setCount(list, 100);
    clickName(listOf(main), 0);
    const QStringList texts = answeringMessages(
        [&] { pressKey(list, Qt::Key_M, Qt::ControlModifier); }, 1);
    QCOMPARE(texts, QStringList{QString("Only 25 distinct names of 3 syllables "
                                        "beginning with \"%1\" can be made; "
                                        "all have been shown.")
                                    .arg(like.left(3))});
    QCOMPARE(listed(main).size(), 25);
    // The name's own file, not the one loaded since, is drawn from.
    load(main, writeNameFile("small.gen", kSmall));
    activate(list);
    clickName(listOf(main), 0);
    const QStringList other = answeringMessages(
        [&] { pressKey(list, Qt::Key_M, Qt::ControlModifier); }, 1);
    QCOMPARE(other, texts);
    QCOMPARE(listed(main).size(), 25);
    pressKey(main, Qt::Key_Escape);
  }));
}

// The slider's value shows in its tooltip, its accessible description and
// the list's status line, which follows the file too.
void NameWorkbenchTest::theStatusLineCountsTheFileAndTheSlider() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QDialog* list = openList(main);
    QVERIFY(list);
    QCOMPARE(statusLine(main), "0 names \u00b7 No name files loaded");
    load(main, writeNameFile("distinct.gen", kDistinct + "Baked Lupim "
                                                         "Zoruv Hesan Ritom"));
    QCOMPARE(
        statusLine(main),
        "0 names \u00b7 distinct.gen can make 150 names of 2 to 3 syllables");
    activate(main);
    auto* slider = control<QSlider>(main, "maxLengthSlider");
    slider->setFocus();
    pressKey(main, Qt::Key_Left);
    QCOMPARE(slider->toolTip(), "Up to 2 syllables");
    QCOMPARE(slider->accessibleDescription(), "Up to 2 syllables");
    QCOMPARE(statusLine(main),
             "0 names \u00b7 distinct.gen can make 25 names of 2 syllables");
    pressKey(main, Qt::Key_End);
    QCOMPARE(slider->toolTip(), "Up to 10 syllables");
    click(main, "generateButton");
    QCOMPARE(statusLine(main),
             "1 name \u00b7 distinct.gen can make 150 names "
             "of 2 to 10 syllables");
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameWorkbenchTest::enterCopiesARowAndF1OpensTheReadme() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    click(list, "generateButton");
    clickName(listOf(main), 4);
    pressKey(list, Qt::Key_Return);
    QCOMPARE(QGuiApplication::clipboard()->text(), listed(main)[4]);
    QVERIFY(list->isVisible());
    ModalScript script;
    script.expect("readme",
                  [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    pressKey(list, Qt::Key_F1);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    pressKey(main, Qt::Key_Escape);
  }));
}

// A file of Cyrillic names makes nothing with the default letters and says
// why; International Letters, from the window menu, reads it again at once,
// and is remembered.
void NameWorkbenchTest::internationalLettersReadTheFileAgainAndAreRemembered() {
  if (!tharvel::anyLettersAvailable()) QSKIP("built without utf8proc");
  const QString path = writeNameFile(
      "cyrillic.gen",
      "Борис Людмила Наталья Александр Владимир Светлана Андрей Екатерина "
      "Дмитрий Ольга Татьяна Сергей Михаил Анна Иван Мария\n");
  const QRegularExpression cyrillic("^[\\x{0400}-\\x{04FF}]+$");
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QStringList said = answeringMessages([&] { load(main, path); }, 1);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].contains("no names of 2 to 10 syllables"), qPrintable(said[0]));
    QVERIFY2(said[0].endsWith(
                 "Letters outside A to Z end a name, as in \u201C\u0411\u043E"
                 "\u0440\u0438\u0441\u201D.\nTurn on International Letters "
                 "in the window menu to read them."),
             qPrintable(said[0]));
    auto* item = main->findChild<QAction*>("internationalLettersAction");
    QVERIFY(item);
    QVERIFY(!item->isChecked());
    chooseFromMenu([&] { openWindowMenu(main); }, {"&International Letters"});
    QVERIFY(item->isChecked());
    // Read again without a word, and the names are Cyrillic.
    for (int i = 0; i < 5; ++i) {
      click(main, "generateButton");
      const QString name = control<QLineEdit>(main, "nameOutput")->text();
      QVERIFY2(cyrillic.match(name).hasMatch(), qPrintable(name));
    }
    pressKey(main, Qt::Key_Escape);
  }));
  QVERIFY(runMainWindow(
      [&](QDialog* main) {
        auto* item = main->findChild<QAction*>("internationalLettersAction");
        QVERIFY(item && item->isChecked());
        load(main, path);  // no message box
        click(main, "generateButton");
        const QString name = control<QLineEdit>(main, "nameOutput")->text();
        QVERIFY2(cyrillic.match(name).hasMatch(), qPrintable(name));
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
  // Off again, before a file is loaded: the default letters, and the file
  // says why it makes nothing.
  QVERIFY(runMainWindow(
      [&](QDialog* main) {
        auto* item = main->findChild<QAction*>("internationalLettersAction");
        QVERIFY(item && item->isChecked());
        chooseFromMenu([&] { openWindowMenu(main); }, {"&International Letters"});
        QVERIFY(!item->isChecked());
        const QStringList said = answeringMessages([&] { load(main, path); }, 1);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains("International Letters"), qPrintable(said[0]));
        pressKey(main, Qt::Key_Escape);
      },
      Session::kKept));
}

namespace {

// Five family names of two syllables: 25 names, none a given name's.
const QByteArray kFamily = "Dunar Kesel Marosh Thornat Balun\n";

// Chooses `path` through the real file dialog that `button` of the list
// opens, answering `messages` message boxes after it; returns their texts.
QStringList chooseThroughDialog(QDialog* list, const char* button,
                                const QString& path, int messages = 0) {
  QStringList texts;
  ModalScript script;
  script.expect("file", [&](QWidget* w) { answerFileDialog(w, &path); });
  for (int i = 0; i < messages; ++i) {
    script.expect("message", [&](QWidget* w) {
      QString text;
      pressOk(w, nullptr, &text);
      texts << text;
    });
  }
  click(list, button);
  if (!script.finished()) texts << "script: " + script.report();
  return texts;
}

// The whole names `count` presses give, replayed on the engine's stream.
QStringList wholeNames(const QString& given, const QString& family,
                       const QString& titles, std::uint32_t state,
                       int maxSyllables, int count) {
  tharvel::StreamFilters filters;
  filters.surnames =
      tharvel::loadNameFile(QFile::encodeName(family).constData()).names;
  filters.surnameLimits = {2, maxSyllables};
  if (!titles.isEmpty()) {
    QFile file(titles);
    file.open(QIODevice::ReadOnly);
    filters.titles = tharvel::readTitleText(file.readAll().toStdString()).titles;
  }
  tharvel::NameStream stream(
      tharvel::loadNameFile(QFile::encodeName(given).constData()).names,
      {2, maxSyllables}, state, filters);
  QStringList names;
  for (int i = 0; i < count; ++i)
    names.prepend(QString::fromStdString(stream.fullText(stream.press())));
  return names;
}

}  // namespace

// A family-name file and a titles file chosen with the list's buttons
// through the file dialog: each shown beside its button, and every name
// then a given name, a family name and a title, as the engine's stream
// draws them.
void NameWorkbenchTest::familyNamesAndTitlesAreChosenInTheList() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QString given = writeNameFile("distinct.gen", kDistinct);
    const QString family = writeNameFile("family.gen", kFamily);
    const QString titles =
        writeNameFile("titles.txt", "{name} the Bold\r\nLady {name}\r\n");
    load(main, given);
    QDialog* list = openList(main);
    QVERIFY(list);
    QCOMPARE(control<QLabel>(list, "familyNamesFile")->text(), "(none)");
    QVERIFY(chooseThroughDialog(list, "familyNamesButton", family).isEmpty());
    QCOMPARE(control<QLabel>(list, "familyNamesFile")->text(), "family.gen");
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(),
             QFileInfo(given).absoluteFilePath() + " + family.gen");
    seedWindow(main, 77);
    setCount(list, 12);
    click(list, "generateButton");
    QCOMPARE(listed(main), wholeNames(given, family, QString(), 77, 3, 12));
    for (const QString& name : listed(main)) {
      const QStringList parts = name.split(' ');
      QCOMPARE(parts.size(), 2);
    }
    // The main window's Generate gives whole names too.
    activate(main);
    const std::uint32_t state = windowRandomState(main);
    click(main, "generateButton");
    QCOMPARE(control<QLineEdit>(main, "nameOutput")->text(),
             wholeNames(given, family, QString(), state, 3, 1).first());
    QCOMPARE(statusLine(main),
             "13 names \u00b7 distinct.gen + family.gen can make 3,125 "
             "names of 2 to 3 syllables");

    activate(list);
    QVERIFY(chooseThroughDialog(list, "titlesButton", titles).isEmpty());
    QCOMPARE(control<QLabel>(list, "titlesFile")->text(), "titles.txt");
    click(list, "clearButton");
    seedWindow(main, 5);
    click(list, "generateButton");
    QCOMPARE(listed(main), wholeNames(given, family, titles, 5, 3, 12));
    for (const QString& name : listed(main)) {
      QVERIFY2(name.startsWith("Lady ") || name.endsWith(" the Bold"),
               qPrintable(name));
    }
    QCOMPARE(statusLine(main),
             "12 names \u00b7 distinct.gen + family.gen + titles.txt can make "
             "6,250 names of 2 to 3 syllables");

    // Put aside from the list's menu, names are plain again.
    QTreeView* names = listOf(main);
    const QPoint row =
        names->viewport()->mapTo(list, rowRect(names, 0).center());
    for (const char* item : {"No Family Names", "No Titles"}) {
      chooseFromMenu(
          [&] {
            QTest::mouseClick(list->windowHandle(), Qt::RightButton, {}, row);
          },
          {item});
    }
    QCOMPARE(control<QLabel>(list, "familyNamesFile")->text(), "(none)");
    QCOMPARE(control<QLabel>(list, "titlesFile")->text(), "(none)");
    QCOMPARE(control<QLineEdit>(main, "fileLabel")->text(),
             QFileInfo(given).absoluteFilePath());
    click(list, "clearButton");
    seedWindow(main, 5);
    click(list, "generateButton");
    QStringList plain = pressedNames(given, 5, 3, 12);
    std::reverse(plain.begin(), plain.end());
    QCOMPARE(listed(main), plain);
    pressKey(main, Qt::Key_Escape);
  }));
}

// A titles file with a line that holds no {name} is refused with that
// line, and the names go on without titles.
void NameWorkbenchTest::aTitlesFileWithoutNameIsRefusedWithItsLine() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("distinct.gen", kDistinct));
    QDialog* list = openList(main);
    QVERIFY(list);
    const QString bad =
        writeNameFile("bad.txt", "{name} the Bold\n\nthe Bold\n");
    QCOMPARE(chooseThroughDialog(list, "titlesButton", bad, 1),
             QStringList{"Line 3 of bad.txt holds no {name}.\nEach line of a "
                         "titles file holds one title, with {name} where the "
                         "name goes."});
    QCOMPARE(control<QLabel>(list, "titlesFile")->text(), "(none)");
    const QString twice = writeNameFile("twice.txt", "{name} son of {name}\n");
    QCOMPARE(chooseThroughDialog(list, "titlesButton", twice, 1),
             QStringList{"Line 1 of twice.txt holds {name} more than once."});
    click(list, "generateButton");
    for (const QString& name : listed(main))
      QVERIFY2(!name.contains(' '), qPrintable(name));
    pressKey(main, Qt::Key_Escape);
  }));
}

// No Repeats over whole names: every one of the product once, then the
// message with their number.
void NameWorkbenchTest::noRepeatsCountsWholeNames() {
  QVERIFY(runMainWindow([](QDialog* main) {
    load(main, writeNameFile("small.gen", kSmall));
    QDialog* list = openList(main);
    QVERIFY(list);
    const QString titles = writeNameFile("two.txt", "Sir {name}\n{name}\n");
    const QString family = writeNameFile("tiny.gen", "Dunar Kesel\n");
    QVERIFY(chooseThroughDialog(list, "titlesButton", titles).isEmpty());
    click(list, "noRepeatsBox");
    setCount(list, 100);
    const QStringList texts =
        answeringMessages([&] { click(list, "generateButton"); }, 1);
    QCOMPARE(texts,
             QStringList{"Only 50 distinct names can be made within these "
                         "limits; all have been shown."});
    const QStringList names = listed(main);
    QCOMPARE(names.size(), 50);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 50);
    // A family-name file that can make no name is said at once.
    const QStringList said = chooseThroughDialog(list, "familyNamesButton",
                                                 family, 1);
    QCOMPARE(said, QStringList{"No name can be made from this file at any "
                               "slider value.\nIt holds 2 names of 2 "
                               "syllables; each length needs at least 5."});
    pressKey(main, Qt::Key_Escape);
  }));
}

QTEST_MAIN(NameWorkbenchTest)
#include "name_workbench_test.moc"
