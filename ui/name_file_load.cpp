#include "ui/name_file_load.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstring>

#include "tharvel/generator.h"
#include "tharvel/letters.h"
#include "ui/messages.h"

using tharvel::kMaxSyllables;
using tharvel::kMinNamesPerTable;

namespace {

// The texts of these functions, in their own context of the catalogues.
struct NameFileLoad {
  Q_DECLARE_TR_FUNCTIONS(NameFileLoad)
};

}  // namespace

tharvel::LoadResult loadNameSet(const QString& path, bool anyLetters) {
  return tharvel::loadNameFile(
      QFile::encodeName(path).constData(), tharvel::FileKinds::kRegularOnly,
      anyLetters ? tharvel::Letters::kAny : tharvel::Letters::kAscii);
}

QString beyondAsciiText(const tharvel::LoadResult& loaded) {
  if (loaded.wordsBeyondAscii == 0 || loaded.utf16) return QString();
  const QString first = QString::fromUtf8(loaded.firstBeyondAscii);
  if (!tharvel::anyLettersAvailable()) {
    //: %1 is the first name of the file with such letters, as read (a
    //: build that cannot read them).
    return NameFileLoad::tr("Letters outside A to Z end a name, as in "
                            "\u201C%1\u201D.")
        .arg(first);
  }
  //: %1 is the first name of the file with such letters, as read.
  //: "International Letters" is the window menu's setting.
  return NameFileLoad::tr(
             "Letters outside A to Z end a name, as in \u201C%1\u201D.\n"
             "Turn on International Letters in the window menu to read them.")
      .arg(first);
}

QString invalidBytesText(const tharvel::LoadResult& loaded) {
  if (loaded.wordsInvalid == 0) return QString();
  //: %1 is a count of names (words) of the file.
  return NameFileLoad::tr(
             "Bytes that are not UTF-8 cut %1 of this file's names short.")
      .arg(loaded.wordsInvalid);
}

QString openErrorText(const QString& fileName, int error) {
  return QCoreApplication::translate("Messages", kOpenErrorMessage) + "\n" +
         fileName + ": " + QString::fromLocal8Bit(std::strerror(error));
}

QString unusableFileText(const tharvel::NameSet& names) {
  QStringList held;
  for (int n = 2; n <= kMaxSyllables; ++n) {
    const int stored = names.count(n);
    if (stored >= kMinNamesPerTable) return QString();
    if (stored == 0) continue;
    //: %1 is a count, %2 "name" or "names", %3 a number of syllables.
    held << NameFileLoad::tr("%1 %2 of %3 syllables")
                .arg(stored)
                .arg(stored == 1 ? NameFileLoad::tr("name", "one of them")
                                 : NameFileLoad::tr("names", "many"))
                .arg(n);
  }
  //: %1 is the most syllables a name can have.
  QString holds =
      NameFileLoad::tr("no names of 2 to %1 syllables").arg(kMaxSyllables);
  if (!held.isEmpty()) {
    const QString last = held.takeLast();
    holds = held.isEmpty() ? last
                           : held.join(NameFileLoad::tr(", ", "between counts"))
                                 //: Before the last of the counts.
                                 + NameFileLoad::tr(" and ") + last;
  }
  //: %1 lists what the file holds ("3 names of 2 syllables and ..."), %2 is
  //: how many names each length needs.
  return NameFileLoad::tr(
             "No name can be made from this file at any slider value.\n"
             "It holds %1; each length needs at least %2.")
      .arg(holds)
      .arg(kMinNamesPerTable);
}

QString utf16FileText(const QString& fileName) {
  //: %1 is the name file's name. UTF-16 and UTF-8 are the names of the
  //: encodings, as a text editor's "Save as" offers them.
  return NameFileLoad::tr(
             "%1 is saved as UTF-16 text, from which no names can be read.\n"
             "Save it as UTF-8 and open it again.")
      .arg(fileName);
}

QString titlesRefusedText(const QString& fileName,
                          const tharvel::TitleLoad& load) {
  using tharvel::TitleProblem;
  switch (load.problem) {
    case TitleProblem::kNoPlaceholder:
      //: %1 is a line number, %2 the titles file. {name} stays as it is:
      //: it is what the file must hold.
      return NameFileLoad::tr("Line %1 of %2 holds no {name}.\nEach line of "
                              "a titles file holds one title, with {name} "
                              "where the name goes.")
          .arg(load.line)
          .arg(fileName);
    case TitleProblem::kTwoPlaceholders:
      return NameFileLoad::tr("Line %1 of %2 holds {name} more than once.")
          .arg(load.line)
          .arg(fileName);
    case TitleProblem::kNulByte:
      return NameFileLoad::tr("Line %1 of %2 holds a NUL byte.")
          .arg(load.line)
          .arg(fileName);
    case TitleProblem::kTooLong:
      //: %3 is the most bytes a title may have, 200.
      return NameFileLoad::tr("Line %1 of %2 is longer than %3 bytes.")
          .arg(load.line)
          .arg(fileName)
          .arg(tharvel::kMaxTitleLength);
    case TitleProblem::kTooMany:
      //: %3 is the most titles a file may hold, 1000.
      return NameFileLoad::tr("%2 holds more than %3 titles (line %1).")
          .arg(load.line)
          .arg(fileName)
          .arg(tharvel::kMaxTitles);
    case TitleProblem::kNoTitles:
    case TitleProblem::kNone:
      break;
  }
  return NameFileLoad::tr("%1 holds no titles.\nEach line of a titles file "
                          "holds one title, with {name} where the name goes.")
      .arg(fileName);
}
