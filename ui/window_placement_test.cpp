// Where the name list opens, for screens and windows of many sizes.
#include "ui/window_placement.h"

#include <QTest>

// Qt Test runs each test once for every row that the function of the same name ending in _data
// adds. QFETCH finds a column by its name and type, so both functions must change together.
class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWhereItShould_data();
  void opensWhereItShould();
  void staysOffTheMainWindowWhileThereIsRoom_data();
  void staysOffTheMainWindowWhileThereIsRoom();
  void theMainWindowMakesRoom_data();
  void theMainWindowMakesRoom();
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
  // On the right it would end at 900 + 360 + 7 + 300 = 1567, past 1280, so its left edge goes to
  // 900 - 7 - 300 = 593.
  QTest::newRow("at the screen's right edge: to the left")
      << QRect(0, 0, 1280, 1024) << QRect(900, 300, 360, 150) << QSize(300, 260)
      << none << QRect(593, 300, 300, 260);
  QTest::newRow("no room beside: below")
      << QRect(0, 0, 1024, 768) << QRect(262, 100, 500, 150) << QSize(300, 260)
      << none << QRect(262, 257, 300, 260);
  // Level with the main window it would end at 900 + 260 = 1160; it slides up to 1050 - 260 = 790
  // and keeps its x of 627.
  QTest::newRow("below the task bar's edge: slid up beside")
      << QRect(0, 0, 1920, 1050) << QRect(100, 900, 520, 150) << QSize(300, 260)
      << none << QRect(627, 790, 300, 260);
  // The space on the right starts at 252 + 524 + 7 = 783 and is 241 wide: less than the 319 wanted
  // but above the minimum of 100, so only the width shrinks.
  QTest::newRow("1024 x 600: narrowed beside it, all of it in sight")
      << QRect(0, 0, 1024, 600) << QRect(252, 224, 524, 155) << QSize(319, 264)
      << QList<QRect>{{514, 235, 245, 23}, {514, 259, 245, 33}}
      << QRect(783, 224, 241, 264);
  QTest::newRow("800 x 600 at 144 dpi: lower, below it")
      << QRect(0, 0, 800, 600) << QRect(26, 187, 747, 225) << QSize(454, 384)
      << QList<QRect>{{382, 200, 381, 80}} << QRect(26, 419, 454, 181);
  // Only 73 pixels are left below the main window and 93 above, both under the minimum of 100. The
  // frame then covers the main window but starts at 400 - 7 - 300 = 93, clear of the part.
  QTest::newRow("no room around it: beside the parts to keep in sight")
      << QRect(0, 0, 640, 480) << QRect(0, 100, 640, 300) << QSize(300, 260)
      << QList<QRect>{{400, 110, 230, 60}} << QRect(93, 110, 300, 260);
  // Left of the part there are 393 pixels. The top starts from the main window's 100 and moves up
  // to 480 - 400 = 80, which keeps the full height.
  QTest::newRow("no room around it or the parts: narrowed beside them")
      << QRect(0, 0, 640, 480) << QRect(0, 100, 640, 300) << QSize(500, 400)
      << QList<QRect>{{400, 110, 230, 60}} << QRect(0, 80, 393, 400);
  QTest::newRow("larger than the screen: made to fit below it")
      << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 200) << QSize(800, 600)
      << none << QRect(0, 207, 640, 273);
  // With 33 pixels below and no parts given, the last fallback starts at x = 647 and is moved back
  // to the room's corner.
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
  // The two least sizes are left out here; they default to an invalid QSize, which is raised to
  // the minimum of 100 x 100.
  QCOMPARE(placeNextTo(main, size, QSize(100, 100), uncovered, room, 7), want);
}

// A list as large as the controls it grew (a file column, a filter, two
// rows of buttons), at least 349 x 222 beside the main window and at least
// 349 x 170 anywhere off it.
void WindowPlacementTest::staysOffTheMainWindowWhileThereIsRoom_data() {
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QRect>("want");
  // Below there are 600 - 391 = 209 pixels: too few for the 222 tried first, enough for the 170
  // tried next. The width grows from 337 to 349 on the way.
  QTest::newRow("1024 x 600, main window moved: lower, below it")
      << QRect(0, 0, 1024, 600) << QRect(300, 200, 522, 184)
      << QRect(300, 391, 349, 209);
  QTest::newRow("800 x 600, main window at the top: lower, below it")
      << QRect(0, 0, 800, 600) << QRect(139, 0, 522, 184)
      << QRect(139, 191, 349, 409);
  QTest::newRow("800 x 600, centred: lower, below it, all controls in sight")
      << QRect(0, 0, 800, 600) << QRect(139, 208, 522, 184)
      << QRect(139, 399, 349, 201);
  // Above and below have 101 pixels each, under 170. Beside the part the width stays 337, as 403 -
  // 7 - 337 = 59, and the height is cut to 400.
  QTest::newRow("no room off it: over it, beside the parts in sight")
      << QRect(0, 0, 640, 400) << QRect(59, 108, 522, 184)
      << QRect(59, 0, 337, 400);
}

void WindowPlacementTest::staysOffTheMainWindowWhileThereIsRoom() {
  QFETCH(QRect, room);
  QFETCH(QRect, main);
  QFETCH(QRect, want);
  const QList<QRect> parts{{main.x() + 344, main.y() + 30, 170, 60}};
  QCOMPARE(placeNextTo(main, QSize(337, 480), QSize(70, 89), parts, room, 7,
                       QSize(349, 222), QSize(349, 170)),
           want);
}

// The main window as it opened, centred, and the list of 337 x 480 that
// fits beside it only once it moves.
void WindowPlacementTest::theMainWindowMakesRoom_data() {
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QRect>("want");
  QTest::newRow("room beside it already: it stays")
      << QRect(0, 0, 1280, 1024) << QRect(379, 420, 522, 184)
      << QRect(379, 420, 522, 184);
  // Together they take 522 + 7 + 337 = 866 pixels, so the pair starts at (1024 - 866) / 2 = 79.
  QTest::newRow("1024 x 600: the two side by side, centred together")
      << QRect(0, 0, 1024, 600) << QRect(251, 208, 522, 184)
      << QRect(79, 208, 522, 184);
  // 866 is wider than 800, but 184 + 7 + 480 = 671 fits in 768; half of the 97 to spare, rounded
  // down, gives 48.
  QTest::newRow("too narrow for both, tall enough: one above the other")
      << QRect(0, 0, 800, 768) << QRect(139, 292, 522, 184)
      << QRect(139, 48, 522, 184);
  QTest::newRow("800 x 600: to the top, for a lower list below it")
      << QRect(0, 0, 800, 600) << QRect(139, 208, 522, 184)
      << QRect(139, 0, 522, 184);
  // Even at the top, the main window would leave 350 - 184 - 7 = 159 pixels, under the 170 needed,
  // so moving it would gain nothing.
  QTest::newRow("no room for the least list below: it stays")
      << QRect(0, 0, 640, 350) << QRect(59, 83, 522, 184)
      << QRect(59, 83, 522, 184);
}

void WindowPlacementTest::theMainWindowMakesRoom() {
  QFETCH(QRect, room);
  QFETCH(QRect, main);
  QFETCH(QRect, want);
  QCOMPARE(makeRoomBeside(main, QSize(337, 480), QSize(349, 170), room, 7),
           want);
}

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
