/*
 * Fills a drop-down list from the name set catalogue and reports the set the user picks.
 * NameSetPicker::reload() rebuilds the model from the folders. It runs when the widget shows while
 * m_stale is set, when the installed folder changes while visible, and through beforePopup each
 * time the list opens. A set's row carries its file path and its newOnly flag in two item roles,
 * which choose() reads back to emit setChosen. The path is also what finds the chosen set again
 * after a rebuild, since row numbers may shift.
 */
#include "ui/name_set_picker.h"

#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QtGlobal>
#include <functional>

#include "ui/recent_files.h"

namespace {

enum Role { kPathRole = Qt::UserRole + 1, kNewOnlyRole };

QString fromBytes(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Opens its list afresh, so that a set the user has just added shows.
class FreshComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  std::function<void()> beforePopup;
  void showPopup() override {
    // The rows must be in place before the base class lays out the popup, which takes its size and
    // position from them.
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }
};

}  // namespace

tharvel::NameSetCatalogue nameSetCatalogue(const QString& installed) {
  tharvel::NameSetCatalogue catalogue = tharvel::readNameSetCatalogue(
      tharvel::nameSetFolders(QFile::encodeName(installed).toStdString()));
  // For whoever wrote the manifest; the sets it could read still show.
  for (const std::string& note : catalogue.notes)
    qWarning("%s", note.c_str());
  return catalogue;
}

NameSetPicker::NameSetPicker(QWidget* parent)
    : QWidget(parent), m_installed(installedNameFolder()) {
  setObjectName("nameSetPicker");
  //: Before the drop-down list of the name sets that come with the program.
  m_label = new QLabel(tr("Name S&et:"), this);
  auto* box = new FreshComboBox(this);
  box->beforePopup = [this] { reload(); };
  m_box = box;
  m_box->setObjectName("nameSetBox");
  m_box->setAccessibleName(tr("Name sets"));
  m_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  m_box->setMinimumContentsLength(24);
  m_box->setMaxVisibleItems(20);
  m_label->setBuddy(m_box);
  m_model = new QStandardItemModel(this);
  m_box->setModel(m_model);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_label);
  layout->addWidget(m_box, 1);
  // activated comes only from the user's own choice, even of the same row again. The
  // setCurrentIndex calls in reload() and choose() don't raise it, so refilling the list never
  // emits setChosen.
  connect(m_box, &QComboBox::activated, this, &NameSetPicker::choose);
}

void NameSetPicker::setInstalledFolder(const QString& folder) {
  m_installed = folder;
  if (isVisible()) {
    reload();
  } else {
    m_stale = true;
  }
}

void NameSetPicker::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_stale) reload();
}

void NameSetPicker::reload() {
  m_stale = false;
  // Read before clear(), which deletes the items and their data. It is empty while the prompt is
  // current.
  const QString current = m_box->currentData(kPathRole).toString();
  m_model->clear();
  auto* prompt = new QStandardItem(tr("Choose a name set..."));
  prompt->setFlags(Qt::NoItemFlags);
  m_model->appendRow(prompt);
  const tharvel::NameSetCatalogue catalogue = nameSetCatalogue(m_installed);
  QString group;
  int chosenRow = 0;
  for (const tharvel::NameSetEntry& set : catalogue.sets) {
    QString heading = set.culture.empty()
                          ? tr("Other name files")
                          : fromBytes(set.culture) +
                                (set.kind.empty()
                                     ? QString()
                                     : QStringLiteral(", ") +
                                           fromBytes(set.kind));
    // Compares with the set just before, so the sets of one group must be adjacent in the
    // catalogue, or their heading appears again. The first set always gets a heading, as group
    // starts empty and a heading never is.
    if (heading != group) {
      group = heading;
      auto* header = new QStandardItem(heading);
      // A heading, never a choice: the keys pass over it too. Drawn in the
      // text's colour, not greyed out.
      header->setFlags(Qt::NoItemFlags);
      header->setForeground(m_box->palette().brush(QPalette::Text));
      QFont bold = m_box->font();
      bold.setBold(true);
      header->setFont(bold);
      header->setData(true, Qt::AccessibleDescriptionRole);
      m_model->appendRow(header);
    }
    //: A name set in the drop-down list: %1 its title, %2 how many
    //: different names it makes.
    auto* item = new QStandardItem(
        tr("    %1 (%2)")
            .arg(fromBytes(set.title),
                 QLocale().toString(static_cast<qulonglong>(
                     tharvel::exactNameCount(set)))));
    const QString path = QFile::decodeName(set.path.c_str());
    item->setData(path, kPathRole);
    item->setData(set.newOnly, kNewOnlyRole);
    item->setToolTip(path);
    m_model->appendRow(item);
    // Headings take up rows too: with the prompt in row 0 and the first heading in row 1, the
    // first set is in row 2. If no path matches, chosenRow stays 0 and the prompt shows.
    if (path == current) chosenRow = m_model->rowCount() - 1;
  }
  if (catalogue.sets.empty()) {
    auto* none = new QStandardItem(tr("No Name Sets Installed"));
    none->setFlags(Qt::NoItemFlags);
    m_model->appendRow(none);
  }
  m_box->setCurrentIndex(chosenRow);
}

void NameSetPicker::choose(int row) {
  // Just the rows of sets hold a path; for the prompt and the headings the missing data turns into
  // an empty string.
  const QString path = m_box->itemData(row, kPathRole).toString();
  if (path.isEmpty()) {
    // A heading: back to what was chosen before.
    m_box->setCurrentIndex(0);
    return;
  }
  emit setChosen(path, m_box->itemData(row, kNewOnlyRole).toBool());
}
