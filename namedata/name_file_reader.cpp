#include "namedata/name_file_reader.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "namedata/show_message.h"
#include "namedata/splitter.h"
#include "namedata/syllable_tables.h"

namespace {

using Traits = std::filebuf::traits_type;

// The six white-space bytes; nothing else separates words.
bool isWordSeparator(Traits::int_type c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// On Linux a directory opens like a file and only fails on the first read,
// which would look like an empty file; it is a file that cannot be opened.
bool openForReading(std::filebuf& file, const char* path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  return file.open(path, std::ios::in) != nullptr;
}

// Reads the next word into `word` (kMaxWordLength characters at most,
// terminated; the rest of a longer run is consumed and dropped). Returns true
// when the extraction met the end of the file; the word is then possibly
// empty. A read error reads as the end of the file.
bool extractWord(std::filebuf& file, char (&word)[kMaxWordLength + 1]) {
  Traits::int_type c = file.sgetc();
  while (isWordSeparator(c)) c = file.snextc();
  int length = 0;
  while (!Traits::eq_int_type(c, Traits::eof()) && !isWordSeparator(c)) {
    if (length < kMaxWordLength) word[length++] = Traits::to_char_type(c);
    c = file.snextc();
  }
  word[length] = '\0';
  return Traits::eq_int_type(c, Traits::eof());
}

}  // namespace

void loadNameFile(const char* path) {
  std::filebuf file;
  const bool opened = openForReading(file, path);
  if (!opened) showMessage(kOpenErrorMessage);
  clearSyllableTables();
  if (!opened) return;

  char word[kMaxWordLength + 1];
  for (int wordsRead = 0; wordsRead < kMaxNamesPerFile; ++wordsRead) {
    const bool atEnd = extractWord(file, word);
    // A NUL byte ends the text, so a word that starts with one is empty.
    if (word[0] != '\0') fileNameRecord(splitIntoSyllables(word));
    if (atEnd) break;
  }
}
