// The program's pictures, compiled in: each rendered from its SVG source at
// several sizes, so that it is drawn sharp at any screen's pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The program's icon, from 16 x 16 to 256 x 256 pixels.
QIcon programIcon();

// The logo's size in pixels at 1x at the reference font, its drawing's own.
inline constexpr QSize kLogoSize(111, 52);

// The main window's logo, `height` logical pixels high on a screen of pixel
// ratio `ratio`, and as wide as its shape: drawn at that height where the
// build made it, else the next larger drawing scaled down smoothly (the
// largest scaled up, past them all).
QPixmap logoPixmap(int height, qreal ratio);
