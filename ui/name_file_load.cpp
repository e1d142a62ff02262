#include "ui/name_file_load.h"

#include <QFile>
#include <QStringList>
#include <cstring>

#include "tharvel/generator.h"
#include "ui/messages.h"

using tharvel::kMaxSyllables;
using tharvel::kMinNamesPerTable;

tharvel::LoadResult loadNameSet(const QString& path) {
  return tharvel::loadNameFile(QFile::encodeName(path).constData(),
                               tharvel::FileKinds::kRegularOnly);
}

QString openErrorText(const QString& fileName, int error) {
  return QString::fromUtf8(kOpenErrorMessage) + "\n" + fileName + ": " +
         QString::fromLocal8Bit(std::strerror(error));
}

QString unusableFileText(const tharvel::NameSet& names) {
  QStringList held;
  for (int n = 2; n <= kMaxSyllables; ++n) {
    const int stored = names.count(n);
    if (stored >= kMinNamesPerTable) return QString();
    if (stored == 0) continue;
    held << QString("%1 %2 of %3 syllables")
                .arg(stored)
                .arg(stored == 1 ? "name" : "names")
                .arg(n);
  }
  QString holds =
      "no names of 2 to " + QString::number(kMaxSyllables) + " syllables";
  if (!held.isEmpty()) {
    const QString last = held.takeLast();
    holds = held.isEmpty() ? last : held.join(", ") + " and " + last;
  }
  return QString(
             "No name can be made from this file at any slider value.\n"
             "It holds %1; each length needs at least %2.")
      .arg(holds)
      .arg(kMinNamesPerTable);
}
