// Any bytes as a name file read with letters beyond A to Z: every syllable
// filed is UTF-8 within its budgets, in NFC, split by the rule (a record's
// syllables cut back into themselves), and every generated name is UTF-8
// made of syllables found at their positions in one table of its length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tharvel/generator.h"
#include "tharvel/letters.h"
#include "tharvel/name_file_reader.h"
#include "tharvel/name_stream.h"

namespace {

using namespace tharvel;

long codePoints(const std::string& text) {
  return foldForMatching(text, false, nullptr, 0) < 0
             ? -1
             : static_cast<long>(std::count_if(text.begin(), text.end(), [](char c) {
                 return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
               }));
}

// The first code point of valid UTF-8, as it stands.
char32_t firstCodePoint(const std::string& text) {
  return decodeCodePoint(text.data(), text.size()).c;
}

void checkRecord(const NameSet& names, int n, int i, WordScratch& scratch) {
  std::string whole;
  std::vector<std::string> syllables;
  for (int j = 0; j < n; ++j) {
    const char* syllable = names.syllable(n, i, j);
    FUZZ_CHECK(std::memchr(syllable, '\0', kSlotSize) != nullptr);
    const std::string text(syllable);
    FUZZ_CHECK(codePoints(text) >= 0);
    FUZZ_CHECK(codePoints(text) <= kMaxSyllableLetters);
    if (n > 1) FUZZ_CHECK(!text.empty());
    if (j > 0) FUZZ_CHECK(classOf(firstCodePoint(text)) == CodePointClass::kVowel);
    syllables.push_back(text);
    whole += text;
  }
  FUZZ_CHECK(codePoints(whole) <= kMaxWordLength);
  if (whole.empty()) return;
  // Its own spelling, read again, is the same NFC text.
  PreparedWord again;
  prepareWord(whole.data(), whole.size(), false, scratch, again);
  FUZZ_CHECK(whole == again.text);
  FUZZ_CHECK(!again.cut && !again.invalid);
  FUZZ_CHECK(syllablesOfName(whole, Letters::kAny) == syllables);
}

}  // namespace

// libFuzzer's entry point, which it declares for itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (!anyLettersAvailable()) return 0;
  const LoadResult loaded = readNameBytes(reinterpret_cast<const char*>(data),
                                          size, Letters::kAny);
  FUZZ_CHECK(loaded.wordsKept + loaded.wordsDropped <= kMaxNamesPerFile);
  FUZZ_CHECK(loaded.wordsInvalid <= loaded.wordsKept);
  FUZZ_CHECK(loaded.wordsCut <= loaded.wordsKept);
  const NameSet& names = *loaded.names;
  static WordScratch scratch;
  for (int n = 1; n <= kMaxSyllables; ++n) {
    for (int i = 0; i < names.count(n); ++i) checkRecord(names, n, i, scratch);
  }
  for (int most = 2; most <= kMaxSyllables; ++most) {
    Generator generator(loaded.names, {2, most}, static_cast<std::uint32_t>(size));
    const NameDraw draw = generator.press();
    const std::string name = generator.textOf(draw).text;
    if (draw.gaveUp()) {
      FUZZ_CHECK(name.empty());
      continue;
    }
    FUZZ_CHECK(codePoints(name) >= 0);
    const std::vector<std::string> cut = syllablesOfName(name, Letters::kAny);
    FUZZ_CHECK(static_cast<int>(cut.size()) == draw.syllables);
    for (int j = 0; j < draw.syllables; ++j) {
      FUZZ_CHECK(cut[static_cast<std::size_t>(j)] ==
                 names.syllable(draw.syllables, draw.records[j], j));
    }
  }
  return 0;
}
