// Prints the MIME type that the shared MIME database gives FILE, by its name
// and content, and "text/plain" after it when the type is a kind of plain
// text. The database is the one XDG_DATA_DIRS leads to, as for any desktop
// program.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QMimeType>
#include <cstdio>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: mime_lookup FILE\n", stderr);
    return 2;
  }
  const QMimeType type =
      QMimeDatabase().mimeTypeForFile(QString::fromLocal8Bit(argv[1]));
  std::printf("%s%s\n", type.name().toUtf8().constData(),
              type.inherits(QStringLiteral("text/plain")) ? " text/plain" : "");
  return 0;
}
