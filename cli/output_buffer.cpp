#include "cli/output_buffer.h"

#include <cerrno>

#include "cli/platform_io.h"

namespace {

// One buffer for the run: the program has one standard output.
char storage[256 * 1024];

}  // namespace

OutputBuffer::OutputBuffer(int fd, bool lineByLine)
    : m_fd(fd),
      m_lineByLine(lineByLine),
      m_begin(storage),
      m_end(storage),
      m_flushAt(storage + kSize - kRoom) {
  static_assert(sizeof storage == kSize);
}

bool OutputBuffer::flush() {
  const char* data = m_begin;
  while (m_error == 0 && data < m_end) {
    const long long wrote =
        writeBytes(m_fd, data, static_cast<std::size_t>(m_end - data));
    // No signal handler is installed, so EINTR never comes; nor does a
    // write of more than 0 bytes to a file, pipe or terminal return 0.
    if (wrote < 0 && errno == EINTR) continue;  // GCOVR_EXCL_BR_LINE
    if (wrote < 0) {
      m_error = errno;
    } else if (wrote == 0) {  // GCOVR_EXCL_BR_LINE
      m_error = EIO;          // GCOVR_EXCL_LINE
    } else {
      data += wrote;
    }
  }
  // After a failure nothing more is written; the buffer is reused anyway.
  m_end = m_begin;
  return m_error == 0;
}
