// The engine's messages, as the desktop program shows them: over the
// window the user is working in.
#include "namedata/show_message.h"

#include <QApplication>

#include "ui/message_box.h"

void showMessage(const char* text) {
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = QApplication::activeWindow();
  showMessageBox(owner, QString::fromUtf8(text));
}
