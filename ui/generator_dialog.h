// The main window: load a name file, set the maximum name length, generate
// one name per press.
#pragma once

#include "platform/toolkit.h"

class GeneratorDialog : public CDialog {
 public:
  explicit GeneratorDialog(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT id, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnGenerateName();
  void OnLoadNameFile();
  void OnReadme();

  DECLARE_MESSAGE_MAP()

 private:
  CEdit m_fileLabel;
  CSliderCtrl m_maxLengthSlider;
  CEdit m_nameOutput;
  // The last path accepted in the open-file dialog; empty until then. It
  // alone decides whether Generate may run.
  CString m_loadedPath;
  HICON m_hIcon;
};
