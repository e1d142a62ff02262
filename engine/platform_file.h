// The reader's few calls to the operating system: opening a name file,
// learning its kind, reading and closing it. POSIX on Linux and macOS, the C
// runtime's descriptors on Windows; the rest of the reader is the same on
// every system.
#pragma once

#include <cstddef>

namespace tharvel {

// What an opened file is.
enum class PlatformFileKind { kRegular, kDirectory, kOther };

// Opens `path` (the file system's bytes, terminated) for reading only,
// never creating it, not inherited by programs it starts, and never as a
// controlling terminal. With `dontWait` the open does not wait for a FIFO's
// writer (reads may then fail with EAGAIN until platformMakeBlocking). On
// Windows the file opens in binary mode, so that a Ctrl+Z byte or a CR LF
// pair is read as it is. Returns the descriptor, or -1 with errno set.
int platformOpenForReading(const char* path, bool dontWait);

// Makes reads on `fd` wait for data again. Never fails on an open
// descriptor, and if it did, platformReadSome would wait out EAGAIN anyway.
void platformMakeBlocking(int fd);

// The kind of the open file `fd` in `kind`; returns 0, or the errno value
// of the failure.
int platformFileKind(int fd, PlatformFileKind& kind);

// One read of at most `size` bytes that waits out interruptions and
// descriptors left non-blocking by whoever opened them. Returns the bytes
// read, 0 at the end of the file, or -1 on a read error.
long long platformReadSome(int fd, char* buffer, std::size_t size);

void platformClose(int fd);

}  // namespace tharvel
