// The name list: every name the windows have shown, newest first, in a
// window of its own beside the main window, kept from one run to the next.
// Names can be made many at a time, marked as favourites, deleted (and
// the delete undone), copied one or many at a time, saved to a plain text
// file, or cleared; "more like this" keeps a name's first or last
// syllable.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "tharvel/generator.h"
#include "tharvel/title_list.h"
#include "ui/name_drawing.h"
#include "ui/name_session.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

class NameListDialog : public QDialog {
  Q_OBJECT

 public:
  // Names made by one press of the list's Generate, at most and at first.
  static constexpr int kMaxCount = 100;
  static constexpr int kDefaultCount = 10;

  // Builds the list, hidden, from the session kept in the user's data
  // folder; it lives as long as `parent`, so closing the window loses no
  // name.
  explicit NameListDialog(QWidget* parent);

  // Puts `names` (newest first) at the top of the list.
  void addNames(const QList<SessionName>& names);

  // The names in view (all, or the favourites only), newest first.
  QStringList names() const;

  // Parts of the main window that the list never covers when it opens
  // (the name and the Generate button), where the screen allows.
  void keepInSight(const QList<QWidget*>& parts);
  NameSession& session() { return *m_session; }

  // The settings "No Repeats" and "New Names Only", remembered across
  // runs; the main window's menu offers the same two actions.
  QAction* noRepeatsAction() const { return m_noRepeats; }
  QAction* newNamesOnlyAction() const { return m_newNamesOnly; }
  DrawSettings drawSettings() const;

  // What the status line says of the loaded file ("elves.gen can make …").
  void setFileSize(const QString& text);

  // The family-name file and the titles file chosen in this window, and
  // their names as the status line adds them (" + dwarves.gen").
  QString partsNames() const;
  // Loads family names from `path`; a file that cannot be opened changes
  // nothing, and one that can make no name is said at once.
  void loadFamilyNames(const QString& path);
  // Loads titles from `path`; a list refused (a line without {name}, ...)
  // is said with its line and changes nothing.
  void loadTitles(const QString& path);

 signals:
  // Generate in this window: `count` names from the main window's file.
  void generateRequested(int count);
  // "More like this" on `name`: `count` names that keep its start or end.
  void keepRequested(const SessionName& name, tharvel::KeepPart part,
                     int count);
  // A family-name file or a titles file was chosen or put aside.
  void partsChanged();

 public slots:
  // Shows the window, where and as large as the user last left it in this
  // run (beside the main window the first time), and brings it to the
  // front.
  void showList();
  // Remembers where the window was before it hides.
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void copySelection();
  void copyAll();
  void copyName(QListWidgetItem* item);
  void saveAs();
  void clearNames();
  void updateButtons();
  void deleteSelection();
  void undoDelete();
  void toggleFavourites();
  void showFavouritesOnly(bool only);
  void keepStart();
  void keepEnd();
  void showListMenu(const QPoint& at);
  void showReadme();
  void chooseFamilyNames();
  void chooseTitles();
  void dropFamilyNames();
  void dropTitles();

 private:
  void showParts();
  void placeBesideMainWindow();
  void rebuild(int selectRow = -1);
  QListWidgetItem* makeItem(const SessionName& name) const;
  QList<int> selectedRows() const;
  void keep(tharvel::KeepPart part);
  void updateStatus();

  NameSession* m_session;
  QSpinBox* m_count;
  QPushButton* m_generateButton;
  QCheckBox* m_noRepeatsBox;
  QCheckBox* m_newNamesOnlyBox;
  QCheckBox* m_favouritesOnlyBox;
  QListWidget* m_list;
  QPushButton* m_copyButton;
  QPushButton* m_copyAllButton;
  QPushButton* m_saveButton;
  QPushButton* m_deleteButton;
  QPushButton* m_undoButton;
  QPushButton* m_clearButton;
  QPushButton* m_closeButton;
  QLabel* m_status;
  QPushButton* m_familyButton;
  QLabel* m_familyFile;
  QPushButton* m_titlesButton;
  QLabel* m_titlesFile;
  QAction* m_dropFamilyItem;
  QAction* m_dropTitlesItem;
  // The family names and titles chosen, and their files' paths.
  std::shared_ptr<const tharvel::NameSet> m_surnames;
  std::shared_ptr<const tharvel::TitleList> m_titles;
  QString m_familyPath;
  QString m_titlesPath;

  QAction* m_noRepeats;
  QAction* m_newNamesOnly;
  QAction* m_favouriteItem;
  QAction* m_keepStartItem;
  QAction* m_keepEndItem;
  QAction* m_deleteItem;
  QAction* m_undoItem;

  // The status line's words on the loaded file.
  QString m_fileSize;
  // Said once: why the last session could not be read.
  QString m_note;
  // Set while the list is refilled, when its items' changes are not the
  // user's.
  bool m_filling = false;

  QList<QWidget*> m_inSight;
  // The window's place and size when it last closed; empty until then.
  QByteArray m_geometry;
  // Where the next save dialog starts: the folder of the last save.
  QString m_lastFolder;
};
