/*
 * Turns UTF-8 resource strings and message formats into the UI's text, and that text into the
 * bytes of a file name.
 */
#include "platform/cstring.h"

#include <QFile>

#include "platform/resources.h"

BOOL CString::LoadString(UINT id) {
  const char* text = findStringResource(id);
  m_text = text ? QString::fromUtf8(text) : QString();
  return text != nullptr;
}

void CString::FormatMessage(const char* format) {
  QString out;
  for (const char* p = format; *p != '\0'; ++p) {
    // The pair is taken whole; otherwise its line feed would gain a second CR.
    if (*p == '\r' && p[1] == '\n') {
      out += "\r\n";
      ++p;
    } else if (*p == '\n') {
      out += "\r\n";
    } else if (*p == '%' && p[1] == '%') {
      out += '%';
      ++p;
    } else if (*p == '%' && p[1] == 'n') {
      out += "\r\n";
      ++p;
    } else if (*p == '%' && p[1] == '0') {
      break;
    } else {
      // Collect a run of plain bytes so that UTF-8 sequences stay whole.
      const char* start = p;
      while (p[1] != '\0' && p[1] != '\n' && p[1] != '\r' && p[1] != '%') ++p;
      // The run ends on p itself, and the loop steps past it. A lone "%" starts a run: "5%x" is
      // copied as "5", then "%x".
      out += QString::fromUtf8(start, p - start + 1);
    }
  }
  m_text = out;
}

std::string CString::fileSystemPath() const {
  return QFile::encodeName(m_text).toStdString();
}
