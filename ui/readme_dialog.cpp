#include "ui/readme_dialog.h"

#include "ui/readme_text.h"
#include "ui/resource.h"

BEGIN_MESSAGE_MAP(ReadmeDialog, CDialog)
END_MESSAGE_MAP()

ReadmeDialog::ReadmeDialog(CWnd* parent) : CDialog(IDD_README, parent) {}

void ReadmeDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_README_TEXT, m_readmeText);
}

BOOL ReadmeDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // Each section is formatted on its own (line feeds become the field's
  // CR LF) and appended at the caret, which moves past it.
  for (const char* section : kReadmeSections) {
    CString text;
    text.FormatMessage(section);
    m_readmeText.ReplaceSel(text, FALSE);
  }
  // The focus goes to the first tab stop, OK.
  return TRUE;
}
