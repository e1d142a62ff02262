#include "ui/name_list_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "product/product_info.h"
#include "ui/dialog_units.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/name_file_load.h"
#include "ui/push_button.h"
#include "ui/readme_dialog.h"
#include "ui/window_menu.h"
#include "ui/window_placement.h"

namespace {

// Translated where the dialog opens.
const char* const kTextFileFilters[] = {
    QT_TRANSLATE_NOOP("NameListDialog", "Text Files (*.txt)"),
    QT_TRANSLATE_NOOP("NameListDialog", "All Files (*)")};

constexpr const char* kNoRepeatsKey = "noRepeats";
constexpr const char* kNewNamesOnlyKey = "newNamesOnly";

QSettings settings() { return QSettings(kCompanyName, "Tharvel"); }

// An action of this window whose keys work wherever its focus is.
QAction* windowAction(QWidget* window, const QString& text,
                      const QKeySequence& keys) {
  auto* action = new QAction(text, window);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window->addAction(action);
  return action;
}

// A tooltip that names the keys, as a menu item would.
void setToolTipWithKeys(QWidget* widget, const QString& tip,
                        const QKeySequence& keys) {
  widget->setToolTip(
      QString("%1 (%2)").arg(tip, keys.toString(QKeySequence::NativeText)));
}

void putOnClipboard(const QStringList& names) {
  if (!names.isEmpty()) QGuiApplication::clipboard()->setText(names.join('\n'));
}

QStringList textFileFilters() {
  QStringList filters;
  for (const char* filter : kTextFileFilters)
    filters << QCoreApplication::translate("NameListDialog", filter);
  return filters;
}

// The main window's filters, for a family-name file.
QStringList nameFileFilters() {
  return {QCoreApplication::translate("MainWindow",
                                      "Name Generation Files (*.gen)"),
          QCoreApplication::translate("MainWindow", "Text Files (*.txt)"),
          QCoreApplication::translate("MainWindow", "All Files (*)")};
}

}  // namespace

NameListDialog::NameListDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName("nameListDialog");
  //: The window's title; %1 is the program's name, Mirrowgate Tharvel.
  setWindowTitle(tr("%1 Name List").arg(kProductName));
  // It stays open beside the main window, which goes on generating.
  setModal(false);

  m_session = new NameSession(NameSession::defaultPath(), this);

  // Created in tab order.
  //: Before the field with how many names Generate makes.
  auto* countLabel = new QLabel(tr("C&ount:"), this);
  m_count = new QSpinBox(this);
  m_count->setObjectName("countBox");
  m_count->setRange(1, kMaxCount);
  m_count->setValue(kDefaultCount);
  m_count->setAccessibleName(tr("Names to generate"));
  countLabel->setBuddy(m_count);
  //: Makes as many names as the count says.
  m_generateButton = pushButton(tr("&Generate"), "generateButton", this);
  //: A setting: never a name already in the list.
  m_noRepeatsBox = new QCheckBox(tr("No &Repeats"), this);
  m_noRepeatsBox->setObjectName("noRepeatsBox");
  m_newNamesOnlyBox = new QCheckBox(tr("New &Names Only"), this);
  m_newNamesOnlyBox->setObjectName("newNamesOnlyBox");

  m_list = new QListWidget(this);
  m_list->setObjectName("nameList");
  m_list->setAccessibleName(tr("Generated names"));
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setUniformItemSizes(true);
  m_list->setContextMenuPolicy(Qt::CustomContextMenu);
  //: Copies the selected names.
  m_copyButton = pushButton(tr("&Copy"), "copyButton", this);
  m_copyAllButton = pushButton(tr("Copy &All"), "copyAllButton", this);
  m_saveButton = pushButton(tr("&Save As..."), "saveButton", this);
  m_deleteButton = pushButton(tr("&Delete"), "deleteButton", this);
  m_undoButton = pushButton(tr("&Undo"), "undoButton", this);
  //: Empties the list.
  m_clearButton = pushButton(tr("C&lear"), "clearButton", this);
  //: Closes the name list window.
  m_closeButton = pushButton(tr("Close"), "closeButton", this);
  m_favouritesOnlyBox = new QCheckBox(tr("&Favourites Only"), this);
  m_favouritesOnlyBox->setObjectName("favouritesOnlyBox");
  m_status = new QLabel(this);
  m_status->setObjectName("statusLine");
  // File names are shown as they are, never read as markup.
  m_status->setTextFormat(Qt::PlainText);
  m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
  m_status->setWordWrap(true);
  //: Chooses a file of family names, one of which follows every name.
  m_familyButton = pushButton(tr("Famil&y Names..."), "familyNamesButton", this);
  m_familyFile = new QLabel(this);
  m_familyFile->setObjectName("familyNamesFile");
  m_familyFile->setTextFormat(Qt::PlainText);
  //: Chooses a file of titles, such as "{name} the Bold", one a line.
  m_titlesButton = pushButton(tr("&Titles..."), "titlesButton", this);
  m_titlesFile = new QLabel(this);
  m_titlesFile->setObjectName("titlesFile");
  m_titlesFile->setTextFormat(Qt::PlainText);

  // The list takes what room there is; the buttons keep the size of the
  // other windows' buttons, at the top right as in the readme.
  const DialogUnits units(font());
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(units.toPixelsY(4));
  const std::initializer_list<QPushButton*> column = {
      m_copyButton, m_copyAllButton, m_saveButton, m_deleteButton,
      m_undoButton, m_clearButton,   m_closeButton};
  // One width for the column, wider where a translation needs it.
  int buttonWidth = units.toPixelsX(50);
  for (QPushButton* button : column)
    buttonWidth = std::max(buttonWidth, textWidth(button));
  for (QPushButton* button : column) {
    button->setFixedSize(buttonWidth, units.toPixelsY(14));
    buttons->addWidget(button);
    if (button == m_clearButton) buttons->addStretch();
  }
  m_generateButton->setFixedSize(
      std::max(units.toPixelsX(50), textWidth(m_generateButton)),
      units.toPixelsY(14));
  auto* generateRow = new QHBoxLayout;
  generateRow->setSpacing(units.toPixelsX(4));
  generateRow->addWidget(countLabel);
  generateRow->addWidget(m_count);
  generateRow->addWidget(m_generateButton);
  generateRow->addStretch();
  auto* settingsRow = new QHBoxLayout;
  settingsRow->setSpacing(units.toPixelsX(8));
  settingsRow->addWidget(m_noRepeatsBox);
  settingsRow->addWidget(m_newNamesOnlyBox);
  settingsRow->addStretch();
  // Family names and titles, each button beside the file it chose.
  auto* partsRow = new QHBoxLayout;
  partsRow->setSpacing(units.toPixelsX(4));
  for (QPushButton* button : {m_familyButton, m_titlesButton}) {
    button->setFixedSize(
        std::max(units.toPixelsX(50), textWidth(button)), units.toPixelsY(14));
  }
  partsRow->addWidget(m_familyButton);
  partsRow->addWidget(m_familyFile, 1);
  partsRow->addWidget(m_titlesButton);
  partsRow->addWidget(m_titlesFile, 1);
  auto* listRow = new QHBoxLayout;
  listRow->setSpacing(units.toPixelsX(4));
  listRow->addWidget(m_list);
  listRow->addLayout(buttons);
  // Inside a scroll area, so that on a small screen at a large font the
  // window can be made smaller than its controls and still show them all.
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  const int marginX = units.toPixelsX(7);
  const int marginY = units.toPixelsY(7);
  layout->setContentsMargins(marginX, marginY, marginX, marginY);
  layout->setSpacing(units.toPixelsY(4));
  layout->addLayout(generateRow);
  layout->addLayout(settingsRow);
  layout->addLayout(listRow, 1);
  // Below the list, so that Tab still goes from the settings to the list.
  layout->addLayout(partsRow);
  layout->addWidget(m_favouritesOnlyBox, 0, Qt::AlignLeft);
  layout->addWidget(m_status);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("listScrollArea");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(scroll);
  // As wide as before, so that it still fits beside the main window, and
  // tall enough for every control; only a small screen makes it scroll.
  QSize size = QSize(units.toPixelsX(180), units.toPixelsY(200))
                   .expandedTo(content->minimumSizeHint());
  // Measured as if a scroll bar took its width, so that wrapping the
  // status line never calls for one.
  if (content->hasHeightForWidth()) {
    const int narrower =
        size.width() - scroll->verticalScrollBar()->sizeHint().width();
    size.setHeight(std::max(size.height(), content->heightForWidth(narrower)));
  }
  resize(size);

  // The settings, one each for both windows and remembered across runs.
  // Mnemonics that the window menu's other items leave free.
  m_noRepeats = new QAction(tr("No Repea&ts"), this);
  m_noRepeats->setCheckable(true);
  m_noRepeats->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  m_noRepeats->setChecked(settings().value(kNoRepeatsKey, false).toBool());
  m_newNamesOnly = new QAction(tr("New Names &Only"), this);
  m_newNamesOnly->setCheckable(true);
  m_newNamesOnly->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  m_newNamesOnly->setChecked(
      settings().value(kNewNamesOnlyKey, false).toBool());
  m_noRepeatsBox->setChecked(m_noRepeats->isChecked());
  m_newNamesOnlyBox->setChecked(m_newNamesOnly->isChecked());
  m_noRepeatsBox->setToolTip(
      //: %1 is the key that turns it on or off, Ctrl+R.
      tr("Never show a name already in the list (%1)")
          .arg(m_noRepeats->shortcut().toString(QKeySequence::NativeText)));
  m_newNamesOnlyBox->setToolTip(
      //: %1 is the key that turns it on or off, Ctrl+N.
      tr("Never show one of the file's own names (%1)")
          .arg(m_newNamesOnly->shortcut().toString(QKeySequence::NativeText)));
  m_favouritesOnlyBox->setToolTip(
      tr("Show only the names marked as favourites (Alt+F); Space marks "
         "the selected names"));
  connect(m_noRepeatsBox, &QCheckBox::toggled, m_noRepeats,
          &QAction::setChecked);
  connect(m_noRepeats, &QAction::toggled, m_noRepeatsBox,
          &QCheckBox::setChecked);
  connect(m_noRepeats, &QAction::toggled, this,
          [](bool on) { settings().setValue(kNoRepeatsKey, on); });
  connect(m_newNamesOnlyBox, &QCheckBox::toggled, m_newNamesOnly,
          &QAction::setChecked);
  connect(m_newNamesOnly, &QAction::toggled, m_newNamesOnlyBox,
          &QCheckBox::setChecked);
  connect(m_newNamesOnly, &QAction::toggled, this,
          [](bool on) { settings().setValue(kNewNamesOnlyKey, on); });
  connect(m_favouritesOnlyBox, &QCheckBox::toggled, this,
          &NameListDialog::showFavouritesOnly);

  // The list's own commands, offered in its context menu with their keys.
  //: Context menu: marks the selected names as favourites, or unmarks them.
  m_favouriteItem = new QAction(tr("&Favourite"), this);
  m_favouriteItem->setShortcut(Qt::Key_Space);
  m_favouriteItem->setShortcutContext(Qt::WidgetShortcut);
  m_list->addAction(m_favouriteItem);
  m_deleteItem = new QAction(tr("&Delete"), this);
  m_deleteItem->setShortcut(QKeySequence::Delete);
  m_deleteItem->setShortcutContext(Qt::WidgetShortcut);
  m_list->addAction(m_deleteItem);
  m_keepStartItem = windowAction(this, tr("Keep the &Start"),
                                 QKeySequence(Qt::CTRL | Qt::Key_M));
  m_keepEndItem = windowAction(this, tr("Keep the &End"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
  m_undoItem = windowAction(this, tr("&Undo"), QKeySequence::Undo);
  QAction* generateItem =
      windowAction(this, tr("&Generate"), QKeySequence(Qt::CTRL | Qt::Key_G));
  setToolTipWithKeys(m_generateButton, tr("Generate this many names"),
                     generateItem->shortcut());
  setToolTipWithKeys(m_deleteButton, tr("Delete the selected names"),
                     m_deleteItem->shortcut());
  setToolTipWithKeys(m_undoButton, tr("Undo the last delete or clear"),
                     m_undoItem->shortcut());
  //: %1 is the key that generates from the count field, Ctrl+Return.
  m_count->setToolTip(tr("How many names Generate makes (%1 generates)")
                          .arg(QKeySequence(Qt::CTRL | Qt::Key_Return)
                                   .toString(QKeySequence::NativeText)));

  connect(m_generateButton, &QPushButton::clicked, generateItem,
          &QAction::trigger);
  connect(generateItem, &QAction::triggered, this,
          [this] { emit generateRequested(m_count->value()); });
  connect(m_favouriteItem, &QAction::triggered, this,
          &NameListDialog::toggleFavourites);
  connect(m_deleteItem, &QAction::triggered, this,
          &NameListDialog::deleteSelection);
  connect(m_undoItem, &QAction::triggered, this, &NameListDialog::undoDelete);
  connect(m_keepStartItem, &QAction::triggered, this,
          &NameListDialog::keepStart);
  connect(m_keepEndItem, &QAction::triggered, this, &NameListDialog::keepEnd);
  connect(m_deleteButton, &QPushButton::clicked, this,
          &NameListDialog::deleteSelection);
  connect(m_undoButton, &QPushButton::clicked, this,
          &NameListDialog::undoDelete);
  connect(m_copyButton, &QPushButton::clicked, this,
          &NameListDialog::copySelection);
  connect(m_copyAllButton, &QPushButton::clicked, this,
          &NameListDialog::copyAll);
  connect(m_saveButton, &QPushButton::clicked, this, &NameListDialog::saveAs);
  connect(m_clearButton, &QPushButton::clicked, this,
          &NameListDialog::clearNames);
  connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_list, &QListWidget::itemDoubleClicked, this,
          &NameListDialog::copyName);
  connect(m_list, &QListWidget::itemSelectionChanged, this,
          &NameListDialog::updateButtons);
  connect(m_list, &QListWidget::currentItemChanged, this,
          &NameListDialog::updateButtons);
  // A click on a row's check box marks it.
  connect(m_list, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) {
            if (m_filling) return;
            m_session->setFavourite({m_list->row(item)},
                                    item->checkState() == Qt::Checked);
            if (m_favouritesOnlyBox->isChecked()) showFavouritesOnly(true);
            updateStatus();
          });
  connect(m_list, &QWidget::customContextMenuRequested, this,
          &NameListDialog::showListMenu);
  // Ctrl+C anywhere in the window copies the selection, one name a line.
  auto* copyKey = new QShortcut(QKeySequence::Copy, this);
  connect(copyKey, &QShortcut::activated, this, &NameListDialog::copySelection);
  auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
  connect(helpKey, &QShortcut::activated, this, &NameListDialog::showReadme);
  // Enter on a row copies it; Ctrl+Enter in the count generates.
  m_list->installEventFilter(this);
  m_count->installEventFilter(this);

  connect(m_familyButton, &QPushButton::clicked, this,
          &NameListDialog::chooseFamilyNames);
  connect(m_titlesButton, &QPushButton::clicked, this,
          &NameListDialog::chooseTitles);
  //: In the list's menu: names without family names from now on.
  m_dropFamilyItem = new QAction(tr("No Family Names"), this);
  m_dropFamilyItem->setObjectName("noFamilyNamesItem");
  connect(m_dropFamilyItem, &QAction::triggered, this,
          &NameListDialog::dropFamilyNames);
  //: In the list's menu: names without titles from now on.
  m_dropTitlesItem = new QAction(tr("No Titles"), this);
  m_dropTitlesItem->setObjectName("noTitlesItem");
  connect(m_dropTitlesItem, &QAction::triggered, this,
          &NameListDialog::dropTitles);
  showParts();

  new WindowMenu(this, true);
  if (!m_session->damage().isEmpty()) {
    m_note =
        m_session->damagedCopy().isEmpty()
            //: %1 says what was wrong with the session file.
            ? tr("The last session could not be read (%1).")
                  .arg(m_session->damage())
            //: %1 says what was wrong, %2 is where the damaged file was kept.
            : tr("The last session could not be read (%1); it was "
                 "kept as %2.")
                  .arg(m_session->damage(),
                       QDir::toNativeSeparators(m_session->damagedCopy()));
  }
  rebuild();
  m_list->setFocus();
}

void NameListDialog::addNames(const QList<SessionName>& names) {
  if (names.isEmpty()) return;
  m_session->add(names);
  m_note.clear();
  // Only the new rows are made; the others keep their selection.
  m_filling = true;
  for (qsizetype i = names.size() - 1; i >= 0; --i) {
    m_list->insertItem(0, makeItem(names[i]));
    if (m_favouritesOnlyBox->isChecked()) m_list->item(0)->setHidden(true);
  }
  m_filling = false;
  // The session keeps only the newest names besides the favourites.
  if (m_list->count() != m_session->size()) rebuild();
  updateButtons();
}

QStringList NameListDialog::names() const {
  QStringList all;
  for (int row = 0; row < m_list->count(); ++row) {
    if (!m_list->item(row)->isHidden()) all << m_list->item(row)->text();
  }
  return all;
}

DrawSettings NameListDialog::drawSettings() const {
  return {m_noRepeats->isChecked(), m_newNamesOnly->isChecked(), m_surnames,
          m_titles};
}

QString NameListDialog::partsNames() const {
  QString names;
  if (m_surnames) names += " + " + QFileInfo(m_familyPath).fileName();
  if (m_titles) names += " + " + QFileInfo(m_titlesPath).fileName();
  return names;
}

void NameListDialog::chooseFamilyNames() {
  const QString folder = m_familyPath.isEmpty()
                             ? QString()
                             : QFileInfo(m_familyPath).absolutePath();
  const QString path =
      askForFile(this, QFileDialog::AcceptOpen, tr("Open a Family Name File"),
                 nameFileFilters(), folder);
  if (!path.isEmpty()) loadFamilyNames(path);
}

void NameListDialog::loadFamilyNames(const QString& path) {
  const QFileInfo chosen(path);
  const tharvel::LoadResult loaded = loadNameSet(chosen.absoluteFilePath());
  if (loaded.openError != 0) {
    showWarning(this, openErrorText(chosen.fileName(), loaded.openError));
    return;
  }
  m_familyPath = chosen.absoluteFilePath();
  m_surnames = loaded.names;
  showParts();
  emit partsChanged();
  if (loaded.utf16) {
    showWarning(this, utf16FileText(chosen.fileName()));
  } else if (const QString unusable = unusableFileText(*m_surnames);
             !unusable.isEmpty()) {
    showWarning(this, unusable);
  }
}

void NameListDialog::chooseTitles() {
  const QString folder = m_titlesPath.isEmpty()
                             ? QString()
                             : QFileInfo(m_titlesPath).absolutePath();
  const QString path =
      askForFile(this, QFileDialog::AcceptOpen, tr("Open a Titles File"),
                 textFileFilters(), folder);
  if (!path.isEmpty()) loadTitles(path);
}

void NameListDialog::loadTitles(const QString& path) {
  const QFileInfo chosen(path);
  const QString name = chosen.fileName();
  // Regular files only, as for name files, so that a FIFO cannot freeze
  // the window.
  const QByteArray encoded = QFile::encodeName(chosen.absoluteFilePath());
  const int fd =
      tharvel::openNameFile(encoded.constData(), tharvel::FileKinds::kRegularOnly);
  if (fd < 0) {
    showWarning(this, openErrorText(name, errno));
    return;
  }
  const tharvel::TextResult read = tharvel::readText(
      fd, static_cast<std::size_t>(tharvel::kMaxBytesPerFile));
  ::close(fd);
  const tharvel::TitleLoad load = tharvel::readTitleText(read.text);
  if (!load.titles) {
    showWarning(this, titlesRefusedText(name, load));
    return;
  }
  m_titlesPath = chosen.absoluteFilePath();
  m_titles = load.titles;
  showParts();
  emit partsChanged();
}

void NameListDialog::dropFamilyNames() {
  m_surnames.reset();
  m_familyPath.clear();
  showParts();
  emit partsChanged();
}

void NameListDialog::dropTitles() {
  m_titles.reset();
  m_titlesPath.clear();
  showParts();
  emit partsChanged();
}

void NameListDialog::showParts() {
  //: Beside the Family Names and Titles buttons when no file is chosen.
  const QString none = tr("(none)");
  m_familyFile->setText(m_surnames ? QFileInfo(m_familyPath).fileName() : none);
  m_familyFile->setToolTip(QDir::toNativeSeparators(m_familyPath));
  m_titlesFile->setText(m_titles ? QFileInfo(m_titlesPath).fileName() : none);
  m_titlesFile->setToolTip(QDir::toNativeSeparators(m_titlesPath));
  m_dropFamilyItem->setEnabled(m_surnames != nullptr);
  m_dropTitlesItem->setEnabled(m_titles != nullptr);
}

void NameListDialog::setFileSize(const QString& text) {
  m_fileSize = text;
  updateStatus();
}

void NameListDialog::showList() {
  if (!isVisible()) {
    if (m_geometry.isEmpty()) {
      placeBesideMainWindow();
    } else {
      restoreGeometry(m_geometry);
    }
  }
  // The row that looks current is the one Ctrl+C copies.
  if (m_list->count() > 0 && m_list->selectedItems().isEmpty())
    m_list->setCurrentRow(std::max(m_list->currentRow(), 0),
                          QItemSelectionModel::ClearAndSelect);
  if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
}

void NameListDialog::keepInSight(const QList<QWidget*>& parts) {
  m_inSight = parts;
}

void NameListDialog::placeBesideMainWindow() {
  const QWidget* main = parentWidget();
  if (main == nullptr || main->screen() == nullptr) return;
  // Before it is first shown a window has no frame of its own yet; the
  // window manager gives it the main window's.
  const QRect mainFrame = main->frameGeometry();
  const QSize frameExtra = mainFrame.size() - main->size();
  QList<QRect> inSight;
  for (const QWidget* part : m_inSight)
    inSight << QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
  const QRect frame = placeNextTo(
      mainFrame, size() + frameExtra, minimumSizeHint() + frameExtra, inSight,
      main->screen()->availableGeometry(), DialogUnits(font()).toPixelsX(4));
  resize(frame.size() - frameExtra);
  move(frame.topLeft());
  // Scroll bars only where the screen left less room than the controls
  // need.
  auto* scroll = findChild<QScrollArea*>("listScrollArea");
  const QSize needed = scroll->widget()->minimumSizeHint();
  const bool fits = width() >= needed.width() && height() >= needed.height();
  const Qt::ScrollBarPolicy policy =
      fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  scroll->setVerticalScrollBarPolicy(policy);
  scroll->setHorizontalScrollBarPolicy(policy);
}

void NameListDialog::done(int result) {
  m_geometry = saveGeometry();
  QDialog::done(result);
}

void NameListDialog::copySelection() {
  // In the list's order, newest first, whatever order they were picked in.
  QStringList picked;
  for (int row = 0; row < m_list->count(); ++row) {
    const QListWidgetItem* item = m_list->item(row);
    if (item->isSelected() && !item->isHidden()) picked << item->text();
  }
  putOnClipboard(picked);
}

void NameListDialog::copyAll() { putOnClipboard(names()); }

void NameListDialog::copyName(QListWidgetItem* item) {
  putOnClipboard({item->text()});
}

void NameListDialog::saveAs() {
  // The dialog itself asks before it replaces a file.
  const QString path =
      askForFile(this, QFileDialog::AcceptSave, tr("Save the Name List"),
                 textFileFilters(),
                 m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder);
  if (path.isEmpty()) return;
  m_lastFolder = QFileInfo(path).absolutePath();
  QByteArray text;
  for (const QString& name : names()) text += name.toUtf8() + '\n';
  // Written whole or not at all: a failed save leaves an older file as it
  // was. Where the folder allows no new file beside it, the file itself is
  // written.
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() ||
      !file.commit()) {
    const QString message =
        //: %1 is the file, %2 the system's reason.
        tr("Could not save the name list to\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    // Over the list, whichever window the desktop made active meanwhile.
    showWarning(this, message);
  }
}

void NameListDialog::clearNames() {
  // Undo brings them back.
  m_session->clear();
  m_note.clear();
  rebuild();
}

void NameListDialog::updateButtons() {
  const bool any = m_list->count() > 0;
  m_copyButton->setEnabled(!m_list->selectedItems().isEmpty());
  m_copyAllButton->setEnabled(any);
  m_saveButton->setEnabled(any);
  m_clearButton->setEnabled(any);
  const bool picked = !selectedRows().isEmpty();
  m_deleteButton->setEnabled(picked);
  m_deleteItem->setEnabled(picked);
  m_favouriteItem->setEnabled(picked);
  m_undoButton->setEnabled(m_session->canUndo());
  m_undoItem->setEnabled(m_session->canUndo());
  const bool current =
      m_list->currentItem() != nullptr && !m_list->currentItem()->isHidden();
  m_keepStartItem->setEnabled(current);
  m_keepEndItem->setEnabled(current);
  updateStatus();
}

QListWidgetItem* NameListDialog::makeItem(const SessionName& name) const {
  auto* item = new QListWidgetItem(name.text);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(name.favourite ? Qt::Checked : Qt::Unchecked);
  if (!name.file.isEmpty())
    //: A name's tooltip; %1 is the name file it came from.
    item->setToolTip(tr("From %1").arg(QDir::toNativeSeparators(name.file)));
  return item;
}

void NameListDialog::rebuild(int selectRow) {
  m_filling = true;
  m_list->clear();
  for (const SessionName& name : m_session->names())
    m_list->addItem(makeItem(name));
  m_filling = false;
  showFavouritesOnly(m_favouritesOnlyBox->isChecked());
  if (selectRow >= 0 && m_list->count() > 0) {
    const int row = std::min(selectRow, m_list->count() - 1);
    m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }
  updateButtons();
}

QList<int> NameListDialog::selectedRows() const {
  QList<int> rows;
  for (const QListWidgetItem* item : m_list->selectedItems()) {
    if (!item->isHidden()) rows << m_list->row(item);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

void NameListDialog::deleteSelection() {
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  m_session->remove(rows);
  m_note.clear();
  // The name below the first one deleted takes the selection.
  rebuild(rows.first());
}

void NameListDialog::undoDelete() {
  if (!m_session->canUndo()) return;
  m_session->undo();
  m_note.clear();
  rebuild();
}

void NameListDialog::toggleFavourites() {
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  // All become favourites, unless all were.
  const bool all = std::all_of(rows.begin(), rows.end(), [this](int row) {
    return m_session->names()[row].favourite;
  });
  m_session->setFavourite(rows, !all);
  m_filling = true;
  for (int row : rows)
    m_list->item(row)->setCheckState(all ? Qt::Unchecked : Qt::Checked);
  m_filling = false;
  if (m_favouritesOnlyBox->isChecked()) showFavouritesOnly(true);
  updateStatus();
}

void NameListDialog::showFavouritesOnly(bool only) {
  for (int row = 0; row < m_list->count(); ++row) {
    QListWidgetItem* item = m_list->item(row);
    item->setHidden(only && item->checkState() != Qt::Checked);
    if (item->isHidden()) item->setSelected(false);
  }
  updateButtons();
}

void NameListDialog::keep(tharvel::KeepPart part) {
  QListWidgetItem* item = m_list->currentItem();
  if (item == nullptr || item->isHidden()) return;
  emit keepRequested(m_session->names()[m_list->row(item)], part,
                     m_count->value());
}

void NameListDialog::keepStart() { keep(tharvel::KeepPart::kStart); }

void NameListDialog::keepEnd() { keep(tharvel::KeepPart::kEnd); }

void NameListDialog::showListMenu(const QPoint& at) {
  updateButtons();
  QMenu menu(this);
  menu.setObjectName("listMenu");
  QAction* copy =
      menu.addAction(withKeys(tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)),
                     this, &NameListDialog::copySelection);
  copy->setEnabled(m_copyButton->isEnabled());
  menu.addAction(m_favouriteItem);
  menu.addSeparator();
  menu.addAction(m_keepStartItem);
  menu.addAction(m_keepEndItem);
  menu.addSeparator();
  menu.addAction(m_deleteItem);
  menu.addAction(m_undoItem);
  menu.addSeparator();
  menu.addAction(m_dropFamilyItem);
  menu.addAction(m_dropTitlesItem);
  menu.exec(m_list->viewport()->mapToGlobal(at));
}

void NameListDialog::showReadme() {
  ReadmeDialog readme(this);
  readme.exec();
}

void NameListDialog::updateStatus() {
  if (!m_note.isEmpty()) {
    m_status->setText(m_note);
    return;
  }
  const int count = m_session->size();
  //: In the status line, for a list of one name.
  QString text = tr("1 name");
  //: In the status line; %1 is a count other than one.
  if (count != 1) text = tr("%1 names").arg(count);
  if (m_favouritesOnlyBox->isChecked()) {
    int favourites = 0;
    for (const SessionName& name : m_session->names())
      favourites += name.favourite ? 1 : 0;
    //: In the status line, for one favourite.
    QString marked = tr("1 favourite");
    //: In the status line; %1 is a count other than one.
    if (favourites != 1) marked = tr("%1 favourites").arg(favourites);
    //: %1 is a count of favourites, %2 of the names in the list.
    text = tr("%1 of %2").arg(marked, text);
  }
  if (!m_fileSize.isEmpty()) text += QString(" \u00b7 ") + m_fileSize;
  if (m_session->lastWriteFailed())
    text +=
        QString(" \u00b7 ") + tr("the list could not be kept for the next run");
  m_status->setText(text);
}

bool NameListDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter =
      key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() & ~Qt::KeypadModifier;
  if (watched == m_list && enter && modifiers == Qt::NoModifier) {
    if (QListWidgetItem* item = m_list->currentItem()) copyName(item);
    return true;
  }
  if (watched == m_count && enter && modifiers == Qt::ControlModifier) {
    m_count->interpretText();
    emit generateRequested(m_count->value());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
