// The readme window: the program's built-in documentation in a read-only,
// scrolling field, with an OK button.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class ReadmeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReadmeDialog(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* m_okButton;
  QPlainTextEdit* m_readmeText;
};
