#include "ui/file_dialog.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace {

// Icons and type names for the dialog's list, told from file names alone.
// Qt's own provider reads the start of every file listed to guess its type,
// on the window's thread: one file whose read never returns (/proc/kmsg,
// readable by root; a stalled network share) would freeze the window for
// good as soon as its folder is listed.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;

  QIcon icon(const QFileInfo& info) const override {
    const QIcon fallback = icon(info.isDir() ? Folder : File);
    const QMimeType type = typeByName(info);
    return QIcon::fromTheme(type.iconName(),
                            QIcon::fromTheme(type.genericIconName(), fallback));
  }

  QString type(const QFileInfo& info) const override {
    return typeByName(info).comment();
  }

 private:
  // By name; folders and special files by their kind, which needs no read.
  static QMimeType typeByName(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
};

}  // namespace

QString askForFile(QWidget* parent, QFileDialog::AcceptMode mode,
                   const QString& title, const QStringList& filters,
                   const QString& folder) {
  NameOnlyIconProvider icons;  // outlives the dialog
  QFileDialog dialog(parent);
  dialog.setObjectName("fileDialog");
  dialog.setIconProvider(&icons);
  if (!title.isEmpty()) dialog.setWindowTitle(title);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix("txt");
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.first());
  dialog.setDirectory(folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().first();
}
