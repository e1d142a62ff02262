/*
 * Spawns a program with its three standard streams redirected, feeds and drains them at the same
 * time, and records how it ended and its peak memory. A thread writes standard input while the
 * calling thread polls both outputs; the child is then reaped, and only after that is the feeder
 * joined. Both waiting loops share one deadline and the timedOut flag, so the child is killed at
 * most once. SIGPIPE must be ignored by the caller, or a child that stops reading would end this
 * process.
 */
#include "tests/hostile/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

using Clock = std::chrono::steady_clock;

}  // namespace

ChildRun runChild(const std::string& program,
                  const std::vector<std::string>& arguments, int timeoutSeconds,
                  const std::optional<std::string>& input, long repeat) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int inPipe[2];
  int outPipe[2];
  int errPipe[2];
  // Without close-on-exec the child would inherit the write end of its own standard input and
  // never see it end. The copies dup2 makes do not carry the flag.
  if (pipe2(inPipe, O_CLOEXEC) != 0 || pipe2(outPipe, O_CLOEXEC) != 0 ||
      pipe2(errPipe, O_CLOEXEC) != 0) {
    fail("pipe2");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input) {
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  pid_t pid = 0;
  const int spawnError = posix_spawn(&pid, program.c_str(), &actions, nullptr,
                                     argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent kept these ends, the outputs would never reach EOF and the feeder's write
  // would not fail once the child is gone.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errPipe[1]);
  if (spawnError != 0) {
    close(inPipe[1]);
    close(outPipe[0]);
    close(errPipe[0]);
    errno = spawnError;
    fail(program.c_str());
  }
  // Fed beside the reading of the output, so that neither side can stall.
  std::thread feeder([fd = inPipe[1], &input, repeat] {
    // Without input this only closes the pipe. A 64 KiB piece with repeat 320 delivers 20 MiB
    // while only the piece is held here.
    for (long i = 0; input && i < repeat; ++i) {
      const char* p = input->data();
      std::size_t left = input->size();
      while (left > 0) {
        const ssize_t wrote = write(fd, p, left);
        if (wrote <= 0) {  // the program stopped reading
          close(fd);
          return;
        }
        p += wrote;
        left -= static_cast<std::size_t>(wrote);
      }
    }
    close(fd);
  });

  ChildRun run;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::seconds(timeoutSeconds);
  int fds[2] = {outPipe[0], errPipe[0]};
  std::string* texts[2] = {&run.out, &run.err};
  char buffer[65536];
  while (fds[0] >= 0 || fds[1] >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - Clock::now());
    // Recomputed each round, so steady output cannot extend the limit. A negative timeout must not
    // reach poll, which would wait forever.
    if (left.count() <= 0) {
      run.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    // poll skips a negative descriptor, so a finished stream keeps its slot.
    pollfd polled[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
    if (poll(polled, 2, static_cast<int>(left.count())) < 0) {
      if (errno == EINTR) continue;
      fail("poll");
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i] < 0 || polled[i].revents == 0) continue;
      const ssize_t got = read(fds[i], buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[i]);
        fds[i] = -1;
      }
    }
  }
  for (int fd : fds) {
    if (fd >= 0) close(fd);
  }

  // Output closed does not mean ended: the watchdog still holds.
  int waitStatus = 0;
  rusage usage{};
  for (;;) {
    // WNOHANG returns 0 while the child runs, which leaves room for the deadline check.
    const pid_t ended = wait4(pid, &waitStatus, WNOHANG, &usage);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) fail("wait4");
    if (!run.timedOut && Clock::now() >= deadline) {
      run.timedOut = true;
      kill(pid, SIGKILL);
    }
    usleep(1000);
  }
  if (WIFSIGNALED(waitStatus)) {
    run.signal = WTERMSIG(waitStatus);
  } else {
    run.status = WEXITSTATUS(waitStatus);
  }
  // The child's end closes its read end, which releases a feeder blocked on a full pipe.
  feeder.join();
  run.peakKib = usage.ru_maxrss;
  return run;
}
