/*
 * Lets Qt paint the box first, then strokes a translucent outline over the indicator while it is
 * unchecked. The delegate and the widget share the stroke and differ in how they get the
 * indicator's rectangle.
 */
#include "ui/mark_boxes.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// The edge in the text's colour.
void drawBoxEdge(QPainter* painter, const QRect& box, const QPalette& palette) {
  painter->save();
  QColor edge = palette.color(QPalette::Text);
  edge.setAlphaF(0.7f);
  painter->setPen(edge);
  painter->setBrush(Qt::NoBrush);
  // A one-pixel pen paints one pixel beyond the rectangle's width and height, hence -2: a 16-pixel
  // box is outlined on pixels 1 to 14.
  painter->drawRect(box.adjusted(1, 1, -2, -2));
  painter->restore();
}

}  // namespace

void MarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  // A cell with no check state gives an invalid QVariant, which differs from Unchecked, so it gets
  // no edge.
  if (index.data(Qt::CheckStateRole) != Qt::Unchecked) return;
  QStyleOptionViewItem item(option);
  initStyleOption(&item, index);
  const QWidget* widget = item.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  drawBoxEdge(painter,
              style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator,
                                    &item, widget),
              item.palette);
}

void MarkBox::paintEvent(QPaintEvent* event) {
  QCheckBox::paintEvent(event);
  if (isChecked()) return;
  QStyleOptionButton option;
  initStyleOption(&option);
  // Opened only after the base class has finished, since a widget takes one active painter at a
  // time.
  QPainter painter(this);
  drawBoxEdge(&painter,
              style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option,
                                      this),
              palette());
}
