/*
 * Converts font-relative lengths to pixels by two base sizes that the constructor measures once,
 * so a changed font needs a new object.
 */
#include "ui/dialog_units.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

// Halves round away from zero: with base 7 and divisor 4, 10 units give (70 + 2) / 4 = 18, for
// 17.5. The product is 64-bit so that it cannot overflow.
int scaleRounded(int units, int base, int divisor) {
  const long long product = static_cast<long long>(units) * base;
  const long long half = divisor / 2;
  return static_cast<int>((product >= 0 ? product + half : product - half) /
                          divisor);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  static const QString letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The average over 52 letters, rounded to the nearest pixel.
  m_baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  m_baseY = metrics.height();
}

int DialogUnits::toPixelsX(int units) const {
  return scaleRounded(units, m_baseX, 4);
}

int DialogUnits::toPixelsY(int units) const {
  return scaleRounded(units, m_baseY, 8);
}

// Position and size round separately: at base 7, x 3 and width 3 end at 5 + 5 = 10, while 6 units
// give 11.
QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
  return QRect(toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height));
}

void DialogUnits::place(QWidget* widget, int x, int y, int width,
                        int height) const {
  widget->setGeometry(toPixels(x, y, width, height));
}

void DialogUnits::fixSize(QWidget* window, int width, int height) const {
  window->setFixedSize(toPixelsX(width), toPixelsY(height));
}
