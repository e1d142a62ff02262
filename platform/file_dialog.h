// CFileDialog: the open-file dialog.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/cstring.h"
#include "platform/wnd.h"

class CFileDialog {
 public:
  // `filter` is "Text|pattern;pattern|Text|pattern||": pairs of a caption
  // and its patterns, the first pair selected at the start. `defaultExt` is
  // added to a typed name that has none. Without OFN_FILEMUSTEXIST the
  // dialog accepts the name of a file that does not exist.
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr,
              const char* fileName = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
              const char* filter = nullptr, CWnd* parent = nullptr);

  // Runs the dialog modally over its owner; IDOK or IDCANCEL.
  INT_PTR DoModal();
  // The full path of the chosen file.
  CString GetPathName() const { return m_pathName; }

 private:
  bool m_open;
  QString m_defaultExt;
  QString m_fileName;
  DWORD m_flags;
  QStringList m_nameFilters;
  CWnd* m_parent;
  CString m_pathName;
};
