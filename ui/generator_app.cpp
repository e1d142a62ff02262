#include "ui/generator_app.h"

#include "ui/generator_dialog.h"

BEGIN_MESSAGE_MAP(GeneratorApp, CWinApp)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

// A null name: the title is the program file's name.
GeneratorApp::GeneratorApp() : CWinApp(nullptr) {}

// The one application object.
GeneratorApp theApp;

BOOL GeneratorApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControlsStatic();

  GeneratorDialog dialog;
  m_pMainWnd = &dialog;
  dialog.DoModal();
  m_pMainWnd = nullptr;

  // The dialog has closed: end the program instead of running an event loop.
  return FALSE;
}
