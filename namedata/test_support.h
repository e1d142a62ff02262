// Test seam for the engine: this definition of showMessage records every
// text instead of showing it, and helpers read the syllable tables back.
#pragma once

#include <string>
#include <vector>

// Every text passed to showMessage since the last clearMessages().
const std::vector<std::string>& shownMessages();
void clearMessages();

// The syllables of record `index` of table `syllableCount`, as strings.
std::vector<std::string> storedSyllables(int syllableCount, int index);

// The counts of tables 1 to 10.
std::vector<int> tableCounts();

// Writes `bytes` to a fresh file in a private temporary folder and returns
// its path. The folder is removed when the test program ends.
std::string writeFixture(const std::string& name, const std::string& bytes);
