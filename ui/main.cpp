// Tharvel, the desktop program: invents fantasy names from a file of
// example names.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

#include "generator/random_source.h"
#include "product/product_info.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationVersion(kProductVersion);
  // Desktops match the windows to the menu entry, and so to its icon, by
  // this name.
  QGuiApplication::setDesktopFileName(kAppId);
  QApplication::setWindowIcon(QIcon(":/tharvel/tharvel.ico"));
  seedRandom();

  QCommandLineParser arguments;
  arguments.setApplicationDescription(kFileDescription);
  arguments.addHelpOption();
  arguments.addVersionOption();
  arguments.addPositionalArgument("FILE", "A name file to load at start.",
                                  "[FILE]");
  arguments.process(application);

  MainWindow window;
  window.show();
  if (const QStringList files = arguments.positionalArguments();
      !files.isEmpty()) {
    // Once the window is up, so that a message box has it as its owner.
    QTimer::singleShot(
        0, &window, [&window, files] { window.loadNameFile(files.first()); });
  }
  return QApplication::exec();
}
