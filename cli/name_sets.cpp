/*
 * Locates the name sets and turns them into text for the command line. The program's own folder
 * leads to the path of the installed sets, which goes through the folder search into the catalogue
 * reader. The two formatters then take the finished catalogue and return one string, as an aligned
 * table or as JSON, and leave the printing to the caller.
 */
#include "cli/name_sets.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// The folder of the running program, or an empty path when the system
// does not tell.
fs::path programFolder() {
#ifdef _WIN32
  std::vector<wchar_t> path(32768);
  const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                          static_cast<DWORD>(path.size()));
  // A path that does not fit is cut and reported with the buffer's full size, so a length that
  // reaches it counts as unknown.
  if (length == 0 || length >= path.size()) return {};
  return fs::path(std::wstring(path.data(), length)).parent_path();
#else
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink adds no terminating null and cuts without an error: a full buffer may hold only part
  // of the path, and the string below needs the explicit length.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
    return {};
  return fs::path(std::string(path.data(), static_cast<std::size_t>(length)))
      .parent_path();
#endif
}

std::string jsonQuoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would compare below 0x20 and be escaped; unsigned,
    // they pass through and UTF-8 stays intact.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// Width counts bytes. Longer text comes back uncut, so the rows add their own space between
// columns.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

tharvel::NameSetCatalogue readCatalogue(void (*report)(const std::string&)) {
  const fs::path folder = programFolder();
  const std::string installed =
      folder.empty() ? std::string()
                     : (folder / THARVEL_INSTALLED_NAMES).lexically_normal()
                           .string();
  tharvel::NameSetCatalogue catalogue =
      tharvel::readNameSetCatalogue(tharvel::nameSetFolders(installed));
  for (const std::string& note : catalogue.notes) report(note);
  return catalogue;
}

std::string setListText(const tharvel::NameSetCatalogue& catalogue) {
  // Each width here is one more than in the rows, which add that blank separately: 22 is 21 + 1.
  std::string text = padded("set", 22) + padded("names", 11) +
                     padded("title", 36) + padded("culture", 18) + "kind\n";
  for (const tharvel::NameSetEntry& set : catalogue.sets) {
    const std::string count = std::to_string(tharvel::exactNameCount(set));
    std::string kind = set.kind;
    if (!set.gender.empty()) kind += ", " + set.gender;
    // The count is right-aligned: "1234" gets six blanks in front. The size test keeps the
    // unsigned subtraction from wrapping.
    text += padded(set.id, 21) + " " +
            padded(std::string(count.size() < 10 ? 10 - count.size() : 0, ' ') +
                       count,
                   10) +
            " " + padded(set.title, 35) + " " + padded(set.culture, 17) + " " +
            kind;
    // Trailing blanks help nobody.
    text.erase(text.find_last_not_of(' ') + 1);
    text += "\n";
  }
  return text;
}

std::string setListJson(const tharvel::NameSetCatalogue& catalogue) {
  std::string text = "[";
  // Changes to a comma after the first set, so no comma trails the last one.
  const char* separator = "\n";
  for (const tharvel::NameSetEntry& set : catalogue.sets) {
    text += separator;
    separator = ",\n";
    text += "  {\"id\": " + jsonQuoted(set.id) +
            ", \"title\": " + jsonQuoted(set.title) +
            ", \"culture\": " + jsonQuoted(set.culture) +
            ", \"kind\": " + jsonQuoted(set.kind) +
            ", \"gender\": " + jsonQuoted(set.gender) +
            ", \"maxSyllables\": " + std::to_string(set.maxSyllables) +
            ", \"distinctNames\": " +
            std::to_string(tharvel::exactNameCount(set)) +
            ", \"source\": " + jsonQuoted(set.source) +
            ", \"licence\": " + jsonQuoted(set.licence) +
            ", \"surnames\": " + jsonQuoted(set.surnames) +
            ", \"newOnly\": " + (set.newOnly ? "true" : "false") +
            ", \"path\": " + jsonQuoted(set.path) + "}";
  }
  // An empty catalogue gives "[]" on one line.
  return text + (catalogue.sets.empty() ? "]\n" : "\n]\n");
}
