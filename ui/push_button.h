// A push button as the program's windows make them: named for the window
// tests, and never the default button by taking the focus, so that Enter
// stays the window's to handle.
#pragma once

#include <QFontMetrics>
#include <QKeySequence>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

inline QPushButton* pushButton(const QString& text, const char* name,
                               QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

// A menu item's text with its keys after a tab, named as Qt names them in
// the user's language (Ctrl+C, Strg+C), as the menus' other items show.
inline QString withKeys(const QString& text, const QKeySequence& keys) {
  return text + '\t' + keys.toString(QKeySequence::NativeText);
}

// The width `button` needs for its text and the style's margins around it,
// so that a translated text longer than the layout's width still fits.
inline int textWidth(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QStyle* style = button->style();
  return QFontMetrics(button->font())
             .size(Qt::TextShowMnemonic, button->text())
             .width() +
         style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}
