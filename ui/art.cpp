#include "ui/art.h"

#include <QImage>

QIcon programIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QString(":/tharvel/icon/%1.png").arg(size));
  return icon;
}

QPixmap logoPixmap(const QSize& size, qreal ratio) {
  const QSize device = (QSizeF(size) * ratio).toSize();
  QImage art;
  for (const char* name : {"logo.png", "logo@2x.png", "logo@3x.png"}) {
    art = QImage(QString(":/tharvel/") + name);
    if (art.width() >= device.width() && art.height() >= device.height()) break;
  }
  if (art.size() != device)
    art = art.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap pixmap = QPixmap::fromImage(art);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}
