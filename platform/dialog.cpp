/*
 * Runs a template's dialog modally and ends it through its commands. DoModal attaches a
 * DialogWindow, calls OnInitDialog and enters exec(); OnOK and OnCancel call EndDialog, which
 * leaves exec() with their id as the result. The window lives on DoModal's stack, so no pointer to
 * one of its controls may be kept after it returns.
 */
#include "platform/dialog.h"

#include "platform/dialog_window.h"
#include "platform/resources.h"
#include "platform/win_app.h"

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  // UpdateData runs the exchange again on OK; a control bound at the start keeps its binding.
  if (control.IsWindow()) return;
  auto* dialog = static_cast<CDialog*>(pDX->m_pDlgWnd);
  control.Attach(dialog->GetDlgItemWidget(id));
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId), m_pParentWnd(parent) {}

INT_PTR CDialog::DoModal() {
  const DialogTemplate* t = findDialogTemplate(m_templateId);
  if (t == nullptr) return -1;
  QWidget* owner =
      m_pParentWnd ? m_pParentWnd->widget() : defaultOwnerWindow(this);
  DialogWindow window(this, *t, owner);
  window.setModal(true);
  Attach(&window);
  setFrameStyle(t->style);
  // The controls exist here but the window is not shown yet. FALSE keeps the focus that an
  // override has set.
  if (OnInitDialog()) window.focusFirstTabStop();
  window.centreOver(owner);
  const int result = window.exec();
  Attach(nullptr);
  return result;
}

void CDialog::EndDialog(int result) {
  if (auto* window = qobject_cast<QDialog*>(widget())) window->done(result);
}

QWidget* CDialog::GetDlgItemWidget(int id) const {
  auto* window = dynamic_cast<DialogWindow*>(widget());
  return window ? window->item(id) : nullptr;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Closing a dialog is its Cancel command.
  if (message == WM_CLOSE)
    return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  return CWnd::DefWindowProc(message, wParam, lParam);
}
