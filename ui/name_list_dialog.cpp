#include "ui/name_list_dialog.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QSpinBox>
#include <QTreeView>
#include <algorithm>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "tharvel/letters.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/title_list.h"
#include "product/product_info.h"
#include "ui/dialog_units.h"
#include "ui/app_settings.h"
#include "ui/name_file_load.h"
#include "ui/file_dialog.h"
#include "ui/mark_boxes.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/name_drawing.h"
#include "ui/name_list_model.h"
#include "ui/name_set_picker.h"
#include "ui/push_button.h"
#include "ui/readme_dialog.h"
#include "ui/window_menu.h"
#include "ui/window_placement.h"
#include "ui/workbench.h"

namespace {

// Translated where the dialog opens.
const char* const kTextFileFilters[] = {
    QT_TRANSLATE_NOOP("NameListDialog", "Text Files (*.txt)"),
    QT_TRANSLATE_NOOP("NameListDialog", "All Files (*)")};

// "10,010 names", "1 name".
QString namesText(int count) {
  //: In the status line, for a list of one name.
  if (count == 1) return NameListDialog::tr("1 name");
  //: In the status line; %1 is a count other than one.
  return NameListDialog::tr("%1 names")
      .arg(groupedNumber(static_cast<tharvel::Uint128>(count)));
}

// Where a long path may break when the status line wraps.
QString breakable(const QString& path) {
  QString text = QDir::toNativeSeparators(path);
  text.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200b));
  return text;
}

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

NameListDialog::NameListDialog(Workbench* workbench, QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_workbench(workbench) {
  setObjectName("nameListDialog");
  //: The window's title; %1 is the program's name, Mirrowgate Tharvel.
  setWindowTitle(tr("%1 Name List").arg(kProductName));
  // It stays open beside the main window, which goes on generating.
  setModal(false);

  m_view = new NameFilterModel(this);
  m_view->setSourceModel(workbench->names());

  // Created in tab order.
  m_setPicker = new NameSetPicker(this);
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
  m_noRepeatsBox = new MarkBox(tr("No &Repeats"), this);
  m_noRepeatsBox->setObjectName("noRepeatsBox");
  m_newNamesOnlyBox = new MarkBox(tr("New &Names Only"), this);
  m_newNamesOnlyBox->setObjectName("newNamesOnlyBox");

  m_list = new QTreeView(this);
  m_list->setObjectName("nameList");
  m_list->setAccessibleName(tr("Generated names"));
  m_list->setModel(m_view);
  m_list->setItemDelegate(new MarkDelegate(m_list));
  m_list->setRootIsDecorated(false);
  m_list->setItemsExpandable(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setContextMenuPolicy(Qt::CustomContextMenu);
  m_list->header()->setSectionsMovable(false);
  //: Copies the selected names.
  m_copyButton = pushButton(tr("&Copy"), "copyButton", this);
  m_copyAllButton = pushButton(tr("Copy &All"), "copyAllButton", this);
  m_saveButton = pushButton(tr("&Save As..."), "saveButton", this);
  m_deleteButton = pushButton(tr("&Delete"), "deleteButton", this);
  m_undoButton = pushButton(tr("&Undo"), "undoButton", this);
  //: Empties the list.
  m_clearButton = pushButton(tr("C&lear"), "clearButton", this);
  //: Opens the list's menu: favourite, more like this, delete, undo.
  m_menuButton = pushButton(tr("&More"), "menuButton", this);
  //: Closes the name list window.
  m_closeButton = pushButton(tr("Close"), "closeButton", this);
  m_favouritesOnlyBox = new MarkBox(tr("&Favourites Only"), this);
  m_favouritesOnlyBox->setObjectName("favouritesOnlyBox");
  //: Before the list of files whose names the list shows.
  auto* fileLabel = new QLabel(tr("F&ile:"), this);
  m_fileFilter = new QComboBox(this);
  m_fileFilter->setObjectName("fileFilter");
  m_fileFilter->setAccessibleName(tr("Show the names of"));
  m_fileFilter->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  fileLabel->setBuddy(m_fileFilter);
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
      m_copyButton, m_copyAllButton, m_saveButton,  m_deleteButton,
      m_undoButton, m_clearButton,   m_menuButton, m_closeButton};
  // One width for the column, wider where a translation needs it.
  int buttonWidth = units.toPixelsX(50);
  for (QPushButton* button : column)
    buttonWidth = std::max(buttonWidth, textWidth(button));
  for (QPushButton* button : column) {
    button->setFixedSize(buttonWidth, units.toPixelsY(14));
    buttons->addWidget(button);
    if (button == m_menuButton) buttons->addStretch();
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
  layout->addWidget(m_setPicker);
  layout->addLayout(generateRow);
  layout->addLayout(settingsRow);
  layout->addLayout(listRow, 1);
  auto* filterRow = new QHBoxLayout;
  filterRow->setSpacing(units.toPixelsX(4));
  filterRow->addWidget(m_favouritesOnlyBox);
  filterRow->addSpacing(units.toPixelsX(4));
  filterRow->addWidget(fileLabel);
  filterRow->addWidget(m_fileFilter);
  filterRow->addStretch();
  layout->addLayout(filterRow);
  // Below the list, so that Tab still goes from the settings to the list.
  layout->addLayout(partsRow);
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
  // The names take the room; the files keep a column a file name fits.
  m_list->header()->setStretchLastSection(false);
  m_list->header()->setSectionResizeMode(NameListModel::kNameColumn,
                                         QHeaderView::Stretch);
  m_list->header()->resizeSection(NameListModel::kFileColumn,
                                  units.toPixelsX(52));
  fillFileFilter();
  // Room for the longest status line a name file gives, so that it seldom
  // needs more later.
  m_status->setText(
      namesText(NameSession::kKeptNames) + QString(" \u00b7 ") +
      QCoreApplication::translate("NameDrawing", "%1 can make %2 %3 of %4")
          .arg("orveni-female.gen", groupedNumber(123456789012),
               QCoreApplication::translate("NameDrawing", "names", "many"),
               QCoreApplication::translate("NameDrawing", "2 to %1 syllables")
                   .arg(10)) +
      QCoreApplication::translate("Workbench",
                                  "; only its first %1 names are used")
          .arg(400));
  if (!m_note.isEmpty()) m_status->setText(m_note);
  resize(firstSize());

  // The settings, one each for both windows and remembered across runs.
  QAction* noRepeats = workbench->noRepeatsAction();
  QAction* newNamesOnly = workbench->newNamesOnlyAction();
  m_noRepeatsBox->setChecked(noRepeats->isChecked());
  m_newNamesOnlyBox->setChecked(newNamesOnly->isChecked());
  m_noRepeatsBox->setToolTip(
      //: %1 is the key that turns it on or off, Ctrl+R.
      tr("Never show a name already in the list (%1)")
          .arg(noRepeats->shortcut().toString(QKeySequence::NativeText)));
  m_newNamesOnlyBox->setToolTip(
      //: %1 is the key that turns it on or off, Ctrl+N.
      tr("Never show one of the file's own names (%1)")
          .arg(newNamesOnly->shortcut().toString(QKeySequence::NativeText)));
  m_favouritesOnlyBox->setToolTip(
      tr("Show only the names marked as favourites (Alt+F); Space marks "
         "the selected names"));
  connect(m_noRepeatsBox, &QCheckBox::toggled, noRepeats,
          &QAction::setChecked);
  connect(noRepeats, &QAction::toggled, m_noRepeatsBox,
          &QCheckBox::setChecked);
  connect(m_newNamesOnlyBox, &QCheckBox::toggled, newNamesOnly,
          &QAction::setChecked);
  connect(newNamesOnly, &QAction::toggled, m_newNamesOnlyBox,
          &QCheckBox::setChecked);
  // Their keys work in this window too.
  addAction(noRepeats);
  addAction(newNamesOnly);
  connect(m_favouritesOnlyBox, &QCheckBox::toggled, m_view,
          &NameFilterModel::setFavouritesOnly);
  connect(m_fileFilter, &QComboBox::currentIndexChanged, this, [this] {
    m_view->setFile(m_fileFilter->currentData().toString());
  });
  m_fileFilter->setToolTip(tr("Show the names of one file only"));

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
  connect(generateItem, &QAction::triggered, this, &NameListDialog::generate);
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
  setToolTipWithKeys(m_clearButton,
                     tr("Remove the names in view that are not favourites"),
                     QKeySequence(Qt::ALT | Qt::Key_L));
  setToolTipWithKeys(m_menuButton, tr("The list's menu"),
                     QKeySequence(Qt::SHIFT | Qt::Key_F10));
  connect(m_menuButton, &QPushButton::clicked, this, [this] {
    showListMenu(m_list->viewport()->mapFrom(
        this, m_menuButton->mapTo(this, QPoint(0, m_menuButton->height()))));
  });
  connect(m_closeButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(m_list, &QAbstractItemView::doubleClicked, this,
          &NameListDialog::copyName);
  connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged,
          this, &NameListDialog::updateButtons);
  connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged,
          this, &NameListDialog::updateButtons);
  // Whatever changed the names or the view of them, the buttons follow.
  for (QAbstractItemModel* model :
       {static_cast<QAbstractItemModel*>(workbench->names()),
        static_cast<QAbstractItemModel*>(m_view)}) {
    connect(model, &QAbstractItemModel::rowsInserted, this,
            &NameListDialog::updateButtons);
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            &NameListDialog::updateButtons);
    connect(model, &QAbstractItemModel::modelReset, this,
            &NameListDialog::updateButtons);
    connect(model, &QAbstractItemModel::dataChanged, this,
            &NameListDialog::updateButtons);
  }
  connect(workbench->names(), &QAbstractItemModel::rowsInserted, this,
          &NameListDialog::fillFileFilter);
  connect(workbench->names(), &QAbstractItemModel::modelReset, this,
          &NameListDialog::fillFileFilter);
  connect(workbench, &Workbench::drawn, this, &NameListDialog::showNewNames);
  connect(workbench, &Workbench::fileChanged, this,
          &NameListDialog::updateStatus);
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
  // The session is read when first wanted, or once the main window shows;
  // a window made later takes it as it is.
  connect(workbench, &Workbench::sessionRead, this,
          &NameListDialog::takeSession);
  if (workbench->sessionIsRead()) takeSession();
  updateStatus();
  updateButtons();
  m_list->setFocus();
}

QStringList NameListDialog::names() const {
  QStringList all;
  for (int row = 0; row < m_view->rowCount(); ++row)
    all << m_view->index(row, NameListModel::kNameColumn).data().toString();
  return all;
}

void NameListDialog::generate() {
  if (!m_workbench->hasFile()) {
    showWarning(this,
                QCoreApplication::translate("Messages", kNoFileMessage));
    return;
  }
  // The names are in the list before a message says why there are no more.
  const DrawnNames drawn = m_workbench->draw(m_count->value());
  if (!drawn.message.isEmpty()) showWarning(this, drawn.message);
}

void NameListDialog::showNewNames(const QList<SessionName>& names) {
  if (names.isEmpty()) return;
  m_note.clear();
  // New names are never favourites: they would come hidden.
  if (!std::all_of(names.begin(), names.end(),
                   [this](const SessionName& name) {
                     return m_view->shows(name);
                   })) {
    m_favouritesOnlyBox->setChecked(false);
    if (!m_view->shows(names.first())) m_fileFilter->setCurrentIndex(0);
  }
  // Newest first: the top of the list.
  m_list->scrollToTop();
  updateButtons();
}

void NameListDialog::fillFileFilter() {
  // Before the session is read: every file, the only choice yet.
  if (!m_workbench->sessionIsRead()) {
    if (m_fileFilter->count() == 0)
      m_fileFilter->addItem(tr("All Files"), QString());
    return;
  }
  QSet<QString> paths;
  for (const SessionName& name : m_workbench->session().names()) {
    if (!name.file.isEmpty()) paths.insert(name.file);
  }
  QMap<QString, QString> files;  // by name, then path
  for (const QString& path : paths)
    files.insert(QFileInfo(path).fileName() + '\n' + path, path);
  const QStringList sorted = files.values();
  QStringList listed;
  for (int i = 1; i < m_fileFilter->count(); ++i)
    listed << m_fileFilter->itemData(i).toString();
  if (listed == sorted && m_fileFilter->count() > 0) return;
  const QString chosen = m_fileFilter->currentData().toString();
  const QSignalBlocker quiet(m_fileFilter);
  m_fileFilter->clear();
  //: The file filter's first choice: names of every file.
  m_fileFilter->addItem(tr("All Files"), QString());
  for (const QString& path : sorted) {
    m_fileFilter->addItem(QFileInfo(path).fileName(), path);
    m_fileFilter->setItemData(m_fileFilter->count() - 1,
                              QDir::toNativeSeparators(path), Qt::ToolTipRole);
  }
  m_fileFilter->setCurrentIndex(std::max(0, m_fileFilter->findData(chosen)));
  m_view->setFile(m_fileFilter->currentData().toString());
}

QSize NameListDialog::firstSize() const {
  const DialogUnits units(font());
  auto* scroll = findChild<QScrollArea*>("listScrollArea");
  QWidget* content = scroll->widget();
  QSize size = QSize(units.toPixelsX(180), units.toPixelsY(200))
                   .expandedTo(content->minimumSizeHint());
  // Measured as if a scroll bar took its width, so that wrapping the
  // status line never calls for one.
  if (content->hasHeightForWidth()) {
    const int narrower =
        size.width() - scroll->verticalScrollBar()->sizeHint().width();
    size.setHeight(std::max(size.height(), content->heightForWidth(narrower)));
  }
  return size;
}

void NameListDialog::takeSession() {
  fillFileFilter();
  // A damaged session is said in the status line until names change.
  const NameSession& session = m_workbench->session();
  if (!session.damage().isEmpty()) {
    const int setAside = session.damagedEntries();
    //: %1 says what was wrong with the session file.
    m_note = tr("The last session could not be read (%1).")
                 .arg(session.damage());
    if (!session.names().isEmpty() && setAside == 0) {
      //: %1 says what was wrong with the session file.
      m_note = tr("The last session was damaged (%1), but every name in it "
                  "was kept.")
                   .arg(session.damage());
    } else if (!session.names().isEmpty()) {
      //: Of the last session's names, those that could not be read.
      const QString entries = setAside == 1
                                  ? tr("1 entry")
                                  //: %1 is a count other than one.
                                  : tr("%1 entries").arg(groupedNumber(
                                        static_cast<tharvel::Uint128>(setAside)));
      //: %1 is "1 entry" or "3 entries", %2 says what was wrong.
      m_note = tr("%1 of the last session could not be read (%2) and "
                  "were set aside.")
                   .arg(entries, session.damage());
    }
    if (!session.damagedCopy().isEmpty())
      //: After the note on the damaged session; %1 is where the file was
      //: kept as it was.
      m_note += " " + tr("The file was kept as %1.")
                          .arg(breakable(session.damagedCopy()));
  }
  updateButtons();
  // The note counts in the window's first size.
  if (isVisible()) {
    makeRoomForStatus();
  } else if (m_geometry.isEmpty()) {
    resize(firstSize());
  }
}

void NameListDialog::showList() {
  m_workbench->readSession();
  if (!isVisible()) {
    if (m_geometry.isEmpty()) {
      placeBesideMainWindow();
    } else {
      restoreGeometry(m_geometry);
    }
  }
  // The row that looks current is the one Ctrl+C copies.
  if (m_view->rowCount() > 0 && !m_list->selectionModel()->hasSelection())
    selectRow(std::max(m_list->currentIndex().row(), 0));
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
  QWidget* main = parentWidget();
  if (main == nullptr || main->screen() == nullptr) return;
  // Before it is first shown a window has no frame of its own yet; the
  // window manager gives it the main window's.
  QRect mainFrame = main->frameGeometry();
  const QSize frameExtra = mainFrame.size() - main->size();
  const QRect room = main->screen()->availableGeometry();
  // No narrower than its controls with a scroll bar beside them, and at
  // least half as tall as they are: smaller, it would be no use beside the
  // main window. Off the main window it may be lower still, down to the
  // top rows and a few names, before it covers any of the main window.
  auto* scroll = findChild<QScrollArea*>("listScrollArea");
  const QSize needed = scroll->widget()->minimumSizeHint();
  const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
  const QSize smallest(needed.width() + scrollBar, needed.height() / 2);
  const DialogUnits units(font());
  const QSize apart(smallest.width(),
                    std::min(smallest.height(), units.toPixelsY(100)));
  const int gap = units.toPixelsX(4);
  // A main window still where it opened, centred, makes room for the list
  // beside it; one the user placed stays where it is.
  const QPoint offCentre = mainFrame.center() - room.center();
  if (std::abs(offCentre.x()) <= frameExtra.width() + 1 &&
      std::abs(offCentre.y()) <= frameExtra.height() + 1) {
    const QRect moved = makeRoomBeside(mainFrame, size() + frameExtra,
                                       apart + frameExtra, room, gap);
    if (moved != mainFrame) {
      main->move(moved.topLeft());
      mainFrame = moved;
    }
  }
  QList<QRect> inSight;
  for (const QWidget* part : m_inSight)
    inSight << QRect(main->mapToGlobal(part->mapTo(main, QPoint(0, 0))),
                     part->size())
                   .translated(mainFrame.topLeft() -
                               main->frameGeometry().topLeft());
  const QRect frame =
      placeNextTo(mainFrame, size() + frameExtra,
                  minimumSizeHint() + frameExtra, inSight, room, gap,
                  smallest + frameExtra, apart + frameExtra);
  resize(frame.size() - frameExtra);
  move(frame.topLeft());
  m_frameUnseen = true;
  showScrollBarsAsNeeded();
}

void NameListDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  keepFrameOnScreen();
}

void NameListDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  keepFrameOnScreen();
}

void NameListDialog::keepFrameOnScreen() {
  if (!m_frameUnseen || !isVisible() || screen() == nullptr) return;
  const QRect frame = frameGeometry();
  // Until then the frame is the inside alone.
  if (frame.size() == size()) return;
  m_frameUnseen = false;
  const QRect room = screen()->availableGeometry();
  if (room.contains(frame)) return;
  // Smaller, not moved: moved, it could come over the main window that it
  // was placed beside.
  const QRect fitted = frame & room;
  if (fitted.size() != frame.size()) {
    resize(fitted.size() - (frame.size() - size()));
    showScrollBarsAsNeeded();
  }
  if (fitted.topLeft() != frame.topLeft()) move(fitted.topLeft());
}

void NameListDialog::showScrollBarsAsNeeded() {
  auto* scroll = findChild<QScrollArea*>("listScrollArea");
  const QSize needed = scroll->widget()->minimumSizeHint();
  // Scroll bars only where the screen left less room than the controls
  // need.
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
  for (int row : selectedRows()) picked << m_workbench->session().names()[row].text;
  putOnClipboard(picked);
}

void NameListDialog::copyAll() { putOnClipboard(names()); }

void NameListDialog::copyName(const QModelIndex& index) {
  if (index.isValid())
    putOnClipboard(
        {index.siblingAtColumn(NameListModel::kNameColumn).data().toString()});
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
  // Favourites stay, and so do the names out of view; undo brings the
  // others back.
  QList<int> rows;
  for (int row : rowsInView()) {
    if (!m_workbench->session().names()[row].favourite) rows << row;
  }
  if (rows.isEmpty()) return;
  m_workbench->names()->remove(rows);
  m_note.clear();
  updateButtons();
}

void NameListDialog::updateButtons() {
  // Nothing to undo before the session is read.
  if (!m_workbench->sessionIsRead()) return;
  const NameSession& session = m_workbench->session();
  const bool any = m_view->rowCount() > 0;
  const bool picked = m_list->selectionModel()->hasSelection();
  m_copyButton->setEnabled(picked);
  m_copyAllButton->setEnabled(any);
  m_saveButton->setEnabled(any);
  // Clear has something to take while a name in view is no favourite.
  bool clearable = false;
  for (int row = 0; row < m_view->rowCount() && !clearable; ++row)
    clearable =
        !session.names()[m_view->mapToSource(m_view->index(row, 0)).row()]
             .favourite;
  m_clearButton->setEnabled(clearable);
  m_deleteButton->setEnabled(picked);
  m_deleteItem->setEnabled(picked);
  m_favouriteItem->setEnabled(picked);
  m_undoButton->setEnabled(session.canUndo());
  m_undoItem->setEnabled(session.canUndo());
  const bool current = currentRow() >= 0;
  m_keepStartItem->setEnabled(current);
  m_keepEndItem->setEnabled(current);
  updateStatus();
}

QList<int> NameListDialog::selectedRows() const {
  QList<int> rows;
  for (const QModelIndex& index : m_list->selectionModel()->selectedRows())
    rows << m_view->mapToSource(index).row();
  std::sort(rows.begin(), rows.end());
  return rows;
}

QList<int> NameListDialog::rowsInView() const {
  QList<int> rows;
  for (int row = 0; row < m_view->rowCount(); ++row)
    rows << m_view->mapToSource(m_view->index(row, 0)).row();
  return rows;
}

int NameListDialog::currentRow() const {
  const QModelIndex current = m_list->currentIndex();
  return current.isValid() ? m_view->mapToSource(current).row() : -1;
}

void NameListDialog::selectRow(int viewRow) {
  if (m_view->rowCount() == 0) return;
  const QModelIndex index =
      m_view->index(std::clamp(viewRow, 0, m_view->rowCount() - 1), 0);
  m_list->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void NameListDialog::deleteSelection() {
  const QModelIndexList picked = m_list->selectionModel()->selectedRows();
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  int first = m_view->rowCount();
  for (const QModelIndex& index : picked) first = std::min(first, index.row());
  m_workbench->names()->remove(rows);
  m_note.clear();
  // The name below the first one deleted takes the selection.
  selectRow(first);
  updateButtons();
}

void NameListDialog::undoDelete() {
  if (!m_workbench->session().canUndo()) return;
  m_workbench->names()->undo();
  m_note.clear();
  updateButtons();
}

void NameListDialog::toggleFavourites() {
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) return;
  const NameSession& session = m_workbench->session();
  // All become favourites, unless all were.
  const bool all = std::all_of(rows.begin(), rows.end(), [&](int row) {
    return session.names()[row].favourite;
  });
  m_workbench->names()->setFavourite(rows, !all);
}

void NameListDialog::keep(tharvel::KeepPart part) {
  const int row = currentRow();
  if (row < 0) return;
  const KeepLike like{m_workbench->session().names()[row], part};
  // A name of no known file is kept from the file loaded.
  if (like.name.file.isEmpty() && !m_workbench->hasFile()) {
    showWarning(this,
                QCoreApplication::translate("Messages", kNoFileMessage));
    return;
  }
  const DrawnNames drawn = m_workbench->draw(m_count->value(), like);
  if (!drawn.message.isEmpty()) showWarning(this, drawn.message);
}

void NameListDialog::keepStart() { keep(tharvel::KeepPart::kStart); }

void NameListDialog::keepEnd() { keep(tharvel::KeepPart::kEnd); }

void NameListDialog::chooseFamilyNames() {
  const QString& chosen = m_workbench->familyPath();
  const QString path = askForFile(
      this, QFileDialog::AcceptOpen, tr("Open a Family Name File"),
      nameFileFilters(),
      chosen.isEmpty() ? QString() : QFileInfo(chosen).absolutePath());
  if (!path.isEmpty()) loadFamilyNames(path);
}

void NameListDialog::loadFamilyNames(const QString& path) {
  const QFileInfo chosen(path);
  const tharvel::LoadResult loaded = loadNameSet(
      chosen.absoluteFilePath(), app_settings::internationalLetters() &&
                                     tharvel::anyLettersAvailable());
  if (loaded.openError != 0) {
    showWarning(this, openErrorText(chosen.fileName(), loaded.openError));
    return;
  }
  m_workbench->setFamilyNames(chosen.absoluteFilePath(), loaded.names);
  showParts();
  if (loaded.utf16) {
    showWarning(this, utf16FileText(chosen.fileName()));
  } else if (const QString unusable = unusableFileText(*loaded.names);
             !unusable.isEmpty()) {
    showWarning(this, unusable);
  }
}

void NameListDialog::chooseTitles() {
  const QString& chosen = m_workbench->titlesPath();
  const QString path = askForFile(
      this, QFileDialog::AcceptOpen, tr("Open a Titles File"),
      textFileFilters(),
      chosen.isEmpty() ? QString() : QFileInfo(chosen).absolutePath());
  if (!path.isEmpty()) loadTitles(path);
}

void NameListDialog::loadTitles(const QString& path) {
  const QFileInfo chosen(path);
  const QString name = chosen.fileName();
  // Regular files only, as for name files, so that a FIFO cannot freeze
  // the window.
  const QByteArray encoded = QFile::encodeName(chosen.absoluteFilePath());
  const int fd = tharvel::openNameFile(encoded.constData(),
                                       tharvel::FileKinds::kRegularOnly);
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
  m_workbench->setTitles(chosen.absoluteFilePath(), load.titles);
  showParts();
}

void NameListDialog::dropFamilyNames() {
  m_workbench->setFamilyNames({}, nullptr);
  showParts();
}

void NameListDialog::dropTitles() {
  m_workbench->setTitles({}, nullptr);
  showParts();
}

void NameListDialog::showParts() {
  //: Beside the Family Names and Titles buttons when no file is chosen.
  const QString none = tr("(none)");
  const QString& family = m_workbench->familyPath();
  const QString& titles = m_workbench->titlesPath();
  m_familyFile->setText(family.isEmpty() ? none : QFileInfo(family).fileName());
  m_familyFile->setToolTip(QDir::toNativeSeparators(family));
  m_titlesFile->setText(titles.isEmpty() ? none : QFileInfo(titles).fileName());
  m_titlesFile->setToolTip(QDir::toNativeSeparators(titles));
  m_dropFamilyItem->setEnabled(m_workbench->hasFamilyNames());
  m_dropTitlesItem->setEnabled(m_workbench->hasTitles());
}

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

void NameListDialog::showListMenuFromKeys() {
  // Below the current name, or at the list's top left.
  const QModelIndex current = m_list->currentIndex();
  const QRect row = current.isValid() ? m_list->visualRect(current) : QRect();
  showListMenu(row.isValid() && m_list->viewport()->rect().intersects(row)
                   ? row.bottomLeft()
                   : QPoint(0, 0));
}

void NameListDialog::showReadme() {
  ReadmeDialog readme(this);
  readme.exec();
}

void NameListDialog::updateStatus() {
  if (!m_workbench->sessionIsRead()) return;
  if (!m_note.isEmpty()) {
    m_status->setText(m_note);
    return;
  }
  const NameSession& session = m_workbench->session();
  QString text = namesText(session.size());
  const bool fileOnly = !m_view->file().isEmpty();
  if (m_view->favouritesOnly()) {
    const int favourites = m_view->rowCount();
    //: In the status line, for one favourite.
    QString marked = tr("1 favourite");
    //: In the status line; %1 is a count other than one.
    if (favourites != 1)
      marked = tr("%1 favourites")
                   .arg(groupedNumber(static_cast<tharvel::Uint128>(favourites)));
    //: %1 is a count of favourites, %2 of the names in the list.
    text = tr("%1 of %2").arg(marked, text);
  } else if (fileOnly) {
    text = tr("%1 of %2").arg(namesText(m_view->rowCount()), text);
  }
  text += QString(" \u00b7 ") + m_workbench->fileText();
  if (session.lastWriteFailed())
    text +=
        QString(" \u00b7 ") + tr("the list could not be kept for the next run");
  m_status->setText(text);
  makeRoomForStatus();
}

void NameListDialog::makeRoomForStatus() {
  // A status line longer than the window was made for grows the window,
  // where the screen has room, rather than being cut off.
  auto* scroll = findChild<QScrollArea*>("listScrollArea");
  if (!isVisible() || scroll == nullptr || screen() == nullptr) return;
  QWidget* content = scroll->widget();
  const int needed = content->heightForWidth(scroll->viewport()->width());
  const int grow =
      std::min(needed - scroll->viewport()->height(),
               screen()->availableGeometry().bottom() - frameGeometry().bottom());
  if (grow > 0) resize(width(), height() + grow);
}

bool NameListDialog::eventFilter(QObject* watched, QEvent* event) {
  // The list's own menu, from the keys too, not the window's.
  if (watched == m_list && event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() ==
          QContextMenuEvent::Keyboard) {
    showListMenuFromKeys();
    return true;
  }
  const bool shortcut = event->type() == QEvent::ShortcutOverride;
  if (event->type() != QEvent::KeyPress && !shortcut)
    return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool menuKey =
      key->key() == Qt::Key_F10 &&
      (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
  if (shortcut) {
    // Shift+F10 in the list comes to it as a key, not as the window's.
    if (watched == m_list && menuKey) {
      event->accept();
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  const bool enter =
      key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers =
      key->modifiers() & ~Qt::KeypadModifier;
  if (watched == m_list && enter && modifiers == Qt::NoModifier) {
    copyName(m_list->currentIndex());
    return true;
  }
  if (watched == m_list && (menuKey || key->key() == Qt::Key_Menu)) {
    showListMenuFromKeys();
    return true;
  }
  if (watched == m_count && enter && modifiers == Qt::ControlModifier) {
    m_count->interpretText();
    generate();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
