/*
 * Passes a session's changes on to Qt's views as row notices, and the views' edits back to the
 * session. The model holds no names of its own: each read goes to the session, so a notice has to
 * open before the session's list changes and close after it. Added and trimmed rows are told one
 * run at a time through the session's paired signals. Removal and undo run inside a whole reset
 * instead, with m_resetting keeping the paired signals quiet. The filter reads the session behind
 * its source model directly, not through roles.
 */
#include "ui/name_list_model.h"

#include <QDir>
#include <QFileInfo>

NameListModel::NameListModel(NameSession* session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session) {
  // Row by row, so that the rows that stay keep their selection.
  // Within a reset the views learn of everything at its end.
  connect(session, &NameSession::aboutToAdd, this, [this](int count) {
    // The new names are on top, so three of them are rows 0 to 2.
    if (!m_resetting) beginInsertRows({}, 0, count - 1);
  });
  connect(session, &NameSession::added, this, [this] {
    if (!m_resetting) endInsertRows();
  });
  connect(session, &NameSession::aboutToDrop, this,
          [this](int first, int last) {
            if (!m_resetting) beginRemoveRows({}, first, last);
          });
  connect(session, &NameSession::dropped, this, [this] {
    if (!m_resetting) endRemoveRows();
  });
  connect(session, &NameSession::aboutToRead, this,
          &NameListModel::beginResetModel);
  connect(session, &NameSession::wasRead, this,
          &NameListModel::endResetModel);
}

int NameListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell of the table, and cells have no children.
  return parent.isValid() ? 0 : m_session->size();
}

int NameListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant NameListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_session->size()) return {};
  const SessionName& name = m_session->names()[index.row()];
  switch (role) {
    case Qt::DisplayRole:
      return index.column() == kNameColumn ? name.text
                                           : QFileInfo(name.file).fileName();
    case Qt::CheckStateRole:
      // No value here means no check box in the file column.
      if (index.column() != kNameColumn) return {};
      return name.favourite ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole:
      if (name.file.isEmpty()) return {};
      //: A name's tooltip; %1 is the name file it came from.
      return tr("From %1").arg(QDir::toNativeSeparators(name.file));
    case kFileRole:
      return name.file;
    default:
      return {};
  }
}

QVariant NameListModel::headerData(int section, Qt::Orientation orientation,
                                   int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  //: The name list's column of names.
  if (section == kNameColumn) return tr("Name");
  //: The name list's column of the files the names came from.
  return tr("File");
}

Qt::ItemFlags NameListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.column() == kNameColumn) flags |= Qt::ItemIsUserCheckable;
  return flags;
}

bool NameListModel::setData(const QModelIndex& index, const QVariant& value,
                            int role) {
  if (role != Qt::CheckStateRole || index.column() != kNameColumn) return false;
  // Unmarking can drop the name before this returns, so the index may be stale afterwards.
  setFavourite({index.row()}, value.toInt() == Qt::Checked);
  return true;
}

void NameListModel::add(const QList<SessionName>& names) {
  m_session->add(names);
}

void NameListModel::setFavourite(const QList<int>& rows, bool favourite) {
  m_session->setFavourite(rows, favourite);
  // An unmarked name past the newest kKeptNames has gone already.
  for (int row : rows) {
    // An unmarked name that stays is above every dropped one, so its row number still holds.
    if (row < rowCount())
      emit dataChanged(index(row, 0), index(row, kColumns - 1),
                       {Qt::CheckStateRole});
  }
}

void NameListModel::remove(const QList<int>& rows) {
  // The session sends no signal for rows it removes, hence the reset. Its changed() arrives while
  // the reset is still open.
  beginResetModel();
  m_resetting = true;
  m_session->remove(rows);
  m_resetting = false;
  endResetModel();
}

void NameListModel::undo() {
  beginResetModel();
  // Names put back can push others past kKeptNames; the drop signals that follow must not open a
  // row removal inside the reset.
  m_resetting = true;
  m_session->undo();
  m_resetting = false;
  endResetModel();
}

NameFilterModel::NameFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent) {}

void NameFilterModel::setFavouritesOnly(bool only) {
  if (only == m_favouritesOnly) return;
  m_favouritesOnly = only;
  invalidateRowsFilter();
}

void NameFilterModel::setFile(const QString& path) {
  // Compared as plain text, so the path must be spelled as the names store it.
  if (path == m_file) return;
  m_file = path;
  invalidateRowsFilter();
}

bool NameFilterModel::shows(const SessionName& name) const {
  return (!m_favouritesOnly || name.favourite) &&
         (m_file.isEmpty() || name.file == m_file);
}

bool NameFilterModel::filterAcceptsRow(int sourceRow,
                                       const QModelIndex&) const {
  // The cast is unchecked: the source model must be a NameListModel.
  const auto* names = static_cast<const NameListModel*>(sourceModel());
  return sourceRow < names->session().size() &&
         shows(names->session().names()[sourceRow]);
}
