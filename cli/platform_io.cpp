#include "cli/platform_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>

#ifdef _WIN32
#include <io.h>
#endif

namespace {

#ifdef _WIN32
unsigned countOf(std::size_t size) {
  return static_cast<unsigned>(size < INT_MAX ? size : INT_MAX);
}
#else
std::size_t countOf(std::size_t size) { return size; }
#endif

}  // namespace

void useBinaryStandardStreams() {
#ifdef _WIN32
  _setmode(0, _O_BINARY);
  _setmode(1, _O_BINARY);
  _setmode(2, _O_BINARY);
#endif
}

long long writeBytes(int fd, const char* data, std::size_t size) {
  return write(fd, data, countOf(size));
}
