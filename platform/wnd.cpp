/*
 * Runs window messages for CWnd and applies them to the attached Qt widget. SendMessage records a
 * message, offers it to the message map and falls back to DefWindowProc; Default lets a handler
 * reach that same fallback for the message on top of the stack. Choices from the system menu
 * re-enter as WM_SYSCOMMAND, and its close command becomes a WM_CLOSE, so handlers can take
 * either. Painting goes through a device context that CPaintDC creates and deletes.
 */
#include "platform/wnd.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>
#include <QWindow>

#include "platform/handles.h"
#include "platform/win_app.h"

namespace {

// The edit controls keep CR LF as their line break; Qt's fields take LF.
QString toQtLineBreaks(QString text) {
  // CR LF must go first: turning lone CRs into LF before it would make two breaks of each CR LF.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  return text;
}

}  // namespace

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
  return AppendMenu(flags, id, CString(text ? text : ""));
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const CString& text) {
  m_items.push_back({flags, id, text.text()});
  return TRUE;
}

void CWnd::Attach(QWidget* widget) { m_widget = widget; }

void CWnd::SetWindowText(const CString& text) {
  QWidget* w = m_widget;
  if (w == nullptr) return;
  // A top-level widget takes the text as its title whatever its class; only child controls reach
  // the casts below.
  if (w->isWindow()) {
    w->setWindowTitle(text.text());
  } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
    line->setText(text.text());
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(toQtLineBreaks(text.text()));
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(text.text());
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(text.text());
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(text.text());
  }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Handlers may send further messages, so this is a stack: the innermost message is last, and the
  // pop after dispatch makes the outer one current again.
  m_messages.push_back({message, wParam, lParam});
  bool handled = false;
  LRESULT result = DispatchMessageMap(message, wParam, lParam, handled);
  if (!handled) result = DefWindowProc(message, wParam, lParam);
  m_messages.pop_back();
  return result;
}

LRESULT CWnd::Default() {
  if (m_messages.empty()) return 0;
  // Copied because DefWindowProc can call SendMessage, whose push may reallocate the vector and
  // leave a reference dangling.
  const CurrentMessage m = m_messages.back();
  return DefWindowProc(m.message, m.wParam, m.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  QWidget* w = m_widget;
  switch (message) {
    case WM_SYSCOMMAND:
      if (w == nullptr) return 0;
      // The low four bits are dropped before comparing: 0xF063 still matches SC_CLOSE, 0xF060.
      switch (static_cast<UINT>(wParam) & 0xFFF0) {
        case SC_CLOSE:
          // Sent as a message of its own, so that a WM_CLOSE handler runs first and can replace
          // the default hiding.
          return SendMessage(WM_CLOSE);
        case SC_MINIMIZE:
          w->showMinimized();
          return 0;
        case SC_RESTORE:
          w->showNormal();
          return 0;
        case SC_MOVE:
          if (QWindow* window = w->windowHandle()) window->startSystemMove();
          return 0;
        case SC_KEYMENU:
          ShowSystemMenu();
          return 0;
        default:
          return 0;
      }
    case WM_CLOSE:
      if (w != nullptr) w->hide();
      return 0;
    case WM_SETICON: {
      const int which = wParam == ICON_BIG ? 1 : 0;
      HICON previous = m_icons[which];
      m_icons[which] = reinterpret_cast<HICON>(lParam);
      // Qt keeps one icon of several sizes for both uses.
      if (w != nullptr && m_icons[which] != nullptr)
        w->setWindowIcon(m_icons[which]->icon);
      return reinterpret_cast<LRESULT>(previous);
    }
    case WM_COMMAND: {
      // Commands no window takes go on to the application object (Help).
      bool handled = false;
      if (CWinApp* app = AfxGetApp())
        return app->DispatchMessageMap(message, wParam, lParam, handled);
      return 0;
    }
    case WM_ICONERASEBKGND:
      eraseBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    default:
      return 0;
  }
}

void CWnd::setFrameStyle(DWORD style) {
  m_style = style;
  m_hasSystemMenu = (style & WS_SYSMENU) != 0;
  // Rebuilds the items from the style just stored, so both fields must be set first; without
  // WS_SYSMENU it returns at once.
  GetSystemMenu(TRUE);
}

CMenu* CWnd::GetSystemMenu(BOOL revert) {
  if (!m_hasSystemMenu) return nullptr;
  // An empty list is filled on first use; after that, items the program appended stay until a
  // revert.
  if (revert || m_systemMenu.m_items.empty()) {
    m_systemMenu.m_items.clear();
    const bool minimizable = (m_style & WS_MINIMIZEBOX) != 0;
    if (minimizable) m_systemMenu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    m_systemMenu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    if (minimizable)
      m_systemMenu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    m_systemMenu.AppendMenu(MF_SEPARATOR);
    m_systemMenu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
  }
  // A revert yields null even when it rebuilt the items; call again with FALSE to get the menu.
  return revert ? nullptr : &m_systemMenu;
}

void CWnd::ShowSystemMenu(const QPoint* at) {
  QWidget* w = m_widget;
  CMenu* systemMenu = GetSystemMenu(FALSE);
  if (w == nullptr || systemMenu == nullptr) return;
  QMenu menu(w);
  menu.setObjectName("systemMenu");
  for (const CMenu::Item& item : systemMenu->items()) {
    if (item.flags & MF_SEPARATOR) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(item.text);
    action->setData(QVariant::fromValue<qulonglong>(item.id));
    bool enabled = (item.flags & MF_GRAYED) == 0;
    // For these two the window's state decides, overriding MF_GRAYED.
    if (item.id == SC_RESTORE) enabled = w->isMinimized();
    if (item.id == SC_MINIMIZE) enabled = !w->isMinimized();
    action->setEnabled(enabled);
  }
  const QPoint position = at ? *at : w->mapToGlobal(QPoint(0, 0));
  QAction* chosen = menu.exec(position);
  if (chosen != nullptr) {
    // A dismissed menu sends nothing. The id is the one given to AppendMenu, so items the program
    // added arrive as WM_SYSCOMMAND too.
    SendMessage(WM_SYSCOMMAND,
                static_cast<WPARAM>(chosen->data().toULongLong()), 0);
  }
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  // The result is the handle that slot held before, null the first time.
  return reinterpret_cast<HICON>(SendMessage(WM_SETICON,
                                             bigIcon ? ICON_BIG : ICON_SMALL,
                                             reinterpret_cast<LPARAM>(icon)));
}

BOOL CWnd::IsIconic() const {
  return m_widget != nullptr && m_widget->isMinimized();
}

void CWnd::GetClientRect(CRect* rect) const {
  *rect = CRect{};
  if (m_widget == nullptr) return;
  rect->right = m_widget->width();
  rect->bottom = m_widget->height();
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    default:
      return 0;
  }
}

CPaintDC::CPaintDC(CWnd* window) : m_hDC(new DeviceContext(window->widget())) {}

CPaintDC::~CPaintDC() { delete m_hDC; }

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) {
  if (icon == nullptr) return FALSE;
  // One metric serves for width and height, so icons are drawn in a 32 by 32 square.
  const int size = GetSystemMetrics(SM_CXICON);
  m_hDC->painter.drawPixmap(x, y, icon->icon.pixmap(size, size));
  return TRUE;
}

void eraseBackground(HDC dc) {
  if (dc == nullptr) return;
  dc->painter.fillRect(dc->widget->rect(), dc->widget->palette().window());
}
