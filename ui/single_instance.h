// One desktop program per user and session: a second start hands the files
// it was given to the program already running, which opens them and comes
// to the front, so that two programs never write one session over each
// other. The program that holds the session's lock owns the session and
// listens on a local socket named for the user and the session's folder.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  enum class Outcome {
    // This program owns the session (or no lock could be made at all, as
    // in a folder that cannot be written, where nothing is kept anyway).
    kOwner,
    // The running program took the files.
    kHandedOver,
    // Another program owns the session but did not take the files.
    kNoAnswer,
  };

  // `sessionFolder`: where the session is kept; the lock lives there.
  explicit SingleInstance(QString sessionFolder, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Becomes the session's owner, or hands `files` (absolute paths; none
  // only brings the running program to the front) to the owner. Waits up
  // to `patienceMs` for an owner that is still starting or already ending.
  Outcome start(const QStringList& files, int patienceMs = 10000);

  // The local socket's path for a session folder: inside
  // the user's own runtime folder, with the user's id and a digest of the
  // folder in its name.
  static QString channelName(const QString& sessionFolder);

 signals:
  // In the owner: a later start handed over these files.
  void filesHanded(const QStringList& files);

 private:
  enum class Lock { kTaken, kHeld, kUnavailable };
  Lock takeLock(const QString& path);
  bool listen();
  bool handOver(const QStringList& files);

  QString m_folder;
  // The session's lock: a file locked for the whole run (on Windows, a
  // lock file that names its program).
  std::unique_ptr<QLockFile> m_lock;
  int m_lockFile = -1;
  // The listening socket; -1 until listening.
  int m_listener = -1;
};
