// The main window: load a name file, set the maximum name length, and
// generate one name per press of "Generate a Name". Ctrl+C copies the name
// shown; Ctrl+L opens the list of every name shown in this run.
#pragma once

#include <QDialog>
#include <QString>

class NameListDialog;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class WindowMenu;

class MainWindow : public QDialog {
  Q_OBJECT

 public:
  // Builds the window with the slider at 3 and no file chosen, and empties
  // the syllable tables.
  explicit MainWindow(QWidget* parent = nullptr);

  // Loads the name file at `path` as if the user had chosen it in the
  // open-file dialog: the label shows it, and the open-file dialog starts in
  // its folder from then on. One that cannot be opened gives the open-error
  // message with the system's reason and changes nothing; one that can make
  // no name at any slider value says so at once.
  void loadNameFile(const QString& path);

  // Closes the name list with the window, so that the program ends.
  void done(int result) override;

 private slots:
  void generateName();
  void chooseNameFile();
  void showReadme();
  void showAbout();
  void copyName();
  void showLogo();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QPushButton* m_generateButton;
  QSlider* m_maxLengthSlider;
  QPushButton* m_readmeButton;
  QPushButton* m_loadButton;
  QLineEdit* m_nameOutput;
  QLabel* m_logo;
  QGroupBox* m_lengthGroup;
  QLineEdit* m_fileLabel;
  WindowMenu* m_windowMenu;
  QAction* m_copyNameItem;
  NameListDialog* m_nameList;

  // The last file loaded; empty until then. It alone decides whether
  // Generate may run.
  QString m_loadedPath;
};
