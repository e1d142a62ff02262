#include "generator/name_generator.h"

#include <algorithm>
#include <cstring>

#include "generator/random_source.h"
#include "namedata/show_message.h"
#include "namedata/splitter.h"
#include "namedata/syllable_tables.h"

namespace {

// One pass: draws a syllable count and, when its table is usable, one record
// per position into `work`. Returns the count of the name built, or 0 when
// the pass failed.
int buildName(int maxSyllables, NameRecord& work) {
  const int n = randomUpTo(maxSyllables);
  if (n == 1) return 0;
  const int stored = syllableTableCount(n);
  if (stored < kMinNamesPerTable) return 0;
  for (int j = 0; j < n; ++j) {
    const int index = randomUpTo(stored) - 1;
    work.syllables[j] = storedRecord(n, index).syllables[j];
  }
  return isAsciiLetter(work.syllables[0].text[0]) ? n : 0;
}

}  // namespace

GeneratedName generateName(int maxSyllables) {
  maxSyllables = std::clamp(maxSyllables, 1, kMaxSyllables);
  NameRecord work;
  for (SyllableSlot& slot : work.syllables) slot.text[0] = '\0';
  work.count = 0;

  GeneratedName name;
  name.text[0] = '\0';
  bool limitReached = false;
  int built = 0;
  for (int attempts = 1; built == 0 && !limitReached; ++attempts) {
    if (attempts == kMaxAttempts) {
      showMessage(kAttemptLimitMessage);
      limitReached = true;
    }
    built = buildName(maxSyllables, work);
  }
  if (limitReached) return name;

  // Only the syllables of this build: a failed build of a longer name may
  // have left syllables beyond them.
  char* out = name.text;
  for (int j = 0; j < built; ++j) {
    const std::size_t length = std::strlen(work.syllables[j].text);
    std::memcpy(out, work.syllables[j].text, length);
    out += length;
  }
  *out = '\0';
  return name;
}
