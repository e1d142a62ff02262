// How the main window loads a name file. The file is opened before the
// syllable tables are touched, so a file that cannot be opened leaves the
// one loaded before it working; and a file that opens but can make no name
// at any slider value is told at once, not at the first Generate.
#pragma once

#include <QString>

// Opens `path` (regular files only, so that a FIFO or a device cannot
// freeze the window) and, when it opens, reads it into the syllable tables
// and closes it. Returns 0 on success, else the errno of the failed open;
// the tables are then as they were.
int loadIntoTables(const QString& path);

// The message for a file that cannot be opened: the reader's open-error text
// and a line with the file's name (`fileName`, no folder) and the system's
// reason for `error`.
QString openErrorText(const QString& fileName, int error);

// Empty when some table of 2 to kMaxSyllables syllables holds at least
// kMinNamesPerTable names; else the message that says no name can be made
// from the loaded file and what it holds.
QString unusableFileText();
