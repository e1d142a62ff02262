// Drives the real windows of the desktop program in tests: opens the main
// window as the program does, and answers the modal windows and popup menus
// that open on the way, in the order a test expects them.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QTreeView>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>

// Expected modal windows (and popup menus), answered in order as they
// appear. A window that appears when none is expected is recorded and
// closed, so that a failing test never hangs. Scripts nest: only the one
// made last watches.
class ModalScript {
 public:
  using Answer = std::function<void(QWidget*)>;

  ModalScript();
  ~ModalScript();

  // `kind` names what must appear: "message", "file", "readme", "about",
  // "menu" (a popup menu).
  ModalScript& expect(const QString& kind, Answer answer);
  // True when every expected window appeared and nothing else did.
  bool finished() const { return m_pending.empty() && m_unexpected.isEmpty(); }
  // The windows that appeared when none, or another kind, was expected.
  const QStringList& unexpected() const { return m_unexpected; }
  QString report() const;

 private:
  void poll();
  void markSeen(QWidget* w);

  QTimer m_timer;
  QSet<QWidget*> m_seen;
  std::deque<std::pair<QString, Answer>> m_pending;
  QStringList m_unexpected;
};

// What kind of window `w` is, in ModalScript's terms.
QString windowKind(QWidget* w);

// Sets up the application as the program's main() does, and asks for Qt's
// own file dialog so that tests can drive it; points the user's data and
// settings folders at a private temporary folder. Call once, from
// initTestCase.
void setUpLikeTheProgram();

// Whether a run starts as a first run does, with no names kept and the
// list's settings off, or goes on with what the last run kept.
enum class Session { kFresh, kKept };

// Shows the program's main window, as the program does, and calls `script`
// once it is up. Returns whether the script closed the window in a way that
// ends the program (the last window closed).
bool runMainWindow(const std::function<void(QDialog* main)>& script,
                   Session session = Session::kFresh);

// Removes the kept session and the list's settings, as before a first run.
void forgetSession();

// Starts the main window's random source afresh at `seed`.
void seedWindow(QDialog* main, std::uint32_t seed);
// The state of the main window's random source.
std::uint32_t windowRandomState(QDialog* main);
// The names `count` presses of Generate give from the name file at `path`
// with the slider at `maxSyllables`, the random source at `seed`; a press
// that gives up gives an empty name.
QStringList pressedNames(const QString& path, std::uint32_t seed,
                         int maxSyllables, int count);

// The control of a window by its object name ("generateButton").
template <typename T>
T* control(QWidget* dialog, const char* name) {
  return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Presses OK on a message box, reading its title and text first.
void pressOk(QWidget* box, QString* title = nullptr, QString* text = nullptr);

// In Qt's open-file dialog: types `path` into the file-name field and
// presses Enter, or presses Cancel when `path` is null. `beforeEnter`, when
// given, runs once the path is typed, right before Enter.
void answerFileDialog(QWidget* dialog, const QString* path,
                      const std::function<void()>& beforeEnter = {});

// Sends `key` to the window that has the focus in `window`.
void pressKey(QWidget* window, Qt::Key key,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Writes `text` to a file in a private temporary folder; returns its path.
QString writeNameFile(const QString& name, const QByteArray& text);

// Clicks the control `name` of `window` with the left button.
void click(QWidget* window, const char* name);

// Makes `window` the active one, as a click on its title would.
void activate(QWidget* window);

// The main window's name list (made, hidden, if it was not yet), and the
// list of names in it.
QDialog* nameListOf(QDialog* main);
QTreeView* listOf(QDialog* main);

// The names the list shows, top (newest) first.
QStringList listed(QDialog* main);

// Ctrl+L in the main window; the list comes up and, as a window manager
// would see to, takes the focus. Null when it did not come up.
QDialog* openList(QDialog* main);

// Where row `row` of `list` is in its viewport: the name's cell.
QRect rowRect(QAbstractItemView* list, int row);
// The text of row `row` of `list`, and what `role` holds of its name.
QVariant rowData(QAbstractItemView* list, int row, int role = Qt::DisplayRole);

// Clicks row `row` of `list`, with `modifiers` held.
void clickName(QAbstractItemView* list, int row,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The bytes of the file at `path`, or "<none>" when it cannot be read.
QByteArray contents(const QString& path);
