/*
 * Forwards edit-control and trackbar calls to the Qt widget attached to the wrapper. Each call
 * finds its widget by a checked cast, so on a widget of another kind the setters do nothing and
 * GetPos gives 0.
 */
#include "platform/controls.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <algorithm>

namespace {

QSlider* slider(const CWnd& w) { return qobject_cast<QSlider*>(w.widget()); }

}  // namespace

void CEdit::ReplaceSel(const char* text, BOOL canUndo) {
  ReplaceSel(CString(text), canUndo);
}

void CEdit::ReplaceSel(const CString& text, BOOL canUndo) {
  QString qtText = text.text();
  qtText.replace("\r\n", "\n");
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget())) {
    const bool undo = plain->isUndoRedoEnabled();
    // Turning undo off also clears the field's undo history, so with canUndo FALSE earlier edits
    // can no longer be undone either.
    plain->setUndoRedoEnabled(canUndo != FALSE && undo);
    plain->insertPlainText(qtText);
    plain->setUndoRedoEnabled(undo);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget())) {
    const bool readOnly = line->isReadOnly();
    line->setReadOnly(false);  // insert() does nothing on a read-only field
    line->insert(qtText);
    line->setReadOnly(readOnly);
  }
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
  QSlider* s = slider(*this);
  if (s == nullptr) return;
  s->setRange(minimum, maximum);
  // A trackbar pages by a fifth of its range.
  s->setPageStep(std::max(1, (maximum - minimum) / 5));
  if (redraw) s->update();
}

void CSliderCtrl::SetTicFreq(int frequency) {
  // An interval of 0 would let Qt choose the tick spacing itself, hence at least 1.
  if (QSlider* s = slider(*this)) s->setTickInterval(std::max(1, frequency));
}

void CSliderCtrl::SetPos(int position) {
  if (QSlider* s = slider(*this)) s->setValue(position);
}

int CSliderCtrl::GetPos() const {
  return slider(*this) ? slider(*this)->value() : 0;
}
