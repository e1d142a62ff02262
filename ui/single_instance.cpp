#include "ui/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#ifdef THARVEL_LOCAL_SOCKET
#include <QLocalServer>
#include <QLocalSocket>
#endif

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

QString userId() {
#ifdef Q_OS_UNIX
  return QString::number(getuid());
#else
  return qEnvironmentVariable("USERNAME");
#endif
}

}  // namespace

#ifdef THARVEL_LOCAL_SOCKET
namespace {

// A message: the byte count of what follows (4 bytes, big-endian), then the
// paths in UTF-8, each ended by a NUL, which no path holds. The answer is
// one byte.
constexpr qsizetype kMaxMessage = 1 << 20;
constexpr char kTaken = 'T';

QByteArray encode(const QStringList& files) {
  QByteArray body;
  for (const QString& file : files) body += file.toUtf8() + '\0';
  QByteArray message(4, '\0');
  qToBigEndian(static_cast<quint32>(body.size()), message.data());
  return message + body;
}

// The paths once the whole message is there; false while more is to come.
bool decode(const QByteArray& message, QStringList& files) {
  if (message.size() < 4) return false;
  const quint32 size = qFromBigEndian<quint32>(message.constData());
  if (message.size() < 4 + static_cast<qsizetype>(size)) return false;
  files.clear();
  const QByteArray body = message.mid(4, size);
  for (const QByteArray& path : body.split('\0'))
    if (!path.isEmpty()) files << QString::fromUtf8(path);
  return true;
}

// True when the other end of `socket` runs as this user. The socket lies
// in the user's own folder; this also holds where it had to go elsewhere.
bool peerIsThisUser(const QLocalSocket& socket) {
#if defined(Q_OS_LINUX)
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET,
                 SO_PEERCRED, &peer, &size) != 0)
    return false;
  return peer.uid == getuid();
#else
  Q_UNUSED(socket);
  return true;
#endif
}

}  // namespace
#endif

SingleInstance::SingleInstance(QString sessionFolder, QObject* parent)
    : QObject(parent), m_folder(std::move(sessionFolder)) {}

SingleInstance::~SingleInstance() {
#ifdef THARVEL_LOCAL_SOCKET
  // The socket goes before the lock, so that a start that finds the lock
  // free finds no socket either.
  if (m_server != nullptr) m_server->close();
#endif
}

QString SingleInstance::channelName(const QString& sessionFolder) {
  const QByteArray digest =
      QCryptographicHash::hash(QDir::cleanPath(sessionFolder).toUtf8(),
                               QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  const QString name =
      QString("tharvel-%1-%2").arg(userId(), QString::fromLatin1(digest));
#ifdef Q_OS_UNIX
  // The user's runtime folder is theirs alone (Qt makes one, mode 0700,
  // where none is set). A socket's path has room for about 100 bytes; a
  // longer one falls back to the name alone, in the temporary folder.
  const QString runtime =
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString path = QDir(runtime).filePath(name);
  if (!runtime.isEmpty() && QFile::encodeName(path).size() < 100) return path;
#endif
  return name;
}

SingleInstance::Outcome SingleInstance::start(const QStringList& files,
                                              int patienceMs) {
  if (!QDir().mkpath(m_folder)) return Outcome::kOwner;
  m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath("tharvel.lock"));
  // Held for the whole run; only a lock whose program has gone is stale.
  m_lock->setStaleLockTime(0);
  const QDeadlineTimer deadline(patienceMs);
  for (;;) {
    if (m_lock->tryLock(0)) {
      // From the event loop, once the window is on its way: a start
      // meanwhile waits for the socket, as for an owner still starting.
      QTimer::singleShot(0, this, &SingleInstance::listen);
      return Outcome::kOwner;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
      // No lock can be made here: run alone, as before there were locks.
      return Outcome::kOwner;
    }
    if (handOver(files)) return Outcome::kHandedOver;
    if (deadline.hasExpired()) return Outcome::kNoAnswer;
    // The owner is starting and not yet listening, or ending.
    QThread::msleep(50);
  }
}

#ifndef THARVEL_LOCAL_SOCKET
bool SingleInstance::listen() { return false; }
bool SingleInstance::handOver(const QStringList&) { return false; }
#else
bool SingleInstance::listen() {
  const QString name = channelName(m_folder);
  // A socket left by a program that ended without closing it; the lock
  // says no program owns it now.
  QLocalServer::removeServer(name);
  m_server = new QLocalServer(this);
  m_server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!m_server->listen(name)) {
    // Later starts then wait for this program to end; the session stays
    // this program's alone.
    qWarning("tharvel: cannot listen on %s: %s", qPrintable(name),
             qPrintable(m_server->errorString()));
    return false;
  }
  connect(m_server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket,
              &QObject::deleteLater);
      struct Reading {
        QByteArray bytes;
        bool done = false;
      };
      auto reading = std::make_shared<Reading>();
      connect(socket, &QLocalSocket::readyRead, socket,
              [this, socket, reading] {
                if (reading->done) return;
                reading->bytes += socket->readAll();
                if (reading->bytes.size() > kMaxMessage) {
                  socket->abort();
                  return;
                }
                QStringList files;
                if (!decode(reading->bytes, files)) return;
                reading->done = true;
                socket->write(&kTaken, 1);
                socket->flush();
                QTimer::singleShot(0, this,
                                   [this, files] { emit filesHanded(files); });
              });
    }
  });
  return true;
}

bool SingleInstance::handOver(const QStringList& files) {
  QLocalSocket socket;
  socket.connectToServer(channelName(m_folder));
  if (!socket.waitForConnected(1000)) return false;
  if (!peerIsThisUser(socket)) return false;
  const QByteArray message = encode(files);
  if (socket.write(message) != message.size()) return false;
  while (socket.bytesToWrite() > 0)
    if (!socket.waitForBytesWritten(3000)) return false;
  // The owner answers from its event loop, also under a dialog.
  while (socket.bytesAvailable() < 1)
    if (!socket.waitForReadyRead(5000)) return false;
  char answer = 0;
  return socket.read(&answer, 1) == 1 && answer == kTaken;
}
#endif
