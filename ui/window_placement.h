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
// `main`; `leastApart`, when given, the smallest the window may be made
// to stay off `main` altogether (tried after `leastOfUse`, beside, below
// or above it). Only the fallback beside `uncovered` goes below both, to
// `minimum`.
QRect placeNextTo(const QRect& main, QSize size, const QSize& minimum,
                  const QList<QRect>& uncovered, const QRect& room, int gap,
                  QSize leastOfUse = {}, QSize leastApart = {});

// Where `main`, a window the user has not moved, goes to make room for a
// window of `size` that fits nowhere beside it at full size (frames, as
// above): the two side by side where `room` is wide enough for both, else
// one above the other where it is tall enough, centred together; else at
// the top of `room`, so that as much room as there is opens below it for
// one no smaller than `leastApart`. Otherwise where it is.
QRect makeRoomBeside(const QRect& main, const QSize& size,
                     const QSize& leastApart, const QRect& room, int gap);
