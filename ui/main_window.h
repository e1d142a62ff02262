// The main window: load a name file, set the maximum name length, and
// generate one name per press of "Generate a Name". Ctrl+C copies the name
// shown; Ctrl+L opens the list of every name shown in this run.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

#include "tharvel/generator.h"
#include "tharvel/name_set.h"
#include "ui/name_drawing.h"

class NameListDialog;
class QAction;
class Workbench;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class WindowMenu;

class MainWindow : public QDialog {
  Q_OBJECT

 public:
  // Builds the window with the slider at 3, no file chosen and no names,
  // its random source seeded with `seed`.
  explicit MainWindow(std::uint32_t seed, QWidget* parent = nullptr);

  // Starts the random source afresh at `seed`, so that the same presses
  // give the same names.
  void setSeed(std::uint32_t seed);
  // The random source's state, as setSeed would restore it.
  std::uint32_t randomState() const;

  // Loads the name file at `path` as if the user had chosen it in the
  // open-file dialog: the label shows it, and the open-file dialog starts in
  // its folder from then on. One that cannot be opened gives the open-error
  // message with the system's reason and changes nothing; one that can make
  // no name at any slider value says so at once.
  void loadNameFile(const QString& path);

  // Loads a name set chosen by name: as loadNameFile, and for a set of real
  // names (`newOnly`) New Names Only is turned on.
  void chooseNameSet(const QString& path, bool newOnly);

  // The installed folder of the name sets that the window menu's "Name
  // Sets" and the name list's picker offer, after the user's own; at first
  // the one installed with the program.
  void setNameSetFolder(const QString& folder);

  // Files that a later start of the program handed over: the first is
  // loaded, and the window comes to the front, from a minimized state too.
  void openHandedFiles(const QStringList& files);

  // The name list window, made when first wanted (Ctrl+L, the window
  // menu) rather than at start, which it would slow; hidden until shown.
  NameListDialog* nameList();

  // Closes the name list with the window, so that the program ends.
  void done(int result) override;

 private slots:
  void generateName();
  void chooseNameFile();
  void showReadme();
  void showAbout();
  void showNameList();
  void copyName();
  void showLogo();
  void showSliderValue();
  // Shows the newest of `names` (none: the output empties).
  void showDrawn(const QList<SessionName>& names);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // "International Letters": names of letters beyond A to Z.
  QAction* m_internationalLetters = nullptr;
  void fillRecentFiles();
  void fillNameSets();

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
  Workbench* m_workbench;
  NameListDialog* m_nameList = nullptr;
  QMenu* m_recentFilesMenu;
  QMenu* m_nameSetsMenu;
  QString m_nameSetFolder;

  bool m_iconAsked = false;
};
