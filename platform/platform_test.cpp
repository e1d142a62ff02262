// The toolkit's own pieces: the message formatter, dialog units, message
// maps and the routing of commands.
#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include "platform/dialog_window.h"
#include "platform/toolkit.h"

namespace {

// One button with id 1 at (10, 20), 50 by 14 dialog units; the dialog-unit test expects these
// numbers again.
constexpr DialogItem kItems[] = {
    {1, "IDOK", ControlKind::PushButton, "OK", 10, 20, 50, 14, WS_TABSTOP},
};
constexpr DialogTemplate kTemplates[] = {
    {1, "Test", 0, 0, 100, 50, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
     "MS Sans Serif", 8, kItems},
};
// Id 7 exists and 8 does not, which gives the string test a hit and a miss.
constexpr StringResource kStrings[] = {{7, "Seven"}};

// The handlers below count their calls here. Nothing resets the counters, so the message-map test
// relies on being the only one that sends commands.
int baseCalls = 0;
int derivedCalls = 0;
int helpCalls = 0;

// Handles clicks of controls 10 and 11; DerivedTarget maps 11 again and leaves 10 to this class.
class BaseTarget : public CWnd {
 public:
  void OnBase() { ++baseCalls; }
  void OnShadowed() { ++baseCalls; }
  DECLARE_MESSAGE_MAP()
};

class DerivedTarget : public BaseTarget {
 public:
  // Not virtual: the entry in the message map decides which of the two functions runs, not C++
  // overriding.
  void OnShadowed() { ++derivedCalls; }
  DECLARE_MESSAGE_MAP()
};

class TestApp : public CWinApp {
 public:
  void OnHelpCommand() { ++helpCalls; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CWnd)
  ON_BN_CLICKED(10, &BaseTarget::OnBase)
  ON_BN_CLICKED(11, &BaseTarget::OnShadowed)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
  ON_BN_CLICKED(11, &DerivedTarget::OnShadowed)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
  ON_COMMAND(ID_HELP, &TestApp::OnHelpCommand)
END_MESSAGE_MAP()

TestApp theTestApp;

}  // namespace

// Supplies the resources that the toolkit searches, here the test's own tables.
const ResourceSet& programResources() {
  static const ResourceSet resources = {kTemplates, kStrings, {}, {}};
  return resources;
}

class PlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void formatMessageMakesWindowsLineBreaks_data();
  void formatMessageMakesWindowsLineBreaks();
  void loadStringFindsTheStringTable();
  void dialogUnitsFollowTheFontsMetrics();
  void messageMapsSearchTheMostDerivedClassFirst();
};

void PlatformTest::formatMessageMakesWindowsLineBreaks_data() {
  QTest::addColumn<QString>("format");
  QTest::addColumn<QString>("want");
  QTest::newRow("line feeds") << "a\nb\n\n"
                              << "a\r\nb\r\n\r\n";
  QTest::newRow("CR LF kept") << "a\r\nb"
                              << "a\r\nb";
  QTest::newRow("percent escapes") << "100%% sure%nnext"
                                   << "100% sure\r\nnext";
  QTest::newRow("%0 ends the text") << "kept%0dropped"
                                    << "kept";
  // C3 A4 is one character in two bytes; decoded one byte at a time it would be lost.
  QTest::newRow("UTF-8 stays whole") << "M\xC3\xA4rchen\n"
                                     << "M\u00e4rchen\r\n";
  QTest::newRow("empty") << ""
                         << "";
}

void PlatformTest::formatMessageMakesWindowsLineBreaks() {
  QFETCH(QString, format);
  QFETCH(QString, want);
  CString text;
  // The temporary byte array lives until the call returns, so the pointer stays valid throughout.
  text.FormatMessage(format.toUtf8().constData());
  QCOMPARE(text.text(), want);
}

void PlatformTest::loadStringFindsTheStringTable() {
  CString text("old");
  QVERIFY(text.LoadString(7));
  QCOMPARE(text.text(), QString("Seven"));
  // A failed load has to clear the text, not keep "Seven".
  QVERIFY(!text.LoadString(8));
  QVERIFY(text.IsEmpty());
}

// A horizontal unit is a quarter of the average letter width, a vertical
// unit an eighth of the font's height, rounded to the nearest pixel.
void PlatformTest::dialogUnitsFollowTheFontsMetrics() {
  const QFont font = dialogFont(kTemplates[0]);
  const QFontMetrics metrics(font);
  // Repeats the rounding of DialogUnits from the font's own metrics, so the test does not depend
  // on which font is installed.
  const int average =
      (metrics.horizontalAdvance(
           "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
           26 +
       1) /
      2;
  const DialogUnits units(font);
  QCOMPARE(units.baseX(), average);
  QCOMPARE(units.baseY(), metrics.height());
  QVERIFY(average >= 5 && average <= 9);  // a real font was found

  // A null dialog will do because the window is never shown and gets no input; sending a message
  // would need a real one.
  DialogWindow window(nullptr, kTemplates[0], nullptr);
  QCOMPARE(window.width(), (100 * average + 2) / 4);
  // Adding half the divisor rounds to the nearest pixel: with a font height of 15, 50 units are
  // 93.75 and give 754 / 8 = 94.
  QCOMPARE(window.height(), (50 * metrics.height() + 4) / 8);
  QWidget* ok = window.item(1);
  QVERIFY(ok != nullptr);
  QCOMPARE(ok->geometry(), units.toPixels(10, 20, 50, 14));
  // With an average of 7, 10 units are 17.5 pixels and give 72 / 4 = 18.
  QCOMPARE(ok->x(), (10 * average + 2) / 4);
}

void PlatformTest::messageMapsSearchTheMostDerivedClassFirst() {
  DerivedTarget target;
  // Id 10 is missing from the derived map and is found in the base map. Id 11 is in both, and the
  // derived entry ends the search, so baseCalls stays at 1.
  target.SendMessage(WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), 0);
  target.SendMessage(WM_COMMAND, MAKEWPARAM(11, BN_CLICKED), 0);
  QCOMPARE(baseCalls, 1);
  QCOMPARE(derivedCalls, 1);
  // A command no window takes goes on to the application object.
  target.SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
  QCOMPARE(helpCalls, 1);
  // Other notification codes of the same control are not clicks.
  target.SendMessage(WM_COMMAND, MAKEWPARAM(10, 5), 0);
  QCOMPARE(baseCalls, 1);
}

// Also creates the QApplication that fonts and widgets need.
QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
