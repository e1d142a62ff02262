// Helpers for the engine's tests: sets made from words, their tables read
// back as strings, and fixture files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tharvel/name_set.h"

// A set holding `words`, each split and filed in order.
std::shared_ptr<const tharvel::NameSet> setOf(
    const std::vector<std::string>& words);

// The syllables of record `index` of table `syllableCount`, as strings.
std::vector<std::string> storedSyllables(const tharvel::NameSet& names,
                                         int syllableCount, int index);

// Words of `length` two-letter syllables, a vowel then a consonant, in any
// case (480 of them): position j of word i is syllable pick(i, j) % 480.
std::vector<std::string> wordsOf(int count, int length,
                                 int (*pick)(int i, int j));

// `count` words of `length` syllables, every syllable different at its
// position (for up to 480 words).
std::vector<std::string> productWords(int count, int length);

// The counts of tables 1 to 10.
std::vector<int> tableCounts(const tharvel::NameSet& names);

// Writes `bytes` to a fresh file in a private temporary folder and returns
// its path. The folder is removed when the test program ends.
std::string writeFixture(const std::string& name, const std::string& bytes);
