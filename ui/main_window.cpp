#include "ui/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>

#include "product/product_info.h"
#include "tharvel/name_file_reader.h"
#include "ui/about_dialog.h"
#include "ui/app_settings.h"
#include "ui/art.h"
#include "ui/dialog_units.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/name_file_load.h"
#include "ui/name_list_dialog.h"
#include "ui/push_button.h"
#include "ui/read_only_field.h"
#include "ui/readme_dialog.h"
#include "ui/name_set_picker.h"
#include "ui/recent_files.h"
#include "ui/window_menu.h"
#include "ui/workbench.h"

namespace {

constexpr int kMinLength = 2;
constexpr int kMaxLength = 10;
constexpr int kDefaultLength = 3;
// The logo's height: its 52 pixels at the reference font's 13-pixel line.
constexpr int kLogoHeightUnits = 32;

// Translated where the dialog opens.
const char* const kNameFileFilters[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Name Generation Files (*.gen)"),
    QT_TRANSLATE_NOOP("MainWindow", "Text Files (*.txt)"),
    QT_TRANSLATE_NOOP("MainWindow", "All Files (*)")};

// Where the open-file dialog starts: the folder of the last file loaded,
// remembered across runs, and at first the name files installed with the
// program.
QString startFolder() {
  const QString last = app_settings::lastFolder();
  if (!last.isEmpty() && QDir(last).exists()) return last;
  const QDir installed(QDir(QCoreApplication::applicationDirPath())
                           .filePath(THARVEL_INSTALLED_NAMES));
  return installed.exists() ? installed.absolutePath() : QDir::currentPath();
}

// The one local file that a drag carries, or an empty text.
QString droppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
    return QString();
  const QUrl url = data->urls().first();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

QStringList nameFileFilters() {
  QStringList filters;
  for (const char* filter : kNameFileFilters)
    filters << QCoreApplication::translate("MainWindow", filter);
  return filters;
}

}  // namespace

MainWindow::MainWindow(std::uint32_t seed, QWidget* parent)
    : QDialog(parent,
              // A window of its own, with its own task-bar entry, that can
              // be minimized but not resized.
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint),
      m_workbench(new Workbench(seed, this)) {
  setObjectName("mainWindow");
  setWindowTitle(kProductName);

  // Created in tab order.
  m_generateButton = pushButton(tr("Generate a Name"), "generateButton", this);
  m_maxLengthSlider = new QSlider(Qt::Horizontal, this);
  m_maxLengthSlider->setObjectName("maxLengthSlider");
  m_maxLengthSlider->setAccessibleName(tr("Maximum Name Length"));
  //: The button that opens the program's built-in documentation.
  m_readmeButton = pushButton(tr("Readme"), "readmeButton", this);
  m_loadButton = pushButton(tr("Load a Name File"), "loadButton", this);
  m_nameOutput = new ReadOnlyField(this);
  m_nameOutput->setObjectName("nameOutput");
  m_nameOutput->setAccessibleName(tr("Generated name"));
  m_logo = new QLabel(this);
  m_logo->setObjectName("logo");
  m_logo->setAlignment(Qt::AlignCenter);
  m_logo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_logo->setAccessibleName(tr("Mirrowgate Tharvel logo"));
  m_logo->setAccessibleDescription(
      tr("The name Mirrowgate Tharvel lettered inside an oval"));
  m_lengthGroup = new QGroupBox(tr("Maximum Name Length"), this);
  m_lengthGroup->setObjectName("lengthGroup");
  m_fileLabel = new ReadOnlyField(this);
  m_fileLabel->setObjectName("fileLabel");
  m_fileLabel->setAccessibleName(tr("Loaded name file"));

  const DialogUnits units(font());
  units.fixSize(this, 297, 93);
  units.place(m_generateButton, 150, 20, 140, 19);
  units.place(m_maxLengthSlider, 13, 64, 272, 21);
  units.place(m_readmeButton, 7, 24, 65, 15);
  units.place(m_loadButton, 7, 7, 65, 16);
  units.place(m_nameOutput, 150, 7, 140, 13);
  units.place(m_logo, 74, 7, 75, 33);
  units.place(m_lengthGroup, 7, 56, 283, 30);
  units.place(m_fileLabel, 7, 41, 283, 14);
  // A translation too long for the buttons on the left widens them, and
  // the window with them; everything to their right moves along.
  const int wider =
      std::max({textWidth(m_loadButton), textWidth(m_readmeButton),
                m_loadButton->width()}) -
      m_loadButton->width();
  const int generateWider =
      std::max(textWidth(m_generateButton), m_generateButton->width()) -
      m_generateButton->width();
  if (wider > 0 || generateWider > 0) {
    setFixedSize(width() + wider + generateWider, height());
    for (QWidget* left :
         std::initializer_list<QWidget*>{m_loadButton, m_readmeButton})
      left->resize(left->width() + wider, left->height());
    for (QWidget* right : std::initializer_list<QWidget*>{m_logo, m_nameOutput,
                                                          m_generateButton})
      right->move(right->x() + wider, right->y());
    for (QWidget* right :
         std::initializer_list<QWidget*>{m_nameOutput, m_generateButton})
      right->resize(right->width() + generateWider, right->height());
    for (QWidget* across : std::initializer_list<QWidget*>{
             m_lengthGroup, m_fileLabel, m_maxLengthSlider})
      across->resize(across->width() + wider + generateWider, across->height());
  }
  // The frame is drawn behind the slider it holds. Here the frame runs
  // below the group's title, not through it, so the slider is kept inside
  // it, ticks and all.
  m_lengthGroup->lower();
  m_lengthGroup->ensurePolished();
  m_maxLengthSlider->setGeometry(
      m_maxLengthSlider->geometry() &
      m_lengthGroup->contentsRect().translated(m_lengthGroup->pos()));

  m_maxLengthSlider->setRange(kMinLength, kMaxLength);
  m_maxLengthSlider->setTickPosition(QSlider::TicksAbove);
  m_maxLengthSlider->setTickInterval(1);
  m_maxLengthSlider->setValue(kDefaultLength);
  m_fileLabel->setText(tr("No name files loaded"));

  m_windowMenu = new WindowMenu(this, true);
  m_windowMenu->addSeparator();
  //: Window menu: copies the name shown.
  m_copyNameItem = m_windowMenu->addAction(
      withKeys(tr("Co&py Name"), QKeySequence(Qt::CTRL | Qt::Key_C)), this,
      &MainWindow::copyName);
  m_windowMenu->addAction(
      withKeys(tr("Name &List..."), QKeySequence(Qt::CTRL | Qt::Key_L)),
      this, &MainWindow::showNameList);
  // The list's settings, here too; their keys work in both windows.
  m_windowMenu->addSeparator();
  for (QAction* setting : {m_workbench->noRepeatsAction(),
                           m_workbench->newNamesOnlyAction()}) {
    m_windowMenu->addAction(setting);
    addAction(setting);
  }
  //: Window menu: letters beyond A to Z, hyphens and apostrophes in names.
  m_internationalLetters = m_windowMenu->addAction(tr("&International Letters"));
  m_internationalLetters->setObjectName("internationalLettersAction");
  m_internationalLetters->setCheckable(true);
  m_internationalLetters->setChecked(
      tharvel::anyLettersAvailable() &&
      app_settings::internationalLetters());
  m_internationalLetters->setEnabled(tharvel::anyLettersAvailable());
  connect(m_internationalLetters, &QAction::toggled, this, [this](bool on) {
    app_settings::setInternationalLetters(on);
    // The file loaded is read again with the letters chosen.
    if (m_workbench->hasFile()) loadNameFile(m_workbench->filePath());
  });
  m_recentFilesMenu = m_windowMenu->addMenu(tr("Recent &Files"));
  m_recentFilesMenu->setObjectName("recentFilesMenu");
  //: Window menu: the name files installed with the program.
  m_nameSetsMenu = m_windowMenu->addMenu(tr("Name &Sets"));
  m_nameSetsMenu->setObjectName("nameSetsMenu");
  m_nameSetFolder = installedNameFolder();
  connect(m_recentFilesMenu, &QMenu::aboutToShow, this,
          &MainWindow::fillRecentFiles);
  connect(m_nameSetsMenu, &QMenu::aboutToShow, this, &MainWindow::fillNameSets);
  // Names drawn in either window show here too.
  connect(m_workbench, &Workbench::drawn, this, &MainWindow::showDrawn);
  // The family-name and titles files the list chose, beside the name file.
  connect(m_workbench, &Workbench::fileChanged, this, [this] {
    if (!m_workbench->hasFile()) return;
    m_fileLabel->setText(QDir::toNativeSeparators(m_workbench->filePath()) +
                         m_workbench->partsNames());
    m_fileLabel->setToolTip(m_workbench->fileText());
  });
  m_windowMenu->addSeparator();
  m_windowMenu->addAction(tr("&About Mirrowgate Tharvel..."), this,
                          &MainWindow::showAbout);
  connect(m_windowMenu, &QMenu::aboutToShow, this, [this] {
    m_copyNameItem->setEnabled(!m_nameOutput->text().isEmpty());
  });

  connect(m_generateButton, &QPushButton::clicked, this,
          &MainWindow::generateName);
  connect(m_loadButton, &QPushButton::clicked, this,
          &MainWindow::chooseNameFile);
  connect(m_readmeButton, &QPushButton::clicked, this, &MainWindow::showReadme);
  // The program's own help is its readme.
  auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
  connect(helpKey, &QShortcut::activated, this, &MainWindow::showReadme);
  auto* copyKey = new QShortcut(QKeySequence::Copy, this);
  connect(copyKey, &QShortcut::activated, this, &MainWindow::copyName);
  // The read-only fields would keep Ctrl+C for their own selection.
  m_nameOutput->installEventFilter(this);
  m_fileLabel->installEventFilter(this);
  auto* listKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
  connect(listKey, &QShortcut::activated, this, &MainWindow::showNameList);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centred; on a screen too small for it, its title bar and its top
    // left, where the buttons start, stay in sight.
    const QRect room = screen->availableGeometry();
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(room.center());
    move(std::max(frame.left(), room.left()),
         std::max(frame.top(), room.top()));
  }
  showLogo();
  m_generateButton->setFocus();
  setAcceptDrops(true);

  // The slider's value, without a text of its own in the window.
  connect(m_maxLengthSlider, &QSlider::valueChanged, this,
          &MainWindow::showSliderValue);
  showSliderValue();
}

NameListDialog* MainWindow::nameList() {
  if (m_nameList == nullptr) {
    m_nameList = new NameListDialog(m_workbench, this);
    m_nameList->keepInSight({m_nameOutput, m_generateButton});
    m_nameList->setPicker()->setInstalledFolder(m_nameSetFolder);
    connect(m_nameList->setPicker(), &NameSetPicker::setChosen, this,
            &MainWindow::chooseNameSet);
  }
  return m_nameList;
}

void MainWindow::showNameList() { nameList()->showList(); }

void MainWindow::setSeed(std::uint32_t seed) { m_workbench->setSeed(seed); }

std::uint32_t MainWindow::randomState() const {
  return m_workbench->randomState();
}

void MainWindow::generateName() {
  // Whether a file was chosen decides, not what the tables hold.
  if (!m_workbench->hasFile()) {
    showWarning(this, QCoreApplication::translate("Messages", kNoFileMessage));
    return;
  }
  const DrawnNames drawn = m_workbench->draw(1);
  if (!drawn.message.isEmpty()) showWarning(this, drawn.message);
}

void MainWindow::chooseNameFile() {
  // A typed name of a file that does not exist is accepted; the reader
  // then reports it.
  const QString path =
      askForFile(this, QFileDialog::AcceptOpen, tr("Open a Name File"),
                 nameFileFilters(), startFolder());
  if (!path.isEmpty()) loadNameFile(path);
}

void MainWindow::loadNameFile(const QString& path) {
  const QFileInfo chosen(path);
  // A file that cannot be opened changes nothing: the file loaded before
  // keeps working, with its label and its folder.
  const tharvel::LoadResult loaded = loadNameSet(
      chosen.absoluteFilePath(), m_internationalLetters->isChecked());
  if (loaded.openError != 0) {
    showWarning(this, openErrorText(chosen.fileName(), loaded.openError));
    return;
  }
  app_settings::setLastFolder(chosen.absolutePath());
  const QString loadedPath = chosen.absoluteFilePath();
  // As the system writes paths: backslashes on Windows (the label follows
  // the workbench's file).
  m_workbench->setFile(loadedPath, loaded.names, loaded.moreWords);
  rememberRecentFile(loadedPath);
  if (loaded.utf16) {
    showWarning(this, utf16FileText(chosen.fileName()));
  } else if (const QString unusable = unusableFileText(*loaded.names);
             !unusable.isEmpty()) {
    const QString why = beyondAsciiText(loaded);
    showWarning(this, why.isEmpty() ? unusable : unusable + "\n" + why);
  } else if (const QString cut = invalidBytesText(loaded); !cut.isEmpty()) {
    showWarning(this, cut);
  }
}

void MainWindow::showLogo() {
  // As tall in dialog units as the logo's 52 pixels at the reference font,
  // and drawn from the art made for the screen's pixel ratio.
  m_logo->setPixmap(logoPixmap(DialogUnits(font()).toPixelsY(kLogoHeightUnits),
                               devicePixelRatioF()));
}

void MainWindow::showReadme() {
  ReadmeDialog readme(this);
  readme.exec();
}

void MainWindow::showAbout() {
  AboutDialog about(this);
  about.exec();
}

void MainWindow::copyName() {
  const QString shown = m_nameOutput->text();
  if (!shown.isEmpty()) QGuiApplication::clipboard()->setText(shown);
}

void MainWindow::done(int result) {
  if (m_nameList != nullptr && m_nameList->isVisible()) m_nameList->close();
  QDialog::done(result);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // In this window Ctrl+C copies the whole name, also from a field with
  // part of its text selected; the fields' own context menus still copy a
  // selection.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    event->ignore();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    // Enter presses the button that has the focus; anywhere else it closes
    // the window, as OK would, since no button is the default.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
    } else {
      accept();
    }
    return;
  }
  QDialog::keyPressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The icon once this window is on the screen: the window manager draws
  // it in the frame it has already made, so the start need not wait for it.
  if (!m_iconAsked) {
    m_iconAsked = true;
    // The kept names too: this window shows none of them.
    QTimer::singleShot(0, m_workbench, &Workbench::readSession);
    if (QApplication::windowIcon().isNull())
      QTimer::singleShot(0, this,
                         [] { QApplication::setWindowIcon(programIcon()); });
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Moved to a screen of another pixel ratio, the logo is drawn anew.
  if (QWindow* window = windowHandle())
    connect(window, &QWindow::screenChanged, this, &MainWindow::showLogo,
            Qt::UniqueConnection);
  // Show where the keyboard focus is from the start, not only after the
  // first Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = droppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // After the drop has finished, so that a message box does not hold up
  // the program the file was dragged from.
  QTimer::singleShot(0, this, [this, path] { loadNameFile(path); });
}

// What the window menu adds for the name list.

void MainWindow::showDrawn(const QList<SessionName>& names) {
  // A failed attempt shows nothing, and nothing is a name.
  const QString shown = names.isEmpty() ? QString() : names.first().text;
  m_nameOutput->setText(shown);
  if (shown.isEmpty()) return;
  // Under X11 a middle click then pastes the newest name.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard->supportsSelection())
    clipboard->setText(shown, QClipboard::Selection);
}

void MainWindow::showSliderValue() {
  const int value = m_maxLengthSlider->value();
  //: The slider's tooltip; %1 is its value, 2 to 10.
  const QString text = tr("Up to %1 syllables").arg(value);
  m_maxLengthSlider->setToolTip(text);
  m_maxLengthSlider->setAccessibleDescription(text);
  m_workbench->setMaxSyllables(value);
  // While it moves, the value shows beside the handle.
  if (!m_maxLengthSlider->isSliderDown() && !m_maxLengthSlider->hasFocus())
    return;
  QStyleOptionSlider option;
  option.initFrom(m_maxLengthSlider);
  option.orientation = m_maxLengthSlider->orientation();
  option.minimum = m_maxLengthSlider->minimum();
  option.maximum = m_maxLengthSlider->maximum();
  option.sliderPosition = value;
  option.sliderValue = value;
  option.tickPosition = m_maxLengthSlider->tickPosition();
  const QRect handle = m_maxLengthSlider->style()->subControlRect(
      QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, m_maxLengthSlider);
  QToolTip::showText(m_maxLengthSlider->mapToGlobal(handle.bottomLeft()), text,
                     m_maxLengthSlider);
}

void MainWindow::fillRecentFiles() {
  m_recentFilesMenu->clear();
  const QStringList files = recentFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    m_recentFilesMenu->addAction(
        QString("&%1 %2").arg(i + 1).arg(
            QDir::toNativeSeparators(path).replace('&', "&&")),
        this, [this, path] { loadNameFile(path); });
  }
  if (files.isEmpty())
    m_recentFilesMenu->addAction(tr("No Recent Files"))->setEnabled(false);
}

void MainWindow::fillNameSets() {
  m_nameSetsMenu->clear();
  const tharvel::NameSetCatalogue catalogue = nameSetCatalogue(m_nameSetFolder);
  // A submenu a culture; files no manifest describes stand on their own.
  QMap<QString, QMenu*> cultures;
  for (const tharvel::NameSetEntry& set : catalogue.sets) {
    const QString culture = QString::fromStdString(set.culture);
    QMenu* menu = m_nameSetsMenu;
    if (!culture.isEmpty()) {
      QMenu*& submenu = cultures[culture];
      if (submenu == nullptr)
        submenu = m_nameSetsMenu->addMenu(QString(culture).replace('&', "&&"));
      menu = submenu;
    }
    const QString path = QFile::decodeName(set.path.c_str());
    QAction* item = menu->addAction(
        QString::fromStdString(set.title).replace('&', "&&"), this,
        [this, path, newOnly = set.newOnly] { chooseNameSet(path, newOnly); });
    item->setToolTip(QDir::toNativeSeparators(path));
  }
  if (catalogue.sets.empty())
    m_nameSetsMenu->addAction(tr("No Name Sets Installed"))->setEnabled(false);
}

void MainWindow::chooseNameSet(const QString& path, bool newOnly) {
  loadNameFile(path);
  // Real names are examples of a style, not names to hand out.
  if (newOnly && m_workbench->filePath() == QFileInfo(path).absoluteFilePath())
    m_workbench->newNamesOnlyAction()->setChecked(true);
}

void MainWindow::setNameSetFolder(const QString& folder) {
  m_nameSetFolder = folder;
  if (m_nameList != nullptr) m_nameList->setPicker()->setInstalledFolder(folder);
}

void MainWindow::openHandedFiles(const QStringList& files) {
  if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
  if (!files.isEmpty()) loadNameFile(files.first());
}
