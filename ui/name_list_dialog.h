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
#include "ui/name_session.h"

class NameFilterModel;
class NameSetPicker;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QTreeView;
class Workbench;

class NameListDialog : public QDialog {
  Q_OBJECT

 public:
  // Names made by one press of the list's Generate, at most and at first.
  static constexpr int kMaxCount = 100;
  static constexpr int kDefaultCount = 10;

  // Builds the list of `workbench`'s session, hidden; it lives as long as
  // `parent`, so closing the window loses no name.
  NameListDialog(Workbench* workbench, QWidget* parent);

  // The names in view (all, or those Favourites Only and the file filter
  // leave), newest first.
  QStringList names() const;

  // Parts of the main window that the list never covers when it opens
  // (the name and the Generate button), where the screen allows.
  void keepInSight(const QList<QWidget*>& parts);

  // The name sets to choose from, at the top of the window.
  NameSetPicker* setPicker() const { return m_setPicker; }

  // Loads family names from `path`; a file that cannot be opened changes
  // nothing, and one that can make no name is said at once.
  void loadFamilyNames(const QString& path);
  // Loads titles from `path`; a list refused (a line without {name}, ...)
  // is said with its line and changes nothing.
  void loadTitles(const QString& path);

 public slots:
  // Shows the window, where and as large as the user last left it in this
  // run (beside the main window the first time), and brings it to the
  // front.
  void showList();
  // Remembers where the window was before it hides.
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void generate();
  void copySelection();
  void copyAll();
  void copyName(const QModelIndex& index);
  void saveAs();
  void clearNames();
  void updateButtons();
  void deleteSelection();
  void undoDelete();
  void toggleFavourites();
  void keepStart();
  void keepEnd();
  void showListMenu(const QPoint& at);
  void showReadme();
  void showNewNames(const QList<SessionName>& names);
  void fillFileFilter();
  // Fills what the list says of the session, once it is read.
  void takeSession();
  // As large as the controls and the status line ask, at least 180 x 200
  // dialog units.
  QSize firstSize() const;
  void chooseFamilyNames();
  void chooseTitles();
  void dropFamilyNames();
  void dropTitles();

 private:
  void showParts();
  void placeBesideMainWindow();
  // Once the window manager has framed the window placed beside the main
  // window, makes it smaller where that frame (larger than the main
  // window's, with a handle to resize it by) left the screen.
  void keepFrameOnScreen();
  void showScrollBarsAsNeeded();
  // The session's rows of the names selected in view, in order.
  QList<int> selectedRows() const;
  // The session's rows of every name in view.
  QList<int> rowsInView() const;
  int currentRow() const;
  void selectRow(int viewRow);
  void keep(tharvel::KeepPart part);
  void updateStatus();
  void makeRoomForStatus();
  // The list's menu from the keys, at the current name.
  void showListMenuFromKeys();

  Workbench* m_workbench;
  NameFilterModel* m_view;
  NameSetPicker* m_setPicker;
  QSpinBox* m_count;
  QPushButton* m_generateButton;
  QCheckBox* m_noRepeatsBox;
  QCheckBox* m_newNamesOnlyBox;
  QCheckBox* m_favouritesOnlyBox;
  QComboBox* m_fileFilter;
  QTreeView* m_list;
  QPushButton* m_copyButton;
  QPushButton* m_copyAllButton;
  QPushButton* m_saveButton;
  QPushButton* m_deleteButton;
  QPushButton* m_undoButton;
  QPushButton* m_clearButton;
  QPushButton* m_menuButton;
  QPushButton* m_closeButton;
  QLabel* m_status;
  QPushButton* m_familyButton;
  QLabel* m_familyFile;
  QPushButton* m_titlesButton;
  QLabel* m_titlesFile;
  QAction* m_dropFamilyItem;
  QAction* m_dropTitlesItem;

  QAction* m_favouriteItem;
  QAction* m_keepStartItem;
  QAction* m_keepEndItem;
  QAction* m_deleteItem;
  QAction* m_undoItem;

  // Said once: why the last session could not be read in whole.
  QString m_note;

  QList<QWidget*> m_inSight;
  // Placed beside the main window, and not yet seen in its own frame.
  bool m_frameUnseen = false;
  // The window's place and size when it last closed; empty until then.
  QByteArray m_geometry;
  // Where the next save dialog starts: the folder of the last save.
  QString m_lastFolder;
};
