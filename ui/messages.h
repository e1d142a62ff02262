// The desktop program's messages: their texts, and the one way it shows
// them, a modal warning box with one OK button titled with the program
// file's name.
#pragma once

#include <QString>

class QWidget;

inline constexpr const char* kNoFileMessage = "Please load a name file first";

// A name file that cannot be opened.
inline constexpr const char* kOpenErrorMessage =
    "ERROR IN OPENING INPUT FILE\n"
    "Make sure input file exists and is\n"
    "not being used by another program";

// A press of Generate that gave up.
inline constexpr const char* kAttemptLimitMessage =
    "Tharvel couldn't think of a good name\n"
    "Make sure there are enough names in the input file you selected.\n"
    "Sliding the 'Maximum Name Length' slider to the right may also help.";

// Shows `text` (line feeds break lines) over `owner`, or over the active
// window when `owner` is null, and returns once the user has closed it.
void showWarning(QWidget* owner, const QString& text);
