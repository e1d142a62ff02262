// The files the window menu offers to load again: the last ones loaded,
// remembered across runs, and the name sets installed with the program.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Recent files kept.
inline constexpr int kMaxRecentFiles = 8;

// The files loaded last, newest first, at most kMaxRecentFiles.
QStringList recentFiles();
// Puts `path` (absolute) first among the recent files.
void rememberRecentFile(const QString& path);

struct NameSetFile {
  QString title;  // "Coastal Kingdom"
  QString path;
};

// The name files (*.gen) in `folder`, by title: the file's name without its
// extension, words split at hyphens and underscores, each capitalised.
QList<NameSetFile> nameSetsIn(const QString& folder);
// Where the program's own name files are installed, as seen from the
// running program.
QString installedNameFolder();
