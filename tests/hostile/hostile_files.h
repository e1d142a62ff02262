// A table of files that no one here wrote: special files, huge and endless
// ones, read errors, odd names and odd bytes. Each row says what the
// reader's rule makes of the file, both as tharvel-cli loads it (any kind
// of file) and as the desktop program does (regular files only), so that
// the same table can drive the command-line program, the reader itself and
// the desktop window.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a load of the file ends in.
enum class Outcome {
  kCannotOpen,  // the open-error message; nothing read, the tables empty
  kCannotRead,  // the read-error message; what was read is not used
  kNoNames,     // no message; too few names, so generating gives up
  kNames,       // no message; names come out
  kLoads,       // no message; names or none, as the file's bytes fall
};

const char* outcomeName(Outcome outcome);

struct HostileFile {
  std::string name;  // the row's name, unique
  std::string path;  // what the program is given
  Outcome whenAnyKind;
  Outcome whenRegularOnly;
  // With letters beyond A to Z, where they make the file's names other
  // ones: the outcome then, for both kinds of load.
  std::optional<Outcome> withAnyLetters;
  // Runs beside a program that reads the file, until `stop` is set: a
  // FIFO's writer, a writer that keeps changing the file. Empty when the
  // row has none; not needed where the outcome is kCannotOpen.
  std::function<void(const std::atomic<bool>& stop)> feed;
  // Runs right before the load, once the file has been chosen.
  std::function<void()> beforeLoad;
  // Only a user without root's powers can be refused a file.
  bool needsNonRoot = false;
};

// Makes the files in a private temporary folder, removed again with the
// object. Big files are sparse, so making them is quick and takes no room.
class HostileFiles {
 public:
  HostileFiles();
  ~HostileFiles();
  HostileFiles(const HostileFiles&) = delete;
  HostileFiles& operator=(const HostileFiles&) = delete;

  const std::string& folder() const { return m_folder; }
  const std::vector<HostileFile>& files() const { return m_files; }

  // Writes `bytes` to a new file `name` in the folder; returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string m_folder;
  int m_socket = -1;
  std::vector<HostileFile> m_files;
};

// Five names of three syllables each, more than enough to generate from.
extern const char* const kGoodNames;
