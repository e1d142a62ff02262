// The Qt window behind a running CDialog: built from its template, it turns
// Qt's events into the dialog's messages. Private to the layer.
#pragma once

#include <QDialog>

#include "platform/resources.h"

class CDialog;

// Dialog units measured with a font's own metrics: a horizontal unit is a
// quarter of the average letter width, a vertical unit an eighth of the
// font's height.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  QRect toPixels(int x, int y, int cx, int cy) const;
  int baseX() const { return m_baseX; }
  int baseY() const { return m_baseY; }

 private:
  int m_baseX;
  int m_baseY;
};

// The font a template asks for; the system's substitute is accepted.
QFont dialogFont(const DialogTemplate& t);

class DialogWindow : public QDialog {
 public:
  DialogWindow(CDialog* dialog, const DialogTemplate& t, QWidget* owner);

  QWidget* item(int id) const;
  void focusFirstTabStop();
  void centreOver(QWidget* owner);

  void reject() override;
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void buildControls(const DialogTemplate& t);
  QWidget* createControl(const DialogItem& item);
  void sendCommand(int id);

  CDialog* m_dialog;
  QWidget* m_firstTabStop = nullptr;
  QWidget* m_defaultButton = nullptr;
};
