// --stats: what the loaded file holds and what it can make within the
// limits, as aligned text or as JSON.
#pragma once

#include <string>

#include "tharvel/name_set.h"
#include "tharvel/name_space.h"

std::string statsText(const tharvel::NameSet& names,
                      const tharvel::NameSpace& space);
std::string statsJson(const tharvel::NameSet& names,
                      const tharvel::NameSpace& space);
