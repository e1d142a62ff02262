// The readme window and the about box, opened from the main window and
// closed every way a person would.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "product/product_info.h"
#include "tests/ui/window_driver.h"
#include "ui/readme_text.h"

namespace {

// Closes a readme or about box the way the row says.
void closeBy(QWidget* dialog, const QString& how) {
  // The strings compared here are the ones addClosingRows puts in its "how" column. A string that
  // matches none of the three falls through to close().
  if (how == "ok") {
    QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
  } else if (how == "enter") {
    pressKey(dialog, Qt::Key_Return);
  } else if (how == "escape") {
    pressKey(dialog, Qt::Key_Escape);
  } else {
    dialog->close();  // the close box
  }
}

// Shared by readmeCloses_data and aboutCloses_data, so both windows go through the same four rows.
// The column name must stay equal to the variable that QFETCH declares in the two tests.
void addClosingRows() {
  QTest::addColumn<QString>("how");
  QTest::newRow("OK button") << "ok";
  QTest::newRow("Enter on OK") << "enter";
  QTest::newRow("Escape") << "escape";
  // closeBy never compares with "close"; the value gets there by its last branch.
  QTest::newRow("close box") << "close";
}

// Opens the readme with the Readme button, reads its field, and closes it
// with `close`.
QString readReadme(QDialog* main,
                   const std::function<void(QWidget* readme)>& close) {
  QString text;
  ModalScript script;
  // The answer is registered before the click, because finished() is asked as soon as the click
  // returns. The field is read before `close` runs, while the dialog that holds it is still up.
  script.expect("readme", [&](QWidget* w) {
    text = control<QTextEdit>(w, "readmeText")->toPlainText();
    close(w);
  });
  QTest::mouseClick(control<QPushButton>(main, "readmeButton"), Qt::LeftButton);
  // QVERIFY returns no value, so it cannot stand in a function that returns a string. A failure is
  // printed here and handed back as an empty string, which callers can test with isEmpty().
  if (!script.finished()) qWarning("%s", qPrintable(script.report()));
  return script.finished() ? text : QString();
}

// The main window still answers: Generate still asks for a file.
bool mainWindowWorks(QDialog* main) {
  // Holds only while no name file is loaded, since the message expected below is the one that asks
  // for a file.
  QString text;
  ModalScript script;
  script.expect("message", [&](QWidget* w) { pressOk(w, nullptr, &text); });
  QTest::mouseClick(control<QPushButton>(main, "generateButton"),
                    Qt::LeftButton);
  if (!script.finished() || text != "Please load a name file first")
    qWarning("main window: %s, text \"%s\"", qPrintable(script.report()),
             qPrintable(text));
  // The last two conditions catch a dialog that still blocks the main window, and a main window
  // that went away together with the dialog.
  return script.finished() && text == "Please load a name file first" &&
         QApplication::activeModalWidget() == nullptr && main->isVisible();
}

// Clicks the about item of an open window menu.
void clickAboutItem(QWidget* w) {
  auto* menu = static_cast<QMenu*>(w);
  for (QAction* action : menu->actions()) {
    // The text must match in full, with the mnemonic's ampersand and the three dots. If no action
    // matches, nothing is clicked and the about box expected next does not come.
    if (action->text() == "&About Mirrowgate Tharvel...") {
      // actionGeometry is in the menu's own coordinates, which is what a click on the menu needs.
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(action).center());
    }
  }
}

// Opens the about box as a person would: a right click for the window
// menu, then a click on its item; `script` answers the about box.
void openAbout(QDialog* main, ModalScript& script,
               const ModalScript::Answer& answer) {
  // The expectations follow the order in which the windows appear, menu first. The script belongs
  // to the caller, who checks finished() after this returns.
  script.expect("menu", clickAboutItem);
  script.expect("about", answer);
  // The click goes to the window handle, not the widget: Qt then handles it like real mouse input
  // and makes a context menu event from it, which a click sent straight to a widget does not. The
  // point is 4 pixels in from the left and bottom edges, so (4, 196) in a window 200 high.
  QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                    QPoint(4, main->height() - 4));
}

}  // namespace

// Each test runs a main window of its own and ends it with Escape. A QVERIFY or QCOMPARE that
// fails inside a lambda leaves only that lambda, so the code around it goes on; results needed
// after a window has closed are therefore kept in variables outside.
class SecondaryWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { setUpLikeTheProgram(); }
  void readmeShowsTenSectionsOnceEachTime();
  void readmeLinesKeepTheLayout();
  void readmeFlowsAtEveryFontSize_data();
  void readmeFlowsAtEveryFontSize();
  void readmeKeepsEnterInItsField();
  void readmeCloses_data();
  void readmeCloses();
  void aboutShowsNameCopyrightAndAddress();
  void aboutOpensFromTheWindowMenu_data();
  void aboutOpensFromTheWindowMenu();
  void aboutCloses_data();
  void aboutCloses();
};

void SecondaryWindowsTest::readmeShowsTenSectionsOnceEachTime() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const auto escape = [](QWidget* w) { pressKey(w, Qt::Key_Escape); };
    const QString first = readReadme(main, escape);
    // Opening a second time shows that the text is neither added to nor lost between openings.
    const QString second = readReadme(main, escape);
    QVERIFY(!first.isEmpty());
    QCOMPARE(second, first);
    // Every section once, in order, with nothing between them, each
    // paragraph flowed into one line.
    QCOMPARE(first, QString::fromUtf8(flowedReadme()));
    for (const char* section : kReadmeSections) {
      const QString flowed = QString::fromUtf8(flowParagraphs(section));
      // A count of 1 rules out both a missing section and a repeated one, which the comparison
      // with flowedReadme() alone would not if that function made the mistake itself.
      QCOMPARE(first.count(flowed), 1);
    }
    QVERIFY(first.startsWith(
        "Mirrowgate\n\nT H A R V E L\n\nGENERAL INFORMATION\n"));
    QVERIFY(first.endsWith(QString("\n\nreadme last updated ") + kReleaseDate +
                           "\n"));
    QVERIFY(first.contains(kCopyrightNotice));
    pressKey(main, Qt::Key_Escape);
  }));
}

void SecondaryWindowsTest::readmeLinesKeepTheLayout() {
  QVERIFY(runMainWindow([](QDialog* main) {
    const QString text =
        readReadme(main, [](QWidget* w) { pressKey(w, Qt::Key_Escape); });
    const QStringList lines = text.split('\n');
    // Keeps the loop below from passing on a text that is nearly empty.
    QVERIFY(lines.size() > 30);
    for (int i = 0; i < lines.size(); ++i) {
      const QString& line = lines[i];
      const QString where = QString("line %1: \"%2\"").arg(i + 1).arg(line);
      QVERIFY2(!line.contains('%'), qPrintable(where));
      // Allows 0x20 to 0x7E only. Tabs and non-breaking spaces are thereby excluded, so the indent
      // below counts plain spaces.
      for (QChar c : line)
        QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, qPrintable(where));
      // With no space at the end, the size lost by trimming is the indent alone: "     abc" has 8
      // characters, 3 after trimming, so 5.
      QVERIFY2(!line.endsWith(' '), qPrintable(where));
      // Indents: the margin, or five spaces (a paragraph or an item); an
      // item's continuation is part of its line.
      const auto indent = line.size() - line.trimmed().size();
      if (!line.trimmed().isEmpty())
        QVERIFY2(indent == 0 || indent == 5, qPrintable(where));
    }
    pressKey(main, Qt::Key_Escape);
  }));
}

// The field wraps each paragraph at word boundaries, as the laid-out lines
// show at each font size: a line that the field broke is full (the next
// word would not have fitted), and a paragraph or an item goes on where
// the field put it, an item under its text.
void SecondaryWindowsTest::readmeFlowsAtEveryFontSize_data() {
  QTest::addColumn<int>("fontPixels");
  QTest::newRow("9 px") << 9;
  QTest::newRow("11 px, the reference") << 11;
  QTest::newRow("16 px") << 16;
}

void SecondaryWindowsTest::readmeFlowsAtEveryFontSize() {
  QFETCH(int, fontPixels);
  // The font is set for the whole application and would leak into later tests. That is why the
  // result of runMainWindow is kept in `closed` and verified only after the old font is back.
  const QFont before = QApplication::font();
  QFont font("DejaVu Sans");
  font.setPixelSize(fontPixels);
  QApplication::setFont(font);
  // Faults are collected rather than failed on at once, so one run reports them all and the Escape
  // that closes the readme is still sent.
  QStringList faults;
  int wrapped = 0;
  const bool closed = runMainWindow([&](QDialog* main) {
    ModalScript script;
    script.expect("readme", [&](QWidget* w) {
      auto* field = control<QTextEdit>(w, "readmeText");
      QTextDocument* document = field->document();
      // Lay the whole text out, as scrolling to its end would.
      document->documentLayout()->documentSize();
      const QFontMetricsF metrics(field->font());
      // For "     3.  Press" the match covers 5 spaces, the digit, the dot and 2 spaces, so
      // capturedEnd() is 9, the position where the item's text starts.
      const QRegularExpression itemStart("^ *\\d+\\.  ");
      for (QTextBlock block = document->begin(); block.isValid();
           block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        // Compares each laid-out line with the one after it. A block's last line is not judged, as
        // it ends with its paragraph and may be short.
        for (int n = 0; n + 1 < layout->lineCount(); ++n) {
          ++wrapped;
          const QTextLine line = layout->lineAt(n);
          const QTextLine next = layout->lineAt(n + 1);
          const QString shown =
              text.mid(line.textStart(), line.textLength()).trimmed();
          const QString nextWord =
              text.mid(next.textStart(), next.textLength())
                  .section(' ', 0, 0, QString::SectionSkipEmpty);
          // The next word would have fitted: the line ended early.
          if (line.naturalTextWidth() + metrics.horizontalAdvance(' ') +
                  metrics.horizontalAdvance(nextWord) <=
              line.width())
            faults << QString("\"%1\" ends before \"%2\"").arg(shown, nextWord);
        }
        const QRegularExpressionMatch item = itemStart.match(text);
        if (item.hasMatch() && layout->lineCount() > 1) {
          // Where the item's text starts on its first line, in the same layout coordinates as the
          // x of the second line. Half a pixel of difference is allowed for rounding.
          const qreal textX =
              layout->lineAt(0).cursorToX(static_cast<int>(item.capturedEnd()));
          if (qAbs(layout->lineAt(1).x() - textX) > 0.5)
            faults << QString("item \"%1\" goes on at %2, its text at %3")
                          .arg(text.left(12))
                          .arg(layout->lineAt(1).x())
                          .arg(textX);
        }
        // A block at the margin goes on from the one above unless it opens
        // a section's text: after an empty line, or at the very start.
        const QTextBlock above = block.previous();
        // A line above that equals its own upper case counts as a heading, so text directly under
        // "GENERAL INFORMATION" is accepted, while text under an ordinary line is a fault.
        if (!text.isEmpty() && !text.startsWith("     ") && above.isValid() &&
            !above.text().isEmpty() && above.text() != above.text().toUpper())
          faults << QString("\"%1\" is broken off the line above")
                        .arg(text.left(30));
      }
      pressKey(w, Qt::Key_Escape);
    });
    QTest::mouseClick(control<QPushButton>(main, "readmeButton"),
                      Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    pressKey(main, Qt::Key_Escape);
  });
  QApplication::setFont(before);
  QVERIFY(closed);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  // A field that did not wrap would produce no early line ends at all; this makes sure there was
  // something to check.
  QVERIFY2(wrapped > 20, "the field wrapped almost nothing");
}

void SecondaryWindowsTest::readmeKeepsEnterInItsField() {
  QVERIFY(runMainWindow([](QDialog* main) {
    bool stayedOpen = false;
    bool focusStartedOnOk = false;
    bool fieldIsReadOnly = false;
    ModalScript script;
    script.expect("readme", [&](QWidget* w) {
      // Read first, because the click into the field below moves the focus.
      focusStartedOnOk =
          w->focusWidget() == control<QPushButton>(w, "okButton");
      auto* field = control<QTextEdit>(w, "readmeText");
      fieldIsReadOnly =
          field->isReadOnly() &&
          field->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
          field->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
          field->lineWrapMode() == QTextEdit::WidgetWidth;
      // A text edit takes its mouse events through its viewport, so the click is sent there.
      QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
      const QString before = field->toPlainText();
      // An Enter the field passed on would reach the dialog, where it can press the default button
      // and close it. The X then shows that typing leaves the text alone.
      QTest::keyClick(field, Qt::Key_Return);
      QTest::keyClick(field, Qt::Key_X);
      stayedOpen = w->isVisible() && field->toPlainText() == before;
      pressKey(w, Qt::Key_Escape);
    });
    QTest::mouseClick(control<QPushButton>(main, "readmeButton"),
                      Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QVERIFY(focusStartedOnOk);
    QVERIFY(fieldIsReadOnly);
    QVERIFY(stayedOpen);
    pressKey(main, Qt::Key_Escape);
  }));
}

void SecondaryWindowsTest::readmeCloses_data() { addClosingRows(); }

void SecondaryWindowsTest::readmeCloses() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QString text = readReadme(main, [&](QWidget* w) { closeBy(w, how); });
    // An empty text means the readme did not appear or the script did not finish, so this also
    // checks that the closing step ran.
    QVERIFY(!text.isEmpty());
    QVERIFY(mainWindowWorks(main));
    pressKey(main, Qt::Key_Escape);
  }));
}

void SecondaryWindowsTest::aboutShowsNameCopyrightAndAddress() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QStringList lines;
    bool hasIcon = false;
    bool focusOnOk = false;
    QString caption;
    ModalScript script;
    openAbout(main, script, [&](QWidget* w) {
      caption = w->windowTitle();
      // The order of these names is the order of the strings compared below.
      for (const char* name : {"nameLine", "copyrightLine", "webAddress"})
        lines << control<QLabel>(w, name)->text();
      hasIcon = !control<QLabel>(w, "icon")->pixmap().isNull();
      focusOnOk = w->focusWidget() == control<QPushButton>(w, "okButton");
      pressKey(w, Qt::Key_Escape);
    });
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(caption, QString("About Mirrowgate Tharvel"));
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    QCOMPARE(lines, (QStringList{"Mirrowgate Tharvel 2.0", kCopyrightNotice,
                                 kWebAddress}));
    QVERIFY(hasIcon);
    QVERIFY(focusOnOk);
    pressKey(main, Qt::Key_Escape);
  }));
}

void SecondaryWindowsTest::aboutOpensFromTheWindowMenu_data() {
  QTest::addColumn<bool>("byKeys");
  QTest::newRow("Alt+Space then A") << true;
  QTest::newRow("right click, then the item") << false;
}

void SecondaryWindowsTest::aboutOpensFromTheWindowMenu() {
  QFETCH(bool, byKeys);
  QVERIFY(runMainWindow([&](QDialog* main) {
    ModalScript script;
    // openAbout is not used here because its menu answer is fixed to a click, and this answer
    // depends on the row.
    script.expect("menu", [&](QWidget* w) {
      if (byKeys) {
        // A is the mnemonic marked in "&About Mirrowgate Tharvel...".
        QTest::keyClick(w, Qt::Key_A);
      } else {
        clickAboutItem(w);
      }
    });
    script.expect("about", [](QWidget* w) { pressKey(w, Qt::Key_Escape); });
    if (byKeys) {
      pressKey(main, Qt::Key_Space, Qt::AltModifier);
    } else {
      QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                        QPoint(4, main->height() - 4));
    }
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QVERIFY(mainWindowWorks(main));
    pressKey(main, Qt::Key_Escape);
  }));
}

void SecondaryWindowsTest::aboutCloses_data() { addClosingRows(); }

void SecondaryWindowsTest::aboutCloses() {
  QFETCH(QString, how);
  QVERIFY(runMainWindow([&](QDialog* main) {
    // Taken before the about box opens and compared after it closes, to show that the box leaves
    // the file label as it was. Reading it as a property needs no knowledge of the widget's class.
    const QString label =
        control<QWidget>(main, "fileLabel")->property("text").toString();
    ModalScript script;
    openAbout(main, script, [&](QWidget* w) { closeBy(w, how); });
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(control<QWidget>(main, "fileLabel")->property("text").toString(),
             label);
    QVERIFY(mainWindowWorks(main));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Supplies main(), which creates the application object and runs the private slots as tests. The
// moc output is included after it because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_test.moc"
