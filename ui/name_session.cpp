#include "ui/name_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace {

constexpr int kFormat = 1;

// Reads one name; false when the entry is not one.
bool readName(const QJsonValue& value, SessionName& name) {
  if (!value.isObject()) return false;
  const QJsonObject entry = value.toObject();
  if (!entry.value("name").isString() || !entry.value("syllables").isArray())
    return false;
  name.text = entry.value("name").toString();
  for (const QJsonValue& syllable : entry.value("syllables").toArray()) {
    if (!syllable.isString()) return false;
    name.syllables << syllable.toString();
  }
  name.file = entry.value("file").toString();
  name.favourite = entry.value("favourite").toBool();
  return !name.text.isEmpty() && name.syllables.join(QString()) == name.text;
}

// The entries of a session's names array that read, from a file that is
// not JSON as a whole: each {...} of the array on its own, braces inside
// its strings skipped. After an entry that does not read, the next one is
// looked for where an entry's first key begins. Returns the number of
// entries that did not read.
int readEntries(const QByteArray& bytes, QList<SessionName>& names) {
  const QString text = QString::fromUtf8(bytes);
  static const QRegularExpression entryStart(
      R"re(\{\s*"(name|syllables|file|favourite)"\s*:)re");
  qsizetype at = text.indexOf(QLatin1String("\"names\""));
  if (at < 0 || (at = text.indexOf('[', at)) < 0) return 1;
  int damaged = 0;
  for (++at; at < text.size(); ++at) {
    if (text[at] == ']') return damaged;
    if (text[at] != '{') continue;
    qsizetype end = at;
    int depth = 0;
    bool inString = false;
    for (; end < text.size(); ++end) {
      const QChar c = text[end];
      if (inString) {
        if (c == '\\') {
          ++end;
        } else if (c == '"') {
          inString = false;
        }
      } else if (c == '"') {
        inString = true;
      } else if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        break;
      }
    }
    const QJsonDocument entry = QJsonDocument::fromJson(
        text.mid(at, end + 1 - at).toUtf8());
    SessionName name;
    if (end < text.size() && entry.isObject() &&
        readName(entry.object(), name)) {
      names << name;
      at = end;
      continue;
    }
    ++damaged;
    const QRegularExpressionMatch next = entryStart.match(text, at + 1);
    if (!next.hasMatch()) return damaged;
    at = next.capturedStart() - 1;
  }
  return damaged + 1;
}

// `text` as a JSON string: quoted, with quotes, backslashes and control
// characters escaped, the rest as UTF-8.
void appendJsonString(QByteArray& out, const QString& text) {
  out += '"';
  const QByteArray utf8 = text.toUtf8();
  for (const char c : utf8) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      static const char kShort[] = "btnvfr";  // \b to \r
      if (u >= '\b' && u <= '\r' && u != '\v') {
        out += '\\';
        out += kShort[u - '\b'];
        continue;
      }
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

NameSession::NameSession(QString path, QObject* parent)
    : QObject(parent), m_path(std::move(path)) {
  ensureRead();
}

NameSession::NameSession(QString path, ReadLater, QObject* parent)
    : QObject(parent), m_path(std::move(path)) {}

void NameSession::ensureRead() {
  if (m_read) return;
  m_read = true;
  emit aboutToRead();
  read();
  emit wasRead();
}

QString NameSession::defaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
      .filePath("session.json");
}

void NameSession::read() {
  QFile file(m_path);
  if (!file.exists()) return;
  QString damage;
  QList<SessionName> names;
  int damaged = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    damage = file.errorString();
  } else {
    const QByteArray bytes = file.readAll();
    file.close();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error == QJsonParseError::NoError &&
        (root.value("format").toInt() != kFormat ||
         !root.value("names").isArray())) {
      damage = tr("not a session of this program");
    } else if (error.error == QJsonParseError::NoError) {
      for (const QJsonValue& value : root.value("names").toArray()) {
        SessionName name;
        if (readName(value, name)) {
          names << name;
        } else {
          ++damaged;
        }
      }
    } else {
      // A file damaged in one place, by a crash of the disk or a hand
      // that edited it, still holds every entry around that place.
      damage = error.errorString();
      damaged = readEntries(bytes, names);
    }
  }
  for (const SessionName& name : names) count(name, +1);
  m_names = names;
  m_damagedEntries = damaged;
  if (damage.isEmpty() && damaged == 0) return;
  if (damage.isEmpty()) damage = tr("a name in it is damaged");
  m_damage = damage;
  // Kept beside the new session as it was, for the user to look at; a copy
  // kept before is never replaced.
  m_damagedCopy = m_path + ".damaged";
  for (int n = 2; QFileInfo::exists(m_damagedCopy); ++n)
    m_damagedCopy = m_path + ".damaged." + QString::number(n);
  if (m_names.isEmpty()) {
    if (!QFile::rename(m_path, m_damagedCopy) &&
        !QFile::copy(m_path, m_damagedCopy))
      m_damagedCopy.clear();
  } else if (QFile::copy(m_path, m_damagedCopy)) {
    // What did read is the session from now on.
    write();
  } else {
    m_damagedCopy.clear();
  }
}

void NameSession::write() {
  // Written out directly, in the form QJsonDocument's compact text takes:
  // building a document of 10,000 entries first took ten times as long.
  QByteArray bytes;
  bytes.reserve(64 + m_names.size() * 96);
  bytes += "{\"format\":" + QByteArray::number(kFormat) + ",\"names\":[";
  for (qsizetype i = 0; i < m_names.size(); ++i) {
    const SessionName& name = m_names[i];
    if (i > 0) bytes += ',';
    bytes += '{';
    if (name.favourite) bytes += "\"favourite\":true,";
    bytes += "\"file\":";
    appendJsonString(bytes, name.file);
    bytes += ",\"name\":";
    appendJsonString(bytes, name.text);
    bytes += ",\"syllables\":[";
    for (qsizetype j = 0; j < name.syllables.size(); ++j) {
      if (j > 0) bytes += ',';
      appendJsonString(bytes, name.syllables[j]);
    }
    bytes += "]}";
  }
  bytes += "]}";
  QDir().mkpath(QFileInfo(m_path).absolutePath());
  // Whole or not at all: a crash while writing leaves the last session.
  QSaveFile file(m_path);
  m_writeFailed = !file.open(QIODevice::WriteOnly) ||
                  file.write(bytes) != bytes.size() || !file.commit();
}

void NameSession::count(const SessionName& name, int delta) {
  int& n = m_counts[name.text];
  n += delta;
  if (n <= 0) m_counts.remove(name.text);
}

void NameSession::finishChange() {
  // The newest kKeptNames and every favourite stay: the others go, a run
  // of neighbours at a time, from the bottom up.
  QList<int> gone;
  int kept = 0;
  for (int row = 0; row < size(); ++row) {
    if (m_names[row].favourite) continue;
    if (kept < kKeptNames) {
      ++kept;
    } else {
      gone << row;
    }
  }
  for (qsizetype end = gone.size(); end > 0;) {
    qsizetype begin = end - 1;
    while (begin > 0 && gone[begin - 1] == gone[begin] - 1) --begin;
    const int first = gone[begin];
    const int last = gone[end - 1];
    emit aboutToDrop(first, last);
    for (int row = first; row <= last; ++row) count(m_names[row], -1);
    m_names.remove(first, last - first + 1);
    emit dropped();
    end = begin;
  }
  write();
  emit changed();
}

void NameSession::add(const QList<SessionName>& names) {
  if (names.isEmpty()) return;
  emit aboutToAdd(static_cast<int>(names.size()));
  for (const SessionName& name : names) count(name, +1);
  m_names = names + m_names;
  emit added();
  finishChange();
}

void NameSession::setFavourite(const QList<int>& rows, bool favourite) {
  for (int row : rows) {
    if (row >= 0 && row < size()) m_names[row].favourite = favourite;
  }
  finishChange();
}

void NameSession::removeRows(QList<int> rows) {
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  Removal removal;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (*row < 0 || *row >= size()) continue;
    // The oldest first, so each count is of the names still there.
    removal.emplace_back(size() - 1 - *row, m_names[*row]);
    count(m_names[*row], -1);
    m_names.removeAt(*row);
  }
  if (removal.empty()) return;
  m_undo.push_back(std::move(removal));
  if (m_undo.size() > kUndoLevels) m_undo.erase(m_undo.begin());
  finishChange();
}

void NameSession::remove(QList<int> rows) { removeRows(std::move(rows)); }

void NameSession::clear() {
  QList<int> all;
  for (int row = 0; row < size(); ++row) all << row;
  removeRows(all);
}

void NameSession::undo() {
  if (m_undo.empty()) return;
  Removal removal = std::move(m_undo.back());
  m_undo.pop_back();
  // Back in the reverse order of their removal, each with as many older
  // names below it as it had then; names added since sit above them all.
  for (auto it = removal.rbegin(); it != removal.rend(); ++it) {
    const int row = std::clamp(size() - it->first, 0, size());
    count(it->second, +1);
    m_names.insert(row, it->second);
  }
  finishChange();
}
