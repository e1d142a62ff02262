// The readme shown by the "Readme" button. Plain text, laid out by hand
// so it reads well in a fixed-width font; no Qt here.
#pragma once

inline constexpr int kReadmeSectionCount = 11;

// The readme's sections in display order. Each begins with its heading
// in capitals and ends with an empty line, except the last, which ends
// with a single line feed after its closing line.
extern const char* const kReadmeSections[kReadmeSectionCount];
