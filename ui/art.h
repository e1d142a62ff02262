// The program's pictures, compiled in: each rendered from its SVG source at
// several sizes, so that it is drawn sharp at any screen's pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's icon, from 16 x 16 to 256 x 256 pixels.
QIcon programIcon();

// The logo's size in pixels at 1x, where its art is drawn pixel for pixel.
inline constexpr QSize kLogoSize(111, 52);

// The main window's logo at `size` logical pixels on a screen of pixel
// ratio `ratio`: its art at 1x, 2x or 3x, the smallest that is at least as
// large, scaled down smoothly where it is larger.
QPixmap logoPixmap(const QSize& size, qreal ratio);
