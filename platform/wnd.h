// CWnd, the window wrapper that every dialog and control derives from, and
// the small things that come with windows: rectangles, the system menu and
// paint contexts.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/cmd_target.h"
#include "platform/cstring.h"

struct CRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A window's system menu. Linux desktops draw their own window menu, so the
// layer shows this one as the window's context menu (and on Alt+Space).
class CMenu {
 public:
  struct Item {
    UINT flags;
    UINT_PTR id;
    QString text;
  };

  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);
  BOOL AppendMenu(UINT flags, UINT_PTR id, const CString& text);
  const std::vector<Item>& items() const { return m_items; }

 private:
  friend class CWnd;
  std::vector<Item> m_items;
};

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Binds this wrapper to `widget` (a control of a dialog, or a window).
  void Attach(QWidget* widget);
  QWidget* widget() const { return m_widget; }
  BOOL IsWindow() const { return m_widget != nullptr; }

  void SetWindowText(const CString& text);
  void SetWindowText(const char* text) { SetWindowText(CString(text)); }

  // Sends `message` through this window's message map; what no handler takes
  // goes to DefWindowProc.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // From inside a handler: the default processing of the current message.
  LRESULT Default();

  // The window's system menu, or null when its style has none. `revert`
  // restores the system's own items.
  CMenu* GetSystemMenu(BOOL revert);
  // Opens the system menu at the given global position, or below the
  // window's top-left corner.
  void ShowSystemMenu(const QPoint* at = nullptr);

  HICON SetIcon(HICON icon, BOOL bigIcon);
  BOOL IsIconic() const;
  void GetClientRect(CRect* rect) const;

 protected:
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Set up by the dialog that creates this window: whether its style asks
  // for a system menu and a minimize box.
  void setFrameStyle(DWORD style);

 private:
  struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };

  QPointer<QWidget> m_widget;
  std::vector<CurrentMessage> m_messages;
  DWORD m_style = 0;
  bool m_hasSystemMenu = false;
  CMenu m_systemMenu;
  HICON m_icons[2] = {nullptr, nullptr};
};

// The system's standard icon size, and the like.
int GetSystemMetrics(int index);

// A paint context on a window, to be made only inside its WM_PAINT handler.
class CPaintDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC();
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON icon);

 private:
  HDC m_hDC;
};

// Fills the context's area with the window background.
void eraseBackground(HDC dc);
