#include "cli/quoting.h"

#include <cstring>

namespace {

// The length of the control character at the front of `text`, or 0.
std::size_t controlLength(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x20 || c == 0x7F) return 1;
  // U+0080 to U+009F, which terminals also obey.
  if (c == 0xC2 && text.size() > 1 &&
      static_cast<unsigned char>(text[1]) >= 0x80 &&
      static_cast<unsigned char>(text[1]) <= 0x9F) {
    return 2;
  }
  return 0;
}

std::string escaped(std::string_view control) {
  static const char kNamed[] = "\a\b\t\n\v\f\r";
  static const char kLetters[] = "abtnvfr";
  std::string text;
  for (const char c : control) {
    const char* named = c != '\0' ? std::strchr(kNamed, c) : nullptr;
    if (named != nullptr) {
      text += '\\';
      text += kLetters[named - kNamed];
    } else {
      const auto byte = static_cast<unsigned char>(c);
      text += '\\';
      text += static_cast<char>('0' + (byte >> 6));
      text += static_cast<char>('0' + ((byte >> 3) & 7));
      text += static_cast<char>('0' + (byte & 7));
    }
  }
  return text;
}

bool needsQuotes(std::string_view text) {
  if (text.empty() || text == "{" || text == "}") return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (controlLength(text.substr(i)) != 0) return true;
    const char c = text[i];
    // A comment or a home folder only at the start of a word.
    if ((c == '#' || c == '~') && i == 0) return true;
    if (c != '\0' && std::strchr(" !\"$&'()*;<=>?[\\^`|", c) != nullptr) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string shellQuotedAlways(std::string_view text) {
  if (text.empty()) return "''";
  // An apostrophe reads best in double quotes, where nothing else in the
  // text would be special: "it's".
  bool control = false;
  for (std::size_t i = 0; i < text.size() && !control; ++i) {
    control = controlLength(text.substr(i)) != 0;
  }
  if (!control && text.find('\'') != std::string_view::npos &&
      text.find_first_of("\"$`\\!") == std::string_view::npos) {
    std::string doubleQuoted(1, '"');
    doubleQuoted.append(text);
    doubleQuoted += '"';
    return doubleQuoted;
  }
  std::string quoted = "'";
  while (!text.empty()) {
    if (const std::size_t length = controlLength(text); length != 0) {
      quoted += "'$'" + escaped(text.substr(0, length)) + "''";
      text.remove_prefix(length);
      continue;
    }
    if (text[0] == '\'') {
      quoted += "'\\''";
    } else {
      quoted += text[0];
    }
    text.remove_prefix(1);
  }
  quoted += '\'';
  // Leave out an empty pair of quotes at either end: $'\n''abc', not
  // ''$'\n''abc'.
  if (quoted.compare(0, 2, "''") == 0) quoted.erase(0, 2);
  if (quoted.size() >= 2 && quoted.compare(quoted.size() - 2, 2, "''") == 0) {
    quoted.erase(quoted.size() - 2);
  }
  return quoted;
}

std::string shellQuoted(std::string_view text) {
  return needsQuotes(text) ? shellQuotedAlways(text) : std::string(text);
}
