/*
 * Blocks the caller in a nested event loop until the warning is closed.
 */
#include "ui/message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

void showWarning(QWidget* owner, const QString& text) {
  const QString title =
      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
  // Auto-detection could render text containing tags as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
