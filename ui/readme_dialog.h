// The readme window: the built-in documentation in a read-only, scrolling
// field.
#pragma once

#include "platform/toolkit.h"

class ReadmeDialog : public CDialog {
 public:
  explicit ReadmeDialog(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  DECLARE_MESSAGE_MAP()

 private:
  CEdit m_readmeText;
};
