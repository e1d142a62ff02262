// tharvel-cli's few calls to the operating system that differ between
// POSIX and Windows: the standard streams' mode, and plain writes on
// descriptors (the Windows C runtime counts bytes in unsigned int).
#pragma once

#include <cstddef>

// Puts standard input, output and error in binary mode on Windows, so that
// bytes pass as they are: "\n" stays one byte and Ctrl+Z ends nothing.
// Nothing to do elsewhere.
void useBinaryStandardStreams();

// One write(2) of at most `size` bytes: the bytes written, or -1 with errno
// set.
long long writeBytes(int fd, const char* data, std::size_t size);
