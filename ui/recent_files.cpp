/*
 * Keeps a newest-first list of paths in the application settings, read, edited and written back
 * whole on each change, and lists a folder's *.gen files under readable titles.
 */
#include "ui/recent_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "ui/app_settings.h"

namespace {

QString titleOf(const QString& baseName) {
  // Skipping empty parts guarantees that word[0] below exists; a name made only of separators
  // gives an empty title.
  QStringList words =
      baseName.split(QRegularExpression("[-_ ]+"), Qt::SkipEmptyParts);
  for (QString& word : words) word[0] = word[0].toUpper();
  return words.join(' ');
}

}  // namespace

QStringList recentFiles() {
  QStringList files = app_settings::recentFiles();
  // Blank entries go before the cut, so they use up none of the eight places.
  files.removeAll(QString());
  return files.mid(0, kMaxRecentFiles);
}

void rememberRecentFile(const QString& path) {
  QStringList files = recentFiles();
  // Loading a listed file again moves it to the front instead of listing it twice.
  files.removeAll(path);
  files.prepend(path);
  app_settings::setRecentFiles(files.mid(0, kMaxRecentFiles));
}

QList<NameSetFile> nameSetsIn(const QString& folder) {
  QList<NameSetFile> sets;
  const QFileInfoList files =
      QDir(folder).entryInfoList({"*.gen"}, QDir::Files, QDir::Name);
  for (const QFileInfo& file : files)
    sets.append({titleOf(file.completeBaseName()), file.absoluteFilePath()});
  std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) {
    return a.title.localeAwareCompare(b.title) < 0;
  });
  return sets;
}

QString installedNameFolder() {
  return QDir(QDir(QCoreApplication::applicationDirPath())
                  .filePath(THARVEL_INSTALLED_NAMES))
      .absolutePath();
}
