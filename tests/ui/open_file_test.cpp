// Ways a name file reaches the main window besides the Load button's
// dialog: a file dropped on the window, and the folder the dialog opens in,
// remembered across runs.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include "tests/ui/window_driver.h"
#include "ui/messages.h"

namespace {

const QByteArray kFiveNames = "Moraven Kelidor Sarumel Belarin Torelen\n";

QString label(QDialog* main) {
  return control<QLineEdit>(main, "fileLabel")->text();
}

// Drags `urls` over the window and drops them, as the desktop delivers a
// drop; returns whether the window took the drag.
bool dropOn(QDialog* main, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPoint at = main->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(main, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main, &drop);
  return drop.isAccepted();
}

// The folder the open-file dialog shows when Load is pressed; the dialog is
// cancelled.
QString dialogFolder(QDialog* main) {
  QString folder;
  ModalScript script;
  script.expect("file", [&](QWidget* w) {
    folder = static_cast<QFileDialog*>(w)->directory().absolutePath();
    answerFileDialog(w, nullptr);
  });
  QTest::mouseClick(control<QPushButton>(main, "loadButton"), Qt::LeftButton);
  if (!script.finished()) qWarning("%s", qPrintable(script.report()));
  return folder;
}

}  // namespace

class OpenFileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    setUpLikeTheProgram();
    QStandardPaths::setTestModeEnabled(true);
  }
  void init() { QSettings("Mirrowgate", "Tharvel").clear(); }
  void aDroppedFileLoads_data();
  void aDroppedFileLoads();
  void theDialogOpensWhereTheLastFileWas();
  void nameFilesShowAsNameFiles();
  void aTypedNameTakesTheFiltersExtension_data();
  void aTypedNameTakesTheFiltersExtension();
  void theDialogFitsTheScreen();
};

void OpenFileTest::aDroppedFileLoads_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("taken");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("loaded");
  QTest::newRow("a name file")
      << "dropped names.gen" << true << QString() << true;
  QTest::newRow("a missing file")
      << "no such file.gen" << true
      << QString(kOpenErrorMessage) +
             "\nno such file.gen: No such file or directory"
      << false;
  QTest::newRow("a folder")
      << "names" << true
      << QString(kOpenErrorMessage) + "\nnames: Is a directory" << false;
  QTest::newRow("a web address, refused") << "" << false << QString() << false;
}

void OpenFileTest::aDroppedFileLoads() {
  QFETCH(QString, file);
  QFETCH(bool, taken);
  QFETCH(QString, message);
  QFETCH(bool, loaded);
  const QString good = writeNameFile("dropped names.gen", kFiveNames);
  QVERIFY(QFileInfo(good).absoluteDir().mkpath("names"));
  const QString path = QFileInfo(good).absoluteDir().filePath(file);
  QVERIFY(runMainWindow([&](QDialog* main) {
    const QUrl url = file.isEmpty() ? QUrl("https://www.example.org/names.gen")
                                    : QUrl::fromLocalFile(path);
    QString shown;
    ModalScript script;
    if (!message.isEmpty())
      script.expect("message",
                    [&](QWidget* w) { pressOk(w, nullptr, &shown); });
    QCOMPARE(dropOn(main, {url}), taken);
    QTRY_VERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(shown, message);
    // The load follows the drop once the drop has finished.
    // A file that cannot be opened changes nothing.
    QTRY_COMPARE(label(main), loaded ? path : QString("No name files loaded"));
    if (loaded) {
      QTest::mouseClick(control<QPushButton>(main, "generateButton"),
                        Qt::LeftButton);
      QVERIFY(!control<QLineEdit>(main, "nameOutput")->text().isEmpty());
    }
    QTest::keyClick(main, Qt::Key_Escape);
  }));
}

void OpenFileTest::theDialogOpensWhereTheLastFileWas() {
  const QString path = writeNameFile("remembered.gen", kFiveNames);
  const QString folder = QFileInfo(path).absolutePath();
  // The first time, nothing is remembered: the installed name files, or
  // here, outside an installation, the current folder.
  QVERIFY(runMainWindow([&](QDialog* main) {
    QCOMPARE(dialogFolder(main), QDir::currentPath());
    ModalScript script;
    script.expect("file", [&](QWidget* w) { answerFileDialog(w, &path); });
    QTest::mouseClick(control<QPushButton>(main, "loadButton"), Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(dialogFolder(main), folder);
    QTest::keyClick(main, Qt::Key_Escape);
  }));
  // The next run starts there too.
  QVERIFY(runMainWindow([&](QDialog* main) {
    QCOMPARE(dialogFolder(main), folder);
    QTest::keyClick(main, Qt::Key_Escape);
  }));
}

// The system's database gives *.gen to another type as well; the
// program's MIME package (set up for this test beside the system's) is the
// one the dialog names. Its detail view gives Size, Type and Date the room
// they need.
void OpenFileTest::nameFilesShowAsNameFiles() {
  const QMimeDatabase types;
  QStringList claims;
  for (const QMimeType& type : types.mimeTypesForFileName("elves.gen"))
    claims << type.name();
  QVERIFY2(claims.contains("text/x-tharvel-names"),
           qPrintable(claims.join(' ')));
  if (claims.size() < 2) QSKIP("no other type claims *.gen here");

  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  QFile file(folder.filePath("elves.gen"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(592, 'a').replace(5, 1, "\n"));
  file.close();
  QSettings("Mirrowgate", "Tharvel").setValue("lastFolder", folder.path());

  QVERIFY(runMainWindow([&](QDialog* main) {
    QStringList shown;
    QStringList cut;
    ModalScript script;
    script.expect("file", [&](QWidget* w) {
      QTest::mouseClick(w->findChild<QToolButton*>("detailModeButton"),
                        Qt::LeftButton);
      auto* details = w->findChild<QTreeView*>("treeView");
      QAbstractItemModel* model = details->model();
      const QModelIndex root = details->rootIndex();
      QTRY_COMPARE(model->rowCount(root), 1);
      const QFontMetrics metrics(details->font());
      for (int column = 0; column < 4; ++column) {
        const QString text =
            model->index(0, column, root).data(Qt::DisplayRole).toString();
        shown << text;
        if (column > 0 && metrics.horizontalAdvance(text) >=
                              details->header()->sectionSize(column))
          cut << text;
      }
      // Every column in sight, without scrolling.
      QHeaderView* header = details->header();
      if (header->sectionViewportPosition(3) + header->sectionSize(3) >
          details->viewport()->width())
        cut << QString(
                   "the Date column, out of sight: %1+%2 > %3, dialog %4, "
                   "header %5")
                   .arg(header->sectionViewportPosition(3))
                   .arg(header->sectionSize(3))
                   .arg(details->viewport()->width())
                   .arg(w->width())
                   .arg(header->length());
      answerFileDialog(w, nullptr);
    });
    QTest::mouseClick(control<QPushButton>(main, "loadButton"), Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(shown.value(2), QString("Tharvel name file"));
    QVERIFY2(cut.isEmpty(), qPrintable("cut: " + cut.join(", ")));
    QTest::keyClick(main, Qt::Key_Escape);
  }));
}


// A name typed without a dot gets the chosen filter's extension, so that
// "elves" loads elves.gen and not elves.txt; All Files adds none. In the
// list every name is shown whole, also two that differ in the middle only.
void OpenFileTest::aTypedNameTakesTheFiltersExtension_data() {
  QTest::addColumn<int>("filterDowns");
  QTest::addColumn<QString>("loaded");
  QTest::newRow("name files, at first") << 0 << "elves.gen";
  QTest::newRow("text files") << 1 << "elves.txt";
  QTest::newRow("all files") << 2 << "elves";
}

void OpenFileTest::aTypedNameTakesTheFiltersExtension() {
  QFETCH(int, filterDowns);
  QFETCH(QString, loaded);
  QString folder;
  for (const char* name : {"elves.gen", "elves.txt", "elves",
                           "orveni-female.gen", "orveni-male.gen"})
    folder = QFileInfo(writeNameFile(name, kFiveNames)).absolutePath();
  QSettings("Mirrowgate", "Tharvel").setValue("lastFolder", folder);
  QVERIFY(runMainWindow([&](QDialog* main) {
    ModalScript script;
    script.expect("file", [&](QWidget* w) {
      auto* details = w->findChild<QTreeView*>("treeView");
      QVERIFY(details && details->isVisible());
      const QAbstractItemModel* model = details->model();
      QTRY_VERIFY(model->rowCount(details->rootIndex()) >= 5);
      const QFontMetrics metrics(details->font());
      QTRY_VERIFY([&] {
        for (int row = 0; row < model->rowCount(details->rootIndex()); ++row) {
          const QString name =
              model->index(row, 0, details->rootIndex()).data().toString();
          if (metrics.horizontalAdvance(name) + details->iconSize().width() >=
              details->header()->sectionSize(0))
            return false;
        }
        return true;
      }());
      auto* filters = w->findChild<QComboBox*>("fileTypeCombo");
      filters->setFocus();
      for (int i = 0; i < filterDowns; ++i)
        QTest::keyClick(filters, Qt::Key_Down);
      const QString typed = "elves";
      answerFileDialog(w, &typed);
    });
    QTest::mouseClick(control<QPushButton>(main, "loadButton"), Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QCOMPARE(label(main), QDir(folder).filePath(loaded));
    QTest::keyClick(main, Qt::Key_Escape);
  }));
}

// The dialog, widened for its columns once it is up, stays on the screen
// whole, title bar and close button too; also run at scale 2 on a screen
// of 1280 x 800, where it takes the screen's width.
void OpenFileTest::theDialogFitsTheScreen() {
  QVERIFY(runMainWindow([](QDialog* main) {
    QRect room;
    QRect frame;
    ModalScript script;
    script.expect("file", [&](QWidget* w) {
      room = w->screen()->availableGeometry();
      // Once every column has had the room it asks for.
      QTest::qWait(100);
      frame = w->frameGeometry();
      answerFileDialog(w, nullptr);
    });
    QTest::mouseClick(control<QPushButton>(main, "loadButton"), Qt::LeftButton);
    QVERIFY2(script.finished(), qPrintable(script.report()));
    QVERIFY2(room.contains(frame),
             qPrintable(QString("screen %1x%2, dialog %3,%4 %5x%6")
                            .arg(room.width())
                            .arg(room.height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    pressKey(main, Qt::Key_Escape);
  }));
}

QTEST_MAIN(OpenFileTest)
#include "open_file_test.moc"
