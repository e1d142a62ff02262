/*
 * Shows Qt's file dialog behind a Windows-style interface. The constructor converts the extension
 * and the filter string into Qt's forms; DoModal applies them to a new QFileDialog and, on
 * acceptance, stores the path for GetPathName. The folder chosen last is shared by all CFileDialog
 * objects while the program runs. Cancelling changes neither path nor folder.
 */
#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/win_app.h"

namespace {

// The folder the last accepted dialog ended in, where the next one starts.
QString& lastFolder() {
  static QString folder;
  return folder;
}

// "*.*" means every file on Windows; on Linux that is "*".
QString toLinuxPatterns(QString patterns) {
  patterns.replace("*.*", "*");
  // Qt separates patterns by spaces: "*.txt;*.log" becomes "*.txt *.log".
  patterns.replace(';', ' ');
  return patterns;
}

QStringList parseFilter(const char* filter) {
  QStringList filters;
  if (filter == nullptr) return filters;
  const QStringList parts = QString::fromUtf8(filter).split('|');
  // "Text|*.txt|All|*.*||" gives "Text (*.txt)" and "All (*)"; the empty part after them ends the
  // list. A last caption without patterns is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString caption = parts[i];
    const QString patterns = toLinuxPatterns(parts[i + 1]);
    // A caption with its own parentheses is used as it is, apart from this change, and the
    // patterns of its pair are not added.
    caption.replace("(*.*)", "(*)");
    // Qt reads the patterns from the parentheses of the caption.
    if (!caption.contains('(')) caption += " (" + patterns + ")";
    filters << caption;
  }
  return filters;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt,
                         const char* fileName, DWORD flags, const char* filter,
                         CWnd* parent)
    : m_open(openFileDialog != FALSE),
      m_defaultExt(QString::fromUtf8(defaultExt ? defaultExt : "")),
      m_fileName(QString::fromUtf8(fileName ? fileName : "")),
      m_flags(flags),
      m_nameFilters(parseFilter(filter)),
      m_parent(parent) {
  // ".txt" becomes "txt", and a lone "." counts as no extension.
  if (m_defaultExt.startsWith('.')) m_defaultExt.remove(0, 1);
}

INT_PTR CFileDialog::DoModal() {
  QWidget* owner = m_parent ? m_parent->widget() : defaultOwnerWindow(nullptr);
  QFileDialog dialog(owner);
  dialog.setObjectName("fileDialog");
  // Qt's own dialog, the same on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen
                              : QFileDialog::AcceptSave);
  dialog.setFileMode((m_flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                   : QFileDialog::AnyFile);
  if (!m_defaultExt.isEmpty()) dialog.setDefaultSuffix(m_defaultExt);
  if (!m_nameFilters.isEmpty()) {
    dialog.setNameFilters(m_nameFilters);
    dialog.selectNameFilter(m_nameFilters.first());
  }
  dialog.setDirectory(lastFolder().isEmpty() ? QDir::currentPath()
                                             : lastFolder());
  // Has to follow setDirectory: a plain name is taken relative to that folder, and a full path
  // switches to its own.
  if (!m_fileName.isEmpty()) dialog.selectFile(m_fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return IDCANCEL;
  const QFileInfo chosen(dialog.selectedFiles().first());
  m_pathName = chosen.absoluteFilePath();
  lastFolder() = chosen.absolutePath();
  return IDOK;
}
