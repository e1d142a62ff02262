// The session's names as the name list shows them: a table of the name
// (checkable, for its favourite mark) and the file it came from, newest
// first; and the view of it that Favourites Only and the file filter give.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

#include "ui/name_session.h"

class NameListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kNameColumn, kFileColumn, kColumns };
  // The name's file, absolute, under this role of either column.
  static constexpr int kFileRole = Qt::UserRole + 1;

  // Shows `session`, and makes every change to it, so that views hear of
  // each.
  explicit NameListModel(NameSession* session, QObject* parent = nullptr);

  NameSession& session() const { return *m_session; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A click on a name's check box marks or unmarks it.
  bool setData(const QModelIndex& index, const QVariant& value,
               int role) override;

  // The session's changes, told to the views.
  void add(const QList<SessionName>& names);
  void setFavourite(const QList<int>& rows, bool favourite);
  void remove(const QList<int>& rows);
  void undo();

 private:
  NameSession* m_session;
  bool m_resetting = false;
};

// Favourites Only and the file filter over a NameListModel.
class NameFilterModel : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit NameFilterModel(QObject* parent = nullptr);

  void setFavouritesOnly(bool only);
  bool favouritesOnly() const { return m_favouritesOnly; }
  // Only the names of the file at `path`; empty: of every file.
  void setFile(const QString& path);
  const QString& file() const { return m_file; }
  // Whether `name` is in view.
  bool shows(const SessionName& name) const;

 protected:
  bool filterAcceptsRow(int sourceRow,
                        const QModelIndex& sourceParent) const override;

 private:
  bool m_favouritesOnly = false;
  QString m_file;
};
