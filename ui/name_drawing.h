// Draws the names both windows show, under the name list's settings: "No
// Repeats" never shows a name already in the session, "New Names Only"
// never one of the file's own names (as the reader took them), and "more
// like this" keeps the first or last syllable of a name. When the file can
// make no other name under them, it says so with the count.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "tharvel/generator.h"
#include "tharvel/name_space.h"
#include "ui/name_session.h"

struct DrawSettings {
  bool noRepeats = false;
  bool newNamesOnly = false;
};

// The name whose first or last syllable "more like this" keeps.
struct KeepLike {
  SessionName name;
  tharvel::KeepPart part;
};

struct DrawOutcome {
  enum Kind {
    kName,      // `name` holds it
    kGaveUp,    // the press gave up, as a press without settings would
    kNoneLeft,  // `message` says that every name has been shown
  };
  Kind kind;
  SessionName name;
  QString message;
};

// The names of one batch, drawn one after another from `generator` (whose
// random stream they use and carry on). The session is read when the
// batch starts; the names drawn since count as shown.
class NameDrawer {
 public:
  NameDrawer(tharvel::Generator& generator, QString file,
             const NameSession& session, DrawSettings settings,
             std::optional<KeepLike> keep = std::nullopt);

  DrawOutcome next();

 private:
  tharvel::NameDraw press();
  SessionName sessionName(const tharvel::NameDraw& draw) const;
  QString noneLeftMessage() const;

  tharvel::Generator& m_generator;
  QString m_file;
  const NameSession& m_session;
  DrawSettings m_settings;
  // "More like this": the draw whose kept position next() keeps, and how.
  std::optional<tharvel::NameDraw> m_like;
  tharvel::KeepPart m_part = tharvel::KeepPart::kStart;
  // Why no name like it can come, when its syllable is not in the file.
  QString m_notInFile;
  // ' of 3 syllables beginning with "Zor"', or empty.
  QString m_keepText;
  QSet<QString> m_examples;
  QSet<QString> m_drawn;
  // Names still to show under the settings; unset where none are counted.
  std::optional<tharvel::Uint128> m_left;
  tharvel::Uint128 m_eligible = 0;
};

// `value` in decimal digits grouped by commas: "1,234,567".
QString groupedNumber(tharvel::Uint128 value);

// "elves.gen can make 1,234,567 names of 2 to 3 syllables", for the name
// list's status line.
QString fileSizeText(const QString& fileName, const tharvel::NameSet& names,
                     int maxSyllables);
