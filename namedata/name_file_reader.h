// Reads a name file into the syllable tables.
//
// A name file is plain text: words separated by any mix of space, tab, line
// feed, vertical tab, form feed and carriage return. Each word is one example
// name. Of a file the first kMaxNamesPerFile words are read and the rest is
// ignored; of a word the first kMaxWordLength characters are used and the
// rest of that word is dropped. A NUL byte ends a word's text, so a word
// that starts with one is empty: it is not filed but counts toward the
// limit, as does every word.
#pragma once

#include "namedata/name_record.h"

// Words taken from one name file. Not more than kTableCapacity, so no table
// can overflow even when every word has the same number of syllables.
inline constexpr int kMaxNamesPerFile = 400;
// Characters of a word that are used.
inline constexpr int kMaxWordLength = 20;
static_assert(kMaxNamesPerFile <= kTableCapacity);
static_assert(kMaxWordLength < kSlotSize);

// The text shown when a name file cannot be opened.
inline constexpr const char* kOpenErrorMessage =
    "ERROR IN OPENING INPUT FILE\n"
    "Make sure input file exists and is\n"
    "not being used by another program";

// Empties the tables and files every word of the file at `path` (the file
// system's bytes, terminated). A file that cannot be opened for reading,
// a directory included, is reported once through showMessage before the
// tables are emptied; the tables are then left empty. Read errors count as
// the end of the file. The file is only read, never created or changed.
void loadNameFile(const char* path);
