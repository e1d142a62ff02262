#include "tests/ui/window_driver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <vector>

#include "product/product_info.h"
#include "tharvel/generator.h"
#include "tharvel/name_file_reader.h"
#include "ui/art.h"
#include "ui/main_window.h"
#include "ui/name_list_dialog.h"
#include "ui/name_session.h"

namespace {

std::vector<ModalScript*>& liveScripts() {
  static std::vector<ModalScript*> scripts;
  return scripts;
}

void closeWindow(QWidget* w) {
  if (auto* menu = qobject_cast<QMenu*>(w)) {
    menu->close();
  } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
    dialog->done(QDialog::Rejected);
  } else {
    w->close();
  }
}

}  // namespace

QString windowKind(QWidget* w) {
  if (qobject_cast<QMenu*>(w)) return "menu";
  if (qobject_cast<QMessageBox*>(w)) return "message";
  if (qobject_cast<QFileDialog*>(w)) return "file";
  if (w->objectName() == "readmeDialog") return "readme";
  if (w->objectName() == "aboutDialog") return "about";
  if (w->objectName() == "mainWindow") return "main";
  return w->metaObject()->className();
}

ModalScript::ModalScript() {
  // The windows already up belong to the test, not to this script.
  if (QWidget* modal = QApplication::activeModalWidget()) markSeen(modal);
  liveScripts().push_back(this);
  m_timer.setInterval(5);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
  m_timer.start();
}

ModalScript::~ModalScript() {
  m_timer.stop();
  std::erase(liveScripts(), this);
}

void ModalScript::markSeen(QWidget* w) {
  m_seen.insert(w);
  // A window made later may be given the same address.
  QObject::connect(w, &QObject::destroyed, &m_timer,
                   [this, w] { m_seen.remove(w); });
}

ModalScript& ModalScript::expect(const QString& kind, Answer answer) {
  m_pending.emplace_back(kind, std::move(answer));
  return *this;
}

QString ModalScript::report() const {
  QStringList missing;
  for (const auto& p : m_pending) missing << p.first;
  return QString("still expected: [%1]; unexpected: [%2]")
      .arg(missing.join(", "), m_unexpected.join(", "));
}

void ModalScript::poll() {
  if (liveScripts().back() != this) return;
  // Only menus count among popups: a completer's list is part of the field.
  QWidget* w = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (w == nullptr) w = QApplication::activeModalWidget();
  if (w == nullptr || !w->isVisible() || m_seen.contains(w)) return;
  markSeen(w);
  const QString kind = windowKind(w);
  if (m_pending.empty() || m_pending.front().first != kind) {
    m_unexpected << kind;
    closeWindow(w);
    return;
  }
  Answer answer = std::move(m_pending.front().second);
  m_pending.pop_front();
  // Offscreen, a new window is not made active by itself.
  if (!qobject_cast<QMenu*>(w)) QApplication::setActiveWindow(w);
  // Answered from a timer of its own: a window that the answer opens, such
  // as the about box chosen from a menu, runs its loop there, and this
  // script's poll must go on to find it.
  QPointer<QWidget> target(w);
  QTimer::singleShot(0, [answer = std::move(answer), target] {
    if (target) answer(target);
  });
}

void setUpLikeTheProgram() {
  // The session and the settings of a private user, never the real one's,
  // nor another test's running beside it.
  static QTemporaryDir home;
  qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     home.filePath("config"));
  QApplication::setWindowIcon(programIcon());
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void forgetSession() {
  QFile::remove(NameSession::defaultPath());
  const QFileInfo session(NameSession::defaultPath());
  for (const QString& copy : session.dir().entryList(
           {session.fileName() + ".damaged*"}, QDir::Files))
    QFile::remove(session.dir().filePath(copy));
  QSettings settings(kCompanyName, "Tharvel");
  for (const char* key :
       {"noRepeats", "newNamesOnly", "recentFiles", "internationalLetters"})
    settings.remove(key);
}

bool runMainWindow(const std::function<void(QDialog* main)>& script,
                   Session session) {
  if (session == Session::kFresh) forgetSession();
  MainWindow main(1);
  main.show();
  bool closedByScript = false;
  if (QTest::qWaitForWindowExposed(&main)) {
    QApplication::setActiveWindow(&main);
    QPointer<QDialog> guard(&main);
    script(&main);
    // The program ends when its last window closes.
    const QWidgetList windows = QApplication::topLevelWidgets();
    closedByScript =
        guard && std::none_of(windows.begin(), windows.end(),
                              [](QWidget* w) { return w->isVisible(); });
  }
  // A failed check returns early: close what is still open so that the
  // next test starts afresh.
  while (QWidget* open = QApplication::activeModalWidget()) closeWindow(open);
  if (main.isVisible()) main.close();
  return closedByScript;
}

void pressOk(QWidget* box, QString* title, QString* text) {
  auto* messageBox = qobject_cast<QMessageBox*>(box);
  if (messageBox == nullptr) return;
  if (title) *title = messageBox->windowTitle();
  if (text) *text = messageBox->text();
  QTest::mouseClick(messageBox->button(QMessageBox::Ok), Qt::LeftButton);
}

void answerFileDialog(QWidget* dialog, const QString* path,
                      const std::function<void()>& beforeEnter) {
  auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
  if (fileDialog == nullptr) return;
  auto* buttons = fileDialog->findChild<QDialogButtonBox*>();
  if (path == nullptr) {
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel),
                      Qt::LeftButton);
    return;
  }
  auto* name = fileDialog->findChild<QLineEdit*>("fileNameEdit");
  name->setFocus();
  for (QChar c : *path) {
    // Letters beyond ASCII arrive as text, the way an input method sends
    // them.
    if (c.unicode() < 0x80) {
      QTest::keyClick(name, static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
  // The file-name completer may have opened its list; a person would
  // dismiss it before pressing Enter.
  if (QCompleter* completer = name->completer();
      completer && completer->popup()->isVisible()) {
    QTest::keyClick(completer->popup(), Qt::Key_Escape);
  }
  if (beforeEnter) beforeEnter();
  QTest::keyClick(name, Qt::Key_Return);
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QTest::keyClick(target, key, modifiers);
}

QString writeNameFile(const QString& name, const QByteArray& text) {
  static QTemporaryDir folder;
  const QString path = folder.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(text);
  return path;
}

void seedWindow(QDialog* main, std::uint32_t seed) {
  static_cast<MainWindow*>(main)->setSeed(seed);
}

std::uint32_t windowRandomState(QDialog* main) {
  return static_cast<MainWindow*>(main)->randomState();
}

QStringList pressedNames(const QString& path, std::uint32_t seed,
                         int maxSyllables, int count) {
  tharvel::Generator generator(
      tharvel::loadNameFile(QFile::encodeName(path).constData()).names,
      {2, maxSyllables}, seed);
  QStringList names;
  for (int i = 0; i < count; ++i)
    names << QString::fromUtf8(generator.pressName().text);
  return names;
}

void click(QWidget* window, const char* name) {
  QTest::mouseClick(control<QWidget>(window, name), Qt::LeftButton);
}

void activate(QWidget* window) { QApplication::setActiveWindow(window); }

QDialog* nameListOf(QDialog* main) {
  // Made when first wanted, as by Ctrl+L; hidden until then.
  auto* window = qobject_cast<MainWindow*>(main);
  return window != nullptr ? window->nameList()
                           : main->findChild<QDialog*>("nameListDialog");
}

QTreeView* listOf(QDialog* main) {
  return control<QTreeView>(nameListOf(main), "nameList");
}

QRect rowRect(QAbstractItemView* list, int row) {
  return list->visualRect(list->model()->index(row, 0));
}

QVariant rowData(QAbstractItemView* list, int row, int role) {
  return list->model()->index(row, 0).data(role);
}

QStringList listed(QDialog* main) {
  QStringList names;
  QTreeView* list = listOf(main);
  for (int row = 0; row < list->model()->rowCount(); ++row)
    names << rowData(list, row).toString();
  return names;
}

QDialog* openList(QDialog* main) {
  // The keys reach the window a person types in: once a popup menu has
  // closed, the desktop may not have given the main window back its focus.
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }))
    return nullptr;
  if (QApplication::activeWindow() != main) QApplication::setActiveWindow(main);
  pressKey(main, Qt::Key_L, Qt::ControlModifier);
  QDialog* list = nameListOf(main);
  if (list == nullptr || !QTest::qWaitForWindowExposed(list)) return nullptr;
  QApplication::setActiveWindow(list);
  return list;
}

void clickName(QAbstractItemView* list, int row,
               Qt::KeyboardModifiers modifiers) {
  // Off the check box at the row's left edge.
  list->scrollTo(list->model()->index(row, 0));
  const QRect cell = rowRect(list, row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                    QPoint(cell.left() + cell.width() * 2 / 3, cell.center().y()));
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}
