/*
 * Reads and writes each setting straight through QSettings with no copy kept in memory, a getter
 * and its setter sharing one key; a key not yet stored reads as false, or as an empty text or
 * list.
 */
#include "ui/app_settings.h"

#include <QSettings>

#include "product/product_info.h"

namespace {

// QSettings cannot be copied; returning a fresh temporary builds it in place, which needs C++17.
QSettings store() { return QSettings(kCompanyName, "Tharvel"); }

}  // namespace

namespace app_settings {

bool noRepeats() { return store().value("noRepeats", false).toBool(); }
void setNoRepeats(bool on) { store().setValue("noRepeats", on); }

bool newNamesOnly() { return store().value("newNamesOnly", false).toBool(); }
void setNewNamesOnly(bool on) { store().setValue("newNamesOnly", on); }
bool internationalLetters() {
  return store().value("internationalLetters", false).toBool();
}
void setInternationalLetters(bool on) {
  store().setValue("internationalLetters", on);
}

QString lastFolder() { return store().value("lastFolder").toString(); }
void setLastFolder(const QString& folder) {
  store().setValue("lastFolder", folder);
}

QStringList recentFiles() {
  return store().value("recentFiles").toStringList();
}
void setRecentFiles(const QStringList& files) {
  store().setValue("recentFiles", files);
}

}  // namespace app_settings
