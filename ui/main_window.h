// The main window: load a name file, set the maximum name length, and
// generate one name per press of "Generate a Name". Ctrl+C copies the name
// shown; Ctrl+L opens the list of every name shown in this run.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "tharvel/generator.h"
#include "tharvel/name_set.h"
#include "ui/name_drawing.h"

class NameListDialog;
class QAction;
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
  std::uint32_t randomState() const { return m_randomState; }

  // Loads the name file at `path` as if the user had chosen it in the
  // open-file dialog: the label shows it, and the open-file dialog starts in
  // its folder from then on. One that cannot be opened gives the open-error
  // message with the system's reason and changes nothing; one that can make
  // no name at any slider value says so at once.
  void loadNameFile(const QString& path);

  // Where the window menu's "Name Sets" come from; at first the name files
  // installed with the program.
  void setNameSetFolder(const QString& folder) { m_nameSetFolder = folder; }

  // Closes the name list with the window, so that the program ends.
  void done(int result) override;

 private slots:
  void generateName();
  void chooseNameFile();
  void showReadme();
  void showAbout();
  void copyName();
  void showLogo();
  void generateInList(int count);
  void generateLike(const SessionName& like, tharvel::KeepPart part, int count);
  void showSliderValue();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // True when a name file was chosen; else says so over `owner`.
  bool fileChosen(QWidget* owner);
  // Up to `count` names from the chosen file under the list's settings,
  // newest first; a name that cannot come is said over `owner`, and ends
  // the batch.
  QList<SessionName> drawNames(int count, QWidget* owner,
                               std::optional<KeepLike> keep = std::nullopt);
  // Shows the newest of `names` (none: the output empties) and lists them.
  void showDrawn(const QList<SessionName>& names);
  void updateFileSize();
  void showFileLabel();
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
  NameListDialog* m_nameList;
  QMenu* m_recentFilesMenu;
  QMenu* m_nameSetsMenu;
  QString m_nameSetFolder;

  // The last file loaded; empty until then. It alone decides whether
  // Generate may run.
  QString m_loadedPath;
  // The names of the file loaded last, and the generator that draws from
  // them at the slider's value, made again when either changes; the random
  // stream carries on across both.
  std::shared_ptr<const tharvel::NameSet> m_names;
  std::uint32_t m_randomState;
};
