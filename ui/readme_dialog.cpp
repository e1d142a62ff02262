#include "ui/readme_dialog.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "product/product_info.h"
#include "ui/dialog_units.h"
#include "ui/readme_text.h"
#include "ui/window_menu.h"

ReadmeDialog::ReadmeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("readmeDialog");
  setWindowTitle(QString(kProductName) + " Readme");

  m_okButton = new QPushButton("OK", this);
  m_okButton->setObjectName("okButton");
  m_okButton->setDefault(true);
  connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

  m_readmeText = new QPlainTextEdit(this);
  m_readmeText->setObjectName("readmeText");
  m_readmeText->setAccessibleName("Readme");
  m_readmeText->setReadOnly(true);
  m_readmeText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                        Qt::TextSelectableByKeyboard);
  m_readmeText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_readmeText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m_readmeText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_readmeText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = m_readmeText->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  m_readmeText->setPalette(colours);
  QString text;
  for (const char* section : kReadmeSections)
    text += QString::fromUtf8(section);
  m_readmeText->setPlainText(text);

  const DialogUnits units(font());
  units.fixSize(this, 321, 185);
  units.place(m_okButton, 264, 7, 50, 14);
  units.place(m_readmeText, 7, 7, 254, 171);

  new WindowMenu(this, false);
  m_okButton->setFocus();
}

void ReadmeDialog::keyPressEvent(QKeyEvent* event) {
  // Enter in the text stays there, as in any multi-line field, instead of
  // closing the window.
  const bool enter =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && focusWidget() == m_readmeText) return;
  QDialog::keyPressEvent(event);
}
