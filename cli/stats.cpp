/*
 * Reports the same counts per syllable length in two forms, a padded table and JSON. Both
 * functions walk the lengths 1 to kMaxSyllables, take stored counts from the NameSet and usability
 * and distinct counts from the NameSpace, and return the text for the caller to print.
 */
#include "cli/stats.h"

#include <algorithm>
#include <cstdio>

using tharvel::decimalText;
using tharvel::kMaxSyllables;

namespace {

std::string padLeft(const std::string& text, std::size_t width) {
  // The min keeps the unsigned subtraction from wrapping: text longer than the width comes back
  // whole, without padding.
  return std::string(width - std::min(width, text.size()), ' ') + text;
}

}  // namespace

std::string statsText(const tharvel::NameSet& names,
                      const tharvel::NameSpace& catalog) {
  const std::string total = decimalText(catalog.distinctNames());
  // At least 14, the heading's length without its terminating null; a 20-digit total widens the
  // column to 20.
  const std::size_t width =
      std::max<std::size_t>(total.size(), sizeof "distinct names" - 1);
  std::string text =
      "syllables  names  usable  " + padLeft("distinct names", width) + "\n";
  int storedNames = 0;
  for (int n = 1; n <= kMaxSyllables; ++n) {
    const int stored = names.count(n);
    // Added before usability is looked at, so the total row includes names of unusable lengths.
    storedNames += stored;
    const bool usable = catalog.usable(n);
    text +=
        padLeft(std::to_string(n), 9) + "  " +
        padLeft(std::to_string(stored), 5) + "  " +
        (usable ? "yes   " : "no    ") + "  " +
        // Its other branches free the temporaries when an exception unwinds.
        // GCOVR_EXCL_BR_START
        padLeft(usable ? decimalText(catalog.distinctNames(n)) : "-", width) +
        // GCOVR_EXCL_BR_STOP
        "\n";
  }
  // The ten spaces span the usable column: six for its text and two on either side.
  text += padLeft("total", 9) + "  " + padLeft(std::to_string(storedNames), 5) +
          "          " + padLeft(total, width) + "\n";
  return text;
}

std::string statsJson(const tharvel::NameSet& names,
                      const tharvel::NameSpace& catalog) {
  std::string text =
      "{\n  \"minSyllables\": " + std::to_string(catalog.minSyllables()) +
      ",\n  \"maxSyllables\": " + std::to_string(catalog.maxSyllables()) +
      ",\n  \"tables\": [\n";
  std::string usable;
  for (int n = 1; n <= kMaxSyllables; ++n) {
    const bool isUsable = catalog.usable(n);
    // An unusable length still gets its number here, where the table shows "-".
    text += "    {\"syllables\": " + std::to_string(n) +
            ", \"names\": " + std::to_string(names.count(n)) +
            ", \"usable\": " + (isUsable ? "true" : "false") +
            ", \"distinctNames\": " + decimalText(catalog.distinctNames(n)) +
            "}" + (n < kMaxSyllables ? "," : "") + "\n";
    // Lengths 2 and 3 give "2, 3"; with none usable the array stays empty.
    if (isUsable) usable += (usable.empty() ? "" : ", ") + std::to_string(n);
  }
  text += "  ],\n  \"usableSyllables\": [" + usable +
          "],\n  \"distinctNames\": " + decimalText(catalog.distinctNames()) +
          "\n}\n";
  return text;
}
