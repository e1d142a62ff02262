// The readme window: the program's built-in documentation in a read-only,
// scrolling field, with an OK button.
#pragma once

#include <QDialog>

class QTextEdit;
class QPushButton;

class ReadmeDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReadmeDialog(QWidget* parent = nullptr);

  // The readme in the language of the loaded catalogues, flowed as the
  // field shows it.
  static QString translatedReadme();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void hangListItems();

  QPushButton* m_okButton;
  QTextEdit* m_readmeText;
};
