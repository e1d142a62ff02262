/*
 * Builds the Qt window of a dialog from its template and turns user input into messages for the
 * CDialog. The constructor sets flags, font and size, then creates the controls, which item()
 * later finds by id. Clicks, Enter, Escape and F1 become WM_COMMAND, the close box and Alt+F4
 * WM_SYSCOMMAND. The window does not end itself: accept() and reject() also just send commands,
 * and the dialog answers through EndDialog. The font has to be set before anything is measured,
 * because window and controls are both sized in units of it.
 */
#include "platform/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>

#include "platform/dialog.h"
#include "platform/handles.h"
#include "platform/win_app.h"

namespace {

// Windows rounds dialog-unit conversions to the nearest pixel.
int mulDiv(int a, int b, int c) {
  // The 64-bit product cannot overflow, and half the divisor is added away from zero: 10 * 7 / 4
  // is 17.5 and gives (70 + 2) / 4 = 18. The divisor must be positive.
  const long long p = static_cast<long long>(a) * b;
  return static_cast<int>((p >= 0 ? p + c / 2 : p - c / 2) / c);
}

// A static text shows "&x" as an underlined x unless it has SS_NOPREFIX;
// Qt labels show it literally, so drop the marks.
QString withoutMnemonics(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the mark and copies what follows, so "&&" leaves one "&". A mark at the very end has
    // nothing to underline and is kept: "A&&B&" becomes "A&B&".
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// Keeps Enter inside a multi-line field that wants it.
class WantReturnFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  // Runs before the field sees the key. False passes the key on to the field, which inserts the
  // line break; true swallows it, so that it does not travel up to the window's keyPressEvent and
  // press the default button.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(watched);
            edit && !edit->isReadOnly()) {
          return false;
        }
        return true;  // read-only: Enter does nothing, and stays here
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

// A null path gives a null pixmap, which leaves the label blank.
QPixmap imageResource(const char* path) {
  return path ? QPixmap(QString::fromUtf8(path)) : QPixmap();
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  static const QString letters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  // The string has 52 letters; dividing by 26, adding 1 and halving rounds the average to the
  // nearest pixel. An advance of 340 gives 13, then 14 / 2 = 7, for a true average of about 6.5.
  m_baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
  m_baseY = metrics.height();
}

int DialogUnits::toPixelsX(int units) const {
  return mulDiv(units, m_baseX, 4);
}

int DialogUnits::toPixelsY(int units) const {
  return mulDiv(units, m_baseY, 8);
}

// Position and size are rounded separately, so a right edge can differ by a pixel from the
// converted sum: with a base of 6, x = 1 and cx = 1 give 2 + 2 = 4 pixels, while 2 units give 3.
QRect DialogUnits::toPixels(int x, int y, int cx, int cy) const {
  return QRect(toPixelsX(x), toPixelsY(y), toPixelsX(cx), toPixelsY(cy));
}

QFont dialogFont(const DialogTemplate& t) {
  QFont font(QString::fromUtf8(t.fontName ? t.fontName : "MS Sans Serif"));
  // Qt takes no point size of zero or less, so such a template gets 8.
  font.setPointSize(t.pointSize > 0 ? t.pointSize : 8);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

DialogWindow::DialogWindow(CDialog* dialog, const DialogTemplate& t,
                           QWidget* owner)
    : QDialog(owner), m_dialog(dialog) {
  // CustomizeWindowHint turns off Qt's default title-bar buttons; a window gets just those its
  // styles add below.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // A window with its own task-bar entry is a top-level window of its own,
  // not a dialog over another.
  flags |= (t.exStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
  if (t.style & WS_SYSMENU)
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (t.style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  setWindowTitle(QString::fromUtf8(t.caption));
  setObjectName(QString("dialog%1").arg(t.id));
  setFont(dialogFont(t));
  const DialogUnits units(font());
  // The controls sit at fixed pixel positions without a layout, so the window must not be
  // resizable.
  setFixedSize(units.toPixelsX(t.cx), units.toPixelsY(t.cy));
  buildControls(t);

  auto* systemMenuKey =
      new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
  connect(systemMenuKey, &QShortcut::activated, this,
          [this] { m_dialog->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' '); });
  // Desktops close windows on Alt+F4 themselves; without a window manager
  // the menu's promise still holds.
  auto* closeKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  connect(closeKey, &QShortcut::activated, this,
          [this] { m_dialog->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); });
  // F1 is sent as a command like any other; one that the dialog does not handle goes on to the
  // application object.
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(helpKey, &QShortcut::activated, this, [this] {
    m_dialog->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
  });
}

// Creates the controls in template order, which is also the tab order: each tab stop is chained to
// the one before it, and the first is remembered for focusFirstTabStop.
void DialogWindow::buildControls(const DialogTemplate& t) {
  const DialogUnits units(font());
  QWidget* previousTabStop = nullptr;
  for (const DialogItem& item : t.items) {
    QWidget* w = createControl(item);
    w->setObjectName(QString::fromUtf8(item.name));
    // item() finds the control by this property.
    w->setProperty("controlId", item.id);
    w->setGeometry(units.toPixels(item.x, item.y, item.cx, item.cy));
    if (item.style & WS_TABSTOP) {
      w->setFocusPolicy(Qt::StrongFocus);
      if (previousTabStop)
        QWidget::setTabOrder(previousTabStop, w);
      else
        m_firstTabStop = w;
      previousTabStop = w;
    } else if (w->focusPolicy() != Qt::NoFocus) {
      // Without WS_TABSTOP the Tab key passes the control by, but a click can still focus it.
      // Labels and group boxes have no focus policy and stay as they are.
      w->setFocusPolicy(Qt::ClickFocus);
    }
  }
  // A group box is drawn behind the controls it frames and lets clicks
  // through to them.
  for (QGroupBox* box : findChildren<QGroupBox*>()) box->lower();
}

// Makes the control as a child of the window, which deletes it. The result is never null, as an
// unlisted kind gives an empty widget, so buildControls can set name, id and geometry without a
// check.
QWidget* DialogWindow::createControl(const DialogItem& item) {
  const QString text = QString::fromUtf8(item.text ? item.text : "");
  switch (item.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, this);
      // Enter is the dialog's to handle, as on Windows.
      button->setAutoDefault(false);
      // keyPressEvent needs this pointer to find the default button, since it does not use
      // QDialog's own handling of Enter. If several items have the style, the last one is kept.
      if (item.style & BS_DEFPUSHBUTTON) {
        button->setDefault(true);
        m_defaultButton = button;
      }
      // Copied by value, because the click comes long after the reference to the item has ended.
      const int id = item.id;
      connect(button, &QPushButton::clicked, this,
              [this, id] { sendCommand(id); });
      return button;
    }
    case ControlKind::Edit: {
      const bool readOnly = (item.style & ES_READONLY) != 0;
      // A multi-line field that does not scroll sideways wraps its lines;
      // one that does holds a single line here.
      if ((item.style & ES_MULTILINE) && !(item.style & ES_AUTOHSCROLL)) {
        auto* edit = new QPlainTextEdit(this);
        edit->setReadOnly(readOnly);
        if (readOnly) {
          // Has to follow setReadOnly, which resets these flags to selection by mouse alone. The
          // field stays read-only, as the flags do not include editing.
          edit->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                        Qt::TextSelectableByKeyboard);
        }
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Breaks even inside a word that is wider than the field; with no horizontal scroll bar
        // its end would be out of reach.
        edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((item.style & WS_VSCROLL)
                                             ? Qt::ScrollBarAlwaysOn
                                             : Qt::ScrollBarAlwaysOff);
        if (!(item.style & WS_BORDER)) edit->setFrameShape(QFrame::NoFrame);
        // The filter is a child of the field and is deleted with it.
        if (item.style & ES_WANTRETURN)
          edit->installEventFilter(new WantReturnFilter(edit));
        edit->setPlainText(text);
        return edit;
      }
      auto* edit = new QLineEdit(text, this);
      edit->setReadOnly(readOnly);
      edit->setFrame((item.style & WS_BORDER) != 0);
      edit->setAlignment((item.style & ES_CENTER)
                             ? Qt::AlignCenter
                             : Qt::AlignLeft | Qt::AlignVCenter);
      return edit;
    }
    case ControlKind::Trackbar: {
      auto* slider = new QSlider(Qt::Horizontal, this);
      slider->setRange(0, 100);  // a trackbar's range until it is set
      if (item.style & TBS_AUTOTICKS) {
        slider->setTickPosition((item.style & TBS_TOP) ? QSlider::TicksAbove
                                                       : QSlider::TicksBelow);
        // One tick for each position until SetTicFreq sets another spacing.
        slider->setTickInterval(1);
      }
      return slider;
    }
    case ControlKind::StaticText: {
      auto* label = new QLabel(this);
      label->setText((item.style & SS_NOPREFIX) ? text
                                                : withoutMnemonics(text));
      // Plain text keeps Qt from reading a text with tags in it as markup.
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case ControlKind::StaticIcon: {
      auto* label = new QLabel(this);
      // The system's icon width serves as both width and height.
      const int size = GetSystemMetrics(SM_CXICON);
      label->setPixmap(
          QIcon(QString::fromUtf8(findIconResource(item.resource)
                                      ? findIconResource(item.resource)
                                      : ""))
              .pixmap(size, size));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case ControlKind::StaticBitmap: {
      auto* label = new QLabel(this);
      label->setPixmap(imageResource(findBitmapResource(item.resource)));
      label->setScaledContents(false);  // shown at its real size
      label->setAlignment(Qt::AlignCenter);
      if (item.style & SS_SUNKEN) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
      }
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case ControlKind::GroupBox: {
      auto* box = new QGroupBox(text, this);
      box->setAttribute(Qt::WA_TransparentForMouseEvents);
      box->setFocusPolicy(Qt::NoFocus);
      return box;
    }
  }
  return new QWidget(this);
}

QWidget* DialogWindow::item(int id) const {
  for (QWidget* w :
       findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // A child without the property would otherwise read as id 0. Searching direct children alone
    // passes over the inner parts of an edit field, such as its scroll bars.
    if (w->property("controlId").isValid() &&
        w->property("controlId").toInt() == id)
      return w;
  }
  return nullptr;
}

void DialogWindow::focusFirstTabStop() {
  if (m_firstTabStop) m_firstTabStop->setFocus(Qt::OtherFocusReason);
}

void DialogWindow::centreOver(QWidget* owner) {
  QRect area;
  if (owner != nullptr && owner->isVisible()) {
    area = owner->window()->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid()) {
    // Without a visible owner or a screen the area is invalid and the window is not moved. On a
    // free screen area of 1920 by 1080 from (0, 0), a 400 by 300 window goes to (760, 390). Its
    // own title bar is not counted.
    QRect frame(QPoint(0, 0), size());
    frame.moveCenter(area.center());
    move(frame.topLeft());
  }
}

// Keys and clicks give the same message, so a dialog needs one handler for both. The id shares
// WPARAM with the notification code and must fit into 16 bits.
void DialogWindow::sendCommand(int id) {
  m_dialog->SendMessage(WM_COMMAND,
                        MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED), 0);
}

// Asks the dialog instead of closing. EndDialog therefore has to call done(): calling reject() or
// accept() there would send the command again without end.
void DialogWindow::reject() { sendCommand(IDCANCEL); }

void DialogWindow::accept() { sendCommand(IDOK); }

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      if (event->modifiers() == Qt::NoModifier) {
        sendCommand(IDCANCEL);
        return;
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter presses the focused push button, else the default button,
      // else it is the OK command.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
      } else if (auto* def = qobject_cast<QPushButton*>(m_defaultButton)) {
        // click() does nothing on a disabled button, and Enter then does not fall back to OK.
        def->click();
      } else {
        sendCommand(IDOK);
      }
      return;
    default:
      break;
  }
  // Calls QWidget, not QDialog, whose version has its own handling of Enter and Escape. Escape
  // with a modifier key arrives here and does not cancel.
  QWidget::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The close box is the system command Close; the dialog decides.
  event->ignore();
  m_dialog->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // Sent during the paint event, because Qt allows painting on a widget only then, and after the
  // base call, so that the dialog draws over the background.
  m_dialog->SendMessage(WM_PAINT, 0, 0);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->globalPos();
  m_dialog->ShowSystemMenu(&at);
}
