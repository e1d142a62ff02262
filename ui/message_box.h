// The program's message box: a modal warning with one OK button, titled
// with the program file's name, over the window it is about.
#pragma once

#include <QString>

class QWidget;

// Shows `text` (plain text, line feeds break lines) centred on `owner`'s
// window, or on the screen when `owner` is null; returns once it is closed.
void showWarning(QWidget* owner, const QString& text);
