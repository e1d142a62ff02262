// Check boxes whose unmarked edge shows on every palette: some dark themes
// draw it in a shade of the background. The name list's favourite marks
// and its settings use them.
#pragma once

#include <QCheckBox>
#include <QStyledItemDelegate>

// Draws an item view's check boxes so.
class MarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// A check box drawn so.
class MarkBox : public QCheckBox {
 public:
  MarkBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};
