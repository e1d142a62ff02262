// Where the name list opens, for screens and windows of many sizes.
#include "ui/window_placement.h"

#include <QTest>

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWhereItShould_data();
  void opensWhereItShould();
};

void WindowPlacementTest::opensWhereItShould_data() {
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QList<QRect>>("uncovered");
  QTest::addColumn<QRect>("want");
  const QList<QRect> none;
  QTest::newRow("room to the right")
      << QRect(0, 0, 1920, 1080) << QRect(700, 400, 520, 150) << QSize(300, 260)
      << QList<QRect>{{960, 410, 240, 30}} << QRect(1227, 400, 300, 260);
  QTest::newRow("at the screen's right edge: to the left")
      << QRect(0, 0, 1280, 1024) << QRect(900, 300, 360, 150) << QSize(300, 260)
      << none << QRect(593, 300, 300, 260);
  QTest::newRow("no room beside: below")
      << QRect(0, 0, 1024, 768) << QRect(262, 100, 500, 150) << QSize(300, 260)
      << none << QRect(262, 257, 300, 260);
  QTest::newRow("below the task bar's edge: slid up beside")
      << QRect(0, 0, 1920, 1050) << QRect(100, 900, 520, 150) << QSize(300, 260)
      << none << QRect(627, 790, 300, 260);
  QTest::newRow("1024 x 600: narrowed beside it, all of it in sight")
      << QRect(0, 0, 1024, 600) << QRect(252, 224, 524, 155) << QSize(319, 264)
      << QList<QRect>{{514, 235, 245, 23}, {514, 259, 245, 33}}
      << QRect(783, 224, 241, 264);
  QTest::newRow("800 x 600 at 144 dpi: lower, below it")
      << QRect(0, 0, 800, 600) << QRect(26, 187, 747, 225) << QSize(454, 384)
      << QList<QRect>{{382, 200, 381, 80}} << QRect(26, 419, 454, 181);
  QTest::newRow("no room around it: beside the parts to keep in sight")
      << QRect(0, 0, 640, 480) << QRect(0, 100, 640, 300) << QSize(300, 260)
      << QList<QRect>{{400, 110, 230, 60}} << QRect(93, 110, 300, 260);
  QTest::newRow("no room around it or the parts: narrowed beside them")
      << QRect(0, 0, 640, 480) << QRect(0, 100, 640, 300) << QSize(500, 400)
      << QList<QRect>{{400, 110, 230, 60}} << QRect(0, 80, 393, 400);
  QTest::newRow("larger than the screen: made to fit below it")
      << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 200) << QSize(800, 600)
      << none << QRect(0, 207, 640, 273);
  QTest::newRow("larger than the screen, none to spare: title bar in sight")
      << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 440) << QSize(800, 600)
      << none << QRect(0, 0, 640, 480);
}

void WindowPlacementTest::opensWhereItShould() {
  QFETCH(QRect, room);
  QFETCH(QRect, main);
  QFETCH(QSize, size);
  QFETCH(QList<QRect>, uncovered);
  QFETCH(QRect, want);
  QCOMPARE(placeNextTo(main, size, QSize(100, 100), uncovered, room, 7), want);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
