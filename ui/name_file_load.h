// How the main window loads a name file. A file that cannot be opened
// leaves the one loaded before it working; and a file that opens but can
// make no name at any slider value is told at once, not at the first
// Generate.
#pragma once

#include <QString>

#include "tharvel/name_file_reader.h"
#include "tharvel/name_set.h"
#include "tharvel/title_list.h"

// Loads `path`, regular files only, so that a FIFO or a device cannot
// freeze the window.
// With `anyLetters`, letters beyond A to Z (International Letters).
tharvel::LoadResult loadNameSet(const QString& path, bool anyLetters = false);

// The message for a file that cannot be opened: the reader's open-error text
// and a line with the file's name (`fileName`, no folder) and the system's
// reason for `error`.
QString openErrorText(const QString& fileName, int error);

// Empty when some table of 2 to kMaxSyllables syllables of `names` holds at
// least kMinNamesPerTable names; else the message that says no name can be
// made from the file and what it holds.
QString unusableFileText(const tharvel::NameSet& names);

// What to add to that message when letters beyond A to Z made the file
// unusable in the default letters: an example, and the setting that reads
// them; empty when that is not why.
QString beyondAsciiText(const tharvel::LoadResult& loaded);

// The note for a load with International Letters whose words bytes that are
// not UTF-8 cut short; empty when none were.
QString invalidBytesText(const tharvel::LoadResult& loaded);

// The message for a file saved as UTF-16 text, from which no name can be
// read: its name (`fileName`, no folder) and what to do.
QString utf16FileText(const QString& fileName);

// The message for a titles file refused at load: its name (`fileName`, no
// folder), the line at fault and why.
QString titlesRefusedText(const QString& fileName,
                          const tharvel::TitleLoad& load);
