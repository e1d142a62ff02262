#include "ui/name_only_icon_provider.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace {

// By name; folders and special files by their kind, which needs no read.
QMimeType typeByName(const QFileInfo& info) {
  return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

}  // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  const QIcon fallback = icon(info.isDir() ? Folder : File);
  const QMimeType type = typeByName(info);
  return QIcon::fromTheme(type.iconName(),
                          QIcon::fromTheme(type.genericIconName(), fallback));
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  return typeByName(info).comment();
}
