// Draws the names both windows show, through the engine's name stream,
// under the name list's settings: "No Repeats" never shows a name already
// in the session, "New Names Only" never one of the file's own names, and
// "more like this" keeps the first or last syllable of a name. When the
// file has no other name to give under them, the message says so as
// tharvel-cli words it.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "tharvel/generator.h"
#include "tharvel/name_set.h"
#include "tharvel/name_space.h"
#include "tharvel/title_list.h"
#include "ui/name_session.h"

struct DrawSettings {
  bool noRepeats = false;
  bool newNamesOnly = false;
  // A family name after each name, made from this set within the same
  // limits, and a title around it; none when null.
  std::shared_ptr<const tharvel::NameSet> surnames;
  std::shared_ptr<const tharvel::TitleList> titles;
};

// The name whose first or last syllable "more like this" keeps.
struct KeepLike {
  SessionName name;
  tharvel::KeepPart part;
};

// What one batch gave: its names, oldest first, and the message to show
// when it ended before giving them all (empty when it did not).
struct DrawnNames {
  QList<SessionName> names;
  QString message;
};

// Up to `count` names of `names` (the file at `file`) of 2 to maxSyllables
// syllables, drawn on from `randomState`, which it carries on. Without
// settings and without `keep`, each name is one press of Generate, and a
// press that finds none ends the batch.
DrawnNames drawNames(const std::shared_ptr<const tharvel::NameSet>& names,
                     const QString& file, int maxSyllables,
                     std::uint32_t& randomState, const NameSession& session,
                     DrawSettings settings, const std::optional<KeepLike>& keep,
                     int count);

// `value` in decimal digits grouped by commas: "1,234,567".
QString groupedNumber(tharvel::Uint128 value);

// "elves.gen can make 1,234,567 names of 2 to 3 syllables", for the name
// list's status line.
QString fileSizeText(const QString& fileName, const tharvel::NameSet& names,
                     int maxSyllables);

// The same for whole names, "elves.gen + dwarves.gen can make ...": the
// product of the two files' names and the titles. Plain fileSizeText when
// `settings` has neither.
QString fileSizeText(const QString& fileName, const tharvel::NameSet& names,
                     int maxSyllables, const DrawSettings& settings,
                     const QString& partsNames);
