// Dialog units: window layouts are given in units of the window's font, so
// they grow with the user's text size. A horizontal unit is a quarter of
// the font's average letter width, a vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  // Pixels for a length in units, rounded to the nearest pixel.
  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  QRect toPixels(int x, int y, int width, int height) const;

  // Gives `widget` the position and size given in units.
  void place(QWidget* widget, int x, int y, int width, int height) const;
  // Fixes the size of `window` to the size given in units.
  void fixSize(QWidget* window, int width, int height) const;

  int baseX() const { return m_baseX; }
  int baseY() const { return m_baseY; }

 private:
  int m_baseX;
  int m_baseY;
};
