// The engine's messages, as the desktop program shows them: a modal warning
// box with one OK button, titled with the program's name.
#include "namedata/show_message.h"

#include "platform/toolkit.h"

void showMessage(const char* text) { AfxMessageBox(text, MB_OK, 0); }
