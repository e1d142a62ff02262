// The readme text. Lines are broken by hand at 72 columns or fewer, so that
// the source reads well; the field shows each paragraph flowed
// (flowedReadme). The contact address, the home page and the release date
// come from the build's settings, spliced in as macros (the test keeps the
// lines within bounds).
#include "ui/readme_text.h"

#include <string_view>

#include "product/product_info.h"

// Marks the readme's chapters for the desktop program's catalogues, without
// Qt here: the readme window translates them where it shows them. The last
// is left out, since it is put together from the build's settings.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

// The strings keep the readme's own line breaks, not the formatter's.
// clang-format off
const char* const kReadmeSections[kReadmeSectionCount] = {
    QT_TRANSLATE_NOOP("ReadmeDialog",
    "Mirrowgate\n"
    "\n"
    "T H A R V E L\n"
    "\n"
    "GENERAL INFORMATION\n"
    "     Tharvel is a random name generator for game masters of any\n"
    "role-playing game (RPG). With it, controlling what kind of names a\n"
    "name generator produces is easier than ever: you choose the example\n"
    "names, and Tharvel makes new names in their likeness. Unlike many\n"
    "other name generators, which turn out long strings of letters that no\n"
    "one could say aloud, Tharvel makes names that are nearly all\n"
    "pronounceable, and so names you can actually use in your campaigns.\n"
    "At last the farmers and barkeepers of your world need no longer go\n"
    "nameless.\n"
    "\n"),

    QT_TRANSLATE_NOOP("ReadmeDialog",
    "HOW THARVEL WORKS\n"
    "     Tharvel reads names from input files and, at the click of a\n"
    "button, generates random names from them. Each new name is put\n"
    "together from syllables of the names in the file, taken by their\n"
    "position in those names, so the new names come out in the style of\n"
    "the file's names: a file of elven names gives names that sound\n"
    "elven, and a file of dwarven names gives dwarven ones. The input files\n"
    "are plain text files filled with names, which means you can easily\n"
    "change them or make your own.\n"
    "\n"),

#ifdef _WIN32
    // Windows 10 1903 is the first to give a program UTF-8 as its code
    // page, which the manifest asks for.
    QT_TRANSLATE_NOOP("ReadmeDialog",
    "SYSTEM REQUIREMENTS\n"
    "     Tharvel should run on any computer with 64-bit Windows 10\n"
    "(version 1903 or later) or Windows 11; this build is made for Windows\n"
    "with Qt 6. If Tharvel does not work properly on your computer, please\n"
    "report the incompatibility by e-mail (see the contact information\n"
    "below).\n"
    "\n"),
#else
    QT_TRANSLATE_NOOP("ReadmeDialog",
    "SYSTEM REQUIREMENTS\n"
    "     Tharvel should run on almost any Linux desktop computer; this\n"
    "build is made for Linux desktops with Qt 6. If Tharvel does not work\n"
    "properly on your computer, please report the incompatibility by\n"
    "e-mail (see the contact information below).\n"
    "\n"),
#endif

    QT_TRANSLATE_NOOP("ReadmeDialog",
    "INSTRUCTIONS FOR USING THARVEL\n"
    "     Using Tharvel is mostly self-explanatory. To open an input file,\n"
    "click 'Load a Name File' and pick a name file. Name files carry the\n"
    "'.gen' extension; files ending in '.txt' are supported as well, to\n"
    "make name files easier to create. Once a file is open, each click on\n"
    "'Generate a Name' generates a new name from it and shows it in place\n"
    "of the one before. You can also open a name file by dragging it from\n"
    "your file manager and dropping it on the main window.\n"
    "     You can limit the length of the names with the 'Maximum Name\n"
    "Length' slider bar. Move it to the left for shorter names, or to the\n"
    "right for longer ones. Be aware that moving the slider to the left\n"
    "may slow generation down and reduce the number of different names the\n"
    "generator can make. Try a few settings to find the one that suits your\n"
    "campaign best.\n"
    "     To copy the name shown, press Ctrl+C, wherever you are in the main\n"
    "window; on Linux desktops the newest name is also ready to paste with\n"
    "a middle click. Ctrl+L opens the name list, which keeps the names\n"
    "generated, also in earlier runs, the newest at the top, and grows as\n"
    "you go on generating. Select one or more names and press Ctrl+C or\n"
    "click 'Copy' to copy them, one to a line, or double-click a name to\n"
    "copy just that one. 'Copy All' copies the whole list, 'Save As...'\n"
    "saves it as a text file, and 'Clear' empties it. 'Copy Name' and 'Name\n"
    "List' are in the window menu too: right-click the main window or press\n"
    "Shift+F10.\n"
    "\n"),

#ifdef _WIN32
    QT_TRANSLATE_NOOP("ReadmeDialog",
    "THE NAME LIST\n"
    "     The name list (Ctrl+L) is a workbench for the names you keep. Type\n"
    "a count from 1 to 100 and click 'Generate' (Ctrl+G, or Ctrl+Enter in\n"
    "the count) to add that many names at once, from the main window's file\n"
    "and slider. 'No Repeats' (Ctrl+R) never shows a name that is already in\n"
    "the list, and 'New Names Only' (Ctrl+N) never shows one of the file's\n"
    "own names; both hold for the main window too and are in its window\n"
    "menu. When the file has no other name to give, Tharvel says how many\n"
    "names it can make.\n"
    "     Space marks the selected names as favourites and 'Favourites Only'\n"
    "shows just those. Each name shows the file it came from, and 'File'\n"
    "shows the names of one file only. Delete removes the selected names,\n"
    "and 'Clear' removes every name in view that is not a favourite; Ctrl+Z\n"
    "brings back what Delete or 'Clear' removed. Enter copies the name at\n"
    "the cursor. Ctrl+M makes more names that keep the first syllable of\n"
    "that name, from the file it came from, and Ctrl+Shift+M more that keep\n"
    "its last. These commands are in the list's own menu too: press\n"
    "Shift+F10 or the Menu key, right-click a name, or click 'More'. The\n"
    "line at the bottom tells how many names the list holds and how many\n"
    "different names the file can make at the slider's setting. F1 opens\n"
    "this readme.\n"
    "     The list is written to session.json in your data folder\n"
    "(AppData\\Roaming\\tharvel in your user folder) after every change, so\n"
    "nothing is lost when Tharvel is closed or stops. It keeps the newest\n"
    "10,000 names and every favourite. 'Recent Files' and 'Name Sets' in\n"
    "the window menu load a file used before, or one of the name files\n"
    "that come with Tharvel.\n"
    "     'Family Names...' picks a file of family names: each name is then\n"
    "a given name and a family name, both up to the slider's length.\n"
    "'Titles...' picks a text file of titles, one a line, each with {name}\n"
    "where the name goes ('{name} the Bold', 'Lady {name}'); a line\n"
    "without it is refused. 'No Family Names' and 'No Titles' in the\n"
    "list's menu put them aside. No Repeats holds for the whole name.\n"
    "\n"),

#else
    QT_TRANSLATE_NOOP("ReadmeDialog",
    "THE NAME LIST\n"
    "     The name list (Ctrl+L) is a workbench for the names you keep. Type\n"
    "a count from 1 to 100 and click 'Generate' (Ctrl+G, or Ctrl+Enter in\n"
    "the count) to add that many names at once, from the main window's file\n"
    "and slider. 'No Repeats' (Ctrl+R) never shows a name that is already in\n"
    "the list, and 'New Names Only' (Ctrl+N) never shows one of the file's\n"
    "own names; both hold for the main window too and are in its window\n"
    "menu. When the file has no other name to give, Tharvel says how many\n"
    "names it can make.\n"
    "     Space marks the selected names as favourites and 'Favourites Only'\n"
    "shows just those. Each name shows the file it came from, and 'File'\n"
    "shows the names of one file only. Delete removes the selected names,\n"
    "and 'Clear' removes every name in view that is not a favourite; Ctrl+Z\n"
    "brings back what Delete or 'Clear' removed. Enter copies the name at\n"
    "the cursor. Ctrl+M makes more names that keep the first syllable of\n"
    "that name, from the file it came from, and Ctrl+Shift+M more that keep\n"
    "its last. These commands are in the list's own menu too: press\n"
    "Shift+F10 or the Menu key, right-click a name, or click 'More'. The\n"
    "line at the bottom tells how many names the list holds and how many\n"
    "different names the file can make at the slider's setting. F1 opens\n"
    "this readme.\n"
    "     The list is written to session.json in your data folder\n"
    "(~/.local/share/tharvel/ on most desktops) after every change, so\n"
    "nothing is lost when Tharvel is closed or stops. It keeps the newest\n"
    "10,000 names and every favourite. 'Recent Files' and 'Name Sets' in\n"
    "the window menu load a file used before, or one of the name files\n"
    "that come with Tharvel.\n"
    "     'Family Names...' picks a file of family names: each name is then\n"
    "a given name and a family name, both up to the slider's length.\n"
    "'Titles...' picks a text file of titles, one a line, each with {name}\n"
    "where the name goes ('{name} the Bold', 'Lady {name}'); a line\n"
    "without it is refused. 'No Family Names' and 'No Titles' in the\n"
    "list's menu put them aside. No Repeats holds for the whole name.\n"
    "\n"),

#endif
    QT_TRANSLATE_NOOP("ReadmeDialog",
    "INSTRUCTIONS FOR MODIFYING OR CREATING INPUT FILES\n"
    "     To make a custom name file, create a text file with any plain\n"
    "text editor and type names into it, separated by spaces or line\n"
    "breaks. Save it with the '.gen' or '.txt' extension, and it is ready\n"
    "to load. Existing name files can be changed the same way. You can keep\n"
    "different kinds of names in separate files: for example male and\n"
    "female names, the names of dwarves and of elves, or the names of each\n"
    "region of your campaign.\n"
    "     A name file may hold at most 400 names, and a name may be at most\n"
    "20 letters long. Any names or letters beyond these limits are\n"
    "ignored. Names are made of the letters A to Z. Turn on 'International\n"
    "Letters' in the window menu for names with accents or in other\n"
    "alphabets, such as Greek or Cyrillic, and for hyphens and apostrophes\n"
    "between letters, as in Mara-Lin or D'arveth; the file is then read as\n"
    "UTF-8 text. The next section tells more about these limits.\n"
    "\n"),

    QT_TRANSLATE_NOOP("ReadmeDialog",
    "KNOWN BUGS OR PROBLEMS\n"
    "     1.  Names of only one syllable should not be used in input\n"
    "         files, because the generator has no way to randomize them.\n"
    "         Tharvel ignores such names, but they still count toward the\n"
    "         maximum of 400 names.\n"
    "     2.  Tharvel reads no more than 400 names from one file; any words\n"
    "         after the 400th are not read at all. If your list of names is\n"
    "         longer, split it into several files.\n"
    "     3.  Without 'International Letters', only the letters A to Z\n"
    "         make names, and a name is cut off at its first other\n"
    "         character: Mara-Lin gives Mar and a, and a file of names in\n"
    "         other alphabets makes no names at all, as Tharvel says when\n"
    "         it loads the file.\n"
    "\n"),

    QT_TRANSLATE_NOOP("ReadmeDialog",
    "THE FUTURE OF RANDOM FANTASY NAME GENERATION\n"
    "     The future of random fantasy name generation depends on the\n"
    "paper-and-pencil role-playing game industry, and the future of\n"
    "Tharvel itself depends on the support and interest of its users. If\n"
    "you liked Tharvel, please say so and send your feedback. Whether new\n"
    "versions will be made depends solely on demand. A new version of\n"
    "Tharvel would bring these changes:\n"
    "\n"
    "     1.  Better methods of name generation.\n"
    "     2.  Hybrid combinations of this name generator with games and\n"
    "         character generators.\n"
    "     3.  Random names of one syllable.\n"
    "     4.  More efficient name generation.\n"
    "\n"
    "If you have any further ideas for improving Tharvel, please send them\n"
    "in (see the contact information below).\n"
    "\n"),

    QT_TRANSLATE_NOOP("ReadmeDialog",
    "COPYRIGHT INFORMATION\n"
    "     Mirrowgate Tharvel is Copyright (C) 2026 Mirrowgate. It is free\n"
    "software under the MIT licence: you may use, copy, change and pass it\n"
    "on, to your players and fellow game masters too, as long as the\n"
    "copyright notice and the licence go with it. The name files of our own\n"
    "that come with it are given to the public domain (CC0-1.0): use their\n"
    "names anywhere. The sets of real-world names are from the faker\n"
    "package (MIT); they are examples of a style, so Tharvel hands out only\n"
    "new names made from them.\n"
    "\n"),

    QT_TRANSLATE_NOOP("ReadmeDialog",
    "DISCLAIMER\n"
    "     Because the names Tharvel generates are random and based solely on\n"
    "the name files you provide, the creator of Tharvel cannot be held\n"
    "responsible for any offensive words generated from Tharvel or its\n"
    "name files. Nor can the creator be held liable for any damage caused\n"
    "by the use of this program.\n"
    "\n"),

    "CONTACT INFORMATION\n"
    "     The author welcomes praise, criticism, suggestions, reports of\n"
    "faults and offers of help. You can write by e-mail to\n"
    THARVEL_CONTACT_EMAIL " or reach the author by instant messenger\n"
    "under the screen name TharvelGM. Mirrowgate's home page can be found\n"
    "at " THARVEL_WEB_ADDRESS " on the web.\n"
    "\n"
    "readme last updated " THARVEL_RELEASE_DATE_TEXT "\n",
};
// clang-format on

namespace {

// Tells whether line begins with the whole of prefix. An empty prefix fits each line.
bool startsWith(std::string_view line, std::string_view prefix) {
  // substr cuts its count down to what the line has and doesn't throw at position 0, so a line
  // shorter than the prefix yields a shorter piece that compares unequal. With the nine-space
  // prefix, a line of five spaces and one word is handled without a length check.
  return line.substr(0, prefix.size()) == prefix;
}

// A line that goes on with the paragraph or item above it: at the margin,
// or nine spaces in (an item's continuation), but never five (a paragraph
// or an item of its own).
bool continuesAbove(std::string_view line) {
  // A blank line parts two paragraphs and is never joined to anything. The test has to come first,
  // because line[0] below needs at least one character.
  if (line.empty()) return false;
  // An item's five spaces, its number, the full stop and two more spaces make nine characters, so
  // "     1.  Names" has its text at index 9. The item's next source line, "         files,
  // because", has its first letter at index 9 too and goes on with it. A tenth space makes the
  // line one of its own. This test must come before the one below, which would take the nine
  // spaces for the start of a new paragraph.
  if (startsWith(line, "         ")) return line[9] != ' ';
  // Lines with zero to eight leading spaces get here, and the first character alone decides.
  // "role-playing game (RPG)." goes on with the line above, while "     You can limit" starts a
  // paragraph, as an indent of one or eight spaces would. A chapter heading such as "KNOWN BUGS OR
  // PROBLEMS" gives true as well; what keeps it on its own line is the blank line above it, which
  // flowParagraphs checks.
  return line[0] != ' ';
}

}  // namespace

// Turns text broken by hand into one line for each paragraph or list item, in a single pass that
// copies line by line and joins a line to the one before where continuesAbove says so. Blank
// lines, headings and the indent of a first line are kept. ReadmeDialog relies on this: its field
// wraps the long lines itself, and hangListItems sets the margin of a whole item through the one
// text block its line becomes. A translation must therefore keep the same layout of blank lines,
// five spaces and nine spaces. Empty text gives an empty string.
std::string flowParagraphs(std::string_view text) {
  std::string flowed;
  // Being empty at the start, it also keeps the first line from being joined, when flowed has no
  // last character to overwrite yet.
  std::string_view previous;  // the source line before, empty at the start
  // start is the index of the next line's first character. When the text ends in a line feed,
  // start equals the size after the last line and the loop stops, so no extra blank line is added
  // at the end.
  for (std::size_t start = 0; start < text.size();) {
    // Looking for single bytes is right for translated text too: in UTF-8 the bytes of a letter
    // outside ASCII are never equal to a line feed or a space.
    std::size_t end = text.find('\n', start);
    // The last line may lack its line feed; it then runs to the end of the text.
    if (end == std::string_view::npos) end = text.size();
    // A view into text without the line feed, so a blank line comes out empty. A line holding only
    // a few spaces does not count as blank, and a line at the margin after it would be joined to
    // it.
    std::string_view line = text.substr(start, end - start);
    // A heading is followed by an indented paragraph, never a continuation,
    // so only body lines are ever joined.
    if (!previous.empty() && continuesAbove(line)) {
      // A non-empty previous means an earlier round has run, and each round ends by adding a line
      // feed, so back() exists and is that line feed. Overwriting it joins the lines with one
      // space between the words: "for game masters of any" and "role-playing game" become "for
      // game masters of any role-playing game".
      flowed.back() = ' ';  // the line feed before it
      // Drops the nine spaces of an item's continuation, so that the space just written is the
      // only gap between the words. For a line at the margin the first other character is at 0 and
      // nothing is dropped. There is such a character whenever continuesAbove gives true, so the
      // search doesn't come back with npos, which would drop the whole line.
      line.remove_prefix(line.find_first_not_of(' '));
    }
    // For a line that isn't joined the indent is still there: the five spaces show as the
    // paragraph's first-line indent, and before an item's number they are part of what
    // hangListItems measures.
    flowed.append(line);
    // Added before it is known whether the next line belongs to this one; if it does, the next
    // round turns it into a space. Text that came without a closing line feed gets one here.
    flowed += '\n';
    // Only its being empty or not is ever asked, so it doesn't matter that a continuation has lost
    // its indent by now; it still has at least one character. The view points into text, not into
    // flowed, and so stays valid when flowed grows and moves.
    previous = line;
    // Steps over the line feed. After a last line without one, start is one past the size, which
    // ends the loop as well.
    start = end + 1;
  }
  return flowed;
}

// The readme in the source's own English, with all sections as they stand.
// ReadmeDialog::translatedReadme puts its text together in the same way but passes the sections
// through tr() and fills in the contact details itself, so a change to how sections are joined
// belongs in both.
std::string flowedReadme() {
  std::string text;
  // The sections are joined with nothing between them. Each one but the last ends in a blank line,
  // and that is what keeps the next heading from being taken as a continuation; a new section
  // needs the same ending. The array must also have as many entries as kReadmeSectionCount says,
  // since missing ones would be null pointers, which can't be appended.
  for (const char* section : kReadmeSections) text += section;
  // The call sees text through a view and returns a string of its own, so nothing refers to the
  // local string once it is gone.
  return flowParagraphs(text);
}
