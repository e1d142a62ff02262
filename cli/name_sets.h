// The name sets tharvel-cli can use by id (--set, --list-sets): those of
// the user's folders and those installed beside the program.
#pragma once

#include <string>

#include "tharvel/name_set_catalogue.h"

// The catalogue of every folder searched, the installed one found from the
// program's own place, so that a build tree and an installed copy each find
// their own sets. Notes on manifests it had to skip are reported to
// standard error through `report`.
tharvel::NameSetCatalogue readCatalogue(void (*report)(const std::string&));

// --list-sets: one line a set (id, names at its longest length, title,
// culture, kind), or, with `json`, a JSON array with every field.
std::string setListText(const tharvel::NameSetCatalogue& catalogue);
std::string setListJson(const tharvel::NameSetCatalogue& catalogue);
