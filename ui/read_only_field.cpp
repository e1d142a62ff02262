#include "ui/read_only_field.h"

#include <QPainter>
#include <QStyleOptionFrame>

ReadOnlyField::ReadOnlyField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setAlignment(Qt::AlignCenter);
  // Selectable with the mouse, but Tab passes it by.
  setFocusPolicy(Qt::ClickFocus);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  setPalette(colours);
  // The frame is drawn here, without the focus highlight.
  setFrame(false);
}

void ReadOnlyField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = rect();
  frame.lineWidth =
      style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
  frame.state &= ~QStyle::State_HasFocus;
  style()->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, this);
}
