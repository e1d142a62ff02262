// The name list: every name the main window has shown in this run, newest
// first, in a window of its own beside the main window. Names can be
// copied one or many at a time, saved to a plain text file, or cleared.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class NameListDialog : public QDialog {
  Q_OBJECT

 public:
  // Builds the list, empty and hidden; it lives as long as `parent`, so
  // closing the window loses no name.
  explicit NameListDialog(QWidget* parent);

  // Puts `name` at the top of the list. An empty text is not a name and
  // is left out.
  void addName(const QString& name);

  // The names, newest first.
  QStringList names() const;

  // Parts of the main window that the list never covers when it opens
  // (the name and the Generate button), where the screen allows.
  void keepInSight(const QList<QWidget*>& parts);

 public slots:
  // Shows the window, where and as large as the user last left it in this
  // run (beside the main window the first time), and brings it to the
  // front.
  void showList();
  // Remembers where the window was before it hides.
  void done(int result) override;

 private slots:
  void copySelection();
  void copyAll();
  void copyName(QListWidgetItem* item);
  void saveAs();
  void clearNames();
  void updateButtons();

 private:
  void placeBesideMainWindow();

  QListWidget* m_list;
  QPushButton* m_copyButton;
  QPushButton* m_copyAllButton;
  QPushButton* m_saveButton;
  QPushButton* m_clearButton;
  QPushButton* m_closeButton;

  QList<QWidget*> m_inSight;
  // The window's place and size when it last closed; empty until then.
  QByteArray m_geometry;
  // Where the next save dialog starts: the folder of the last save.
  QString m_lastFolder;
};
