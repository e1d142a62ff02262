// A push button as the program's windows make them: named for the window
// tests, and never the default button by taking the focus, so that Enter
// stays the window's to handle.
#pragma once

#include <QPushButton>

inline QPushButton* pushButton(const QString& text, const char* name,
                               QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}
