#include "ui/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <functional>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

#ifdef Q_OS_UNIX
// A plain local socket: Qt's network module would load a dozen libraries
// at every start for this one channel.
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

bool addressOf(const QString& name, sockaddr_un& address) {
  const QByteArray path = QFile::encodeName(name);
  address = {};
  address.sun_family = AF_UNIX;
  if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
    return false;
  std::memcpy(address.sun_path, path.constData(),
              static_cast<std::size_t>(path.size()));
  return true;
}

// True when the other end of `fd` runs as this user. The socket lies in
// the user's own folder; this also holds where it had to go elsewhere.
bool peerIsThisUser(int fd) {
#if defined(Q_OS_LINUX)
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == getuid();
#else
  uid_t uid = 0;
  gid_t gid = 0;
  return getpeereid(fd, &uid, &gid) == 0 && uid == getuid();
#endif
}

// Waits up to `ms` for `fd` to be ready for `events`.
bool ready(int fd, short events, int ms) {
  pollfd one{fd, events, 0};
  int got = 0;
  do {
    got = poll(&one, 1, ms);
  } while (got < 0 && errno == EINTR);
  return got == 1 && (one.revents & events) != 0;
}

// One later start talking to the owner, read as its bytes come.
class Caller : public QObject {
 public:
  Caller(int fd, SingleInstance* owner,
         std::function<void(const QStringList&)> handed)
      : QObject(owner), m_fd(fd), m_handed(std::move(handed)),
        m_notifier(fd, QSocketNotifier::Read, this) {
    connect(&m_notifier, &QSocketNotifier::activated, this, &Caller::read);
  }
  ~Caller() override { ::close(m_fd); }

 private:
  void read() {
    char buffer[4096];
    const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (got <= 0 || m_bytes.size() + got > kMaxMessage) {
      finish();
      return;
    }
    m_bytes.append(buffer, got);
    QStringList files;
    if (!decode(m_bytes, files)) return;
    (void)!::send(m_fd, &kTaken, 1, MSG_NOSIGNAL);
    finish();
    // Once this handler is done, since opening a file may show a message
    // box.
    QTimer::singleShot(0, parent(), [handed = m_handed, files] {
      handed(files);
    });
  }
  void finish() {
    m_notifier.setEnabled(false);
    deleteLater();
  }

  int m_fd;
  QByteArray m_bytes;
  std::function<void(const QStringList&)> m_handed;
  QSocketNotifier m_notifier;
};

}  // namespace
#endif

SingleInstance::SingleInstance(QString sessionFolder, QObject* parent)
    : QObject(parent), m_folder(std::move(sessionFolder)) {}

SingleInstance::~SingleInstance() {
#ifdef Q_OS_UNIX
  // The socket goes before the lock, so that a start that finds the lock
  // free finds no socket either.
  if (m_listener >= 0) {
    ::close(m_listener);
    QFile::remove(channelName(m_folder));
  }
  if (m_lockFile >= 0) ::close(m_lockFile);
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
  // The user's runtime folder is theirs alone (Qt makes one, mode 0700,
  // where none is set). A socket's path has room for about 100 bytes; a
  // longer one goes to the temporary folder, where the peer's user is
  // checked.
  const QString runtime =
      QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString path = QDir(runtime).filePath(name);
  if (!runtime.isEmpty() && QFile::encodeName(path).size() < 100) return path;
  return QDir(QDir::tempPath()).filePath(name);
}

SingleInstance::Lock SingleInstance::takeLock(const QString& path) {
#ifdef Q_OS_UNIX
  // The kernel lets go of it when the program ends, however it ends, so no
  // lock is ever stale; and it writes nothing to the disk.
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Lock::kUnavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    m_lockFile = fd;
    return Lock::kTaken;
  }
  const int why = errno;
  ::close(fd);
  return why == EWOULDBLOCK ? Lock::kHeld : Lock::kUnavailable;
#else
  m_lock = std::make_unique<QLockFile>(path);
  // Held for the whole run; only a lock whose program has gone is stale.
  m_lock->setStaleLockTime(0);
  if (m_lock->tryLock(0)) return Lock::kTaken;
  return m_lock->error() == QLockFile::LockFailedError ? Lock::kHeld
                                                       : Lock::kUnavailable;
#endif
}

SingleInstance::Outcome SingleInstance::start(const QStringList& files,
                                              int patienceMs) {
  if (!QDir().mkpath(m_folder)) return Outcome::kOwner;
  const QString lockPath = QDir(m_folder).filePath("tharvel.lock");
  const QDeadlineTimer deadline(patienceMs);
  for (;;) {
    const Lock lock = takeLock(lockPath);
    if (lock == Lock::kTaken) {
      // From the event loop, once the window is on its way: a start
      // meanwhile waits for the socket, as for an owner still starting.
      QTimer::singleShot(0, this, &SingleInstance::listen);
      return Outcome::kOwner;
    }
    if (lock == Lock::kUnavailable) {
      // No lock can be made here: run alone, as before there were locks.
      return Outcome::kOwner;
    }
    if (handOver(files)) return Outcome::kHandedOver;
    if (deadline.hasExpired()) return Outcome::kNoAnswer;
    // The owner is starting and not yet listening, or ending.
    QThread::msleep(50);
  }
}

#ifndef Q_OS_UNIX
bool SingleInstance::listen() { return false; }
bool SingleInstance::handOver(const QStringList&) { return false; }
#else
bool SingleInstance::listen() {
  const QString name = channelName(m_folder);
  sockaddr_un address;
  if (!addressOf(name, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // A socket left by a program that ended without closing it; the lock
  // says no program owns it now. Made for this user alone.
  ::unlink(address.sun_path);
  const mode_t mask = ::umask(0077);
  const bool bound =
      ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
      0;
  ::umask(mask);
  if (!bound || ::listen(fd, 8) != 0) {
    // Later starts then wait for this program to end; the session stays
    // this program's alone.
    qWarning("tharvel: cannot listen on %s: %s", qPrintable(name),
             std::strerror(errno));
    ::close(fd);
    return false;
  }
  m_listener = fd;
  auto* incoming = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(incoming, &QSocketNotifier::activated, this, [this] {
    const int caller = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller < 0) return;
    if (!peerIsThisUser(caller)) {
      ::close(caller);
      return;
    }
    new Caller(caller, this,
               [this](const QStringList& files) { emit filesHanded(files); });
  });
  return true;
}

bool SingleInstance::handOver(const QStringList& files) {
  sockaddr_un address;
  if (!addressOf(channelName(m_folder), address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto fail = [fd] {
    ::close(fd);
    return false;
  };
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address),
                sizeof address) != 0 ||
      !peerIsThisUser(fd))
    return fail();
  const QByteArray message = encode(files);
  for (qsizetype sent = 0; sent < message.size();) {
    if (!ready(fd, POLLOUT, 3000)) return fail();
    const ssize_t n = ::send(fd, message.constData() + sent,
                             static_cast<std::size_t>(message.size() - sent),
                             MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail();
    sent += n;
  }
  // The owner answers from its event loop, also under a dialog.
  char answer = 0;
  if (!ready(fd, POLLIN, 5000) || ::recv(fd, &answer, 1, 0) != 1)
    return fail();
  ::close(fd);
  return answer == kTaken;
}
#endif
