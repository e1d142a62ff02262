// The name sets a user can pick by name: the .gen files of a few folders,
// each described by its folder's manifest, name-sets.ini.
//
// A manifest is INI text, one section a set:
//
//   [elves]                 the set's id: its file's name without .gen
//   file = elves.gen        a file name in the same folder
//   title = Elves
//   culture = Fantasy peoples
//   kind = given            given, family, place, tavern, ...
//   gender = mixed          female, male, mixed, or empty
//   max = 3                 the longest names it is measured at, 2 to 10
//   source = written for Tharvel
//   licence = CC0-1.0       an SPDX name
//   surnames = ...          the id of the family names that go with it
//   new-only = no           yes: real names, never to be handed out
//
// Keys and values are trimmed; lines starting with ; or # are comments;
// unknown keys are ignored, so that later keys do not break older readers.
// A line that cannot be read is skipped with a note and never stops the
// rest. A .gen file that no entry describes is a set too, titled after its
// file name ("coastal-kingdom.gen": Coastal Kingdom).
//
// Folders are searched in order and the first to hold an id wins: the
// user's own folder, then each of the data folders, then the folder the
// program was installed with. Nothing here prints or throws an exception
// of its own; the notes are for the program to show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tharvel {

inline constexpr const char* kManifestName = "name-sets.ini";

struct NameSetEntry {
  std::string id;
  std::string title;
  std::string culture;
  std::string kind;
  std::string gender;
  int maxSyllables = 3;
  std::string source;
  std::string licence;
  std::string surnames;
  bool newOnly = false;
  // The file as the manifest names it, and its full path once found.
  std::string file;
  std::string path;
  // No manifest entry describes it: only its file was found.
  bool unlisted = false;
};

struct ManifestRead {
  std::vector<NameSetEntry> entries;  // in the manifest's order
  // One line each: "name-sets.ini:12: ..." for what was skipped.
  std::vector<std::string> notes;
};

// Reads manifest `text`; `origin` begins each note (the manifest's path).
// Entries keep `path` empty. An entry whose file is not a plain file name
// in the folder (a path, "..", a hidden file) is skipped with a note.
ManifestRead parseNameSetManifest(std::string_view text,
                                  const std::string& origin);

// The folders to search, in order: $XDG_DATA_HOME/tharvel/names (else
// $HOME/.local/share/tharvel/names), each of $XDG_DATA_DIRS (else
// /usr/local/share and /usr/share) with tharvel/names, then `installed`
// (if not empty). Relative entries of the variables are ignored, as the
// XDG rules ask; a folder is listed once.
std::vector<std::string> nameSetFolders(const char* dataHome,
                                        const char* home,
                                        const char* dataDirs,
                                        const std::string& installed);
// The same, from this process's environment.
std::vector<std::string> nameSetFolders(const std::string& installed);

struct NameSetCatalogue {
  // Every set found, ordered by culture, then kind, then title.
  std::vector<NameSetEntry> sets;
  std::vector<std::string> notes;

  // The set with this id, or null.
  const NameSetEntry* find(std::string_view id) const;
};

// Reads the manifests and lists the .gen files of `folders`; a folder that
// does not exist is passed over. A listed file that is missing is skipped
// with a note.
NameSetCatalogue readNameSetCatalogue(const std::vector<std::string>& folders);

// How many distinct names the set's file can make from 2 to its
// maxSyllables syllables, as the engine counts them; 0 when it cannot be
// read.
std::uint64_t exactNameCount(const NameSetEntry& set);

}  // namespace tharvel
