/*
 * Builds the list of name sets found in a series of folders, and counts the names one set can
 * make. nameSetFolders turns environment values and the installed folder into absolute paths, most
 * preferred first. readNameSetCatalogue walks such a list in order, has parseNameSetManifest turn
 * a folder's manifest into entries, then adds the .gen files the manifest leaves out. The first
 * entry for an id whose file exists wins, so folder order decides which one is kept. Bad manifest
 * lines become notes and reading goes on.
 */
#include "tharvel/name_set_catalogue.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <system_error>
#include <tuple>

#include "platform_file.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_space.h"

namespace tharvel {

namespace {

namespace fs = std::filesystem;

// A manifest is a few kilobytes; anything past this is not one.
constexpr std::size_t kMaxManifestBytes = 1024 * 1024;

// The result is a view into the argument's characters and must not outlive them. For "  ab " start
// is 2 and the last position 3, so the length is 3 - 2 + 1 = 2.
std::string_view trimmed(std::string_view text) {
  const char* const space = " \t\r\n\f\v";
  const std::size_t start = text.find_first_not_of(space);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(space) - start + 1);
}

// Ids and file names: letters, digits, '-', '_' and '.', not starting with
// a dot, so that neither can leave its folder or hide.
bool plainName(std::string_view name) {
  if (name.empty() || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
  });
}

// "coastal-kingdom" -> "Coastal Kingdom".
std::string titleFromId(std::string_view id) {
  std::string title(id);
  std::replace(title.begin(), title.end(), '-', ' ');
  std::replace(title.begin(), title.end(), '_', ' ');
  for (std::size_t i = 0; i < title.size(); ++i) {
    const bool starts = i == 0 || title[i - 1] == ' ';
    if (starts && title[i] >= 'a' && title[i] <= 'z')
      title[i] = static_cast<char>(title[i] - 'a' + 'A');
  }
  return title;
}

// Takes one or two digits and nothing else, so a sign or a third digit is refused and the sum
// cannot pass 99. value is written only on success.
bool readSmallNumber(std::string_view text, int& value) {
  if (text.empty() || text.size() > 2) return false;
  int result = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    result = result * 10 + (c - '0');
  }
  value = result;
  return true;
}

std::string note(const std::string& origin, int line,
                 const std::string& text) {
  return origin + ":" + std::to_string(line) + ": " + text;
}

// Applies `key` = `value` to `entry`; false when the value cannot be used.
bool setKey(NameSetEntry& entry, std::string_view key, std::string_view value,
            std::string& why) {
  const std::string text(value);
  // Each check comes before its assignment, so a refused value leaves the entry as it was.
  if (key == "file") {
    if (!plainName(value)) {
      why = "file must be a file name in the same folder";
      return false;
    }
    entry.file = text;
  } else if (key == "title") {
    entry.title = text;
  } else if (key == "culture") {
    entry.culture = text;
  } else if (key == "kind") {
    entry.kind = text;
  } else if (key == "gender") {
    entry.gender = text;
  } else if (key == "max") {
    int n = 0;
    if (!readSmallNumber(value, n) || n < 2 || n > kMaxSyllables) {
      why = "max must be a whole number from 2 to " +
            std::to_string(kMaxSyllables);
      return false;
    }
    entry.maxSyllables = n;
  } else if (key == "source") {
    entry.source = text;
  } else if (key == "licence" || key == "license") {
    entry.licence = text;
  } else if (key == "surnames") {
    entry.surnames = text;
  } else if (key == "new-only") {
    if (value != "yes" && value != "no") {
      why = "new-only must be yes or no";
      return false;
    }
    entry.newOnly = value == "yes";
  }
  // Any other key is one this reader does not know yet.
  return true;
}

}  // namespace

ManifestRead parseNameSetManifest(std::string_view text,
                                  const std::string& origin) {
  ManifestRead read;
  std::set<std::string> ids;
  // The entry being read; null before the first section and inside a
  // section that was refused.
  NameSetEntry* entry = nullptr;
  // Tells apart the two cases in which entry is null: keys before the first section earn a note,
  // while keys in a refused section are dropped quietly, since the section line was already noted.
  bool inRefused = false;
  int lineNumber = 0;
  while (!text.empty()) {
    // Without a final newline end is npos: substr takes all that is left as the last line, and
    // text becomes empty, which ends the loop.
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view()
                                         : text.substr(end + 1);
    ++lineNumber;
    std::string_view line = trimmed(raw);
    if (lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
      line = trimmed(line.substr(3));
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // A section line closes the entry before it, and the new section counts as refused until its
      // checks have passed, so each early continue leaves the right state.
      entry = nullptr;
      inRefused = true;
      if (line.back() != ']') {
        read.notes.push_back(note(origin, lineNumber, "a section needs a ]"));
        continue;
      }
      // A lone "[" has already failed the test for ']', so size() - 2 cannot wrap. "[]" gives an
      // empty id, which plainName refuses.
      const std::string id(trimmed(line.substr(1, line.size() - 2)));
      if (!plainName(id)) {
        read.notes.push_back(note(origin, lineNumber,
                                  "'" + id + "' is not a set's id: letters, "
                                  "digits, - _ and . only"));
        continue;
      }
      if (!ids.insert(id).second) {
        read.notes.push_back(
            note(origin, lineNumber, "[" + id + "] again; the first is kept"));
        continue;
      }
      inRefused = false;
      // emplace_back can move the earlier entries, which would leave an old pointer dangling, so
      // entry is set anew before any key is applied. Keys that follow overwrite the file and title
      // derived here.
      NameSetEntry& added = read.entries.emplace_back();
      added.id = id;
      added.file = id + ".gen";
      added.title = titleFromId(id);
      entry = &added;
      continue;
    }
    // The first '=' splits the line, so a value may hold more of them. A line without one is noted
    // even inside a refused section.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      read.notes.push_back(note(origin, lineNumber, "not key = value"));
      continue;
    }
    if (entry == nullptr) {
      if (!inRefused)
        read.notes.push_back(
            note(origin, lineNumber, "a key before the first [section]"));
      continue;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    std::string why;
    if (!setKey(*entry, key, value, why))
      read.notes.push_back(note(origin, lineNumber, why));
  }
  return read;
}

std::vector<std::string> nameSetFolders(const char* dataHome,
                                        const char* home,
                                        const char* dataDirs,
                                        const std::string& installed) {
  std::vector<std::string> folders;
  // A folder already listed is not added again, so it keeps its earlier place. Trailing slashes go
  // first so that "/b/" and "/b" compare equal; the root keeps its slash, and below + 1 then
  // avoids a double one.
  auto add = [&folders](const std::string& base, const char* below) {
    // The XDG rules: a relative path in these variables is to be ignored.
    if (base.empty() || !fs::path(base).is_absolute()) return;
    std::string folder = base;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (*below != '\0') folder += folder == "/" ? below + 1 : below;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  };
  const char* const below = "/tharvel/names";
  // A relative dataHome counts as unset, so home is tried next.
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
    add(dataHome, below);
  } else if (home != nullptr && fs::path(home).is_absolute()) {
    add(std::string(home) + "/.local/share", below);
  }
  const std::string dirs = dataDirs != nullptr && dataDirs[0] != '\0'
                               ? dataDirs
                               : "/usr/local/share:/usr/share";
  // start may equal the size, so an empty last element reaches add, which ignores it. For
  // "/a:/b/", of size 6, start goes 0, 3, 7 and the loop ends.
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t colon = std::min(dirs.find(':', start), dirs.size());
    add(dirs.substr(start, colon - start), below);
    start = colon + 1;
  }
  if (!installed.empty()) {
    // lexically_normal works on the text alone: "/opt/t/bin/../share" becomes "/opt/t/share". Only
    // then can add see that the data dirs already gave this folder.
    std::error_code error;
    const fs::path absolute = fs::absolute(installed, error);
    add(error ? installed : absolute.lexically_normal().string(), "");
  }
  return folders;
}

std::vector<std::string> nameSetFolders(const std::string& installed) {
  return nameSetFolders(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"),
                        std::getenv("XDG_DATA_DIRS"), installed);
}

// The pointer leads into sets, so it is good only while the catalogue lives and sets is not
// changed.
const NameSetEntry* NameSetCatalogue::find(std::string_view id) const {
  for (const NameSetEntry& set : sets)
    if (set.id == id) return &set;
  return nullptr;
}

NameSetCatalogue readNameSetCatalogue(
    const std::vector<std::string>& folders) {
  NameSetCatalogue catalogue;
  std::set<std::string> ids;
  for (const std::string& folder : folders) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) continue;
    const std::string manifest = folder + "/" + kManifestName;
    std::vector<NameSetEntry> entries;
    const int fd = openNameFile(manifest.c_str(), FileKinds::kRegularOnly);
    if (fd >= 0) {
      TextResult text = readText(fd, kMaxManifestBytes);
      platformClose(fd);
      ManifestRead read = parseNameSetManifest(text.text, manifest);
      entries = std::move(read.entries);
      for (std::string& line : read.notes)
        catalogue.notes.push_back(std::move(line));
    }
    std::set<std::string> described;
    for (NameSetEntry& entry : entries) {
      // Recorded before the checks below, so that a file its manifest names is not listed again as
      // an unlisted one, even when an earlier folder already took the id.
      described.insert(entry.file);
      entry.path = folder + "/" + entry.file;
      // A missing file does not claim its id, so a later folder can still supply a set under it.
      if (!fs::is_regular_file(entry.path, error)) {
        catalogue.notes.push_back(manifest + ": [" + entry.id + "]: " +
                                  entry.file + " is missing");
        continue;
      }
      if (ids.insert(entry.id).second)
        catalogue.sets.push_back(std::move(entry));
    }
    // Files the manifest does not describe, by name.
    std::vector<std::string> others;
    // With the error_code forms, a folder that fails to open or fails midway ends the loop instead
    // of throwing; names collected by then are kept.
    for (fs::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      const fs::path& path = it->path();
      const std::string name = path.filename().string();
      if (path.extension() != ".gen" || described.count(name) != 0 ||
          !plainName(name) || !it->is_regular_file(error))
        continue;
      others.push_back(name);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(others.begin(), others.end());
    for (const std::string& name : others) {
      NameSetEntry entry;
      // Drops the four characters of ".gen". If the id is already taken, by this manifest or an
      // earlier folder, the insert below fails and the earlier set stays.
      entry.id = name.substr(0, name.size() - 4);
      entry.file = name;
      entry.path = folder + "/" + name;
      entry.title = titleFromId(entry.id);
      entry.unlisted = true;
      if (ids.insert(entry.id).second)
        catalogue.sets.push_back(std::move(entry));
    }
  }
  // Stable, so sets alike in culture, kind and title stay in the order they were found. An empty
  // culture sorts first.
  std::stable_sort(catalogue.sets.begin(), catalogue.sets.end(),
                   [](const NameSetEntry& a, const NameSetEntry& b) {
                     return std::tie(a.culture, a.kind, a.title) <
                            std::tie(b.culture, b.kind, b.title);
                   });
  return catalogue;
}

// A result of 0 can also mean that the file did not load whole; the caller cannot tell the two
// apart. The file is loaded anew on each call.
std::uint64_t exactNameCount(const NameSetEntry& set) {
  const LoadResult load =
      loadNameFile(set.path.c_str(), FileKinds::kRegularOnly);
  if (load.end() != LoadEnd::kWholeFile) return 0;
  const Uint128 count =
      NameSpace(*load.names, 2, set.maxSyllables).distinctNames();
  // The count can be wider than the result, so it is capped here instead of losing its high bits
  // in the cast.
  constexpr auto most = std::numeric_limits<std::uint64_t>::max();
  return count > most ? most : static_cast<std::uint64_t>(count);
}

}  // namespace tharvel
