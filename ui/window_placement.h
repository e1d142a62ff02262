// Where a secondary window opens beside a main window, on screens of any
// size. Rectangles are frames (title bar included), in screen pixels.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The frame for a window of `size` next to `main`, inside `room` (the
// screen's available area), `gap` pixels apart:
// - beside `main`, right or else left, where it fits without covering it;
// - else below or above it;
// - else smaller, no smaller than `minimum`, beside, below or above it;
// - else anywhere next to it that covers none of `uncovered` (the parts of
//   `main` that must stay in sight), first at its own size, then no
//   smaller than `minimum`;
// - else at the right of `main`, moved onto the screen.
// A window larger than `room` is made as large as `room` (not below
// `minimum`), and the frame always keeps its top left corner, with the
// title bar, on the screen.
// `leastOfUse`, when given, is the smallest size worth having beside
// `main`; only the fallback beside `uncovered` goes below it, to `minimum`.
QRect placeNextTo(const QRect& main, QSize size, const QSize& minimum,
                  const QList<QRect>& uncovered, const QRect& room, int gap,
                  QSize leastOfUse = {});
