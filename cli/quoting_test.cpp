// Names and arguments as messages show them: as they stand where a shell
// would take them so, else quoted as a shell needs them, control characters
// escaped so that a message stays one line.
#include "cli/quoting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Shows what a test was given with its control characters visible.
std::string visible(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
      static const char kDigits[] = "0123456789abcdef";
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 0xF];
    } else {
      shown += c;
    }
  }
  return shown;
}

TEST(ShellQuoting, QuotesAsAShellNeeds) {
  const struct {
    std::string text;
    std::string quoted;  // shellQuoted
    std::string always;  // shellQuotedAlways
  } cases[] = {
      // Words a shell takes as they stand.
      {"elves.gen", "elves.gen", "'elves.gen'"},
      {"names/high-elves_2,old.txt", "names/high-elves_2,old.txt",
       "'names/high-elves_2,old.txt'"},
      {"-n", "-n", "'-n'"},
      {"a%b+c@d:e]", "a%b+c@d:e]", "'a%b+c@d:e]'"},
      {"{a}", "{a}", "'{a}'"},
      // Nothing, and a brace on its own, are not words as they stand.
      {"", "''", "''"},
      {"{", "'{'", "'{'"},
      {"}", "'}'", "'}'"},
      {"my names.txt", "'my names.txt'", "'my names.txt'"},
      {"a\\b", "'a\\b'", "'a\\b'"},
      {"a\"b", "'a\"b'", "'a\"b'"},
      // A comment and a home folder only at the start of a word.
      {"#x", "'#x'", "'#x'"},
      {"#", "'#'", "'#'"},
      {"x#y", "x#y", "'x#y'"},
      {"x#", "x#", "'x#'"},
      {"names#1.txt", "names#1.txt", "'names#1.txt'"},
      {"~", "'~'", "'~'"},
      {"~/names", "'~/names'", "'~/names'"},
      {"a~b", "a~b", "'a~b'"},
      {"x~", "x~", "'x~'"},
      {"a b#c", "'a b#c'", "'a b#c'"},
      // An apostrophe reads best in double quotes, unless something there
      // would still be special.
      {"it's", "\"it's\"", "\"it's\""},
      {"'", "\"'\"", "\"'\""},
      {"a'b'c", "\"a'b'c\"", "\"a'b'c\""},
      {"it's $5", "'it'\\''s $5'", "'it'\\''s $5'"},
      {"it's \"x\"", "'it'\\''s \"x\"'", "'it'\\''s \"x\"'"},
      {"it's `x`", "'it'\\''s `x`'", "'it'\\''s `x`'"},
      {"it's!", "'it'\\''s!'", "'it'\\''s!'"},
      {"it's\\", "'it'\\''s\\'", "'it'\\''s\\'"},
      // Control characters outside the quotes, as $'...', with no empty
      // quotes at either end.
      {"no\nsuch", "'no'$'\\n''such'", "'no'$'\\n''such'"},
      {"\n", "$'\\n'", "$'\\n'"},
      {"\nabc", "$'\\n''abc'", "$'\\n''abc'"},
      {"abc\n", "'abc'$'\\n'", "'abc'$'\\n'"},
      {"a\n\nb", "'a'$'\\n'''$'\\n''b'", "'a'$'\\n'''$'\\n''b'"},
      {"\a\b\t\v\f\r", "$'\\a'''$'\\b'''$'\\t'''$'\\v'''$'\\f'''$'\\r'",
       "$'\\a'''$'\\b'''$'\\t'''$'\\v'''$'\\f'''$'\\r'"},
      {"\x1b[31m", "$'\\033''[31m'", "$'\\033''[31m'"},
      {"\x01", "$'\\001'", "$'\\001'"},
      {"\x1f", "$'\\037'", "$'\\037'"},
      {std::string("a\0b", 3), "'a'$'\\000''b'", "'a'$'\\000''b'"},
      {"\x7f", "$'\\177'", "$'\\177'"},
      // An apostrophe beside a control character: single quotes.
      {"it's\n", "'it'\\''s'$'\\n'", "'it'\\''s'$'\\n'"},
      // C1 controls, U+0080 to U+009F in UTF-8, which terminals obey too.
      {"\xC2\x80", "$'\\302\\200'", "$'\\302\\200'"},
      {"\xC2\x85", "$'\\302\\205'", "$'\\302\\205'"},
      {"a\xC2\x9F", "'a'$'\\302\\237'", "'a'$'\\302\\237'"},
      // Other UTF-8 is kept as it is, and so are bytes that are not UTF-8.
      {"\xC2\xA0", "\xC2\xA0", "'\xC2\xA0'"},
      {"Drachenl\xC3\xA4nder", "Drachenl\xC3\xA4nder",
       "'Drachenl\xC3\xA4nder'"},
      {"\xC3\x86lfr caf\xC3\xA9", "'\xC3\x86lfr caf\xC3\xA9'",
       "'\xC3\x86lfr caf\xC3\xA9'"},
      {"\xE2\x80\x93", "\xE2\x80\x93", "'\xE2\x80\x93'"},
      {"\xC2", "\xC2", "'\xC2'"},
      {"\xFF\xFE", "\xFF\xFE", "'\xFF\xFE'"},
      {"\xC2\x7F", "'\xC2'$'\\177'", "'\xC2'$'\\177'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shellQuoted(c.text), c.quoted) << visible(c.text);
    EXPECT_EQ(shellQuotedAlways(c.text), c.always) << visible(c.text);
  }
}

// Every printable ASCII character inside a word and at its start: quoted
// exactly where a shell would take it specially.
TEST(ShellQuoting, QuotesEachCharacterOnlyWhereAShellTakesItSpecially) {
  const char* const kSpecial = " !\"$&'()*;<=>?[\\^`|";
  for (char c = 0x20; c < 0x7F; ++c) {
    const bool special = std::strchr(kSpecial, c) != nullptr;
    const bool atStart = special || c == '#' || c == '~';
    for (const std::string& text :
         {std::string("a") + c + "b", std::string(1, c) + "b"}) {
      const bool quoted = text[0] == c ? atStart : special;
      const std::string got = shellQuoted(text);
      if (quoted) {
        EXPECT_EQ(got, shellQuotedAlways(text)) << text;
      } else {
        EXPECT_EQ(got, text) << text;
      }
    }
  }
}

}  // namespace
