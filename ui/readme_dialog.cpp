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
#include "ui/push_button.h"
#include "ui/readme_text.h"
#include "ui/window_menu.h"

namespace {

// The readme's contact details, with the build's address, home page and
// date as %1, %2 and %3, so that a translation need not hold them.
const char* const kContactDetails = QT_TRANSLATE_NOOP(
    "ReadmeDialog",
    "CONTACT INFORMATION\n"
    "     The author welcomes praise, criticism, suggestions, reports of\n"
    "faults and offers of help. You can write by e-mail to\n"
    "%1 or reach the author by instant messenger\n"
    "under the screen name TharvelGM. Mirrowgate's home page can be found\n"
    "at %2 on the web.\n"
    "\n"
    "readme last updated %3\n");

}  // namespace

QString ReadmeDialog::translatedReadme() {
  std::string text;
  for (int i = 0; i + 1 < kReadmeSectionCount; ++i)
    text += tr(kReadmeSections[i]).toStdString();
  const QString contact = tr(kContactDetails);
  // Untranslated, the text is the one the readme's own test checks.
  text +=
      contact == QLatin1String(kContactDetails)
          ? std::string(kReadmeSections[kReadmeSectionCount - 1])
          : contact.arg(kContactEmail, kWebAddress, kReleaseDate).toStdString();
  return QString::fromStdString(flowParagraphs(text));
}

ReadmeDialog::ReadmeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("readmeDialog");
  //: The window's title; %1 is the program's name, Mirrowgate Tharvel.
  setWindowTitle(tr("%1 Readme").arg(kProductName));

  //: The button that closes the readme.
  m_okButton = new QPushButton(tr("OK"), this);
  m_okButton->setObjectName("okButton");
  m_okButton->setDefault(true);
  connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);

  m_readmeText = new QTextEdit(this);
  m_readmeText->setObjectName("readmeText");
  //: The readme's text field, for screen readers.
  m_readmeText->setAccessibleName(tr("Readme"));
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
  m_readmeText->setPlainText(translatedReadme());
  hangListItems();
  const DialogUnits units(font());
  units.fixSize(this, 321, 185);
  units.place(m_okButton, 264, 7, 50, 14);
  units.place(m_readmeText, 7, 7, 254, 171);
  // A translated OK too long for its button widens it, and the window.
  if (const int wider = textWidth(m_okButton) - m_okButton->width();
      wider > 0) {
    setFixedSize(width() + wider, height());
    m_okButton->resize(m_okButton->width() + wider, m_okButton->height());
  }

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
