// The window menu: what a title bar's menu offers on the original desktop
// (Restore, Move, Minimize, Close), given as the window's own context menu,
// since on Linux the title bar and its menu belong to the window manager.
// It opens on a right click anywhere on the window, the Menu key,
// Shift+F10, and Alt+Space where the desktop passes that key on. Alt+F4
// closes the window even without a window manager.
#pragma once

#include <QMenu>

class WindowMenu : public QMenu {
  Q_OBJECT

 public:
  // Builds the menu of `window` and starts offering it; Restore and
  // Minimize are there only when the window can be minimized. A window
  // adds its own items after these.
  WindowMenu(QWidget* window, bool canMinimize);

  // Shows the menu at `globalPosition`, or under the window's top left
  // corner when the position is null, and runs the chosen command.
  void popUp(const QPoint* globalPosition = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_window;
  QAction* m_restore = nullptr;
  QAction* m_minimize = nullptr;
};
