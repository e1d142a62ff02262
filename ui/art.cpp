#include "ui/art.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <algorithm>

QIcon programIcon() {
  // Up to 128 pixels: a title bar's or task bar's icon, at three times the
  // size too. The desktop takes larger ones from the installed icon theme;
  // each size here is read at start.
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128})
    icon.addFile(QString(":/tharvel/icon/%1.png").arg(size));
  return icon;
}

QPixmap logoPixmap(int height, qreal ratio) {
  const int deviceHeight = qRound(height * ratio);
  // The drawings, by height: logo/<height>.png.
  const QDir drawings(":/tharvel/logo");
  QList<int> heights;
  // By suffix, not by a name filter: a filter is a regular expression,
  // whose library the start would then load for this alone.
  for (const QString& name : drawings.entryList(QDir::Files)) {
    if (name.endsWith(".png"))
      heights << QFileInfo(name).completeBaseName().toInt();
  }
  std::sort(heights.begin(), heights.end());
  const auto larger =
      std::lower_bound(heights.begin(), heights.end(), deviceHeight);
  const int chosen = larger != heights.end() ? *larger
                     : heights.isEmpty()     ? 0
                                             : heights.last();
  // Named as PNG, so that Qt reads it at once instead of loading every
  // image format's plugin to ask which one it is.
  QImage art(drawings.filePath(QString("%1.png").arg(chosen)), "PNG");
  if (art.height() != deviceHeight) {
    const QSize device(
        qRound(deviceHeight * double(kLogoSize.width()) / kLogoSize.height()),
        deviceHeight);
    art = art.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QPixmap pixmap = QPixmap::fromImage(art);
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}
