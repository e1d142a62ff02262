// Any bytes as a name file: loading and generating must neither crash nor
// hang, and every name must be made of letters.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "generator/name_generator.h"
#include "generator/random_source.h"
#include "namedata/name_file_reader.h"
#include "namedata/show_message.h"
#include "namedata/splitter.h"

void showMessage(const char*) {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  static char path[] = "/tmp/tharvel-fuzz-XXXXXX";
  static const int fd = mkstemp(path);
  if (fd < 0) std::abort();
  if (ftruncate(fd, 0) != 0 ||
      pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
    std::abort();
  }
  loadNameFile(path);
  setRandomSeed(size);
  for (int maxSyllables = 2; maxSyllables <= kMaxSyllables; ++maxSyllables) {
    const GeneratedName name = generateName(maxSyllables);
    for (const char* p = name.text; *p; ++p)
      if (!isAsciiLetter(*p)) std::abort();
  }
  return 0;
}
