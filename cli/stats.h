// --stats: what the loaded file holds and what it can make within the
// limits, as aligned text or as JSON.
#pragma once

#include <string>

#include "cli/name_catalog.h"

std::string statsText(const NameCatalog& catalog);
std::string statsJson(const NameCatalog& catalog);
