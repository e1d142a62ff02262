// The about box: icon, name and version, copyright notice, web address.
#pragma once

#include "platform/toolkit.h"

class AboutDialog : public CDialog {
 public:
  AboutDialog();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
