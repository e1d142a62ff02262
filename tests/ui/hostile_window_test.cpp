// The hostile files through the desktop program: the real main window, the
// real open-file dialog with the path typed in or the file picked from its
// list, the real message boxes.
// Each file ends as the reader's rule says for regular files only, nothing
// hangs (a FIFO without a writer included) and memory stays flat.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "tests/hostile/hostile_files.h"
#include "tests/ui/window_driver.h"
#include "ui/messages.h"

namespace {

// A row that takes this long has hung: the watchdog names it and ends the
// program, since a blocked window cannot fail a check by itself.
constexpr unsigned kHangSeconds = 60;
// What one row may add to the process's peak memory: generous for Qt's
// dialogs and message boxes (under 1 MiB here), far below a 200 MB file
// read whole.
constexpr long kMemoryMarginKib = 32 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

char g_hungRow[256];

void reportHang(int) {
  static const char kPrefix[] = "hung, killed by the watchdog: ";
  (void)!write(STDERR_FILENO, kPrefix, sizeof kPrefix - 1);
  (void)!write(STDERR_FILENO, g_hungRow, std::strlen(g_hungRow));
  (void)!write(STDERR_FILENO, "\n", 1);
  _exit(3);
}

// A field of /proc/self/status, in KiB; -1 when missing.
long statusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(prefix, 0) == 0)
      return std::stol(line.substr(prefix.size()));
  }
  return -1;
}

// Starts a new peak: the kernel sets VmHWM back to the current VmRSS.
// Where it cannot, the peak so far stays, which only makes the check
// stricter.
void resetPeakMemory() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
}

QString text(QDialog* main, const char* name) {
  return control<QLineEdit>(main, name)->text();
}

// Arms the watchdog for one row, and disarms it however the row ends.
class Watchdog {
 public:
  explicit Watchdog(const std::string& row) {
    std::snprintf(g_hungRow, sizeof g_hungRow, "%s", row.c_str());
    alarm(kHangSeconds);
  }
  ~Watchdog() { alarm(0); }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
};

// The entry of `fileName` in the dialog's list, once the list shows it.
QModelIndex listEntry(QListView* list, const QString& fileName) {
  const QAbstractItemModel* model = list->model();
  for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
    const QModelIndex entry = model->index(row, 0, list->rootIndex());
    if (entry.data().toString() == fileName) return entry;
  }
  return {};
}

// Qt's dialog adds its default suffix to a typed name without a dot, so
// typing such a name chooses another file.
bool typingNamesAnotherFile(const QString& path) {
  return !QFileInfo(path).fileName().contains('.');
}

// The dialog lists regular files and folders only: FIFOs, sockets and
// devices are not shown.
bool listedByTheDialog(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() || info.isDir();
}

// Chooses `path` in Qt's open-file dialog from its list, as a person must
// when typing the name would choose another file: the folder typed in, all
// files shown, the file's first letters typed into the list to select it,
// then Enter. `beforeChoosing` runs right before Enter.
void pickFromList(QWidget* w, const QString& path,
                  const std::function<void()>& beforeChoosing) {
  auto* dialog = static_cast<QFileDialog*>(w);
  const QFileInfo file(path);
  const QString folder = file.absolutePath();
  answerFileDialog(dialog, &folder);
  auto* filters = dialog->findChild<QComboBox*>("fileTypeCombo");
  filters->setFocus();
  QTest::keyClick(filters, Qt::Key_End);
  QCOMPARE(dialog->selectedNameFilter(), QString("All Files (*)"));
  auto* list = dialog->findChild<QListView*>("listView");
  QModelIndex entry;
  QTRY_VERIFY2((entry = listEntry(list, file.fileName())).isValid(),
               qPrintable(file.fileName() + " not listed in " + folder));
  list->setFocus();
  QTest::keyClicks(list, file.fileName());
  QCOMPARE(list->currentIndex().data().toString(), file.fileName());
  if (beforeChoosing) beforeChoosing();
  QTest::keyClick(list, Qt::Key_Return);
}

// Runs `feed` on a thread of its own from start() until the object goes.
class Feeder {
 public:
  explicit Feeder(std::function<void(const std::atomic<bool>&)> feed)
      : m_feed(std::move(feed)) {}
  ~Feeder() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
  }
  void start() {
    if (m_feed && !m_thread.joinable())
      m_thread = std::thread(m_feed, std::cref(m_stop));
  }

 private:
  std::function<void(const std::atomic<bool>&)> m_feed;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};

}  // namespace

Q_DECLARE_METATYPE(const HostileFile*)

class HostileWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void eachEndsAsTheReadersRuleSays_data();
  void eachEndsAsTheReadersRuleSays();

 private:
  std::unique_ptr<HostileFiles> m_files;
};

void HostileWindowTest::initTestCase() {
  setUpLikeTheProgram();
  // A FIFO's writer may outlive the reader.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGALRM, reportHang);
  m_files = std::make_unique<HostileFiles>();
}

void HostileWindowTest::cleanupTestCase() { m_files.reset(); }

void HostileWindowTest::eachEndsAsTheReadersRuleSays_data() {
  QTest::addColumn<const HostileFile*>("file");
  for (const HostileFile& file : m_files->files())
    QTest::newRow(file.name.c_str()) << &file;
}

void HostileWindowTest::eachEndsAsTheReadersRuleSays() {
  QFETCH(const HostileFile*, file);
  if (file->needsNonRoot && geteuid() == 0) QSKIP("root may read any file");

  // The path as the dialog itself lists the file: the file system's bytes
  // decoded as Qt decodes every file name. A name that is not valid UTF-8
  // comes out with replacement characters, as a person would see it.
  const QString path = QFile::decodeName(QByteArray::fromStdString(file->path));
  // Qt's dialog opens a folder that is typed in rather than returning it,
  // so a folder never reaches the load.
  const bool folder = std::filesystem::is_directory(file->path);
  // What the dialog hands the program. A FIFO, a socket or a device named
  // without a dot is not listed, and typed it gets the suffix: the program
  // never sees it, and is told of a file that does not exist.
  const QString chosen =
      QFileInfo(path).absoluteFilePath() +
      (typingNamesAnotherFile(path) && !listedByTheDialog(path) ? ".gen" : "");
  // A file that cannot be opened is never read, so a FIFO keeps no writer:
  // the load must not wait for one.
  Feeder feeder(file->whenRegularOnly == Outcome::kCannotOpen
                    ? std::function<void(const std::atomic<bool>&)>()
                    : file->feed);

  long residentKib = -1;
  bool dialogStayedOpen = false;
  QString dialogFolder;
  QString loadMessage;
  bool cannotOpen = false;
  QString generateMessage;
  QString name;
  bool ranGenerate = false;

  {
    const Watchdog watchdog(file->name);
    QVERIFY(runMainWindow([&](QDialog* main) {
      {
        ModalScript script;
        script.expect("file", [&](QWidget* w) {
          // Measured with the dialog up, so that its own memory counts as
          // already there.
          resetPeakMemory();
          residentKib = statusKib("VmRSS");
          const auto beforeLoad = [&] {
            feeder.start();
            if (file->beforeLoad) file->beforeLoad();
          };
          // Typed where that names the file, else picked where the list
          // shows it; else typed all the same, as a person can do no more.
          if (typingNamesAnotherFile(path) && listedByTheDialog(path)) {
            pickFromList(w, path, beforeLoad);
          } else {
            answerFileDialog(w, &path, beforeLoad);
          }
          auto* dialog = static_cast<QFileDialog*>(w);
          if (dialog->isVisible()) {
            dialogStayedOpen = true;
            dialogFolder = dialog->directory().absolutePath();
            answerFileDialog(w, nullptr);
          }
        });
        // Answered only when the load shows a message.
        script.expect("message",
                      [&](QWidget* w) { pressOk(w, nullptr, &loadMessage); });
        click(main, "loadButton");
        QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.report()));
      }
      if (folder) {
        QVERIFY2(dialogStayedOpen, "a folder was returned by the dialog");
        QCOMPARE(dialogFolder, QFileInfo(path).absoluteFilePath());
        QCOMPARE(loadMessage, QString());
        QCOMPARE(text(main, "fileLabel"), QString("No name files loaded"));
        pressKey(main, Qt::Key_Escape);
        return;
      }
      QVERIFY2(!dialogStayedOpen, "the dialog refused the file");
      cannotOpen = loadMessage.startsWith(kOpenErrorMessage);
      if (cannotOpen) {
        // The reason follows on a line of its own, and nothing changes.
        const QString reasonLine = "\n" + QFileInfo(chosen).fileName() + ": ";
        QVERIFY2(loadMessage.startsWith(kOpenErrorMessage + reasonLine),
                 qPrintable(loadMessage));
        QCOMPARE(text(main, "fileLabel"), QString("No name files loaded"));
      } else {
        QCOMPARE(text(main, "fileLabel"), chosen);
        // A file that can make nothing at any slider value says so at
        // load; the press then gives up as always.
        // UTF-16 text says to save it as UTF-8 instead.
        const bool unusable = !loadMessage.isEmpty();
        const QString utf16 =
            QFileInfo(chosen).fileName() +
            " is saved as UTF-16 text, from which no names can be read.\n";
        if (unusable)
          QVERIFY2(loadMessage.startsWith("No name can be made from this "
                                          "file at any slider value.\n") ||
                       loadMessage.startsWith(utf16),
                   qPrintable(loadMessage));
        ModalScript script;
        script.expect("message", [&](QWidget* w) {
          pressOk(w, nullptr, &generateMessage);
        });
        seedWindow(main, 1);
        click(main, "generateButton");
        QVERIFY2(script.unexpected().isEmpty(), qPrintable(script.report()));
        ranGenerate = true;
        name = text(main, "nameOutput");
        if (!generateMessage.isEmpty() || unusable) {
          QCOMPARE(generateMessage, QString(kAttemptLimitMessage));
          QCOMPARE(name, QString());
        } else {
          QVERIFY2(!name.isEmpty(), "no name and no message");
        }
      }
      pressKey(main, Qt::Key_Escape);
    }));
  }

  // AddressSanitizer's shadow memory and quarantine count as the program's
  // own, so the margin says nothing under it.
  if (!kUnderAddressSanitizer) {
    const long peakKib = statusKib("VmHWM");
    QVERIFY2(peakKib - residentKib <= kMemoryMarginKib,
             qPrintable(QString("peak %1 KiB from %2 KiB resident")
                            .arg(peakKib)
                            .arg(residentKib)));
  }
  if (folder) return;

  const Outcome got = cannotOpen        ? Outcome::kCannotOpen
                      : !name.isEmpty() ? Outcome::kNames
                                        : Outcome::kNoNames;
  QVERIFY(got == Outcome::kCannotOpen || ranGenerate);
  // Qt holds file names as text, and bytes that are not valid UTF-8 do not
  // survive the decoding: the dialog names a file that is not there.
  if (QFile::encodeName(path).toStdString() != file->path) {
    QEXPECT_FAIL("", "a name that is not valid UTF-8 cannot be chosen",
                 Continue);
  }
  if (file->whenRegularOnly == Outcome::kLoads) {
    QVERIFY2(got != Outcome::kCannotOpen, outcomeName(got));
  } else {
    QCOMPARE(outcomeName(got), outcomeName(file->whenRegularOnly));
  }
}

QTEST_MAIN(HostileWindowTest)
#include "hostile_window_test.moc"
