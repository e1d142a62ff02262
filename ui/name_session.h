// The name list's session: every name shown, newest first, with its
// favourite mark and the file it came from, kept in the user's data folder
// so that closing the program, or its crash, loses nothing. Written whole
// after each change; deletes and clears can be undone.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

struct SessionName {
  QString text;
  // Its syllables as drawn, so that "more like this" can find the kept one
  // in a file again.
  QStringList syllables;
  // The absolute path of the name file it was made from.
  QString file;
  bool favourite = false;
};

class NameSession : public QObject {
  Q_OBJECT

 public:
  // Names kept besides the favourites: the newest ones.
  static constexpr int kKeptNames = 10000;
  // Deletes and clears that can be undone, the newest first.
  static constexpr int kUndoLevels = 50;

  // Reads the session kept at `path`. A file that is missing starts an
  // empty session. Of one that is damaged every entry that reads is kept,
  // the rest is set aside, and the file as it was is copied beside it (see
  // damagedCopy).
  explicit NameSession(QString path, QObject* parent = nullptr);
  // The same, read at the first ensureRead() instead: a program that shows
  // none of the names at first need not wait for them.
  struct ReadLater {};
  NameSession(QString path, ReadLater, QObject* parent = nullptr);
  // Reads the kept session, once; announced by aboutToRead and wasRead.
  void ensureRead();
  bool isRead() const { return m_read; }

  // session.json in the user's data folder for this program.
  static QString defaultPath();

  const QList<SessionName>& names() const { return m_names; }
  int size() const { return static_cast<int>(m_names.size()); }
  // True when a name of this text is in the session.
  bool contains(const QString& text) const { return m_counts.contains(text); }

  // Where a damaged session was copied when this one started, or empty
  // when it read well (or the copy failed): session.json.damaged, and
  // .damaged.2, .3, ... beside copies kept before.
  const QString& damagedCopy() const { return m_damagedCopy; }
  // The reason it could not be read.
  const QString& damage() const { return m_damage; }
  // Entries of the damaged session that did not read and were set aside.
  int damagedEntries() const { return m_damagedEntries; }
  // False when the last write failed (the folder is not writable, ...).
  bool lastWriteFailed() const { return m_writeFailed; }

  // Puts `names` (newest first) at the top.
  void add(const QList<SessionName>& names);
  void setFavourite(const QList<int>& rows, bool favourite);
  // Removes the names at `rows`; undoable.
  void remove(QList<int> rows);
  // Removes every name; undoable.
  void clear();
  bool canUndo() const { return !m_undo.empty(); }
  // Puts back the names the last delete or clear removed, where they were
  // among the names still there.
  void undo();

 signals:
  // After every change, once it is written.
  void changed();
  // Around the `count` names add puts at the top, and around each run of
  // old names, rows `first` to `last`, dropped because the session keeps
  // only the newest; so that a view can follow each row.
  void aboutToAdd(int count);
  void added();
  void aboutToDrop(int first, int last);
  void dropped();
  // Around the reading of a session made with ReadLater.
  void aboutToRead();
  void wasRead();

 private:
  // One undoable removal, in the order the names went: each with the
  // number of older names below it then, which new names at the top do not
  // change.
  using Removal = std::vector<std::pair<int, SessionName>>;

  void read();
  void write();
  void removeRows(QList<int> rows);
  void count(const SessionName& name, int delta);
  void finishChange();

  QString m_path;
  QList<SessionName> m_names;
  QHash<QString, int> m_counts;
  std::vector<Removal> m_undo;
  QString m_damagedCopy;
  QString m_damage;
  int m_damagedEntries = 0;
  bool m_writeFailed = false;
  bool m_read = false;
};
