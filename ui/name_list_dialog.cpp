#include "ui/name_list_dialog.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "product/product_info.h"
#include "ui/dialog_units.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/push_button.h"
#include "ui/window_menu.h"
#include "ui/window_placement.h"

namespace {

const QStringList kTextFileFilters = {"Text Files (*.txt)", "All Files (*)"};

void putOnClipboard(const QStringList& names) {
  if (!names.isEmpty()) QGuiApplication::clipboard()->setText(names.join('\n'));
}

}  // namespace

NameListDialog::NameListDialog(QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName("nameListDialog");
  setWindowTitle(QString(kProductName) + " Name List");
  // It stays open beside the main window, which goes on generating.
  setModal(false);

  m_list = new QListWidget(this);
  m_list->setObjectName("nameList");
  m_list->setAccessibleName("Generated names");
  m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_list->setUniformItemSizes(true);
  m_copyButton = pushButton("&Copy", "copyButton", this);
  m_copyAllButton = pushButton("Copy &All", "copyAllButton", this);
  m_saveButton = pushButton("&Save As...", "saveButton", this);
  m_clearButton = pushButton("C&lear", "clearButton", this);
  m_closeButton = pushButton("Close", "closeButton", this);

  // The list takes what room there is; the buttons keep the size of the
  // other windows' buttons, at the top right as in the readme.
  const DialogUnits units(font());
  auto* buttons = new QVBoxLayout;
  buttons->setSpacing(units.toPixelsY(4));
  for (QPushButton* button : {m_copyButton, m_copyAllButton, m_saveButton,
                              m_clearButton, m_closeButton}) {
    button->setFixedSize(units.toPixelsX(50), units.toPixelsY(14));
    buttons->addWidget(button);
    if (button == m_clearButton) buttons->addStretch();
  }
  auto* layout = new QHBoxLayout(this);
  const int marginX = units.toPixelsX(7);
  const int marginY = units.toPixelsY(7);
  layout->setContentsMargins(marginX, marginY, marginX, marginY);
  layout->setSpacing(units.toPixelsX(4));
  layout->addWidget(m_list);
  layout->addLayout(buttons);
  resize(units.toPixelsX(180), units.toPixelsY(160));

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
  // Ctrl+C anywhere in the window copies the selection, one name a line.
  auto* copyKey = new QShortcut(QKeySequence::Copy, this);
  connect(copyKey, &QShortcut::activated, this, &NameListDialog::copySelection);

  new WindowMenu(this, true);
  m_list->setFocus();
  updateButtons();
}

void NameListDialog::addName(const QString& name) {
  if (name.isEmpty()) return;
  m_list->insertItem(0, name);
  updateButtons();
}

QStringList NameListDialog::names() const {
  QStringList all;
  for (int row = 0; row < m_list->count(); ++row)
    all << m_list->item(row)->text();
  return all;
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
}

void NameListDialog::done(int result) {
  m_geometry = saveGeometry();
  QDialog::done(result);
}

void NameListDialog::copySelection() {
  // In the list's order, newest first, whatever order they were picked in.
  QStringList picked;
  for (int row = 0; row < m_list->count(); ++row) {
    if (m_list->item(row)->isSelected()) picked << m_list->item(row)->text();
  }
  putOnClipboard(picked);
}

void NameListDialog::copyAll() { putOnClipboard(names()); }

void NameListDialog::copyName(QListWidgetItem* item) {
  putOnClipboard({item->text()});
}

void NameListDialog::saveAs() {
  // The dialog itself asks before it replaces a file.
  const QString path = askForFile(
      this, QFileDialog::AcceptSave, "Save the Name List", kTextFileFilters,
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
        QString("Could not save the name list to\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    // Over the list, whichever window the desktop made active meanwhile.
    showMessageBox(this, message);
  }
}

void NameListDialog::clearNames() {
  m_list->clear();
  updateButtons();
}

void NameListDialog::updateButtons() {
  const bool any = m_list->count() > 0;
  m_copyButton->setEnabled(!m_list->selectedItems().isEmpty());
  m_copyAllButton->setEnabled(any);
  m_saveButton->setEnabled(any);
  m_clearButton->setEnabled(any);
}
