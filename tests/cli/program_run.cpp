#include "tests/cli/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int ends[2];
    // Close-on-exec, so the child keeps only the ends it is given.
    if (pipe2(ends, O_CLOEXEC) != 0) fail("pipe2");
    read = ends[0];
    write = ends[1];
  }
  // A pseudo-terminal in place of a pipe: the program writes to its
  // terminal end, the test reads the other.
  static void openTerminal(Pipe& pipe) {
    pipe.closeRead();
    pipe.closeWrite();
    int controller = -1;
    int terminal = -1;
    if (openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0) {
      fail("openpty");
    }
    fcntl(controller, F_SETFD, FD_CLOEXEC);
    fcntl(terminal, F_SETFD, FD_CLOEXEC);
    pipe.read = controller;
    pipe.write = terminal;
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  void closeRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
};

// Reads both pipes as data comes, so that neither can fill up and stall the
// program while the other is being waited on.
void drain(Pipe& outPipe, std::string& out, Pipe& errPipe, std::string& err) {
  char buffer[65536];
  while (outPipe.read >= 0 || errPipe.read >= 0) {
    pollfd fds[2] = {{outPipe.read, POLLIN, 0}, {errPipe.read, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      fail("poll");
    }
    Pipe* pipes[2] = {&outPipe, &errPipe};
    std::string* texts[2] = {&out, &err};
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // A terminal whose other end has closed reads as EIO: its end.
        pipes[i]->closeRead();
      }
    }
  }
}

}  // namespace

ProgramRun runProgram(const std::string& program,
                      const std::vector<std::string>& arguments, Output output,
                      const std::string& input) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  Pipe outPipe;
  Pipe errPipe;
  if (output == Output::kTerminal) Pipe::openTerminal(outPipe);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input.empty()) {
    posix_spawn_file_actions_addclose(&actions, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  }
  if (output == Output::kDevFull) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, outPipe.write, 1);
  }
  posix_spawn_file_actions_adddup2(
      &actions, output == Output::kSharedPipe ? outPipe.write : errPipe.write,
      2);

  pid_t pid = 0;
  const int spawnError = posix_spawn(&pid, program.c_str(), &actions, nullptr,
                                     argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawnError != 0) {
    errno = spawnError;
    fail(program.c_str());
  }
  // Only the child may hold the write ends, or the pipes never reach EOF.
  outPipe.closeWrite();
  errPipe.closeWrite();

  ProgramRun run;
  drain(outPipe, run.out, errPipe, run.err);
  int waitStatus = 0;
  while (waitpid(pid, &waitStatus, 0) < 0) {
    if (errno != EINTR) fail("waitpid");
  }
  run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus)
                                     : 128 + WTERMSIG(waitStatus);
  return run;
}
