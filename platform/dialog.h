// CDialog: a window built from a dialog template and run modally.
#pragma once

#include "platform/wnd.h"

class QWidget;

// Passed to DoDataExchange; binds control wrappers to a dialog's controls.
class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Binds `control` to the dialog's control `id`, once.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

class CDialog : public CWnd {
 public:
  // `parent` null: the program's main window (or the modal window on top)
  // becomes the owner.
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  // Builds the window from the template, calls OnInitDialog, centres it over
  // its owner (the screen for a window without one) and runs it modally,
  // owner disabled. Returns the value passed to EndDialog, or -1 when the
  // template is missing.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  // The control `id` of the running dialog, or null.
  QWidget* GetDlgItemWidget(int id) const;
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

 protected:
  // Binds the controls (DoDataExchange). TRUE: the focus goes to the first
  // tab stop.
  virtual BOOL OnInitDialog();
  // Both end the dialog, with IDOK and IDCANCEL.
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* pDX);

  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  DECLARE_MESSAGE_MAP()

 private:
  UINT m_templateId;
  CWnd* m_pParentWnd;
};
