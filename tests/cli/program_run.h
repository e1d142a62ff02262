// Runs a program as a shell would and collects what it leaves behind.
#pragma once

#include <string>
#include <vector>

// Where the program's standard output goes.
enum class Output {
  kPipe,        // captured in `out`; standard error in `err`
  kSharedPipe,  // standard error joins standard output in `out`
  kDevFull,     // /dev/full, where every write fails
  kTerminal,    // a pseudo-terminal, read back into `out`
};

struct ProgramRun {
  int status = -1;  // exit status; 128 + signal number when killed
  std::string out;
  std::string err;
};

// Runs `program` with `arguments` and standard input from the file `input`
// (closed when `input` is empty), and waits for it to end.
ProgramRun runProgram(const std::string& program,
                      const std::vector<std::string>& arguments,
                      Output output = Output::kPipe,
                      const std::string& input = "/dev/null");
