// Tharvel, the desktop program: invents fantasy names from a file of
// example names.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "product/product_info.h"
#include "ui/art.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/name_session.h"
#include "ui/single_instance.h"
#include "ui/translations.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

constexpr const char* kHelpText =
    "Usage: tharvel [OPTIONS] [NAME_FILE]\n"
    "Opens a window that invents pronounceable fantasy names from a file of\n"
    "example names; given NAME_FILE, the window opens with it loaded.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print this help and exit\n"
    "  -v, --version  Print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -display, -style, ...) are accepted too.\n";

// A window program gets no console on Windows: with no output given (none
// redirected), the answer goes to the console of the shell it was started
// from, if any.
void useParentConsole() {
#ifdef _WIN32
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  if (out != nullptr && out != INVALID_HANDLE_VALUE) return;
  if (AttachConsole(ATTACH_PARENT_PROCESS)) {
    [[maybe_unused]] FILE* console = std::freopen("CONOUT$", "w", stdout);
  }
#endif
}

// --help and --version are answered before the window system starts, so
// that they work without a display, as tharvel-cli's do. Returns -1 when
// neither was asked for, else the exit status.
int answerHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) break;
    if (std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "--help") == 0 ||
        std::strcmp(arg, "-?") == 0) {
      useParentConsole();
      std::fputs(kHelpText, stdout);
    } else if (std::strcmp(arg, "-v") == 0 ||
               std::strcmp(arg, "--version") == 0) {
      useParentConsole();
      std::printf("tharvel (%s) %s\n%s\n", kProductName, kProductVersion,
                  kCopyrightNotice);
    } else {
      continue;
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = answerHelpOrVersion(argc, argv); status >= 0)
    return status;

#ifdef _WIN32
  // Held while the program runs, so that the installer and the uninstaller
  // can tell that Tharvel is running (and ask for it to be closed).
  [[maybe_unused]] const HANDLE running =
      CreateMutexW(nullptr, FALSE, L"Mirrowgate.Tharvel.Running");
#endif
  QApplication application(argc, argv);
  // The windows speak the desktop's language; the command-line help above
  // stays English, like tharvel-cli's.
  loadTranslations();
  QApplication::setApplicationVersion(kProductVersion);
  // Desktops match the windows to the menu entry, and so to its icon, by
  // this name.
  QGuiApplication::setDesktopFileName(kAppId);

  QCommandLineParser arguments;
  arguments.setApplicationDescription(kFileDescription);
  arguments.addPositionalArgument("NAME_FILE", "A name file to load at start.",
                                  "[NAME_FILE]");
  arguments.process(application);

  // One program keeps the user's session: a start while it runs hands it
  // the file instead, as the running program's cwd is not this one's, by
  // its absolute path.
  QStringList files;
  for (const QString& file : arguments.positionalArguments())
    files << QFileInfo(file).absoluteFilePath();
  SingleInstance instance(
      QFileInfo(NameSession::defaultPath()).absolutePath());
  switch (instance.start(files.mid(0, 1))) {
    case SingleInstance::Outcome::kHandedOver:
      return 0;
    case SingleInstance::Outcome::kNoAnswer:
      showWarning(nullptr,
                  QCoreApplication::translate("Messages", kNotAnsweringMessage));
      return 1;
    case SingleInstance::Outcome::kOwner:
      break;
  }

  // Each run starts from the calendar time in whole seconds.
  MainWindow window(static_cast<std::uint32_t>(std::time(nullptr)));
  QObject::connect(&instance, &SingleInstance::filesHanded, &window,
                   &MainWindow::openHandedFiles);
  window.show();
  if (!files.isEmpty()) {
    // Once the window is up, so that a message box has it as its owner.
    QTimer::singleShot(
        0, &window, [&window, files] { window.loadNameFile(files.first()); });
  }
  return QApplication::exec();
}
