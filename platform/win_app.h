// The application object, message boxes, and the program's entry.
//
// A program defines one global object of a class derived from CWinApp. The
// layer's main() creates the Qt application, runs that object's InitInstance
// and ends the program when it returns FALSE.
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

class QWidget;

class CWinApp : public CCmdTarget {
 public:
  // `appName` null: the title is the program file's name without its folder
  // and extension.
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  // Runs the event loop; returns the exit code.
  virtual int Run();

  // Icon `id` of the program's resources, loaded once; the handle lives as
  // long as the application object. Null when there is no such icon.
  HICON LoadIcon(UINT id);
  // The three-dimensional look is Qt's own; kept for the calls.
  BOOL Enable3dControlsStatic() { return TRUE; }

  // The Help command: looks for the help file beside the program, named
  // after it with the extension ".HLP", and opens it; tells the user when
  // there is none.
  void OnHelp();

  // The title that heads message boxes.
  CString title() const;

  CWnd* m_pMainWnd = nullptr;

 private:
  const char* m_appName;
  std::vector<HICON> m_icons;
  std::vector<UINT> m_iconIds;
};

// The one application object, or null.
CWinApp* AfxGetApp();

// Hosting of ActiveX controls has no counterpart here; kept for the call.
inline void AfxEnableControlContainer() {}

// A modal message box over the window on top, titled with the application's
// title, with `type`'s buttons and icon (the warning icon when `type` names
// none). Line feeds break lines. Returns the button pressed (IDOK).
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(const CString& text, UINT type = MB_OK, UINT helpId = 0);

// The window that a new dialog without a parent belongs to: the modal window
// on top, else the main window (unless that is `self`), else none.
QWidget* defaultOwnerWindow(const CWnd* self);
