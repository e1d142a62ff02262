#include "ui/file_dialog.h"

#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace {

// The type that the program's MIME package gives name files.
constexpr const char* kNameFileType = "text/x-tharvel-names";

// The Name column's width that shows every name listed whole.
int wholeNames(const QTreeView* details, const QFontMetrics& metrics) {
  const QAbstractItemModel* files = details->model();
  const QModelIndex folder = details->rootIndex();
  int widest = 0;
  for (int row = 0; row < files->rowCount(folder); ++row)
    widest = std::max(widest, metrics.horizontalAdvance(
                                  files->index(row, 0, folder).data().toString()));
  if (widest == 0) return 0;
  // Room for the icon, its margins and the sort arrow.
  return widest + details->iconSize().width() +
         4 * metrics.horizontalAdvance('M');
}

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
    // Widened to the right, it moves left as far as it must to keep its
    // right edge, with the close button, on the screen, and its title bar
    // where it was.
    if (const QScreen* screen = dialog.screen()) {
      const QRect room = screen->availableGeometry();
      QRect frame(dialog.pos(), dialog.frameGeometry().size());
      frame.moveRight(std::min(frame.right(), room.right()));
      frame.moveBottom(std::min(frame.bottom(), room.bottom()));
      frame.moveTopLeft(QPoint(std::max(frame.left(), room.left()),
                               std::max(frame.top(), room.top())));
      if (frame.topLeft() != dialog.pos()) dialog.move(frame.topLeft());
    }
    const int rest = overflow - grow;
    if (rest > 0)
      header->resizeSection(
          0, std::max({header->sectionSize(0) - rest,
                       20 * metrics.averageCharWidth(),
                       wholeNames(details, metrics)}));
  });
  // Each name whole, however narrow the screen: names that differ only in
  // the middle (orveni-female.gen, orveni-male.gen) would be elided alike.
  // The other columns then scroll into sight.
  if (auto* files = dialog.findChild<QFileSystemModel*>()) {
    QObject::connect(
        files, &QFileSystemModel::directoryLoaded, details,
        [details, header, metrics, files](const QString& path) {
          if (files->index(path) != details->rootIndex()) return;
          const int wanted = wholeNames(details, metrics);
          if (header->sectionSize(0) < wanted) header->resizeSection(0, wanted);
        });
  }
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

// The extension of a filter's first pattern ("gen" of "Name Files
// (*.gen)"), or nothing for one that takes any name.
QString suffixOf(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

// No larger than the screen, with room for the title bar that the window
// manager adds (as large as the owner's), however large the fonts.
void fitOnScreen(QFileDialog& dialog, const QWidget* owner) {
  const QScreen* screen =
      owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QWidget* window = owner != nullptr ? owner->window() : nullptr;
  const QSize frame =
      window != nullptr ? window->frameGeometry().size() - window->size()
                        : QSize();
  const QRect available = screen->availableGeometry();
  const QSize room = available.size() - frame;
  dialog.ensurePolished();
  const QSize wanted = dialog.sizeHint();
  if (wanted.width() <= room.width() && wanted.height() <= room.height())
    return;
  dialog.resize(wanted.boundedTo(room).expandedTo(dialog.minimumSizeHint()));
  // Over its owner, moved onto the screen with the title bar first: a
  // dialog taller than the screen keeps its top edge in sight.
  QRect placed(QPoint(0, 0), dialog.size() + frame);
  placed.moveCenter(window != nullptr ? window->frameGeometry().center()
                                      : available.center());
  placed.moveLeft(std::max(
      available.left(), std::min(placed.left(), available.right() + 1 -
                                                    placed.width())));
  placed.moveTop(std::max(
      available.top(),
      std::min(placed.top(), available.bottom() + 1 - placed.height())));
  // A window not yet shown has no frame of its own: it is placed by its
  // inside, below where the title bar will go.
  const QPoint inside = window != nullptr ? window->geometry().topLeft() -
                                                window->frameGeometry().topLeft()
                                          : QPoint();
  dialog.move(placed.topLeft() + inside);
}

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
  // A typed name without a dot gets the chosen filter's extension, so that
  // "elves" finds elves.gen under the name files' filter; All Files adds
  // none.
  dialog.setDefaultSuffix(suffixOf(filters.first()));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) {
                     dialog.setDefaultSuffix(suffixOf(filter));
                   });
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.first());
  dialog.setDirectory(folder);
  // The details, one name a line: a narrow list of columns elides names
  // that differ in the middle (orveni-female.gen, orveni-male.gen) alike.
  dialog.setViewMode(QFileDialog::Detail);
  roomForDetails(dialog);
  fitOnScreen(dialog, parent);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().first();
}
