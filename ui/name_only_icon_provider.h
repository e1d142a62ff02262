// Icons and type names for the open-file dialog's list, told from file names
// alone. Qt's own provider reads the start of every file listed to guess its
// type, and does so on the window's thread: one file whose read never
// returns (/proc/kmsg, readable by root; a stalled network share) freezes
// the window for good as soon as its folder is listed.
#pragma once

#include <QFileIconProvider>

class NameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};
