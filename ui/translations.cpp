#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool loadTranslations(const QLocale& locale) {
  auto* own = new QTranslator(QCoreApplication::instance());
  if (!own->load(locale, "tharvel", "_", ":/tharvel/i18n")) {
    // English, and so none of Qt's either: the buttons of a message box
    // then match the rest of the window.
    delete own;
    return false;
  }
  QCoreApplication::installTranslator(own);
  // Qt's own texts in the same language as Tharvel's, when installed.
  auto* qt = new QTranslator(QCoreApplication::instance());
  if (qt->load(QLocale(own->language()), "qtbase", "_",
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  return true;
}
