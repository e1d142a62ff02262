// Copy Name and the name list, driven as a person would: real keys and
// clicks in the main window and in the list beside it, the real save
// dialog and message boxes answered as they come up.
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/window_driver.h"
#include "ui/messages.h"

namespace {

// Five names of three syllables, so that every press gives a name.
const QByteArray kFiveNames = "Moraven Kelidor\nSarumel\tBelarin  Torelen\n";
// Too few names for any table: every press gives up and shows nothing.
const QByteArray kTooFewNames = "Moraven Kelidor\n";

const QString kBefore = "on the clipboard before";

QString programTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString clipboardText() { return QGuiApplication::clipboard()->text(); }

QString output(QDialog* main) {
  return control<QLineEdit>(main, "nameOutput")->text();
}

// Loads `path`; `expectMessage` when the load itself says something (a file
// that can make no name).
void loadThroughDialog(QDialog* main, const QString& path,
                       bool expectMessage = false) {
  ModalScript script;
  script.expect("file", [&](QWidget* w) { answerFileDialog(w, &path); });
  if (expectMessage) script.expect("message", [](QWidget* w) { pressOk(w); });
  click(main, "loadButton");
  QVERIFY2(script.finished(), qPrintable(script.report()));
  // Offscreen, nothing hands the focus back once the dialog has gone.
  QApplication::setActiveWindow(main);
}

// Presses Generate, answering the message when one is expected, and
// returns the name shown.
QString generate(QDialog* main, bool expectMessage = false) {
  ModalScript script;
  if (expectMessage) script.expect("message", [](QWidget* w) { pressOk(w); });
  click(main, "generateButton");
  if (!script.finished()) qWarning("%s", qPrintable(script.report()));
  return output(main);
}

// Loads the five names and presses Generate `count` times; returns the
// names shown, newest first.
QStringList generateSome(QDialog* main, int count) {
  loadThroughDialog(main, writeNameFile("five.txt", kFiveNames));
  QStringList shown;
  for (int i = 0; i < count; ++i) shown.prepend(generate(main));
  return shown;
}

// Clicks an item of the main window's menu, opened by a right click.
void chooseFromWindowMenu(QDialog* main, const QString& item,
                          bool* enabled = nullptr) {
  ModalScript script;
  script.expect("menu", [&](QWidget* w) {
    auto* menu = static_cast<QMenu*>(w);
    for (QAction* a : menu->actions()) {
      if (a->text() != item) continue;
      if (enabled) *enabled = a->isEnabled();
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(a).center());
    }
    if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
  });
  QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                    QPoint(4, main->height() - 4));
  QVERIFY2(script.finished(), qPrintable(script.report()));
}

// Saves the list through Save As..., typing `path`; `more` answers what
// comes up after the save dialog (an overwrite question, an error).
void saveAs(QWidget* list, const QString& path,
            const std::function<void(ModalScript&)>& more = {}) {
  ModalScript script;
  script.expect("file", [&](QWidget* w) { answerFileDialog(w, &path); });
  if (more) more(script);
  click(list, "saveButton");
  QVERIFY2(script.finished(), qPrintable(script.report()));
}

QByteArray oneALine(const QStringList& names) {
  QByteArray text;
  for (const QString& name : names) text += name.toUtf8() + '\n';
  return text;
}

}  // namespace

class NameListTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpLikeTheProgram(); }
  void init() { QGuiApplication::clipboard()->setText(kBefore); }
  void ctrlCCopiesTheNameWhereverTheFocusIs_data();
  void ctrlCCopiesTheNameWhereverTheFocusIs();
  void copyNameFromTheWindowMenu_data();
  void copyNameFromTheWindowMenu();
  void withNoNameShownNothingIsCopiedOrListed_data();
  void withNoNameShownNothingIsCopiedOrListed();
  void generateMakesTheNameThePrimarySelection();
  void nameListOpens_data();
  void nameListOpens();
  void theListOpensBesideTheMainWindow_data();
  void theListOpensBesideTheMainWindow();
  void theListGrowsWhileItIsOpen();
  void theListLeavesTheRandomSourceAlone();
  void selectedNamesAreCopied_data();
  void selectedNamesAreCopied();
  void copyAllCopiesEveryName();
  void saveWritesOneNameALine_data();
  void saveWritesOneNameALine();
  void saveAsksBeforeReplacing_data();
  void saveAsksBeforeReplacing();
  void aFailedSaveSaysWhyAndKeepsTheList_data();
  void aFailedSaveSaysWhyAndKeepsTheList();
  void clearEmptiesTheList();
  void closingKeepsNamesSizeAndPlace_data();
  void closingKeepsNamesSizeAndPlace();
  void theListClosesWithTheMainWindow();
};

// The fields are reached by a click, the rest by Tab from Generate; in the
// fields part of the text is selected first, which Qt's own Ctrl+C would
// copy instead of the name.
void NameListTest::ctrlCCopiesTheNameWhereverTheFocusIs_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("tabs");
  QTest::newRow("Generate a Name") << "generateButton" << 0;
  QTest::newRow("slider") << "maxLengthSlider" << 1;
  QTest::newRow("Readme") << "readmeButton" << 2;
  QTest::newRow("Load a Name File") << "loadButton" << 3;
  QTest::newRow("name field, part selected") << "nameOutput" << -1;
  QTest::newRow("file label, part selected") << "fileLabel" << -1;
}

void NameListTest::ctrlCCopiesTheNameWhereverTheFocusIs() {
  QFETCH(QString, focus);
  QFETCH(int, tabs);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QString name = generateSome(main, 1).first();
    QVERIFY(!name.isEmpty());
    auto* target = control<QWidget>(main, qPrintable(focus));
    if (tabs < 0) {
      auto* field = static_cast<QLineEdit*>(target);
      QTest::mouseClick(field, Qt::LeftButton);
      QTest::keyClick(field, Qt::Key_Home);
      QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
      QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
      QCOMPARE(field->selectedText().size(), 2);
    } else {
      control<QWidget>(main, "generateButton")->setFocus(Qt::MouseFocusReason);
      for (int i = 0; i < tabs; ++i) pressKey(main, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), target);
    pressKey(main, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), name);
    QCOMPARE(output(main), name);
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::copyNameFromTheWindowMenu_data() {
  QTest::addColumn<bool>("byKeys");
  QTest::newRow("Alt+Space then P") << true;
  QTest::newRow("right click, then the item") << false;
}

void NameListTest::copyNameFromTheWindowMenu() {
  QFETCH(bool, byKeys);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QString name = generateSome(main, 2).first();
    if (byKeys) {
      ModalScript script;
      script.expect("menu", [](QWidget* w) { QTest::keyClick(w, Qt::Key_P); });
      pressKey(main, Qt::Key_Space, Qt::AltModifier);
      QVERIFY2(script.finished(), qPrintable(script.report()));
    } else {
      bool enabled = false;
      chooseFromWindowMenu(main, "Co&py Name\tCtrl+C", &enabled);
      QVERIFY(enabled);
    }
    QCOMPARE(clipboardText(), name);
    pressKey(main, Qt::Key_Escape);
  }));
}

// A press that gives up shows nothing: the clipboard keeps what it had,
// the menu item is off, and the list gets no empty line.
void NameListTest::withNoNameShownNothingIsCopiedOrListed_data() {
  QTest::addColumn<bool>("loadTooFew");
  QTest::newRow("before any file is loaded") << false;
  QTest::newRow("after a press that gave up") << true;
}

void NameListTest::withNoNameShownNothingIsCopiedOrListed() {
  QFETCH(bool, loadTooFew);
  QVERIFY(runMainWindow([&](QDialog* main) {
    if (loadTooFew) {
      loadThroughDialog(main, writeNameFile("two.txt", kTooFewNames), true);
      QCOMPARE(generate(main, true), QString());
    }
    pressKey(main, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), kBefore);
    bool enabled = true;
    chooseFromWindowMenu(main, "Co&py Name\tCtrl+C", &enabled);
    QVERIFY(!enabled);
    QCOMPARE(clipboardText(), kBefore);
    QCOMPARE(listed(main), QStringList());
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::generateMakesTheNameThePrimarySelection() {
  if (!QGuiApplication::clipboard()->supportsSelection())
    QSKIP("this platform has no primary selection");
  QVERIFY(runMainWindow([](QDialog* main) {
    const QStringList shown = generateSome(main, 3);
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Selection),
             shown.first());
    QCOMPARE(clipboardText(), kBefore);
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::nameListOpens_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Ctrl+L") << "ctrl+l";
  QTest::newRow("Alt+Space then L") << "menu keys";
  QTest::newRow("right click, then the item") << "menu click";
}

void NameListTest::nameListOpens() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QStringList shown = generateSome(main, 3);
    QDialog* list = nameListOf(main);
    QVERIFY(list != nullptr);
    QVERIFY(!list->isVisible());
    if (how == "ctrl+l") {
      QVERIFY(openList(main));
    } else if (how == "menu keys") {
      ModalScript script;
      script.expect("menu", [](QWidget* w) { QTest::keyClick(w, Qt::Key_L); });
      pressKey(main, Qt::Key_Space, Qt::AltModifier);
      QVERIFY2(script.finished(), qPrintable(script.report()));
    } else {
      chooseFromWindowMenu(main, "Name &List...\tCtrl+L");
    }
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QCOMPARE(list->windowTitle(), QString("Mirrowgate Tharvel Name List"));
    QVERIFY(!list->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(listed(main), shown);
    QCOMPARE(listOf(main)->selectionMode(),
             QAbstractItemView::ExtendedSelection);
    // The newest name is current and selected, so Ctrl+C copies it at once.
    QCOMPARE(listOf(main)->currentIndex().row(), 0);
    QCOMPARE(listOf(main)->selectionModel()->selectedRows().size(), 1);
    QApplication::setActiveWindow(list);
    pressKey(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboardText(), shown.first());
    pressKey(main, Qt::Key_Escape);
  }));
}

// Where the screen has room, the list opens beside the main window, else
// below it, else out of the way of the name and the Generate button; it
// always opens on the screen, and so does the main window, which may move
// aside to make room. Also run on screens of 1280 x 800 (and at scale 2),
// 1024 x 600 and 800 x 600, where the larger fonts (as at 144 dpi) leave no
// room beside.
void NameListTest::theListOpensBesideTheMainWindow_data() {
  QTest::addColumn<int>("fontPixels");
  QTest::newRow("11 px, 96 dpi") << 11;
  QTest::newRow("13 px, the GTK theme's 10 points") << 13;
  QTest::newRow("16 px, as at 144 dpi") << 16;
  QTest::newRow("22 px, as at 192 dpi") << 22;
}

void NameListTest::theListOpensBesideTheMainWindow() {
  QFETCH(int, fontPixels);
  const QFont before = QApplication::font();
  QFont font("DejaVu Sans");
  font.setPixelSize(fontPixels);
  QApplication::setFont(font);
  const bool closed = runMainWindow([fontPixels](QDialog* main) {
    QDialog* window = openList(main);
    QVERIFY(window);
    const QRect room = main->screen()->availableGeometry();
    const QRect list = window->frameGeometry();
    const QRect mainFrame = main->frameGeometry();
    const auto where = [&] {
      return qPrintable(QString("screen %1x%2, main %3,%4 %5x%6, list %7,%8 "
                                "%9x%10")
                            .arg(room.width())
                            .arg(room.height())
                            .arg(mainFrame.x())
                            .arg(mainFrame.y())
                            .arg(mainFrame.width())
                            .arg(mainFrame.height())
                            .arg(list.x())
                            .arg(list.y())
                            .arg(list.width())
                            .arg(list.height()));
    };
    QVERIFY2(room.contains(list), where());
    // The main window's title bar too, whether it moved or not.
    QVERIFY2(room.contains(mainFrame.topLeft()), where());
    for (const char* name : {"nameOutput", "generateButton"}) {
      auto* part = main->findChild<QWidget*>(name);
      const QRect seen(part->mapToGlobal(QPoint(0, 0)), part->size());
      QVERIFY2(!list.intersects(seen), where());
    }
    // Room beside the main window, with some to spare for the gap.
    const int spare = 20;
    const bool roomBeside =
        room.right() - mainFrame.right() >= list.width() + spare ||
        mainFrame.left() - room.left() >= list.width() + spare ||
        room.bottom() - mainFrame.bottom() >= list.height() + spare ||
        mainFrame.top() - room.top() >= list.height() + spare;
    if (roomBeside) QVERIFY2(!list.intersects(mainFrame), where());
    // At the desktop's usual fonts even 800 x 600 has room for the list,
    // narrowed or lower, beside or below the whole main window: it covers
    // none of its controls (Load, Readme, the logo, the path), and shows
    // every control's whole width, scrolling, if at all, up and down.
    if (fontPixels <= 13 && room.height() >= 600) {
      QVERIFY2(!list.intersects(mainFrame), where());
      auto* scroll = window->findChild<QScrollArea*>("listScrollArea");
      QVERIFY(QTest::qWaitFor(
          [scroll] { return scroll->widget()->width() > 0; }));
      QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    }
    pressKey(main, Qt::Key_Escape);
  });
  QApplication::setFont(before);
  QVERIFY(closed);
}

void NameListTest::theListGrowsWhileItIsOpen() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QStringList shown = generateSome(main, 1);
    QVERIFY(openList(main));
    for (int i = 0; i < 6; ++i) {
      activate(main);
      shown.prepend(generate(main));
      QCOMPARE(listed(main), shown);
    }
    QVERIFY(nameListOf(main)->isVisible());
    pressKey(main, Qt::Key_Escape);
  }));
}

// Opening, copying and saving draw nothing from the random source: the
// names shown are those the engine gives for the seed.
void NameListTest::theListLeavesTheRandomSourceAlone() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QString path = writeNameFile("five.txt", kFiveNames);
    loadThroughDialog(main, path);
    seedWindow(main, 4242);
    QStringList shown;
    QDialog* list = openList(main);
    QVERIFY(list);
    for (int i = 0; i < 5; ++i) {
      activate(main);
      shown << generate(main);
      pressKey(main, Qt::Key_C, Qt::ControlModifier);
      activate(list);
      click(list, "copyAllButton");
    }
    QCOMPARE(shown, pressedNames(path, 4242, 3, 5));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Names are picked with clicks (the first plain, the rest with the row's
// modifier) and copied one a line, in the list's order, newest first.
void NameListTest::selectedNamesAreCopied_data() {
  QTest::addColumn<QList<int>>("picks");
  QTest::addColumn<Qt::KeyboardModifier>("modifier");
  QTest::addColumn<QString>("how");
  QTest::addColumn<QList<int>>("want");
  QTest::newRow("one name, Ctrl+C")
      << QList<int>{2} << Qt::NoModifier << "ctrl+c" << QList<int>{2};
  QTest::newRow("three by Ctrl+click, Ctrl+C")
      << QList<int>{4, 0, 2} << Qt::ControlModifier << "ctrl+c"
      << QList<int>{0, 2, 4};
  QTest::newRow("a range by Shift+click, Copy button")
      << QList<int>{3, 1} << Qt::ShiftModifier << "button"
      << QList<int>{1, 2, 3};
  QTest::newRow("Ctrl+A, Ctrl+C") << QList<int>{} << Qt::NoModifier << "ctrl+a"
                                  << QList<int>{0, 1, 2, 3, 4, 5};
  QTest::newRow("double-click copies only that one")
      << QList<int>{0, 2} << Qt::ShiftModifier << "double-click"
      << QList<int>{4};
}

void NameListTest::selectedNamesAreCopied() {
  QFETCH(QList<int>, picks);
  QFETCH(Qt::KeyboardModifier, modifier);
  QFETCH(QString, how);
  QFETCH(QList<int>, want);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QStringList shown = generateSome(main, 6);
    QDialog* window = openList(main);
    QVERIFY(window);
    QTreeView* list = listOf(main);
    for (int i = 0; i < picks.size(); ++i)
      clickName(list, picks[i], i == 0 ? Qt::NoModifier : modifier);
    if (how == "ctrl+c") {
      pressKey(window, Qt::Key_C, Qt::ControlModifier);
    } else if (how == "button") {
      click(window, "copyButton");
    } else if (how == "ctrl+a") {
      list->setFocus(Qt::TabFocusReason);
      pressKey(window, Qt::Key_A, Qt::ControlModifier);
      pressKey(window, Qt::Key_C, Qt::ControlModifier);
    } else {
      // A double click: a first click, then the second press as the
      // platform reports it.
      clickName(list, want[0]);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                         rowRect(list, want[0]).center());
    }
    QStringList wanted;
    for (int row : want) wanted << shown[row];
    QCOMPARE(clipboardText(), wanted.join('\n'));
    QCOMPARE(listed(main), shown);
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::copyAllCopiesEveryName() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QStringList shown = generateSome(main, 4);
    QDialog* window = openList(main);
    QVERIFY(window);
    // Nothing selected, or one name: Copy All takes them all.
    click(window, "copyAllButton");
    QCOMPARE(clipboardText(), shown.join('\n'));
    QGuiApplication::clipboard()->setText(kBefore);
    clickName(listOf(main), 1);
    click(window, "copyAllButton");
    QCOMPARE(clipboardText(), shown.join('\n'));
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::saveWritesOneNameALine_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");
  QTest::newRow("a new .txt file") << "names.txt"
                                   << "names.txt";
  QTest::newRow("no extension: .txt is added") << "tavern"
                                               << "tavern.txt";
  QTest::newRow("a space and letters beyond ASCII") << "Gäste am Tisch.txt"
                                                    << "Gäste am Tisch.txt";
}

void NameListTest::saveWritesOneNameALine() {
  QFETCH(QString, typed);
  QFETCH(QString, written);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QStringList shown = generateSome(main, 5);
    QDialog* window = openList(main);
    QVERIFY(window);
    saveAs(window, folder.filePath(typed));
    QCOMPARE(contents(folder.filePath(written)), oneALine(shown));
    QCOMPARE(listed(main), shown);
    QVERIFY(window->isVisible());
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::saveAsksBeforeReplacing_data() {
  QTest::addColumn<bool>("replace");
  QTest::newRow("Yes replaces the file") << true;
  QTest::newRow("No keeps it") << false;
}

void NameListTest::saveAsksBeforeReplacing() {
  QFETCH(bool, replace);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath("old.txt");
  const QByteArray old = "Kept\nAs\nIt\nWas\n";
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(old);
  }
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QStringList shown = generateSome(main, 3);
    QDialog* window = openList(main);
    QVERIFY(window);
    QString question;
    QPointer<QWidget> saveDialog;
    ModalScript script;
    script.expect("file", [&](QWidget* w) {
      saveDialog = w;
      answerFileDialog(w, &path);
    });
    script.expect("message", [&](QWidget* w) {
      auto* box = static_cast<QMessageBox*>(w);
      question = box->text();
      QTest::mouseClick(
          box->button(replace ? QMessageBox::Yes : QMessageBox::No),
          Qt::LeftButton);
      // After No the save dialog stays for another name; give up there.
      if (!replace && saveDialog) answerFileDialog(saveDialog, nullptr);
    });
    click(window, "saveButton");
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QVERIFY2(question.contains("old.txt") && question.contains("replace"),
             qPrintable(question));
    QCOMPARE(contents(path), replace ? oneALine(shown) : old);
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::aFailedSaveSaysWhyAndKeepsTheList_data() {
  QTest::addColumn<QString>("where");
  QTest::addColumn<QString>("why");
  QTest::newRow("a folder without write permission") << "locked"
                                                     << "Permission denied";
  QTest::newRow("a regular file where the folder should be")
      << "plain file"
      << "Not a directory";
}

void NameListTest::aFailedSaveSaysWhyAndKeepsTheList() {
  QFETCH(QString, where);
  QFETCH(QString, why);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QString path;
  if (where == "locked") {
    // Root writes anywhere, so the folder cannot refuse it.
    if (geteuid() == 0) QSKIP("root may write into any folder");
    const QString locked = folder.filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner |
                                              QFile::ReadUser |
                                              QFile::ExeUser));
    path = locked + "/names.txt";
  } else {
    const QString plain = folder.filePath("plain.txt");
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    path = plain + "/names.txt";
  }
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QStringList shown = generateSome(main, 3);
    QDialog* window = openList(main);
    QVERIFY(window);
    QString title, text;
    QWidget* owner = nullptr;
    QPoint boxCentre;
    saveAs(window, path, [&](ModalScript& script) {
      script.expect("message", [&](QWidget* w) {
        owner = w->parentWidget();
        boxCentre = w->frameGeometry().center();
        pressOk(w, &title, &text);
      });
    });
    QCOMPARE(title, programTitle());
    // Over the list it is about, not over the main window.
    QCOMPARE(owner, window);
    QVERIFY2(window->frameGeometry().contains(boxCentre),
             qPrintable(QString("box centred at %1,%2, list at %3,%4")
                            .arg(boxCentre.x())
                            .arg(boxCentre.y())
                            .arg(window->frameGeometry().center().x())
                            .arg(window->frameGeometry().center().y())));
    QVERIFY2(text.contains(path) && text.contains(why), qPrintable(text));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(listed(main), shown);
    QVERIFY(window->isVisible());
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::clearEmptiesTheList() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QStringList shown = generateSome(main, 3);
    QDialog* window = openList(main);
    QVERIFY(window);
    click(window, "clearButton");
    QCOMPARE(listed(main), QStringList());
    // Nothing left to copy, save or clear.
    for (const char* name :
         {"copyButton", "copyAllButton", "saveButton", "clearButton"})
      QVERIFY2(!control<QPushButton>(window, name)->isEnabled(), name);
    // The main window keeps its name, and the list starts again.
    QCOMPARE(output(main), shown.first());
    activate(main);
    const QString next = generate(main);
    QCOMPARE(listed(main), QStringList{next});
    QVERIFY(control<QPushButton>(window, "copyAllButton")->isEnabled());
    pressKey(main, Qt::Key_Escape);
  }));
}

void NameListTest::closingKeepsNamesSizeAndPlace_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Escape") << "escape";
  QTest::newRow("Close button") << "button";
  QTest::newRow("close box") << "close box";
}

void NameListTest::closingKeepsNamesSizeAndPlace() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    QStringList shown = generateSome(main, 2);
    QDialog* window = openList(main);
    QVERIFY(window);
    // Where the user dragged it to, and how large.
    const QRect moved(window->geometry().topLeft() + QPoint(37, 23),
                      window->size() + QSize(60, 40));
    window->setGeometry(moved);
    QTRY_COMPARE(window->geometry(), moved);
    if (how == "escape") {
      pressKey(window, Qt::Key_Escape);
    } else if (how == "button") {
      click(window, "closeButton");
    } else {
      window->close();
    }
    QVERIFY(!window->isVisible());
    QVERIFY(main->isVisible());
    activate(main);
    shown.prepend(generate(main));  // recorded while closed
    QVERIFY(openList(main) == window);
    QCOMPARE(window->geometry(), moved);
    QCOMPARE(listed(main), shown);
    pressKey(main, Qt::Key_Escape);
  }));
}

// The program ends when the main window closes, the list with it.
void NameListTest::theListClosesWithTheMainWindow() {
  QVERIFY(runMainWindow([](QDialog* main) {
    generateSome(main, 1);
    QDialog* window = openList(main);
    QVERIFY(window);
    activate(main);
    pressKey(main, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }));
}

QTEST_MAIN(NameListTest)
#include "name_list_test.moc"
