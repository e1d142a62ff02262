// Dialog units follow the font: a horizontal unit is a quarter of the
// average letter width, a vertical unit an eighth of the font's height,
// rounded to the nearest pixel.
#include "ui/dialog_units.h"

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

class DialogUnitsTest : public QObject {
  Q_OBJECT

 private slots:
  void followTheFontsMetrics_data();
  void followTheFontsMetrics();
};

void DialogUnitsTest::followTheFontsMetrics_data() {
  QTest::addColumn<int>("pointSize");
  QTest::newRow("the desktop's font") << 0;
  QTest::newRow("8 points") << 8;
  QTest::newRow("larger text, 14 points") << 14;
}

void DialogUnitsTest::followTheFontsMetrics() {
  QFETCH(int, pointSize);
  QFont font;
  if (pointSize > 0) font.setPointSize(pointSize);
  const QFontMetrics metrics(font);
  const int average =
      (metrics.horizontalAdvance(
           "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") /
           26 +
       1) /
      2;
  const DialogUnits units(font);
  QCOMPARE(units.baseX(), average);
  QCOMPARE(units.baseY(), metrics.height());
  QVERIFY2(average >= 4 && average <= 20, "a real font was found");

  QWidget window;
  units.fixSize(&window, 100, 50);
  QCOMPARE(window.minimumSize(), window.maximumSize());
  QCOMPARE(window.width(), (100 * average + 2) / 4);
  QCOMPARE(window.height(), (50 * metrics.height() + 4) / 8);
  QWidget control(&window);
  units.place(&control, 10, 20, 50, 14);
  QCOMPARE(control.geometry(),
           QRect((10 * average + 2) / 4, (20 * metrics.height() + 4) / 8,
                 (50 * average + 2) / 4, (14 * metrics.height() + 4) / 8));
}

QTEST_MAIN(DialogUnitsTest)
#include "dialog_units_test.moc"
