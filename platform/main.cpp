// The program's entry, which a dialog toolkit keeps to itself: create the Qt
// application, run the application object's InitInstance, and end when it
// returns FALSE.
#include <QApplication>

#include "platform/win_app.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  if (!app->InitInstance()) return 0;
  return app->Run();
}
