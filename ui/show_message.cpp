// The engine's messages, as the desktop program shows them: a modal warning
// box with one OK button, titled with the program file's name.
#include "namedata/show_message.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

void showMessage(const char* text) {
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = QApplication::activeWindow();
  const QString title =
      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QMessageBox box(QMessageBox::Warning, title, QString::fromUtf8(text),
                  QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
