// Tharvel, the desktop program: invents fantasy names from a file of
// example names.
#include <QApplication>
#include <QIcon>

#include "generator/random_source.h"
#include "product/product_info.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationVersion(kProductVersion);
  QApplication::setWindowIcon(QIcon(":/tharvel/tharvel.ico"));
  seedRandom();

  MainWindow window;
  window.show();
  return QApplication::exec();
}
