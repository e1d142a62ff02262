#include "tests/hostile/hostile_files.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

const char* const kGoodNames = "Morenil Kelidor Sarumel Belarin Torelen\n";

namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// Opens the FIFO for writing as soon as a reader has it open, writes
// `bytes` and closes it; gives up quietly at `stop`.
void writeFifo(const std::string& path, const std::string& bytes,
               const std::atomic<bool>& stop) {
  int fd = -1;
  while (!stop && fd < 0) {
    fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (fd < 0) return;
  fcntl(fd, F_SETFL, 0);
  // Writes until done; a reader that goes away ends it (EPIPE is harmless
  // with SIGPIPE ignored by the runner).
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0 && !stop) {
    const ssize_t wrote = ::write(fd, p, left);
    if (wrote <= 0) break;
    p += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  close(fd);
}

// Keeps rewriting, growing and truncating the file until `stop`.
void keepChanging(const std::string& path, const std::atomic<bool>& stop) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  std::string names;
  while (names.size() < 256 * 1024) names += kGoodNames;
  for (std::size_t round = 0; !stop; ++round) {
    const std::size_t size = (round * 7919) % names.size();
    if (pwrite(fd, names.data(), size, 0) < 0) break;
    if (ftruncate(fd, static_cast<off_t>(size / 2)) != 0) break;
  }
  close(fd);
}

HostileFile row(std::string name, std::string path, Outcome whenAnyKind,
                Outcome whenRegularOnly,
                std::function<void(const std::atomic<bool>&)> feed = {},
                std::function<void()> beforeLoad = {},
                bool needsNonRoot = false) {
  HostileFile file;
  file.name = std::move(name);
  file.path = std::move(path);
  file.whenAnyKind = whenAnyKind;
  file.whenRegularOnly = whenRegularOnly;
  file.feed = std::move(feed);
  file.beforeLoad = std::move(beforeLoad);
  file.needsNonRoot = needsNonRoot;
  return file;
}

}  // namespace

const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kCannotOpen:
      return "cannot be opened";
    case Outcome::kCannotRead:
      return "cannot be read";
    case Outcome::kNoNames:
      return "loads, no names";
    case Outcome::kNames:
      return "loads, names";
    case Outcome::kLoads:
      return "loads";
  }
  return "?";
}

std::string HostileFiles::write(const std::string& name,
                                const std::string& bytes) const {
  const std::string path = m_folder + "/" + name;
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  if (!file.flush()) fail("cannot write " + path);
  return path;
}

HostileFiles::HostileFiles() {
  std::string pattern =
      (fs::temp_directory_path() / "tharvel-hostile-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) fail("mkdtemp");
  m_folder = pattern;
  using O = Outcome;
  auto& rows = m_files;

  const std::string directory = m_folder + "/a folder.txt";
  fs::create_directory(directory);
  rows.push_back(row("a directory", directory, O::kCannotOpen, O::kCannotOpen));

  const std::string unreadable = write("unreadable.txt", kGoodNames);
  chmod(unreadable.c_str(), 0);
  rows.push_back(row("a file without read permission", unreadable,
                     O::kCannotOpen, O::kCannotOpen, {}, {}, true));

  const std::string executable = m_folder + "/program";
  fs::copy_file("/bin/sh", executable);
  chmod(executable.c_str(), 0755);
  rows.push_back(row("an executable", executable, O::kLoads, O::kLoads));

  // One word: "Morav", then NUL bytes to 200 MB. Only the budget ends it.
  const std::string huge = write("huge.txt", "Morav");
  if (truncate(huge.c_str(), 200LL * 1000 * 1000) != 0) fail("truncate");
  rows.push_back(
      row("a 200 MB file without white space", huge, O::kNoNames, O::kNoNames));

  rows.push_back(row("/dev/zero", "/dev/zero", O::kNoNames, O::kCannotOpen));

  const std::string fifo = m_folder + "/fifo";
  if (mkfifo(fifo.c_str(), 0600) != 0) fail("mkfifo");
  rows.push_back(row("a FIFO", fifo, O::kNames, O::kCannotOpen,
                     [fifo](const std::atomic<bool>& stop) {
                       writeFifo(fifo, kGoodNames, stop);
                     }));

  const std::string socket = m_folder + "/socket";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
  m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address),
                           sizeof address) != 0) {
    fail("socket");
  }
  rows.push_back(row("a socket", socket, O::kCannotOpen, O::kCannotOpen));

  // Reading the reader's own memory from offset 0, which is never mapped.
  // The command line says so; a window keeps what was read, here nothing.
  rows.push_back(row("/proc/self/mem, a read error", "/proc/self/mem",
                     O::kCannotRead, O::kNoNames));

  const std::string deleted = write("deleted.txt", kGoodNames);
  rows.push_back(row("a file deleted after choosing", deleted, O::kCannotOpen,
                     O::kCannotOpen, {}, [deleted] { fs::remove(deleted); }));

  rows.push_back(row("a file name with spaces",
                     write("names with spaces.txt", kGoodNames), O::kNames,
                     O::kNames));
  rows.push_back(row(
      "a file name with non-ASCII letters",
      write("Drachenl\xC3\xA4nder \xE2\x80\x93 \xC3\x86lfr.txt", kGoodNames),
      O::kNames, O::kNames));
  rows.push_back(row("a file name that is not valid UTF-8",
                     write("bad-\xFF\xFE-\x80.txt", kGoodNames), O::kNames,
                     O::kNames));

  // The split stops at the first byte that is no ASCII letter.
  rows.push_back(
      row("names with non-ASCII letters",
          write("non-ascii.txt",
                "\xC3\x86rwyn Morenil\xC3\xAB Kelidor\xC3\xA4 Sarumel\xC3\xB6 "
                "Belarin\xC3\xBC Torelen\xC3\x9F\n"),
          O::kNames, O::kNames));
  // Read as letters, the vowels at their ends make 4 syllables of 3, and
  // only Ærwyn has 2: no length has 5 names.
  rows.back().withAnyLetters = O::kNoNames;
  rows.push_back(
      row("names with bytes that are not valid UTF-8",
          write("invalid-utf8.txt",
                "Morenil\xFF Kelidor\xC3 Sarumel\x80\x80 Belarin\xED\xA0\x80 "
                "Torelen\xF8\n"),
          O::kNames, O::kNames));

  rows.push_back(row("only white space",
                     write("blank.txt", std::string(" \t\r\n\v\f", 6) + "\n\n"),
                     O::kNoNames, O::kNoNames));

  // In UTF-16 every other byte is NUL, which ends each word's text.
  std::string utf16 = "\xFF\xFE";
  for (const char* p = kGoodNames; *p; ++p) {
    utf16 += *p;
    utf16 += '\0';
  }
  rows.push_back(row("UTF-16 with its byte-order mark",
                     write("utf16.txt", utf16), O::kNoNames, O::kNoNames));
  // The mark is the start of the first word, which so begins with no letter
  // and is lost: six names leave five.
  rows.push_back(row(
      "a UTF-8 byte-order mark",
      write("bom.txt", std::string("\xEF\xBB\xBF") + "Arathel " + kGoodNames),
      O::kNames, O::kNames));

  std::string many;
  for (int i = 0; i < 20000; ++i) many += kGoodNames;  // 100,000 words
  rows.push_back(
      row("100,000 words", write("many.txt", many), O::kNames, O::kNames));

  const std::string changing = write("changing.txt", kGoodNames);
  rows.push_back(row("a file changing while it is read", changing, O::kLoads,
                     O::kLoads, [changing](const std::atomic<bool>& stop) {
                       keepChanging(changing, stop);
                     }));
}

HostileFiles::~HostileFiles() {
  if (m_socket >= 0) close(m_socket);
  std::error_code ignored;
  fs::remove_all(m_folder, ignored);
}
