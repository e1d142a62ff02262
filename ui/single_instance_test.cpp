// One program per session: later starts hand their files to the owner, a
// socket left by a crash is replaced, and an owner that does not answer
// keeps the session its own.
#include "ui/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <future>

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void laterStartsHandTheirFilesOver_data();
  void laterStartsHandTheirFilesOver();
  void anOwnerThatDoesNotAnswerKeepsTheSession();
};

namespace {

// A later start on a thread of its own, as another process would run it
// while the owner's event loop goes on.
std::future<SingleInstance::Outcome> startLater(const QString& folder,
                                                const QStringList& files,
                                                int patienceMs) {
  return std::async(std::launch::async, [=] {
    SingleInstance later(folder);
    return later.start(files, patienceMs);
  });
}

SingleInstance::Outcome waitFor(std::future<SingleInstance::Outcome>& later) {
  while (later.wait_for(std::chrono::milliseconds(10)) !=
         std::future_status::ready)
    QCoreApplication::processEvents();
  return later.get();
}

}  // namespace

void SingleInstanceTest::laterStartsHandTheirFilesOver_data() {
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<bool>("staleSocket");
  QTest::newRow("one file") << QStringList{"/home/gm/elves.gen"} << false;
  QTest::newRow("none: the owner comes to the front")
      << QStringList{} << false;
  QTest::newRow("spaces, letters beyond ASCII, a newline")
      << QStringList{"/home/gm/Gäste am Tisch.gen", "/tmp/two\nlines.gen"}
      << false;
  QTest::newRow("a socket left by a killed owner")
      << QStringList{"/home/gm/dwarves.gen"} << true;
}

void SingleInstanceTest::laterStartsHandTheirFilesOver() {
  QFETCH(QStringList, files);
  QFETCH(bool, staleSocket);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  if (staleSocket) {
    QFile left(SingleInstance::channelName(folder.path()));
    QVERIFY(left.open(QIODevice::WriteOnly));
  }
  SingleInstance owner(folder.path());
  QSignalSpy handed(&owner, &SingleInstance::filesHanded);
  QCOMPARE(owner.start({}), SingleInstance::Outcome::kOwner);
  auto later = startLater(folder.path(), files, 5000);
  QCOMPARE(waitFor(later), SingleInstance::Outcome::kHandedOver);
  QTRY_COMPARE(handed.size(), 1);
  QCOMPARE(handed.first().first().toStringList(), files);
  // And the next start too: the owner keeps listening.
  auto next = startLater(folder.path(), {"/next.gen"}, 5000);
  QCOMPARE(waitFor(next), SingleInstance::Outcome::kHandedOver);
  QTRY_COMPARE(handed.size(), 2);
}

void SingleInstanceTest::anOwnerThatDoesNotAnswerKeepsTheSession() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  // Holds the lock but never listens, like a program that hangs.
  const int hung =
      open(QFile::encodeName(folder.filePath("tharvel.lock")).constData(),
           O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  QVERIFY(hung >= 0 && flock(hung, LOCK_EX | LOCK_NB) == 0);
  auto later = startLater(folder.path(), {"/home/gm/elves.gen"}, 300);
  QCOMPARE(waitFor(later), SingleInstance::Outcome::kNoAnswer);
  // Once it ends, the next start owns the session.
  close(hung);
  SingleInstance next(folder.path());
  QCOMPARE(next.start({}), SingleInstance::Outcome::kOwner);
}

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
