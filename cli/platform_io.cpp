#include "cli/platform_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>

#ifdef _WIN32
#include <io.h>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#endif

namespace {

#ifdef _WIN32
UINT consoleCodePage = 0;

void restoreConsoleCodePage() { SetConsoleOutputCP(consoleCodePage); }

bool isConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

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
  // The names are UTF-8 bytes; a console shows bytes in its own code page
  // (an OEM one: "café" as "caf├⌐"), so it is told UTF-8 while the program
  // runs and given its own back at the end. Pipes and files get the bytes
  // as they are.
  if (isConsole(STD_OUTPUT_HANDLE) || isConsole(STD_ERROR_HANDLE)) {
    consoleCodePage = GetConsoleOutputCP();
    if (consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
      std::atexit(restoreConsoleCodePage);
    }
  }
#endif
}

long long writeBytes(int fd, const char* data, std::size_t size) {
  return write(fd, data, countOf(size));
}
