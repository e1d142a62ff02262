/*
 * Keeps the current application object's pointer, which a CWinApp sets on construction, and builds
 * icons, help and message boxes around it. Message boxes take their title from that object and
 * their owner from defaultOwnerWindow. LoadIcon turns ids into handles through findIconResource
 * and caches them until the application object is destroyed.
 */
#include "platform/win_app.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "platform/handles.h"
#include "platform/resources.h"

namespace {

CWinApp* theApplication = nullptr;

}  // namespace

CWinApp::CWinApp(const char* appName) : m_appName(appName) {
  // The latest object constructed wins; the destructor clears the pointer only if it still names
  // that object.
  theApplication = this;
}

CWinApp::~CWinApp() {
  for (HICON icon : m_icons) delete icon;
  if (theApplication == this) theApplication = nullptr;
}

CWinApp* AfxGetApp() { return theApplication; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() { return QApplication::exec(); }

HICON CWinApp::LoadIcon(UINT id) {
  for (std::size_t i = 0; i < m_iconIds.size(); ++i)
    if (m_iconIds[i] == id) return m_icons[i];
  const char* path = findIconResource(id);
  if (path == nullptr) return nullptr;
  auto* icon = new IconHandle{QIcon(QString::fromUtf8(path))};
  // Both vectors grow together, so index i pairs an id with its handle. Missing ids are not
  // cached.
  m_iconIds.push_back(id);
  m_icons.push_back(icon);
  return icon;
}

CString CWinApp::title() const {
  if (m_appName != nullptr) return CString(m_appName);
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void CWinApp::OnHelp() {
  const QFileInfo program(QCoreApplication::applicationFilePath());
  const QString path =
      program.dir().filePath(program.completeBaseName() + ".HLP");
  if (QFileInfo(path).isFile()) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    return;
  }
  AfxMessageBox(
      CString(
          QString("Cannot find the %1 file.").arg(QFileInfo(path).fileName())),
      MB_OK | MB_ICONEXCLAMATION);
}

QWidget* defaultOwnerWindow(const CWnd* self) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  // Leaving out self keeps the main window from becoming its own owner.
  if (CWinApp* app = AfxGetApp();
      app && app->m_pMainWnd && app->m_pMainWnd != self) {
    return app->m_pMainWnd->widget();
  }
  return nullptr;
}

int AfxMessageBox(const CString& text, UINT type, UINT) {
  QMessageBox::Icon icon = QMessageBox::Warning;
  // MB_OK | MB_ICONEXCLAMATION masks to 0x30, which has no case and so keeps the warning icon.
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
      icon = QMessageBox::Critical;
      break;
    case MB_ICONQUESTION:
      icon = QMessageBox::Question;
      break;
    case MB_ICONASTERISK:
      icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  const CString title = AfxGetApp() ? AfxGetApp()->title() : CString("");
  QMessageBox box(icon, title.text(), text.text(), QMessageBox::Ok,
                  defaultOwnerWindow(nullptr));
  // Otherwise Qt guesses the format and could render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return IDOK;
}

int AfxMessageBox(const char* text, UINT type, UINT helpId) {
  return AfxMessageBox(CString(text), type, helpId);
}
