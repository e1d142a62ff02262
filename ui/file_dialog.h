// The desktop's file dialog, as every window of the program asks it for one
// file: a list of filters with the first chosen, ".txt" added to a typed
// name without one, and a folder to start in. A typed name of a file that
// does not exist is accepted; when saving, the dialog itself asks before it
// replaces a file.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

// Returns the chosen path, or an empty text when the user cancelled. An
// empty `title` keeps the dialog's own ("Open", "Save As").
QString askForFile(QWidget* parent, QFileDialog::AcceptMode mode,
                   const QString& title, const QStringList& filters,
                   const QString& folder);
