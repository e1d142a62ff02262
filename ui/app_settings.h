// The settings the program keeps across runs, all in one place: what the
// windows offer to turn on, where the open-file dialog starts, and the
// files loaded last.
#pragma once

#include <QString>
#include <QStringList>

namespace app_settings {

// "No Repeats" and "New Names Only", one each for both windows.
bool noRepeats();
void setNoRepeats(bool on);
bool newNamesOnly();
void setNewNamesOnly(bool on);
// "International Letters": name files read with letters beyond A to Z.
bool internationalLetters();
void setInternationalLetters(bool on);

// The folder of the last name file loaded, or empty.
QString lastFolder();
void setLastFolder(const QString& folder);

// The files loaded last, newest first, as they were kept.
QStringList recentFiles();
void setRecentFiles(const QStringList& files);

}  // namespace app_settings
