// A one-line field the user can select and copy from but not change, drawn
// as read-only fields are: on the window's background, centred, with a
// plain frame that does not light up when the field is clicked.
#pragma once

#include <QLineEdit>

class ReadOnlyField : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadOnlyField(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
