#include "ui/window_menu.h"

#include <QContextMenuEvent>
#include <QShortcut>
#include <QWindow>

#include "ui/push_button.h"

WindowMenu::WindowMenu(QWidget* window, bool canMinimize)
    : QMenu(window), m_window(window) {
  setObjectName("windowMenu");
  if (canMinimize) {
    //: The window menu, as in a title bar's: restores a minimized window.
    m_restore = addAction(tr("&Restore"), window, &QWidget::showNormal);
  }
  addAction(tr("&Move"), window, [window] {
    if (QWindow* handle = window->windowHandle()) handle->startSystemMove();
  });
  if (canMinimize) {
    m_minimize = addAction(tr("Mi&nimize"), window, &QWidget::showMinimized);
  }
  addSeparator();
  addAction(withKeys(tr("&Close"), QKeySequence(Qt::ALT | Qt::Key_F4)), window,
            &QWidget::close);

  // Context menu events that no control takes arrive at the window.
  window->installEventFilter(this);
  // The Menu key arrives as a context menu event from the platform;
  // Shift+F10, its stand-in on keyboards without one, does not.
  for (const QKeySequence& keys : {QKeySequence(Qt::ALT | Qt::Key_Space),
                                   QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* menuKey = new QShortcut(keys, window);
    connect(menuKey, &QShortcut::activated, this, [this] { popUp(); });
  }
  auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
  connect(closeKey, &QShortcut::activated, window, &QWidget::close);
}

void WindowMenu::popUp(const QPoint* globalPosition) {
  const bool minimized = m_window->isMinimized();
  if (m_restore != nullptr) m_restore->setEnabled(minimized);
  if (m_minimize != nullptr) m_minimize->setEnabled(!minimized);
  exec(globalPosition != nullptr ? *globalPosition
                                 : m_window->mapToGlobal(QPoint(0, 0)));
}

bool WindowMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_window && event->type() == QEvent::ContextMenu) {
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    // From the keyboard the menu opens at the window's corner, as the
    // title bar's menu would.
    if (menuEvent->reason() == QContextMenuEvent::Keyboard) {
      popUp();
    } else {
      const QPoint at = menuEvent->globalPos();
      popUp(&at);
    }
    return true;
  }
  return QMenu::eventFilter(watched, event);
}
