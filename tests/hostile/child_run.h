// Runs a program under a watchdog and reports how it ended and the most
// memory it held.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ChildRun {
  bool timedOut = false;  // killed by the watchdog
  int signal = 0;         // the signal that ended it, 0 if it exited
  int status = -1;        // exit status when it exited
  // Peak resident set size (ru_maxrss). Linux carries the spawning
  // process's own peak over into it, so the caller keeps its memory small.
  long peakKib = 0;
  std::string out;
  std::string err;
};

// Runs `program` with `arguments` and both output streams captured;
// standard input is a pipe that delivers `input` `repeat` times over, or
// /dev/null without it. Kills the program with SIGKILL after
// `timeoutSeconds`.
ChildRun runChild(const std::string& program,
                  const std::vector<std::string>& arguments, int timeoutSeconds,
                  const std::optional<std::string>& input = std::nullopt,
                  long repeat = 1);
