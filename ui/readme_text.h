// The readme shown by the "Readme" button. Plain text, laid out by hand
// so it reads well in a fixed-width font; no Qt here.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kReadmeSectionCount = 11;

// The readme's sections in display order. Each begins with its heading
// in capitals and ends with an empty line, except the last, which ends
// with a single line feed after its closing line.
extern const char* const kReadmeSections[kReadmeSectionCount];

// `text` laid out in the readme's way (headings, paragraphs opened by five
// spaces, items by "     N.  " and continued at nine spaces), as its field
// shows it: each paragraph and each item on one line, so that the field
// wraps it at its own width. The hand-broken lines of a paragraph or an
// item are joined by single spaces, an item's continuation without its
// nine spaces; every other line, empty lines and indents stay as they are.
std::string flowParagraphs(std::string_view text);

// The ten sections, one after the other, flowed.
std::string flowedReadme();
