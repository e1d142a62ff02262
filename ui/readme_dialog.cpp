#include "ui/readme_dialog.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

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

  m_readmeText = new QTextEdit(this);
  m_readmeText->setObjectName("readmeText");
  m_readmeText->setAccessibleName("Readme");
  m_readmeText->setReadOnly(true);
  m_readmeText->setAcceptRichText(false);
  m_readmeText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                        Qt::TextSelectableByKeyboard);
  // Each paragraph is one line of text, wrapped by the field at its own
  // width and font; a word too long for a line (an address) is cut.
  m_readmeText->setLineWrapMode(QTextEdit::WidgetWidth);
  m_readmeText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  m_readmeText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_readmeText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = m_readmeText->palette();
  colours.setColor(QPalette::Base, colours.color(QPalette::Window));
  m_readmeText->setPalette(colours);
  m_readmeText->setPlainText(QString::fromUtf8(flowedReadme()));
  hangListItems();
  const DialogUnits units(font());
  units.fixSize(this, 321, 185);
  units.place(m_okButton, 264, 7, 50, 14);
  units.place(m_readmeText, 7, 7, 254, 171);

  new WindowMenu(this, false);
  m_okButton->setFocus();
}

void ReadmeDialog::hangListItems() {
  // A numbered item goes on under its text, not under its number.
  static const QRegularExpression itemStart("^ *\\d+\\.  ");
  const QFontMetricsF metrics(m_readmeText->font());
  for (QTextBlock block = m_readmeText->document()->begin(); block.isValid();
       block = block.next()) {
    const QRegularExpressionMatch item = itemStart.match(block.text());
    if (!item.hasMatch()) continue;
    const qreal hang = metrics.horizontalAdvance(item.captured());
    QTextBlockFormat format = block.blockFormat();
    format.setLeftMargin(hang);
    format.setTextIndent(-hang);
    QTextCursor(block).setBlockFormat(format);
  }
}

void ReadmeDialog::keyPressEvent(QKeyEvent* event) {
  // Enter in the text stays there, as in any multi-line field, instead of
  // closing the window.
  const bool enter =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && focusWidget() == m_readmeText) return;
  QDialog::keyPressEvent(event);
}
