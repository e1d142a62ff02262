#include "ui/name_drawing.h"

using tharvel::KeepPart;
using tharvel::NameDraw;
using tharvel::NameKey;
using tharvel::NameSpace;
using tharvel::Uint128;

namespace {

// Redraws of one name under the settings before it counts as given up;
// far more than any file needs while a name is left, and the count of
// names left says so before it comes to that.
constexpr long kMaxRedraws = 2'000'000;

QString textOf(const NameSpace& space, NameKey key) {
  char text[NameSpace::kWriteRoom];
  char* end = space.write(key, text);
  return QString::fromUtf8(text, static_cast<int>(end - text));
}

}  // namespace

QString groupedNumber(Uint128 value) {
  const std::string digits = tharvel::decimalText(value);
  QString grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += QChar(digits[i]);
  }
  return grouped;
}

QString fileSizeText(const QString& fileName, const tharvel::NameSet& names,
                     int maxSyllables) {
  const Uint128 count = NameSpace(names, 2, maxSyllables).distinctNames();
  const QString lengths = maxSyllables <= 2
                              ? QString("2 syllables")
                              : QString("2 to %1 syllables").arg(maxSyllables);
  return QString("%1 can make %2 %3 of %4")
      .arg(fileName, groupedNumber(count), count == 1 ? "name" : "names",
           lengths);
}

NameDrawer::NameDrawer(tharvel::Generator& generator, QString file,
                       const NameSession& session, DrawSettings settings,
                       std::optional<KeepLike> keep)
    : m_generator(generator),
      m_file(std::move(file)),
      m_session(session),
      m_settings(settings) {
  const tharvel::NameSet& names = generator.names();
  int minSyllables = generator.limits().minSyllables;
  int maxSyllables = generator.limits().maxSyllables;
  int kept = -1;
  QString keptSyllable;
  if (keep) {
    // The kept syllable, found again in the file loaded now.
    const int n = static_cast<int>(keep->name.syllables.size());
    kept = keep->part == KeepPart::kStart ? 0 : n - 1;
    m_part = keep->part;
    keptSyllable = n > 0 ? keep->name.syllables[kept] : QString();
    NameDraw like{};
    like.syllables = n;
    like.records[0] = -1;
    if (n >= 2 && n <= tharvel::kMaxSyllables &&
        names.count(n) >= tharvel::kMinNamesPerTable) {
      for (int i = 0; i < names.count(n); ++i) {
        if (QString::fromUtf8(names.syllable(n, i, kept)) == keptSyllable) {
          like.records[kept] = i;
          m_like = like;
          break;
        }
      }
    }
    m_keepText =
        QString(" of %1 syllables %2 \"%3\"")
            .arg(n)
            .arg(m_part == KeepPart::kStart ? "beginning with" : "ending in",
                 keptSyllable);
    if (!m_like) {
      m_notInFile = QString("This file can make no names%1.").arg(m_keepText);
      return;
    }
    minSyllables = maxSyllables = n;
  }

  // Without the settings every press is taken as it comes.
  if (!m_settings.noRepeats && !m_settings.newNamesOnly) return;
  const NameSpace space(names, minSyllables, maxSyllables);
  int keptId = -1;
  if (m_like) keptId = tharvel::syllableIdOf(space.key(*m_like), kept);
  const auto inTarget = [&](NameKey key) {
    return keptId < 0 || tharvel::syllableIdOf(key, kept) == keptId;
  };

  Uint128 eligible = 0;
  if (m_like) {
    eligible = 1;
    const int n = m_like->syllables;
    for (int j = 0; j < n; ++j) {
      if (j != kept)
        eligible *= static_cast<Uint128>(space.distinctSyllables(n, j));
    }
  } else {
    eligible = space.distinctNames();
  }
  for (NameKey key : space.exampleKeys()) {
    if (inTarget(key)) m_examples.insert(textOf(space, key));
  }
  // A file that can make nothing gives up as a press does.
  if (eligible == 0) return;
  if (m_settings.newNamesOnly)
    eligible -= static_cast<Uint128>(m_examples.size());
  m_eligible = eligible;
  Uint128 left = eligible;
  if (m_settings.noRepeats) {
    // The session's names this batch could draw, each text once.
    QSet<QString> syllablesAt[tharvel::kMaxSyllables + 1]
                             [tharvel::kMaxSyllables];
    for (int n = space.minSyllables(); n <= space.maxSyllables(); ++n) {
      if (!space.usable(n)) continue;
      for (int i = 0; i < names.count(n); ++i)
        for (int j = 0; j < n; ++j)
          syllablesAt[n][j].insert(QString::fromUtf8(names.syllable(n, i, j)));
    }
    QSet<QString> counted;
    for (const SessionName& shown : session.names()) {
      const int n = static_cast<int>(shown.syllables.size());
      if (n < space.minSyllables() || n > space.maxSyllables() ||
          !space.usable(n) || counted.contains(shown.text))
        continue;
      if (m_like && shown.syllables[kept] != keptSyllable) continue;
      if (m_settings.newNamesOnly && m_examples.contains(shown.text)) continue;
      bool made = true;
      for (int j = 0; j < n && made; ++j)
        made = syllablesAt[n][j].contains(shown.syllables[j]);
      if (!made) continue;
      counted.insert(shown.text);
      if (left > 0) --left;
    }
  }
  m_left = left;
}

NameDraw NameDrawer::press() {
  return m_like ? m_generator.pressKeeping(*m_like, m_part)
                : m_generator.press();
}

SessionName NameDrawer::sessionName(const NameDraw& draw) const {
  SessionName name;
  for (int j = 0; j < draw.syllables; ++j) {
    name.syllables << QString::fromUtf8(
        m_generator.names().syllable(draw.syllables, draw.records[j], j));
  }
  name.text = name.syllables.join(QString());
  name.file = m_file;
  return name;
}

QString NameDrawer::noneLeftMessage() const {
  if (!m_notInFile.isEmpty()) return m_notInFile;
  const QString adjective = m_settings.newNamesOnly ? "new " : "";
  if (m_eligible == 0) {
    return QString("Every name this file can make%1 is one of its own names.")
        .arg(m_keepText);
  }
  if (m_eligible == 1) {
    return QString("The one %1name this file can make%2 has been shown.")
        .arg(adjective, m_keepText);
  }
  return QString("All %1 %2names this file can make%3 have been shown.")
      .arg(groupedNumber(m_eligible), adjective, m_keepText);
}

DrawOutcome NameDrawer::next() {
  if (!m_notInFile.isEmpty() || (m_left && *m_left == 0))
    return {DrawOutcome::kNoneLeft, {}, noneLeftMessage()};
  for (long redraws = 0; redraws < kMaxRedraws; ++redraws) {
    const NameDraw draw = press();
    if (draw.gaveUp()) break;
    const QString text = QString::fromUtf8(m_generator.textOf(draw).text);
    if (m_settings.newNamesOnly && m_examples.contains(text)) continue;
    if (m_settings.noRepeats &&
        (m_session.contains(text) || m_drawn.contains(text)))
      continue;
    if (m_settings.noRepeats) {
      m_drawn.insert(text);
      if (m_left && *m_left > 0) --*m_left;
    }
    return {DrawOutcome::kName, sessionName(draw), {}};
  }
  return {DrawOutcome::kGaveUp, {}, {}};
}
