// Which catalogue the program picks for a desktop's language: the nearest
// one it has, or none and English.
#include "ui/translations.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void theNearestLanguageIsPicked_data();
  void theNearestLanguageIsPicked();
};

void TranslationsTest::cleanup() {
  // Each row starts in English, as the program does.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

void TranslationsTest::theNearestLanguageIsPicked_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<bool>("found");
  QTest::addColumn<QString>("generate");
  QTest::newRow("German in Germany")
      << "de_DE" << true << "Einen Namen erzeugen";
  QTest::newRow("German in Austria")
      << "de_AT" << true << "Einen Namen erzeugen";
  QTest::newRow("French in Canada") << "fr_CA" << true << "Inventer un nom";
  QTest::newRow("Spanish in Mexico") << "es_MX" << true << "Generar un nombre";
  QTest::newRow("Italian, not translated")
      << "it_IT" << false << "Generate a Name";
  QTest::newRow("English") << "en_GB" << false << "Generate a Name";
  QTest::newRow("the C locale") << "C" << false << "Generate a Name";
}

void TranslationsTest::theNearestLanguageIsPicked() {
  QFETCH(QString, locale);
  QFETCH(bool, found);
  QFETCH(QString, generate);
  QCOMPARE(loadTranslations(QLocale(locale)), found);
  QCOMPARE(QCoreApplication::translate("MainWindow", "Generate a Name"),
           generate);
  // Qt's own buttons follow only when Tharvel's texts do.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel",
           found);
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
