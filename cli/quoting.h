// Names and arguments as they appear in messages: quoted the way a shell
// would need them, control characters escaped, so that every message stays
// one line and shows what was typed.
#pragma once

#include <string>
#include <string_view>

// `text` as is when a shell would take it as it stands ("elves.gen");
// otherwise quoted as by GNU tools: in single quotes ('my names.txt'), in
// double quotes where that spares escaping an apostrophe ("it's"), else an
// apostrophe as '\'' and each control character outside the quotes in the
// $'...' form ('no'$'\n''such'). Control characters are the ASCII ones,
// DEL and the UTF-8 encoded C1 ones; other bytes are kept as they are.
std::string shellQuoted(std::string_view text);

// The same, always in quotes: 'second.txt'.
std::string shellQuotedAlways(std::string_view text);
