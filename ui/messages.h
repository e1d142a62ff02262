// The texts of the desktop program's messages, shown with showWarning.
#pragma once

#include <QtGlobal>

// Marked for the catalogues under the context "Messages"; shown through
// QCoreApplication::translate("Messages", ...).

inline constexpr const char* kNoFileMessage =
    QT_TRANSLATE_NOOP("Messages", "Please load a name file first");

// A name file that cannot be opened.
inline constexpr const char* kOpenErrorMessage =
    QT_TRANSLATE_NOOP("Messages",
                      "ERROR IN OPENING INPUT FILE\n"
                      "Make sure input file exists and is\n"
                      "not being used by another program");

// A press of Generate that gave up.
inline constexpr const char* kAttemptLimitMessage = QT_TRANSLATE_NOOP(
    "Messages",
    "Tharvel couldn't think of a good name\n"
    "Make sure there are enough names in the input file you selected.\n"
    "Sliding the 'Maximum Name Length' slider to the right may also help.");

// A second start whose files the running program did not take: it is
// busy, or hangs.
inline constexpr const char* kNotAnsweringMessage = QT_TRANSLATE_NOOP(
    "Messages",
    "Mirrowgate Tharvel is already running but does not answer.\n"
    "Close it, or wait until it answers, and open the file again.");
