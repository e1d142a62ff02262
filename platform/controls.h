// Wrappers of the dialog controls that the UI code talks to.
#pragma once

#include "platform/wnd.h"

// An edit control: a one-line field, or a multi-line field that wraps.
class CEdit : public CWnd {
 public:
  // Replaces the selection (at first: inserts at the caret) with `text` and
  // leaves the caret after it. CR LF line breaks become the field's own.
  void ReplaceSel(const char* text, BOOL canUndo = FALSE);
  void ReplaceSel(const CString& text, BOOL canUndo = FALSE);
};

// A trackbar: a horizontal slider with tick marks.
class CSliderCtrl : public CWnd {
 public:
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  void SetTicFreq(int frequency);
  void SetPos(int position);
  int GetPos() const;
};
