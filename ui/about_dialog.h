// The about box: the program's icon, its name and version, the copyright
// notice and the web address, with an OK button.
#pragma once

#include <QDialog>

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};
