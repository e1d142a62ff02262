// The desktop program's texts in the user's language: its own catalogues,
// compiled into the program, and Qt's for the standard dialogs and buttons.
#pragma once

#include <QLocale>

// Installs in the application the catalogues for the first of `locale`'s
// languages that Tharvel has been translated into; with none, the program
// stays in English, its source language. Returns whether Tharvel's own
// catalogue was found.
bool loadTranslations(const QLocale& locale = QLocale::system());
