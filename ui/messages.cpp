/*
 * Shows a blocking warning, finding an owner among the active windows when given none.
 */
#include "ui/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

void showWarning(QWidget* owner, const QString& text) {
  // The modal window is tried first, as it blocks input to the others.
  if (owner == nullptr) owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = QApplication::activeWindow();
  const QString title =
      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
