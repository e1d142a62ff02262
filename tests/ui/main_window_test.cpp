// The main window, driven as a person would: real clicks and keys, the real
// open-file dialog and message boxes answered as they come up.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include "tests/ui/window_driver.h"
#include "ui/dialog_units.h"
#include "ui/messages.h"

namespace {

// Message boxes are titled with the program file's name.
QString programTitle() {
  // completeBaseName() cuts only the last suffix, so a program file called a.b.c would give the
  // title a.b.
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// Five names of three syllables: Mor av en, Kel id or, Sar um el, Bel ar in,
// Tor el en.
const QByteArray kFiveNames = "Moraven Kelidor\nSarumel\tBelarin  Torelen\n";
// Each group holds the parts found at that place in the five names, which allows 5 * 5 * 4 = 100
// names. "Morumor" matches although it is not in the file; a name of two or four syllables does
// not.
const QRegularExpression kFiveNamesPattern(
    "^(Mor|Kel|Sar|Bel|Tor)(av|id|um|ar|el)(en|or|el|in)$");

// `image` in one pixel format and pixel ratio, to compare pixels alone.
QImage sameRatio(QImage image, qreal ratio) {
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  return image;
}

QString output(QDialog* main) {
  return control<QLineEdit>(main, "nameOutput")->text();
}

QString label(QDialog* main) {
  return control<QLineEdit>(main, "fileLabel")->text();
}

// Loads `path` through the open-file dialog; `messages` collects what the
// load shows, when `expectMessage` says it will show something.
void loadThroughDialog(QDialog* main, const QString& path,
                       bool expectMessage = false, QString* message = nullptr) {
  // The answers are queued before the click because the dialogs come up and are answered while
  // click() is still running; finished() is asked right after it.
  ModalScript script;
  script.expect("file", [&](QWidget* w) { answerFileDialog(w, &path); });
  if (expectMessage)
    script.expect("message", [&](QWidget* w) { pressOk(w, nullptr, message); });
  click(main, "loadButton");
  // QVERIFY2 returns from this function only. The test is marked as failed, but the caller's
  // lambda runs on with whatever file was loaded before.
  QVERIFY2(script.finished(), qPrintable(script.report()));
}

// Presses Generate and returns the name shown, or the message when one came.
QString generate(QDialog* main, bool expectMessage = false,
                 QString* message = nullptr) {
  ModalScript script;
  if (expectMessage)
    script.expect("message", [&](QWidget* w) { pressOk(w, nullptr, message); });
  click(main, "generateButton");
  // A warning instead of QVERIFY2, whose bare return does not compile in a function that returns a
  // value. Callers notice a failed press by the name they get back.
  if (!script.finished()) qWarning("%s", qPrintable(script.report()));
  // This is what the name field holds after the press, whether or not a message came; the
  // message's own text goes to `message` alone.
  return output(main);
}

}  // namespace

// Each test opens a window of its own through runMainWindow(), drives it inside the lambda and has
// to close it there, mostly with a last Escape. A failed check inside the lambda leaves the
// lambda, not the test. The class has no fields, so tests share only what outlives a window, such
// as the application font and the stored settings; a test that depends on these sets them itself.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpLikeTheProgram(); }
  void startsReadyToGenerate();
  void looksAsItShould();
  void everyControlHasAnAccessibleName();
  void theArtIsDrawnForThePixelRatio_data();
  void theArtIsDrawnForThePixelRatio();
  void windowMenuOpens_data();
  void windowMenuOpens();
  void windowMenuMinimizesAndRestores();
  void refusesToGenerateBeforeAFileIsChosen();
  void generatesFromALoadedFile();
  void cancellingTheDialogKeepsTheLoadedFile();
  void aTypoKeepsTheLoadedFile();
  void aMissingFirstFileLeavesNoFileChosen();
  void aFileThatCanMakeNothingSaysSoAtLoad_data();
  void aFileThatCanMakeNothingSaysSoAtLoad();
  void aUtf16FileSaysToSaveItAsUtf8();
  void fiveNamesOfOneLengthLoadWithoutAWord();
  void passesTheSliderPositionToTheGenerator_data();
  void passesTheSliderPositionToTheGenerator();
  void closes_data();
  void closes();
  void f1OpensTheReadme();
};

void MainWindowTest::startsReadyToGenerate() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QCOMPARE(main->windowTitle(), QString("Mirrowgate Tharvel"));
    QCOMPARE(main->minimumSize(), main->maximumSize());  // fixed size
    QVERIFY(main->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(main->windowFlags() & Qt::WindowMaximizeButtonHint));

    QCOMPARE(label(main), QString("No name files loaded"));
    QCOMPARE(output(main), QString());
    auto* slider = control<QSlider>(main, "maxLengthSlider");
    QCOMPARE(slider->minimum(), 2);
    QCOMPARE(slider->maximum(), 10);
    QCOMPARE(slider->value(), 3);
    QCOMPARE(slider->tickInterval(), 1);  // nine ticks, 2 to 10
    QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);

    // The fields can be selected but not typed into, and Tab skips them.
    for (const char* name : {"nameOutput", "fileLabel"}) {
      auto* field = control<QLineEdit>(main, name);
      QVERIFY2(field->isReadOnly(), name);
      QCOMPARE(field->focusPolicy(), Qt::ClickFocus);
      // alignment() also carries the vertical flag, so it is masked before the comparison.
      QCOMPARE(field->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    // In a QDialog a default button takes Enter pressed on other controls. closes() expects Enter
    // on the slider to close the window, so no button may be the default one.
    for (auto* button : main->findChildren<QPushButton*>())
      QVERIFY2(!button->isDefault(), qPrintable(button->text()));

    // Focus starts on Generate; Tab walks the template's order.
    QCOMPARE(QApplication::focusWidget()->objectName(),
             QString("generateButton"));
    // The walk starts on Generate and ends there again, so these four stops are the whole cycle. A
    // control that newly accepts Tab shows up as a wrong name at its place.
    const QStringList order = {"maxLengthSlider", "readmeButton", "loadButton",
                               "generateButton"};
    for (const QString& next : order) {
      pressKey(main, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }

    pressKey(main, Qt::Key_Escape);
  }));
}

// Read-only fields sit on the window's background and do not light up when
// clicked; the slider's ticks stay inside the group's frame; the focus on
// Generate shows from the start.
void MainWindowTest::looksAsItShould() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QColor background = main->palette().color(QPalette::Window);
    for (const char* name : {"nameOutput", "fileLabel"}) {
      auto* field = control<QLineEdit>(main, name);
      // The text is centred, so a stroke of "No name files loaded" could lie on the middle pixel
      // sampled below. Empty, the field shows only its background there.
      field->setText(QString());
      const QImage before = field->grab().toImage();
      QCOMPARE(before.pixelColor(before.width() / 2, before.height() / 2),
               background);
      QTest::mouseClick(field, Qt::LeftButton);
      // Without this check the equal pictures below would prove nothing, since a field that never
      // got the focus has no reason to change.
      QVERIFY2(field->hasFocus(), name);
      QCOMPARE(field->grab().toImage(), before);
    }

    auto* group = main->findChild<QGroupBox*>("lengthGroup");
    auto* slider = control<QSlider>(main, "maxLengthSlider");
    // contentsRect() counts from the group's own corner. Moving it by the group's position puts it
    // in the coordinates of the group's parent, which are also the slider's as long as both are
    // children of the same widget.
    const QRect inside = group->contentsRect().translated(group->pos());
    QVERIFY2(inside.contains(slider->geometry()),
             qPrintable(QString("slider %1,%2 %3x%4 outside %5,%6 %7x%8")
                            .arg(slider->x())
                            .arg(slider->y())
                            .arg(slider->width())
                            .arg(slider->height())
                            .arg(inside.x())
                            .arg(inside.y())
                            .arg(inside.width())
                            .arg(inside.height())));

    // Qt sets this attribute when focus moves by keyboard, and styles may draw the focus frame
    // only then. Only mouse clicks have been sent up to here, so it cannot come from a Tab press.
    QVERIFY(main->testAttribute(Qt::WA_KeyboardFocusChange));
    pressKey(main, Qt::Key_Escape);
  }));
}

// The logo and the icon come from the art made for the screen's pixel ratio
// (also run with QT_SCALE_FACTOR=2), never from a smaller one scaled up.
void MainWindowTest::theArtIsDrawnForThePixelRatio_data() {
  QTest::addColumn<int>("fontPixels");
  QTest::addColumn<bool>("atArtSize");
  // Only here does the logo come out at its art's own 111 x 52 logical pixels. The other rows need
  // a different size, which shows that the logo follows the font.
  QTest::newRow("the reference font, 11 px") << 11 << true;
  QTest::newRow("the desktop's 12 px") << 12 << false;
  QTest::newRow("a larger font, 15 px") << 15 << false;
}

void MainWindowTest::theArtIsDrawnForThePixelRatio() {
  QFETCH(int, fontPixels);
  QFETCH(bool, atArtSize);
  const QFont before = QApplication::font();
  QFont font("DejaVu Sans");
  font.setPixelSize(fontPixels);
  // Set before the window is built, so that the sizes it works out from the font use this one.
  QApplication::setFont(font);
  const bool closed = runMainWindow([&](QDialog* main) {
    const qreal ratio = main->devicePixelRatioF();
    const QPixmap logo = control<QLabel>(main, "logo")->pixmap();
    // The logo is 32 dialog units high, its art's 52 pixels at 11 px, and
    // as wide as its shape; drawn at the screen's pixel ratio.
    const int height = DialogUnits(main->font()).toPixelsY(32);
    // size() counts device pixels; this is the size in logical ones. At ratio 2 a logo 104 pixels
    // high is 52 here.
    const QSize logical = logo.deviceIndependentSize().toSize();
    QCOMPARE(logo.devicePixelRatio(), ratio);
    QCOMPARE(logical.height(), height);
    // The width is rounded to whole pixels, so one pixel of slack is left. A height of 60 gives 60
    // * 111 / 52 = 128.08, and widths of 128 and 129 pass.
    QVERIFY2(qAbs(logical.width() - height * 111.0 / 52) <= 1,
             qPrintable(QString::number(logical.width())));
    QCOMPARE(logical == QSize(111, 52), atArtSize);
    // Where the build drew the logo at this size, it is that drawing, pixel
    // for pixel.
    const QString drawing = QString(":/tharvel/logo/%1.png").arg(logo.height());
    // The drawings are named by their height in device pixels, so a logical height of 52 at ratio
    // 2 looks for 104.png. A missing file is reported by its name here, where the comparison below
    // would only say that two images differ.
    QVERIFY2(QFile::exists(drawing), qPrintable(drawing));
    QCOMPARE(sameRatio(logo.toImage(), 1), sameRatio(QImage(drawing), 1));
    const int whole = qRound(ratio);
    const QPixmap icon =
        QApplication::windowIcon().pixmap(QSize(32, 32), ratio);
    QCOMPARE(icon.size(), QSize(32, 32) * ratio);
    // The icon drawings looked up here are whole multiples of 32 pixels. At ratio 2 the icon must
    // equal 64.png; at 1.5 it is 48 pixels wide, qRound gives 2, the two differ, and only the size
    // above is checked.
    if (whole == ratio) {
      QCOMPARE(
          sameRatio(icon.toImage(), 1),
          sameRatio(QImage(QString(":/tharvel/icon/%1.png").arg(32 * whole)),
                    1));
    }
    pressKey(main, Qt::Key_Escape);
  });
  // The font goes back before the result is checked: a failing QVERIFY returns at once and would
  // leave the test font to every later test. That is why the result is kept in `closed` first.
  QApplication::setFont(before);
  QVERIFY(closed);
}

void MainWindowTest::everyControlHasAnAccessibleName() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QMap<QString, QString> named = {
        {"nameOutput", "Generated name"},
        {"fileLabel", "Loaded name file"},
        {"maxLengthSlider", "Maximum Name Length"},
        {"generateButton", "Generate a Name"},
        {"loadButton", "Load a Name File"},
        {"readmeButton", "Readme"}};
    // Direct children only, so that the inner parts of compound widgets need no name. A control
    // without an entry in the map, such as the logo, still has to have some name.
    for (QWidget* w :
         main->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // A menu owned by the window is also its child, but it pops up as a window of its own and is
      // not a control in it.
      if (qobject_cast<QMenu*>(w)) continue;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
      QVERIFY2(face != nullptr, qPrintable(w->objectName()));
      const QString name = face->text(QAccessible::Name);
      QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
      if (named.contains(w->objectName()))
        QCOMPARE(name, named[w->objectName()]);
    }
    QAccessibleInterface* logo =
        QAccessible::queryAccessibleInterface(main->findChild<QLabel*>("logo"));
    QVERIFY(!logo->text(QAccessible::Description).isEmpty());
    pressKey(main, Qt::Key_Escape);
  }));
}

// The first column only labels the row; `how` picks the branch in windowMenuOpens(), and
// "alt+space" is the one its last else handles.
void MainWindowTest::windowMenuOpens_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("right click on the background") << "right click";
  QTest::newRow("right click on the logo") << "logo";
  QTest::newRow("Menu key, as the platform delivers it") << "menu key";
  QTest::newRow("Shift+F10") << "shift+f10";
  QTest::newRow("Alt+Space") << "alt+space";
}

void MainWindowTest::windowMenuOpens() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    QStringList items;
    ModalScript script;
    script.expect("menu", [&](QWidget* w) {
      // Collected while the menu is up and compared after it has gone, with a separator written as
      // "-".
      for (QAction* a : static_cast<QMenu*>(w)->actions())
        items << (a->isSeparator() ? QString("-") : a->text());
      QTest::keyClick(w, Qt::Key_Escape);
    });
    if (how == "right click") {
      // Sent to the native window rather than to a widget: Qt then delivers the click as it does a
      // real one and makes the context menu event from it. A click sent straight to a widget
      // carries mouse events alone. The point is 4 pixels in from the lower left corner, on bare
      // background.
      QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                        QPoint(4, main->height() - 4));
    } else if (how == "logo") {
      QWidget* logo = main->findChild<QLabel*>("logo");
      QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                        logo->geometry().center());
    } else if (how == "menu key") {
      QWidget* focus = main->focusWidget();
      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                focus->mapToGlobal(QPoint(0, 0)));
      // Sent to the control with the focus, as for a real key. If that control ignores the event,
      // Qt passes it up through the parents to the window.
      QApplication::sendEvent(focus, &menuKey);
    } else if (how == "shift+f10") {
      pressKey(main, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      pressKey(main, Qt::Key_Space, Qt::AltModifier);
    }
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // The texts are compared raw, with the & of the access key and the shortcut after the tab. All
    // access keys in this list differ, and closes() relies on that: with a second item on C, that
    // key would only move the highlight between the two instead of choosing Close.
    QCOMPARE(items, (QStringList{
                        "&Restore", "&Move", "Mi&nimize", "-", "&Close\tAlt+F4",
                        "-", "Co&py Name\tCtrl+C", "Name &List...\tCtrl+L", "-",
                        "No Repea&ts", "New Names &Only", "&International Letters",
                        "Recent &Files",
                        "Name &Sets", "-", "&About Mirrowgate Tharvel..."}));
    QVERIFY(main->isVisible());
    pressKey(main, Qt::Key_Escape);
  }));
}

// Restore is offered only while the window is minimized, Minimize only
// while it is not.
void MainWindowTest::windowMenuMinimizesAndRestores() {
  QVERIFY(runMainWindow([](QDialog* main) {
    // Opens the window menu, checks whether `item` is enabled and, if it is, chooses it by a
    // click. So choose("Mi&nimize", true) also minimizes the window, and the order of the calls
    // below matters.
    const auto choose = [&](const QString& item, bool wantEnabled) {
      // Starts as the opposite of what is wanted, so that an item missing from the menu fails the
      // comparison instead of passing by chance.
      bool enabled = !wantEnabled;
      ModalScript script;
      script.expect("menu", [&](QWidget* w) {
        auto* menu = static_cast<QMenu*>(w);
        for (QAction* a : menu->actions()) {
          if (a->text() != item) continue;
          enabled = a->isEnabled();
          if (enabled) {
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(a).center());
          }
        }
        // A clicked item closes the menu by itself. With a disabled item nothing was clicked, and
        // the menu has to be taken down here before the script can end.
        if (menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
      });
      // A minimized window takes no keys; its menu still opens as the
      // platform asks for it.
      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                main->mapToGlobal(QPoint(0, 0)));
      QApplication::sendEvent(main, &menuKey);
      QVERIFY2(script.finished(), qPrintable(script.report()));
      QCOMPARE(enabled, wantEnabled);
    };
    choose("&Restore", false);
    choose("Mi&nimize", true);
    // The platform may change the window's state some time after the request, so this waits for it
    // instead of looking once. The next choose() needs the new state.
    QTRY_VERIFY(main->isMinimized());
    choose("Mi&nimize", false);
    choose("&Restore", true);
    QTRY_VERIFY(!main->isMinimized());
    QVERIFY(main->isVisible());
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::refusesToGenerateBeforeAFileIsChosen() {
  QVERIFY(runMainWindow([](QDialog* main) {
    // A name is put into the field first, since an empty field could not show whether a refused
    // press clears it.
    control<QLineEdit>(main, "nameOutput")->setText("Kelidor");
    seedWindow(main, 77);
    QString title, text;
    ModalScript script;
    script.expect("message", [&](QWidget* w) { pressOk(w, &title, &text); });
    click(main, "generateButton");
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(text, QString("Please load a name file first"));
    QCOMPARE(title, programTitle());
    QCOMPARE(output(main), QString("Kelidor"));
    // The generator never ran: the random source has not moved.
    QCOMPARE(windowRandomState(main), 77u);
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::generatesFromALoadedFile() {
  // A space and non-ASCII letters in the name: the path reaches the reader
  // as the file system spells it.
  const QString path = writeNameFile("fünf Namen – Märchen.txt", kFiveNames);
  QVERIFY(runMainWindow([&](QDialog* main) {
    QStringList filters;
    QString selected, suffix, title;
    ModalScript script;
    // The dialog's settings are read before the answer, because answering closes it.
    script.expect("file", [&](QWidget* w) {
      auto* dialog = static_cast<QFileDialog*>(w);
      title = dialog->windowTitle();
      filters = dialog->nameFilters();
      selected = dialog->selectedNameFilter();
      suffix = dialog->defaultSuffix();
      answerFileDialog(w, &path);
    });
    click(main, "loadButton");
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(filters, (QStringList{"Name Generation Files (*.gen)",
                                   "Text Files (*.txt)", "All Files (*)"}));
    QCOMPARE(selected, filters.first());
    QCOMPARE(suffix, QString("gen"));
    // The desktop's own dialog shows no title unless given one.
    QCOMPARE(title, QString("Open a Name File"));
    QCOMPARE(label(main), path);

    // The set drops repeats, so thirty presses may count as fewer names. The file holds only five,
    // so a sixth different one must have been put together from parts of several.
    QSet<QString> names;
    for (int i = 0; i < 30; ++i) {
      const QString name = generate(main);
      QVERIFY2(kFiveNamesPattern.match(name).hasMatch(), qPrintable(name));
      names.insert(name);
    }
    QVERIFY(names.size() > 5);  // recombined, not just the examples
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::cancellingTheDialogKeepsTheLoadedFile() {
  const QString path = writeNameFile("names.gen", kFiveNames);
  QVERIFY(runMainWindow([&](QDialog* main) {
    loadThroughDialog(main, path);
    const QString shown = generate(main);
    {
      ModalScript script;
      // A null path cancels the dialog instead of choosing a file.
      script.expect("file", [](QWidget* w) { answerFileDialog(w, nullptr); });
      click(main, "loadButton");
      QVERIFY2(script.finished(), qPrintable(script.report()));
    }
    QCOMPARE(label(main), path);
    QCOMPARE(output(main), shown);
    // The label and the field could stay right while the generator lost its names, so one more
    // press checks what it draws from.
    QVERIFY(kFiveNamesPattern.match(generate(main)).hasMatch());
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::aTypoKeepsTheLoadedFile() {
  // Cleared before the window opens, so that the folder read back below can only come from this
  // test's own loads, not from an earlier run.
  QSettings("Mirrowgate", "Tharvel").clear();
  const QString good = writeNameFile("elves.gen", kFiveNames);
  const QString folder = QFileInfo(good).absolutePath();
  // The folder is wrong as well as the name. A typo in the same folder would leave lastFolder the
  // same whether or not the failed load had stored it.
  const QString typo = folder + "/nowhere/elvs.gen";
  QVERIFY(runMainWindow([&](QDialog* main) {
    loadThroughDialog(main, good);
    const QString shown = generate(main);
    QVERIFY(!shown.isEmpty());

    QString message;
    loadThroughDialog(main, typo, true, &message);
    QCOMPARE(message, QString(kOpenErrorMessage) +
                          "\nelvs.gen: No such file or directory");
    // Nothing changed: the label, the name shown, the remembered folder and
    // the names the next press draws from.
    QCOMPARE(label(main), good);
    QCOMPARE(output(main), shown);
    QCOMPARE(QSettings("Mirrowgate", "Tharvel").value("lastFolder").toString(),
             folder);
    QVERIFY(kFiveNamesPattern.match(generate(main)).hasMatch());
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::aMissingFirstFileLeavesNoFileChosen() {
  // The written file is never loaded; it only provides a folder that exists, so that the file name
  // is the one thing missing from the path.
  const QString missing =
      QFileInfo(writeNameFile("good.txt", kFiveNames)).absolutePath() +
      "/no such names.gen";
  QVERIFY(runMainWindow([&](QDialog* main) {
    QString message;
    loadThroughDialog(main, missing, true, &message);
    QVERIFY(message.startsWith(kOpenErrorMessage));
    QCOMPARE(label(main), QString("No name files loaded"));
    // Emptied so that the open error cannot stand in for the second message if none comes.
    message.clear();
    generate(main, true, &message);
    QCOMPARE(message, QString("Please load a name file first"));
    pressKey(main, Qt::Key_Escape);
  }));
}

// The start of a program file: NUL bytes and bytes above 0x7f. The literal's
// own closing NUL is not part of it.
constexpr char kProgramBytes[] =
    "\x7f"
    "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"
    "\x01\0\0\0\x80\xe6\0\0\0\0\0\0@\0\0\0\xff\xfe";

// `holds` is the middle of the expected message, which the test puts between its fixed first and
// last parts.
void MainWindowTest::aFileThatCanMakeNothingSaysSoAtLoad_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("holds");
  QTest::newRow("an empty file")
      << QByteArray() << "no names of 2 to 10 syllables";
  // The length is given because the bytes contain NULs: without it QByteArray would stop at the
  // first one, after seven bytes. The minus one leaves out the literal's closing NUL.
  QTest::newRow("a program's bytes")
      << QByteArray(kProgramBytes, sizeof kProgramBytes - 1)
      << "no names of 2 to 10 syllables";
  QTest::newRow("one-syllable words only")
      << QByteArray("Bram Tor Kell Ash Mar Bel Dun Fen\n")
      << "no names of 2 to 10 syllables";
  // Moraven, Kelidor, Sarumel and Belarin have three syllables, Ana has two, and Tor with one is
  // not counted. Neither length reaches five, and the row also covers the singular "1 name" next
  // to the plural.
  QTest::newRow("too few of every length")
      << QByteArray("Moraven Kelidor Sarumel Belarin Tor Ana\n")
      << "1 name of 2 syllables and 4 names of 3 syllables";
}

void MainWindowTest::aFileThatCanMakeNothingSaysSoAtLoad() {
  QFETCH(QByteArray, content);
  QFETCH(QString, holds);
  const QString path = writeNameFile(
      QString("nothing %1.gen").arg(QTest::currentDataTag()), content);
  QVERIFY(runMainWindow([&](QDialog* main) {
    QString message;
    loadThroughDialog(main, path, true, &message);
    // Compared whole, so the counts, the singular and plural and the limit of 5 are all fixed by
    // this test.
    QCOMPARE(message,
             "No name can be made from this file at any slider value.\n"
             "It holds " +
                 holds + "; each length needs at least 5.");
    // The file opened, so it is the one loaded; a press still gives up
    // with the attempt-limit message.
    QCOMPARE(label(main), path);
    message.clear();
    QCOMPARE(generate(main, true, &message), QString());
    QCOMPARE(message, QString(kAttemptLimitMessage));
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::aUtf16FileSaysToSaveItAsUtf8() {
  // As Windows' Notepad saves "Unicode": a byte-order mark, then two bytes
  // a letter.
  QByteArray content("\xff\xfe", 2);
  // The low byte comes first, as the mark FF FE says: M, which is 4D, becomes 4D 00. The text
  // holds five names of three syllables, enough to generate from if it were saved as UTF-8, so
  // only the encoding stands in the way.
  for (const char c : QByteArray("Moraven Kelidor Sarumel Belarin Torelen\n")) {
    content += c;
    content += '\0';
  }
  const QString path = writeNameFile("unicode.gen", content);
  QVERIFY(runMainWindow([&](QDialog* main) {
    QString message;
    loadThroughDialog(main, path, true, &message);
    // This message takes the place of the one about no name at any slider value, and the file
    // still counts as loaded, as the label shows.
    QCOMPARE(message,
             QString("unicode.gen is saved as UTF-16 text, from which no names "
                     "can be read.\nSave it as UTF-8 and open it again."));
    QCOMPARE(label(main), path);
    pressKey(main, Qt::Key_Escape);
  }));
}

// Five names are exactly what one length needs. Together with the row above that has four names of
// three syllables and gets the message, this fixes the limit from both sides.
void MainWindowTest::fiveNamesOfOneLengthLoadWithoutAWord() {
  const QString path = writeNameFile("just enough.gen", kFiveNames);
  QVERIFY(runMainWindow([&](QDialog* main) {
    loadThroughDialog(main, path);  // fails on any message box
    QVERIFY(kFiveNamesPattern.match(generate(main)).hasMatch());
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::passesTheSliderPositionToTheGenerator_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<int>("position");
  QTest::addColumn<bool>("longNamesAllowed");
  QTest::newRow("Home: 2") << Qt::Key_Home << 2 << false;
  QTest::newRow("End: 10") << Qt::Key_End << 10 << true;
}

void MainWindowTest::passesTheSliderPositionToTheGenerator() {
  QFETCH(Qt::Key, key);
  QFETCH(int, position);
  QFETCH(bool, longNamesAllowed);
  // Usable tables: two syllables and ten syllables, nothing between.
  const QString path =
      writeNameFile("short and long.txt",
                    "Moren Kelid Sarum Belar Torel\n" +
                        QByteArray("ubububububububububub\n").repeated(5));
  QVERIFY(runMainWindow([&](QDialog* main) {
    loadThroughDialog(main, path);
    auto* slider = control<QSlider>(main, "maxLengthSlider");
    slider->setFocus();
    // The slider gets the focus first because Home and End have to reach it and not Generate,
    // which holds the focus at the start.
    pressKey(main, key);
    QCOMPARE(slider->value(), position);
    int longNames = 0;
    for (int i = 0; i < 40; ++i) {
      const QString name = generate(main);
      // At position 10 the lengths from three to nine have no names at all, yet a press must still
      // find one of the two usable lengths.
      QVERIFY(!name.isEmpty());
      // The file's only ten-syllable word stands there five times to reach the limit. All its
      // parts are the same, so a ten-syllable name can only be this word again, and an exact
      // comparison finds each one.
      longNames += name == "ubububububububububub";
    }
    // At position 2 a single long name in forty presses fails the row; at position 10 one is
    // enough.
    QCOMPARE(longNames > 0, longNamesAllowed);
    pressKey(main, Qt::Key_Escape);
  }));
}

void MainWindowTest::closes_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Escape") << "escape";
  QTest::newRow("close box") << "close";
  QTest::newRow("Enter on the slider") << "enter";
  QTest::newRow("window menu Close") << "menu";
  QTest::newRow("Alt+F4") << "alt+f4";
}

// Unlike the other tests this one sends no last Escape. The way under test must close the window
// by itself, and the result of runMainWindow() tells whether it did.
void MainWindowTest::closes() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    if (how == "escape") {
      pressKey(main, Qt::Key_Escape);
    } else if (how == "close") {
      main->close();
    } else if (how == "alt+f4") {
      pressKey(main, Qt::Key_F4, Qt::AltModifier);
    } else if (how == "enter") {
      // At the start the focus is on Generate, where Return could mean the button; on the slider
      // it can only be meant for the window.
      control<QSlider>(main, "maxLengthSlider")->setFocus();
      pressKey(main, Qt::Key_Return);
    } else {
      ModalScript script;
      // C is the access key of "&Close". It goes to the menu itself, which the Alt+Space below
      // brings up.
      script.expect("menu", [](QWidget* w) { QTest::keyClick(w, Qt::Key_C); });
      pressKey(main, Qt::Key_Space, Qt::AltModifier);
      QVERIFY2(script.finished(), qPrintable(script.report()));
    }
  }));
}

void MainWindowTest::f1OpensTheReadme() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QString text;
    ModalScript script;
    script.expect("readme", [&](QWidget* w) {
      text = control<QTextEdit>(w, "readmeText")->toPlainText();
      // This Escape goes to the readme window and closes only that; the main window needs its own
      // at the end.
      pressKey(w, Qt::Key_Escape);
    });
    pressKey(main, Qt::Key_F1);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QVERIFY(text.contains("INSTRUCTIONS FOR USING THARVEL"));
    QCOMPARE(label(main), QString("No name files loaded"));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Provides main(), which creates the QApplication and runs the private slots in the order they are
// declared. The moc file has to be included after it because the Q_OBJECT class is defined in a
// .cpp file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
