#include "platform_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#endif

namespace tharvel {

int platformOpenForReading(const char* path, bool dontWait) {
#ifdef _WIN32
  // Nothing waits in an open here; text mode would end a file at Ctrl+Z.
  static_cast<void>(dontWait);
  const int fd = open(path, O_RDONLY | O_BINARY | O_NOINHERIT);
  // The C runtime opens no folder and calls that EACCES; said as on Linux,
  // where the kind test refuses a folder with EISDIR.
  if (fd < 0 && errno == EACCES) {
    struct _stat64 status;
    if (_stat64(path, &status) == 0 && (status.st_mode & _S_IFDIR) != 0) {
      errno = EISDIR;
    } else {
      errno = EACCES;
    }
  }
  return fd;
#else
  return open(path,
              O_RDONLY | O_CLOEXEC | O_NOCTTY | (dontWait ? O_NONBLOCK : 0));
#endif
}

void platformMakeBlocking(int fd) {
#ifdef _WIN32
  static_cast<void>(fd);
#else
  fcntl(fd, F_SETFL, 0);
#endif
}

int platformFileKind(int fd, PlatformFileKind& kind) {
  struct stat status;
  if (fstat(fd, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) {
    kind = PlatformFileKind::kDirectory;
  } else if (S_ISREG(status.st_mode)) {
    kind = PlatformFileKind::kRegular;
  } else {
    kind = PlatformFileKind::kOther;
  }
  return 0;
}

long long platformReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
#ifdef _WIN32
    // The C runtime counts in unsigned int.
    const long long got = read(
        fd, buffer, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
#else
    const long long got = read(fd, buffer, size);
#endif
    if (got >= 0) return got;
#ifndef _WIN32
    if (errno == EAGAIN) {  // EWOULDBLOCK is the same value on Linux
      pollfd ready = {fd, POLLIN, 0};
      poll(&ready, 1, -1);
      continue;
    }
#endif
    if (errno != EINTR) return -1;
  }
}

void platformClose(int fd) { close(fd); }

}  // namespace tharvel
