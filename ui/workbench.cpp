/*
 * Keeps the loaded name file, the family names and titles that may go with it, and the choices for
 * drawing, and makes new names from them. A change of file, parts or syllables is stored first,
 * then the describing text is rebuilt, and only then is fileChanged sent, so that listeners find
 * the new text. A draw takes the choices as they are at that moment, gives its names to the list's
 * model and then announces them.
 */
#include "ui/workbench.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

#include "tharvel/letters.h"
#include "tharvel/name_file_reader.h"
#include "ui/app_settings.h"
#include "ui/name_file_load.h"
#include "ui/name_list_model.h"

// The model is built from the session, so the class must declare m_session before m_model. The
// file text is first built before the two actions exist; that works because m_path is still empty
// and describeFile returns before it asks drawSettings for them.
Workbench::Workbench(std::uint32_t seed, QObject* parent)
    : QObject(parent),
      m_session(new NameSession(NameSession::defaultPath(),
                                NameSession::ReadLater{}, this)),
      m_model(new NameListModel(m_session, this)),
      m_names(tharvel::NameSetBuilder().finish()),
      m_randomState(seed) {
  connect(m_session, &NameSession::wasRead, this, &Workbench::sessionRead);
  // Mnemonics that the window menu's other items leave free.
  updateFileText();
  m_noRepeats = new QAction(tr("No Repea&ts"), this);
  m_noRepeats->setCheckable(true);
  m_noRepeats->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  // Set before toggled is connected below, so that restoring the saved choice does not write it
  // back.
  m_noRepeats->setChecked(app_settings::noRepeats());
  m_newNamesOnly = new QAction(tr("New Names &Only"), this);
  m_newNamesOnly->setCheckable(true);
  m_newNamesOnly->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  m_newNamesOnly->setChecked(app_settings::newNamesOnly());
  connect(m_noRepeats, &QAction::toggled, this, &app_settings::setNoRepeats);
  connect(m_newNamesOnly, &QAction::toggled, this,
          &app_settings::setNewNamesOnly);
  // With a family name, New Names Only changes what the file can make.
  connect(m_newNamesOnly, &QAction::toggled, this, [this] {
    // Titles count here as well as family names; with neither, the text stands and nobody is told.
    if (!m_surnames && !m_titles) return;
    updateFileText();
    emit fileChanged();
  });
}

// With a path that is not empty, `names` must not be null: describeFile dereferences it at once.
void Workbench::setFile(const QString& path,
                        std::shared_ptr<const tharvel::NameSet> names,
                        bool moreWords) {
  m_path = path;
  m_names = std::move(names);
  m_moreWords = moreWords;
  updateFileText();
  emit fileChanged();
}

void Workbench::setFamilyNames(const QString& path,
                               std::shared_ptr<const tharvel::NameSet> names) {
  m_surnames = std::move(names);
  // Null names remove the family names, and the path goes with them whatever was passed; setTitles
  // does the same.
  m_familyPath = m_surnames ? path : QString();
  updateFileText();
  emit fileChanged();
}

void Workbench::setTitles(const QString& path,
                          std::shared_ptr<const tharvel::TitleList> titles) {
  m_titles = std::move(titles);
  m_titlesPath = m_titles ? path : QString();
  updateFileText();
  emit fileChanged();
}

// Each part brings its own " + " in front, so the result can follow a file name: " + clans.gen"
// for family names alone, an empty string for neither.
QString Workbench::partsNames() const {
  QString names;
  if (m_surnames) names += " + " + QFileInfo(m_familyPath).fileName();
  if (m_titles) names += " + " + QFileInfo(m_titlesPath).fileName();
  return names;
}

DrawSettings Workbench::drawSettings() const {
  // Filled by position: the first two are both bool, so swapping them would still compile.
  return {m_noRepeats->isChecked(), m_newNamesOnly->isChecked(), m_surnames,
          m_titles};
}

void Workbench::setMaxSyllables(int maxSyllables) {
  m_maxSyllables = maxSyllables;
  updateFileText();
  emit fileChanged();
}

void Workbench::updateFileText() {
  m_fileText = describeFile();
}

QString Workbench::describeFile() const {
  if (m_path.isEmpty()) return tr("No name files loaded");
  QString text = fileSizeText(QFileInfo(m_path).fileName(), *m_names,
                              m_maxSyllables, drawSettings(), partsNames());
  if (m_moreWords)
    //: Follows "elves.gen can make 1,234 names of 2 to 3 syllables"; %1 is
    //: how many names of a file are read, 400.
    text += tr("; only its first %1 names are used")
                .arg(tharvel::kMaxNamesPerFile);
  return text;
}

std::shared_ptr<const tharvel::NameSet> Workbench::namesOf(const QString& path,
                                                           int& error) {
  error = 0;
  // An empty path means the loaded set. Paths are compared as text, so another spelling of the
  // loaded file's path is read from disk.
  if (path.isEmpty() || path == m_path) return m_names;
  // Read at each use, as the file is now, with the letters chosen.
  const tharvel::LoadResult loaded = loadNameSet(
      path, app_settings::internationalLetters() &&
                tharvel::anyLettersAvailable());
  if (loaded.openError != 0) {
    error = loaded.openError;
    return nullptr;
  }
  return loaded.names;
}

// When the file cannot be opened, the result carries only a message: nothing reaches the model and
// drawn is not sent.
DrawnNames Workbench::draw(int count, const std::optional<KeepLike>& keep) {
  // "More like this" draws from the name's own file, whichever is loaded.
  const QString file = keep && !keep->name.file.isEmpty() ? keep->name.file
                                                          : m_path;
  int error = 0;
  const std::shared_ptr<const tharvel::NameSet> names = namesOf(file, error);
  if (names == nullptr) {
    DrawnNames none;
    none.message = openErrorText(QFileInfo(file).fileName(), error);
    return none;
  }
  // These belong to the workbench, not to the kept name: the family names and titles chosen now
  // apply even when the draw goes back to another file.
  const DrawSettings settings = drawSettings();
  DrawnNames result = ::drawNames(names, file, m_maxSyllables, m_randomState,
                                  session(), settings, keep, count);
  // Before the signal, so that the model already has the names when listeners hear of them.
  m_model->add(result.names);
  emit drawn(result.names);
  return result;
}
