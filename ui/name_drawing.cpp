#include "ui/name_drawing.h"

#include <QCoreApplication>
#include <QStringList>

#include "tharvel/name_stream.h"
#include "ui/messages.h"

using tharvel::KeepPart;
using tharvel::NameSpace;
using tharvel::RunEnd;
using tharvel::Uint128;

namespace {

// The texts of these functions, in their own context of the catalogues.
struct NameDrawing {
  Q_DECLARE_TR_FUNCTIONS(NameDrawing)
};

SessionName sessionName(const tharvel::NameStream& stream,
                        const tharvel::StreamName& drawn, const QString& file,
                        bool whole) {
  const tharvel::NameDraw& draw = drawn.draw;
  SessionName name;
  // The given name's syllables: "more like this" keeps one of them.
  for (int j = 0; j < draw.syllables; ++j) {
    name.syllables << QString::fromUtf8(
        stream.names().syllable(draw.syllables, draw.records[j], j));
  }
  name.text = whole ? QString::fromStdString(stream.fullText(drawn))
                    : name.syllables.join(QString());
  name.file = file;
  return name;
}

// ' of 3 syllables beginning with "Zor"'
QString keepText(const KeepLike& keep) {
  const QStringList& syllables = keep.name.syllables;
  const bool start = keep.part == KeepPart::kStart;
  const QString kept = syllables.isEmpty()
                           ? QString()
                           : (start ? syllables.first() : syllables.last());
  //: Follows "names" in the messages below; %1 is a number of syllables,
  //: %2 the syllable that the names begin with.
  return start ? NameDrawing::tr(" of %1 syllables beginning with \"%2\"")
                     .arg(syllables.size())
                     .arg(kept)
               //: As above, for the syllable that the names end in.
               : NameDrawing::tr(" of %1 syllables ending in \"%2\"")
                     .arg(syllables.size())
                     .arg(kept);
}

// Why the stream ended, in tharvel-cli's words for the same end.
QString endMessage(const tharvel::NameStream& stream, RunEnd end,
                   const std::optional<KeepLike>& keep, bool newOnly) {
  const QString kept = keep ? keepText(*keep) : QString();
  switch (end) {
    case RunEnd::kRanDry: {
      const Uint128 all = stream.distinctPassing().value_or(0);
      //: Ends "Only ... can be made" when New Names Only is on.
      const QString within = newOnly ? NameDrawing::tr(" with these options")
                             : keep  ? QString()
                                    //: Ends "Only ... can be made" otherwise.
                                    : NameDrawing::tr(" within these limits");
      //: %1 is a count, %2 "name" or "names", %3 what the names keep
      //: (" of 3 syllables beginning with ...") or nothing, %4 " with these
      //: options", " within these limits" or nothing.
      return NameDrawing::tr(
                 "Only %1 distinct %2%3 can be made%4; all have been shown.")
          .arg(groupedNumber(all),
               all == 1 ? NameDrawing::tr("name", "one of them")
                        : NameDrawing::tr("names", "many"),
               kept, within);
    }
    case RunEnd::kNothingPasses:
      if (keep && !newOnly)
        //: %1 is what the names keep (" of 3 syllables beginning with ...").
        return NameDrawing::tr("This file can make no names%1.").arg(kept);
      if (keep && stream.space().distinctNames() == 0)
        return NameDrawing::tr("This file can make no names%1.").arg(kept);
      //: %1 is what the names keep (" of 3 syllables beginning with ...") or
      //: nothing.
      return NameDrawing::tr(
                 "Every name this file can make%1 within these limits is one "
                 "of its own names.")
          .arg(kept);
    case RunEnd::kGaveUp:
      return QCoreApplication::translate("Messages", kAttemptLimitMessage);
    case RunEnd::kOutOfMemory:
      //: %1 is a count of names.
      return NameDrawing::tr("Out of memory after %1 names.")
          .arg(groupedNumber(static_cast<Uint128>(stream.given())));
    case RunEnd::kHopeless:
    case RunEnd::kDone:
    case RunEnd::kSinkFailed:
      break;
  }
  return QCoreApplication::translate("Messages", kAttemptLimitMessage);
}

}  // namespace

DrawnNames drawNames(const std::shared_ptr<const tharvel::NameSet>& names,
                     const QString& file, int maxSyllables,
                     std::uint32_t& randomState, const NameSession& session,
                     DrawSettings settings, const std::optional<KeepLike>& keep,
                     int count) {
  tharvel::StreamFilters filters;
  filters.unique = settings.noRepeats;
  filters.newOnly = settings.newNamesOnly;
  if (keep) {
    filters.keep = keep->part;
    filters.keepName = keep->name.syllables.join(QString()).toStdString();
  }
  const bool whole = settings.surnames || settings.titles;
  filters.surnames = settings.surnames;
  filters.surnameLimits = {2, maxSyllables};
  filters.titles = settings.titles;
  if (settings.noRepeats && whole) {
    // Whole names are told apart by their whole text, titles' letters
    // beyond ASCII included.
    for (const SessionName& shown : session.names())
      filters.seen.push_back(shown.text.toStdString());
  } else if (settings.noRepeats) {
    filters.seen.reserve(static_cast<std::size_t>(session.names().size()));
    // Names are ASCII letters; anything else can match no name anyway.
    for (const SessionName& shown : session.names()) {
      std::string& text = filters.seen.emplace_back(
          static_cast<std::size_t>(shown.text.size()), '?');
      for (qsizetype i = 0; i < shown.text.size(); ++i) {
        const char16_t c = shown.text[i].unicode();
        if (c < 0x80) text[static_cast<std::size_t>(i)] = static_cast<char>(c);
      }
    }
  }
  tharvel::NameStream stream(names, tharvel::Limits{2, maxSyllables},
                             randomState, std::move(filters));
  const bool pressed = !settings.noRepeats && !settings.newNamesOnly && !keep;
  DrawnNames drawn;
  while (drawn.names.size() < count) {
    const tharvel::StreamName next = pressed ? stream.press() : stream.next();
    if (!next.isName()) {
      drawn.message = endMessage(stream, next.end, keep, settings.newNamesOnly);
      break;
    }
    drawn.names.prepend(sessionName(stream, next, file, whole));
  }
  randomState = stream.state();
  return drawn;
}

QString groupedNumber(Uint128 value) {
  const std::string digits = tharvel::decimalText(value);
  //: Between groups of three digits in counts of names, as in 12,345.
  const QString separator = NameDrawing::tr(",", "thousands");
  QString grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += QChar(digits[i]);
  }
  return grouped;
}

QString fileSizeText(const QString& fileName, const tharvel::NameSet& names,
                     int maxSyllables) {
  const Uint128 count = NameSpace(names, 2, maxSyllables).distinctNames();
  //: %1 is the slider's value, 3 to 10.
  QString lengths = NameDrawing::tr("2 to %1 syllables").arg(maxSyllables);
  if (maxSyllables <= 2) lengths = NameDrawing::tr("2 syllables");
  //: %1 is the name file, %2 a count, %3 "name" or "names", %4 "2 to 5
  //: syllables" or "2 syllables".
  return NameDrawing::tr("%1 can make %2 %3 of %4")
      .arg(fileName, groupedNumber(count),
           count == 1 ? NameDrawing::tr("name", "one of them")
                      : NameDrawing::tr("names", "many"),
           lengths);
}

QString fileSizeText(const QString& fileName, const tharvel::NameSet& names,
                     int maxSyllables, const DrawSettings& settings,
                     const QString& partsNames) {
  if (!settings.surnames && !settings.titles) {
    return fileSizeText(fileName, names, maxSyllables);
  }
  Uint128 count = NameSpace(names, 2, maxSyllables).distinctNames();
  // Beyond 128 bits, the count is not told.
  bool counted = true;
  const auto times = [&](Uint128 factor) {
    if (factor != 0 && count > ~Uint128{0} / factor) counted = false;
    count *= factor;
  };
  if (settings.surnames) {
    times(NameSpace(*settings.surnames, 2, maxSyllables).distinctNames());
  }
  if (settings.titles) times(static_cast<Uint128>(settings.titles->count()));
  QString lengths = NameDrawing::tr("2 to %1 syllables").arg(maxSyllables);
  if (maxSyllables <= 2) lengths = NameDrawing::tr("2 syllables");
  const QString files = fileName + partsNames;
  if (!counted) {
    //: %1 is the name files, "elves.gen + dwarves.gen", %2 "2 to 5
    //: syllables" or "2 syllables".
    return NameDrawing::tr("%1 can make more names of %2 than can be counted")
        .arg(files, lengths);
  }
  return NameDrawing::tr("%1 can make %2 %3 of %4")
      .arg(files, groupedNumber(count),
           count == 1 ? NameDrawing::tr("name", "one of them")
                       : NameDrawing::tr("names", "many"),
           lengths);
}
