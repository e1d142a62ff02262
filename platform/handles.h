// What the layer's handles stand for. Private to the layer.
#pragma once

#include <QIcon>
#include <QPainter>

struct IconHandle {
  QIcon icon;
};

struct DeviceContext {
  QWidget* widget;
  QPainter painter;
  explicit DeviceContext(QWidget* w) : widget(w), painter(w) {}
};
