// The application object: runs the main window and ends the program when it
// closes.
#pragma once

#include "platform/toolkit.h"

class GeneratorApp : public CWinApp {
 public:
  GeneratorApp();
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};
