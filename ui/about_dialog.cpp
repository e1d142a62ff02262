#include "ui/about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "product/product_info.h"
#include "ui/dialog_units.h"
#include "ui/push_button.h"
#include "ui/window_menu.h"

namespace {

QLabel* textLine(const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("aboutDialog");
  //: The window's title; %1 is the program's name, Mirrowgate Tharvel.
  setWindowTitle(tr("About %1").arg(kProductName));

  auto* icon = new QLabel(this);
  icon->setObjectName("icon");
  icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  //: %1 is the program's name, Mirrowgate Tharvel.
  icon->setAccessibleName(tr("%1 icon").arg(kProductName));
  auto* nameLine =
      textLine(QString(kProductName) + " " + kProductVersion, "nameLine", this);
  auto* copyrightLine = textLine(kCopyrightNotice, "copyrightLine", this);
  //: The button that closes the about box.
  auto* okButton = new QPushButton(tr("OK"), this);
  okButton->setObjectName("okButton");
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  auto* webAddress = textLine(kWebAddress, "webAddress", this);

  const DialogUnits units(font());
  units.fixSize(this, 217, 55);
  units.place(icon, 13, 15, 20, 20);
  units.place(nameLine, 40, 10, 119, 8);
  units.place(copyrightLine, 40, 21, 119, 8);
  units.place(okButton, 178, 7, 32, 14);
  units.place(webAddress, 40, 32, 140, 8);
  // A translated OK too long for its button widens it into the room on
  // its left, keeping the right margin.
  if (const int wider = textWidth(okButton) - okButton->width(); wider > 0)
    okButton->setGeometry(okButton->geometry().adjusted(-wider, 0, 0, 0));

  new WindowMenu(this, false);
  okButton->setFocus();
}
