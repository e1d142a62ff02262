#include "ui/window_placement.h"

#include <algorithm>
#include <optional>

namespace {

// `frame` moved the least that puts it inside `room`, or, where it is
// larger, at room's top left.
QRect movedInto(QRect frame, const QRect& room) {
  frame.moveLeft(std::max(
      room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
  frame.moveTop(std::max(
      room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
  return frame;
}

bool coversAny(const QRect& frame, const QList<QRect>& parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [&](const QRect& part) { return frame.intersects(part); });
}

// The four places beside `around`: right, left, below, above, each slid
// along its side into `room`.
QList<QRect> besides(const QRect& around, const QSize& size, const QRect& room,
                     int gap) {
  QList<QRect> places;
  for (const QPoint corner :
       {QPoint(around.right() + 1 + gap, around.top()),
        QPoint(around.left() - gap - size.width(), around.top()),
        QPoint(around.left(), around.bottom() + 1 + gap),
        QPoint(around.left(), around.top() - gap - size.height())}) {
    QRect frame(corner, size);
    const bool sideways = places.size() < 2;
    // Slide along the side only, never across it.
    const QRect slid = movedInto(frame, room);
    if (sideways) {
      frame.moveTop(slid.top());
    } else {
      frame.moveLeft(slid.left());
    }
    places << frame;
  }
  return places;
}

// A frame no larger than `size` and no smaller than `minimum` in the first
// of the spaces right of, left of, below and above `around` that has room
// for one; as near `near` as that space allows.
std::optional<QRect> fittedBeside(const QRect& around, const QSize& size,
                                  const QSize& minimum, const QRect& room,
                                  int gap,
                                  std::optional<QPoint> near = std::nullopt) {
  const QRect spaces[] = {
      QRect(QPoint(around.right() + 1 + gap, room.top()), room.bottomRight()),
      QRect(room.topLeft(), QPoint(around.left() - 1 - gap, room.bottom())),
      QRect(QPoint(room.left(), around.bottom() + 1 + gap), room.bottomRight()),
      QRect(room.topLeft(), QPoint(room.right(), around.top() - 1 - gap))};
  for (int side = 0; side < 4; ++side) {
    const QRect& space = spaces[side];
    if (space.width() <= 0 || space.height() <= 0) continue;
    const QSize fitted = size.boundedTo(space.size());
    if (fitted.width() < minimum.width() || fitted.height() < minimum.height())
      continue;
    QPoint corner = near.value_or(around.topLeft());
    // Beside: level with its top; below or above: with its left edge, and
    // against it.
    if (!near) {
      if (side == 0) corner.setX(space.left());
      if (side == 1) corner.setX(space.right() + 1 - fitted.width());
      if (side == 2) corner.setY(space.top());
      if (side == 3) corner.setY(space.bottom() + 1 - fitted.height());
    }
    return movedInto(QRect(corner, fitted), space);
  }
  return std::nullopt;
}

}  // namespace

QRect placeNextTo(const QRect& main, QSize size, const QSize& minimum,
                  const QList<QRect>& uncovered, const QRect& room, int gap,
                  QSize leastOfUse, QSize leastApart) {
  leastOfUse = leastOfUse.expandedTo(minimum);
  leastApart = leastApart.expandedTo(minimum);
  size = size.boundedTo(room.size()).expandedTo(minimum);
  for (const QRect& frame : besides(main, size, room, gap)) {
    if (room.contains(frame) && !frame.intersects(main)) return frame;
  }
  // Smaller, down to its minimum, in the room left beside the main window
  // (right, left, below, above): the whole of it stays in sight where the
  // screen allows.
  if (const std::optional<QRect> frame = fittedBeside(
          main, size.expandedTo(leastOfUse), leastOfUse, room, gap))
    return *frame;
  // Smaller still, but off the main window: all of its controls stay in
  // sight while the screen has room for a useful list anywhere beside it.
  if (const std::optional<QRect> frame =
          fittedBeside(main, size.expandedTo(leastApart), leastApart, room, gap))
    return *frame;
  if (!uncovered.isEmpty()) {
    QRect inSight;
    for (const QRect& part : uncovered) inSight |= part;
    for (const QRect& frame : besides(inSight, size, room, gap)) {
      if (room.contains(frame) && !coversAny(frame, uncovered)) return frame;
    }
    // Smaller, down to its minimum, in what room is left beside them.
    if (const std::optional<QRect> frame =
            fittedBeside(inSight, size, minimum, room, gap, main.topLeft()))
      return *frame;
  }
  return movedInto(QRect(QPoint(main.right() + 1 + gap, main.top()), size),
                   room);
}

QRect makeRoomBeside(const QRect& main, const QSize& size,
                     const QSize& leastApart, const QRect& room, int gap) {
  const QSize wanted = size.boundedTo(room.size());
  for (const QRect& frame : besides(main, wanted, room, gap)) {
    if (room.contains(frame) && !frame.intersects(main)) return main;
  }
  if (!room.contains(main)) return main;
  QRect moved = main;
  const int wide = main.width() + gap + wanted.width();
  const int tall = main.height() + gap + wanted.height();
  if (wide <= room.width() && wanted.height() <= room.height()) {
    moved.moveLeft(room.left() + (room.width() - wide) / 2);
  } else if (tall <= room.height() && wanted.width() <= room.width()) {
    moved.moveTop(room.top() + (room.height() - tall) / 2);
  } else if (room.height() - main.height() - gap >= leastApart.height()) {
    moved.moveTop(room.top());
  }
  return moved;
}
