#include "ui/window_placement.h"

#include <algorithm>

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

}  // namespace

QRect placeNextTo(const QRect& main, QSize size, const QSize& minimum,
                  const QList<QRect>& uncovered, const QRect& room, int gap) {
  size = size.boundedTo(room.size()).expandedTo(minimum);
  for (const QRect& frame : besides(main, size, room, gap)) {
    if (room.contains(frame) && !frame.intersects(main)) return frame;
  }
  if (!uncovered.isEmpty()) {
    QRect inSight;
    for (const QRect& part : uncovered) inSight |= part;
    for (const QRect& frame : besides(inSight, size, room, gap)) {
      if (room.contains(frame) && !coversAny(frame, uncovered)) return frame;
    }
    // Smaller, down to its minimum, in what room is left beside them.
    const QRect spaces[] = {
        QRect(QPoint(inSight.right() + 1 + gap, room.top()),
              room.bottomRight()),
        QRect(room.topLeft(), QPoint(inSight.left() - 1 - gap, room.bottom())),
        QRect(QPoint(room.left(), inSight.bottom() + 1 + gap),
              room.bottomRight()),
        QRect(room.topLeft(), QPoint(room.right(), inSight.top() - 1 - gap))};
    for (const QRect& space : spaces) {
      const QSize fitted = size.boundedTo(space.size());
      if (fitted.width() < minimum.width() ||
          fitted.height() < minimum.height())
        continue;
      return movedInto(QRect(main.topLeft(), fitted), space);
    }
  }
  return movedInto(QRect(QPoint(main.right() + 1 + gap, main.top()), size),
                   room);
}
