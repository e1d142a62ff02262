// The windows in another language, as LANGUAGE (set by the test's
// registration) asks for: each shows its texts from the catalogue, Qt's own
// buttons come in the same language, and no text is wider than its control.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

#include "product/product_info.h"
#include "tests/ui/window_driver.h"
#include "ui/readme_dialog.h"
#include "ui/readme_text.h"
#include "ui/translations.h"

namespace {

// The controls of `window` whose text does not fit: a button's text and
// its margins wider than the button, a check box wider than its hint, a
// line of a label wider than the label, a wrapped label taller than it.
QStringList clippedControls(QWidget* window) {
  QStringList clipped;
  // Takes what a text needs and the room it has, both in pixels, and records it only when the need
  // is strictly greater: 120 in 118 is reported, 120 in 120 fits.
  auto note = [&](QWidget* w, const QString& text, int need, int room) {
    if (need > room)
      clipped << QString("%1 \"%2\": needs %3 px, has %4")
                     .arg(w->objectName(), text)
                     .arg(need)
                     .arg(room);
  };
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    // isVisible is false for a child of a hidden window, so a window that is not up would pass
    // with nothing measured; call this only while it is shown.
    if (!button->isVisible() || button->text().isEmpty()) continue;
    const QFontMetrics metrics(button->font());
    QStyleOptionButton option;
    option.initFrom(button);
    // The frame counts twice, once for each side. With a button margin of 6 and a frame of 2 this
    // gives 6 + 2 * 2 = 10, so a text of 80 px needs 90.
    const int margins =
        button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
        2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option,
                                         button);
    // TextShowMnemonic leaves the ampersand out of the measure: "&Copy" is as wide as "Copy".
    note(button, button->text(),
         metrics.size(Qt::TextShowMnemonic, button->text()).width() + margins,
         button->width());
  }
  for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
    // The size hint already counts the indicator and the gap beside the text, so no margin is
    // added here.
    if (box->isVisible())
      note(box, box->text(), box->sizeHint().width(), box->width());
  }
  // This hint also takes in the minimum of the layout inside the group, so a report may come from
  // the contents rather than from the title it quotes.
  for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
    if (group->isVisible())
      note(group, group->title(), group->minimumSizeHint().width(),
           group->width());
  }
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
      // The two numbers are heights here. Text that wraps to three lines of 16 px at the label's
      // present width needs 48, and is reported if the label is 32 high.
      note(label, label->text(), label->heightForWidth(label->width()),
           label->height());
    } else {
      const QFontMetrics metrics(label->font());
      note(label, label->text(),
           metrics.size(Qt::TextShowMnemonic, label->text()).width(),
           room.width());
    }
  }
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
    // A field without an object name is passed over, so a new field needs one to be checked here.
    if (!field->isVisible() || field->text().isEmpty() ||
        field->objectName().isEmpty())
      continue;
    const QFontMetrics metrics(field->font());
    // An ampersand in a line edit is an ordinary character, so the plain advance is measured,
    // without mnemonics.
    note(field, field->text(), metrics.horizontalAdvance(field->text()),
         field->contentsRect().width());
  }
  return clipped;
}

// Each control `name` of `window` shows the translation of `english`, and
// the translation is not the English text itself.
struct Text {
  // The object name to look up, and below it the source text exactly as the catalogue keys it,
  // ampersand included.
  const char* name;
  const char* english;
};

// A failed check returns from this function only: the rest of the list is skipped and the failure
// recorded, but the caller carries on and still closes its windows.
void showsTranslations(QWidget* window, const char* context,
                       std::initializer_list<Text> texts) {
  for (const Text& text : texts) {
    auto* widget = window->findChild<QWidget*>(text.name);
    QVERIFY2(widget != nullptr, text.name);
    // Stays empty for a widget of none of the four kinds below, which then cannot match a
    // translation that has text.
    QString shownText;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      shownText = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      shownText = label->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      shownText = group->title();
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      shownText = field->text();
    }
    // translate hands back the source text when the catalogue has no entry, so the comparison with
    // the English catches a missing one. A text whose proper translation is spelled like the
    // English cannot be listed.
    const QString translated =
        QCoreApplication::translate(context, text.english);
    QVERIFY2(translated != QString(text.english),
             qPrintable(QString("untranslated: ") + text.english));
    QCOMPARE(shownText, translated);
  }
}

// Opens the window that the row names from `main` as a person would, and
// runs `check` on it while it is up.
bool withWindow(QDialog* main, const QString& which,
                const std::function<void(QWidget*)>& check) {
  if (which == "main window") {
    check(main);
    return true;
  }
  if (which == "name list") {
    QDialog* list = openList(main);
    if (list == nullptr) return false;
    check(list);
    QTest::mouseClick(control<QPushButton>(list, "closeButton"),
                      Qt::LeftButton);
    // A list left open would also make runMainWindow return false, as it wants no top-level window
    // visible at the end.
    return !list->isVisible();
  }
  // Made only now, with the main window up, so that the script counts that window as seen. The
  // answers are queued before the click, because the windows are answered from a timer and the
  // result is read straight after it.
  ModalScript script;
  if (which == "readme") {
    script.expect("readme", [&](QWidget* w) {
      check(w);
      pressKey(w, Qt::Key_Escape);
    });
    QTest::mouseClick(control<QPushButton>(main, "readmeButton"),
                      Qt::LeftButton);
  } else {
    // The ampersand stays in, since action->text() returns it too and the two are compared whole.
    const QString item = QCoreApplication::translate(
        "MainWindow", "&About Mirrowgate Tharvel...");
    // Order matters: the script answers only the front of its queue, and a window of another kind
    // is noted as unexpected and closed.
    script.expect("menu", [&](QWidget* w) {
      auto* menu = static_cast<QMenu*>(w);
      for (QAction* action : menu->actions()) {
        if (action->text() == item)
          QTest::mouseClick(menu, Qt::LeftButton, {},
                            menu->actionGeometry(action).center());
      }
    });
    script.expect("about", [&](QWidget* w) {
      check(w);
      pressKey(w, Qt::Key_Escape);
    });
    // Sent to the native window, not the widget, because Qt makes the context menu event from a
    // right click only on that path. In a window 300 high the point is (4, 296), near the lower
    // left corner.
    QTest::mouseClick(main->windowHandle(), Qt::RightButton, {},
                      QPoint(4, main->height() - 4));
  }
  if (!script.finished()) qWarning("%s", qPrintable(script.report()));
  return script.finished();
}

}  // namespace

// Qt Test runs initTestCase first and skips the tests if it fails, so each test may count on a
// loaded catalogue. Each one opens its own main window and must close it.
class TranslatedWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowsShowTheirTranslatedTexts_data();
  void windowsShowTheirTranslatedTexts();
  void noTextIsWiderThanItsControl_data();
  void noTextIsWiderThanItsControl();
  void theReadmeIsTranslatedWhole();
  void theWindowMenuIsTranslated();
  void messagesAndQtsButtonsAreTranslated();
  void germanReadsAsGerman();
};

void TranslatedWindowsTest::initTestCase() {
  setUpLikeTheProgram();
  QVERIFY2(loadTranslations(),
           "no catalogue for LANGUAGE=" + qgetenv("LANGUAGE"));
}

void TranslatedWindowsTest::windowsShowTheirTranslatedTexts_data() {
  QTest::addColumn<QString>("window");
  // The row names also select the window in withWindow; "about box" matches none of its
  // comparisons and takes the last branch.
  for (const char* window : {"main window", "name list", "readme", "about box"})
    QTest::newRow(window) << window;
}

void TranslatedWindowsTest::windowsShowTheirTranslatedTexts() {
  QFETCH(QString, window);
  // A QVERIFY inside the lambda leaves only the lambda. The Escape at its end is then not reached,
  // the main window stays up, and runMainWindow returns false, so the outer check fails as well.
  QVERIFY(runMainWindow([&](QDialog* main) {
    QVERIFY(withWindow(main, window, [&](QWidget* w) {
      if (window == "main window") {
        showsTranslations(w, "MainWindow",
                          {{"generateButton", "Generate a Name"},
                           {"readmeButton", "Readme"},
                           {"loadButton", "Load a Name File"},
                           {"lengthGroup", "Maximum Name Length"},
                           {"fileLabel", "No name files loaded"}});
      } else if (window == "name list") {
        // The product name goes in after the lookup, because the catalogue's key holds the bare
        // %1.
        QCOMPARE(w->windowTitle(),
                 QCoreApplication::translate("NameListDialog", "%1 Name List")
                     .arg(kProductName));
        showsTranslations(w, "NameListDialog",
                          {{"generateButton", "&Generate"},
                           {"noRepeatsBox", "No &Repeats"},
                           {"newNamesOnlyBox", "New &Names Only"},
                           {"copyButton", "&Copy"},
                           {"copyAllButton", "Copy &All"},
                           {"saveButton", "&Save As..."},
                           {"deleteButton", "&Delete"},
                           {"undoButton", "&Undo"},
                           {"clearButton", "C&lear"},
                           {"closeButton", "Close"},
                           {"favouritesOnlyBox", "&Favourites Only"}});
      } else if (window == "readme") {
        QCOMPARE(w->windowTitle(),
                 QCoreApplication::translate("ReadmeDialog", "%1 Readme")
                     .arg(kProductName));
      } else {
        QCOMPARE(w->windowTitle(),
                 QCoreApplication::translate("AboutDialog", "About %1")
                     .arg(kProductName));
        // Needed beside the comparison above, which would also hold for an untranslated title.
        QVERIFY(w->windowTitle() != QString("About ") + kProductName);
      }
    }));
    pressKey(main, Qt::Key_Escape);
  }));
}

void TranslatedWindowsTest::noTextIsWiderThanItsControl_data() {
  windowsShowTheirTranslatedTexts_data();
}

void TranslatedWindowsTest::noTextIsWiderThanItsControl() {
  QFETCH(QString, window);
  QVERIFY(runMainWindow([&](QDialog* main) {
    // Gathered while the window is up and judged after withWindow has closed it, so a failure does
    // not leave it open.
    QStringList clipped;
    QVERIFY(withWindow(main, window,
                       [&](QWidget* w) { clipped = clippedControls(w); }));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
    pressKey(main, Qt::Key_Escape);
  }));
}

void TranslatedWindowsTest::theReadmeIsTranslatedWhole() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QString text;
    QVERIFY(withWindow(main, "readme", [&](QWidget* w) {
      text = control<QTextEdit>(w, "readmeText")->toPlainText();
    }));
    QCOMPARE(text, ReadmeDialog::translatedReadme());
    // Every heading translated, the contact's details filled in.
    for (const char* chapter : kReadmeSections) {
      // The first line of a section is its heading. The newline added in the search ties the match
      // to the end of a line, so the same words in the middle of a sentence do not count.
      const QString heading = QString::fromUtf8(chapter).split('\n').first();
      if (heading != "Mirrowgate")
        QVERIFY2(!text.contains(heading + "\n"), qPrintable(heading));
    }
    QVERIFY(text.contains(kContactEmail));
    QVERIFY(text.contains(kWebAddress));
    // A placeholder left over would mean that a detail was not filled in.
    QVERIFY(!text.contains("%1"));
    pressKey(main, Qt::Key_Escape);
  }));
}

void TranslatedWindowsTest::theWindowMenuIsTranslated() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QStringList items;
    ModalScript script;
    script.expect("menu", [&](QWidget* w) {
      for (QAction* action : static_cast<QMenu*>(w)->actions())
        if (!action->isSeparator()) items << action->text();
      QTest::keyClick(w, Qt::Key_Escape);
    });
    // The script has to be waiting before this key, as it reads the menu's items and closes it
    // with Escape.
    pressKey(main, Qt::Key_Space, Qt::AltModifier);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    // The shortcut after the tab is not part of the translated text, so it is appended to the
    // translation.
    QVERIFY(items.contains(QCoreApplication::translate("WindowMenu", "&Close") +
                           "\tAlt+F4"));
    QVERIFY(!items.contains("&Close\tAlt+F4"));
    QVERIFY(!items.contains("Co&py Name\tCtrl+C"));
    QVERIFY(!items.contains("Name &List...\tCtrl+L"));
    pressKey(main, Qt::Key_Escape);
  }));
}

void TranslatedWindowsTest::messagesAndQtsButtonsAreTranslated() {
  // Qt's catalogue in the same language: its standard buttons' texts.
  QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel");
  QVERIFY(runMainWindow([](QDialog* main) {
    QString text;
    ModalScript script;
    // Copies the text out before OK closes the box; the null says that the title is not wanted.
    script.expect("message", [&](QWidget* w) { pressOk(w, nullptr, &text); });
    QTest::mouseClick(control<QPushButton>(main, "generateButton"),
                      Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(text, QCoreApplication::translate(
                       "Messages", "Please load a name file first"));
    QVERIFY(text != "Please load a name file first");
    pressKey(main, Qt::Key_Escape);
  }));
}

void TranslatedWindowsTest::germanReadsAsGerman() {
  // Matches "de" as well as "de_AT"; for "fr" the test is reported as skipped, not passed.
  if (!qgetenv("LANGUAGE").startsWith("de"))
    QSKIP("the German texts are checked in the German run");
  QVERIFY(runMainWindow([](QDialog* main) {
    // Literal German, since the other tests take their expected text from the catalogue itself and
    // would accept a wrong translation there.
    QCOMPARE(control<QPushButton>(main, "generateButton")->text(),
             QString("Einen Namen erzeugen"));
    QCOMPARE(control<QPushButton>(main, "loadButton")->text(),
             QString("Namensdatei laden"));
    QString about;
    QVERIFY(withWindow(main, "about box",
                       [&](QWidget* w) { about = w->windowTitle(); }));
    QCOMPARE(about, QString::fromUtf8("Über Mirrowgate Tharvel"));
    QString readme;
    QVERIFY(withWindow(main, "readme", [&](QWidget* w) {
      readme = control<QTextEdit>(w, "readmeText")->toPlainText();
    }));
    QVERIFY(readme.contains("ALLGEMEINE INFORMATIONEN\n"));
    pressKey(main, Qt::Key_Escape);
  }));
}

// Creates the QApplication that widgets need before the test object runs. The moc file is included
// below because the Q_OBJECT class is defined in this source, not in a header.
QTEST_MAIN(TranslatedWindowsTest)
#include "translated_windows_test.moc"
