// The name sets one click away: a drop-down list of every set of the
// user's folders and of the installed one, grouped by culture and kind,
// each with the exact number of names it makes.
#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>

#include "tharvel/name_set_catalogue.h"

class QLabel;
class QStandardItemModel;

// Where the sets come from: the user's folder, the data folders, then
// `installed`; the same catalogue for the picker and the window menu.
tharvel::NameSetCatalogue nameSetCatalogue(const QString& installed);

class NameSetPicker : public QWidget {
  Q_OBJECT

 public:
  explicit NameSetPicker(QWidget* parent = nullptr);

  // The installed folder searched after the user's (at first the one
  // installed with the program).
  void setInstalledFolder(const QString& folder);
  // Reads the folders again; the drop-down does so each time it opens.
  void reload();
  QComboBox* comboBox() const { return m_box; }

 signals:
  // The user picked the set in the file at `path`; `newOnly` when its
  // names are real ones, never to be handed out.
  void setChosen(const QString& path, bool newOnly);

 protected:
  // The sets are read once the picker shows, not at the program's start.
  void showEvent(QShowEvent* event) override;

 private:
  void choose(int row);

  QLabel* m_label;
  QComboBox* m_box;
  QStandardItemModel* m_model;
  QString m_installed;
  bool m_stale = true;
};
