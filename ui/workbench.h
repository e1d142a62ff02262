// What the two windows work on together: the session of names shown, the
// settings No Repeats and New Names Only, the name file loaded and the
// slider's length, and the random stream every name is drawn from. The
// main window loads files and presses Generate; the name list shows the
// session and asks for many names, or names like one of them.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "tharvel/generator.h"
#include "tharvel/name_set.h"
#include "tharvel/title_list.h"
#include "ui/name_drawing.h"
#include "ui/name_session.h"

class NameListModel;
class QAction;

class Workbench : public QObject {
  Q_OBJECT

 public:
  // With the session kept in the user's data folder, no file loaded and
  // the random stream at `seed`.
  explicit Workbench(std::uint32_t seed, QObject* parent = nullptr);

  // The session, read from the user's data folder when first wanted.
  NameSession& session() const {
    m_session->ensureRead();
    return *m_session;
  }
  bool sessionIsRead() const { return m_session->isRead(); }
  // The session as the list shows it; every change to it goes through here.
  NameListModel* names() const { return m_model; }

  // The settings, remembered across runs; both windows offer them.
  QAction* noRepeatsAction() const { return m_noRepeats; }
  QAction* newNamesOnlyAction() const { return m_newNamesOnly; }

  void setSeed(std::uint32_t seed) { m_randomState = seed; }
  std::uint32_t randomState() const { return m_randomState; }

  // The file loaded last, with its names; `moreWords` when the file went on
  // after the words that were read.
  void setFile(const QString& path,
               std::shared_ptr<const tharvel::NameSet> names, bool moreWords);
  bool hasFile() const { return !m_path.isEmpty(); }
  const QString& filePath() const { return m_path; }
  void setMaxSyllables(int maxSyllables);

  // A family name after every name, made from the names at `path`, and a
  // title around it from the titles at `path`; null puts either aside.
  void setFamilyNames(const QString& path,
                      std::shared_ptr<const tharvel::NameSet> names);
  void setTitles(const QString& path,
                 std::shared_ptr<const tharvel::TitleList> titles);
  bool hasFamilyNames() const { return m_surnames != nullptr; }
  bool hasTitles() const { return m_titles != nullptr; }
  const QString& familyPath() const { return m_familyPath; }
  const QString& titlesPath() const { return m_titlesPath; }
  // The two files as the status line adds them (" + dwarves.gen").
  QString partsNames() const;
  // The status line's words on the loaded file ("elves.gen can make …").
  const QString& fileText() const { return m_fileText; }

  // Up to `count` names from the loaded file under the settings, put at the
  // top of the session; with `keep`, names like that one, from the file it
  // came from. The names come out newest first; the message says why there
  // were fewer, and comes once they are in the session.
  DrawnNames draw(int count, const std::optional<KeepLike>& keep = {});

 public slots:
  void readSession() { m_session->ensureRead(); }

 signals:
  // The kept session was read (see session()).
  void sessionRead();
  // After every draw, with its names newest first (none: nothing came).
  void drawn(const QList<SessionName>& names);
  // The loaded file or the slider changed what fileText says.
  void fileChanged();

 private:
  // The names of the file at `path`: the loaded ones, else read anew; null
  // with `error` set when it cannot be opened.
  std::shared_ptr<const tharvel::NameSet> namesOf(const QString& path,
                                                  int& error);

  void updateFileText();
  QString describeFile() const;
  DrawSettings drawSettings() const;

  NameSession* m_session;
  NameListModel* m_model;
  QAction* m_noRepeats;
  QAction* m_newNamesOnly;
  QString m_path;
  std::shared_ptr<const tharvel::NameSet> m_names;
  std::shared_ptr<const tharvel::NameSet> m_surnames;
  QString m_familyPath;
  std::shared_ptr<const tharvel::TitleList> m_titles;
  QString m_titlesPath;
  bool m_moreWords = false;
  int m_maxSyllables = 3;
  std::uint32_t m_randomState;
  // fileText, counted once for each file and slider value.
  QString m_fileText;
};
