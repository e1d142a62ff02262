// Standard output for names: one large buffer written with write(2) in big
// blocks, or line by line on a terminal so a reader sees each name at once.
// No stdio, so no lock per name.
#pragma once

#include <cstddef>

#include "tharvel/name_stream.h"

class OutputBuffer final : public tharvel::NameSink {
 public:
  // Writes to `fd`; line by line when `lineByLine`.
  OutputBuffer(int fd, bool lineByLine);
  ~OutputBuffer() override = default;
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // Where the next line goes; kRoom bytes are free there.
  char* position() override { return m_end; }

  // A line that ends at or beyond this point must be passed to endLine
  // at once; before it, lines may be gathered and passed on together.
  const char* dueAt() const override {
    return m_lineByLine ? m_begin : m_flushAt;
  }

  // Takes the bytes up to `end` (a whole line, its line feed included) as
  // written, and writes out when due. False once a write has failed.
  bool endLine(char* end) override {
    m_end = end;
    if (m_lineByLine || m_end >= m_flushAt) return flush();
    return m_error == 0;
  }

  // Writes out what is buffered; false once a write has failed.
  bool flush();

  // The errno value of the first failed write, or 0.
  int error() const { return m_error; }

 private:
  static constexpr std::size_t kSize = 256 * 1024;
  int m_fd;
  bool m_lineByLine;
  int m_error = 0;
  char* m_begin;
  char* m_end;
  char* m_flushAt;
};
