#include "ui/name_file_load.h"

#include <unistd.h>

#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>

#include "generator/name_generator.h"
#include "namedata/name_file_reader.h"
#include "namedata/syllable_tables.h"

int loadIntoTables(const QString& path) {
  const int fd = openNameFile(QFile::encodeName(path).constData(),
                              FileKinds::kRegularOnly);
  if (fd < 0) return errno;
  readNameFile(fd);
  ::close(fd);
  return 0;
}

QString openErrorText(const QString& fileName, int error) {
  return QString::fromUtf8(kOpenErrorMessage) + "\n" + fileName + ": " +
         QString::fromLocal8Bit(std::strerror(error));
}

QString unusableFileText() {
  QStringList held;
  for (int n = 2; n <= kMaxSyllables; ++n) {
    const int stored = syllableTableCount(n);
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
