// tharvel-cli's command line: what it may say, and how it is read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char* kProgram = "tharvel-cli";
inline constexpr int kExitFailure = 1;  // no (more) names, or output failed
inline constexpr int kExitUsage = 2;    // bad command line or unreadable file

struct Options {
  long long count = 1;
  int minSyllables = 2;
  int maxSyllables = 3;
  std::uint32_t seed = 0;
  bool seedGiven = false;
  bool printSeed = false;
  bool unique = false;
  bool newOnly = false;
  std::vector<std::string> excludeFiles;  // block lists, in the order given
  bool anyLetters = false;   // --letters any
  bool ignoreMarks = false;  // --ignore-marks
  bool stats = false;
  bool json = false;
  bool listSets = false;
  std::string setName;  // --set: a set's id, in place of nameFile
  bool noNewOnly = false;
  std::string nameFile;  // "-" for standard input
  std::string surnameFile;      // family names; empty for none
  int surnameMaxSyllables = 0;  // 0: as maxSyllables
  std::string titleFile;        // titles; empty for none
};

// Reads the arguments into `options`. Returns -1 when they were accepted;
// otherwise help, the version or a one-line error has been written (help and
// version to standard output, through stdio) and the result is the exit
// status before any write error is taken into account.
int parseArguments(int argc, char** argv, Options& options);
