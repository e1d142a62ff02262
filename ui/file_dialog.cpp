#include "ui/file_dialog.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace {

// The type that the program's MIME package gives name files.
constexpr const char* kNameFileType = "text/x-tharvel-names";

// Widens the detail view's Size, Type and Date columns where the dialog
// made them too narrow for what they show; never narrows one that the
// user made wider.
void roomForDetails(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>("treeView");
  if (details == nullptr) return;
  const QFontMetrics metrics(details->font());
  const QDateTime late(QDate(2026, 12, 31), QTime(23, 59, 59));
  const QString samples[] = {
      QLocale().formattedDataSize(1023 * 1024 + 1000),
      QMimeDatabase().mimeTypeForName("text/plain").comment(),
      QLocale().toString(late, QLocale::ShortFormat)};
  QHeaderView* header = details->header();
  // Room for the cell's margins and the sort arrow.
  const int padding = 3 * metrics.horizontalAdvance('M');
  for (int column = 1; column <= 3; ++column) {
    const int wanted = metrics.horizontalAdvance(samples[column - 1]) + padding;
    if (header->sectionSize(column) < wanted)
      header->resizeSection(column, wanted);
  }
  // Every column in sight once the dialog is up and laid out: wider where
  // the screen allows, else a narrower Name column (never below 20
  // letters).
  QTimer::singleShot(0, &dialog, [&dialog, details, header, metrics] {
    const int overflow = header->length() - details->viewport()->width();
    if (overflow <= 0) return;
    int grow = 0;
    if (const QScreen* screen = dialog.screen())
      grow = std::clamp(
          screen->availableGeometry().width() - dialog.frameGeometry().width(),
          0, overflow);
    dialog.resize(dialog.width() + grow, dialog.height());
    const int rest = overflow - grow;
    if (rest > 0)
      header->resizeSection(0, std::max(header->sectionSize(0) - rest,
                                        20 * metrics.averageCharWidth()));
  });
}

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
  // Where the name fits several types and one is the name files', that one:
  // the system's database also gives *.gen to other programs' files.
  static QMimeType typeByName(const QFileInfo& info) {
    const QMimeDatabase types;
    const QMimeType byName =
        types.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    if (byName.name() == kNameFileType || byName.name().startsWith("inode/"))
      return byName;
    for (const QMimeType& type : types.mimeTypesForFileName(info.fileName())) {
      if (type.name() == kNameFileType) return type;
    }
    return byName;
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
  roomForDetails(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().first();
}
