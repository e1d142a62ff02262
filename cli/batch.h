// The names of one run: drawn from a press sequence, filtered as the options
// ask, and written out.
#pragma once

#include <string>

#include "cli/block_list.h"
#include "cli/name_catalog.h"
#include "cli/output_buffer.h"
#include "generator/press_sequence.h"

struct NameFilters {
  bool unique = false;                 // no name twice
  bool newOnly = false;                // none of the file's own names
  const BlockList* exclude = nullptr;  // none when null; never empty
};

// Writes "tharvel-cli: `text`" as one line to standard error.
void report(const std::string& text);

// Writes `count` names to `output`, each followed by a line feed. A name the
// filters turn down is replaced by the next one of the sequence. Returns 0;
// or kExitFailure after reporting why no more names can be made (with
// --unique: every distinct name has been printed); or kExitFailure when a
// write failed (output.error() tells why; not reported here).
int writeNames(PressSequence& sequence, const NameCatalog& catalog,
               const NameFilters& filters, long long count,
               OutputBuffer& output);
