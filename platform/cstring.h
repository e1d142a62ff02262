// CString: the UI code's text type, a thin wrapper of QString.
#pragma once

#include <QString>
#include <string>

#include "platform/win_types.h"

class CString {
 public:
  CString() = default;
  CString(const char* utf8) : m_text(QString::fromUtf8(utf8)) {}  // NOLINT
  CString(const QString& text) : m_text(text) {}                  // NOLINT

  bool IsEmpty() const { return m_text.isEmpty(); }

  // Loads string `id` of the program's resources; FALSE, leaving the text
  // empty, when there is none.
  BOOL LoadString(UINT id);

  // Formats `format` as the system's message formatter does with no insert
  // arguments: each line feed becomes CR LF, "%%" a percent sign, "%n" a
  // line break, "%0" ends the text; other characters are copied unchanged.
  void FormatMessage(const char* format);

  const QString& text() const { return m_text; }
  // The text as the file system's bytes, for handing a path to the engine.
  std::string fileSystemPath() const;

  friend bool operator==(const CString&, const CString&) = default;

 private:
  QString m_text;
};
