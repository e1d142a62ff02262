// The floor for the desktop program's start-up: a bare Qt dialog with a
// button and a line of text, shown and run, and nothing else.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle("Bare dialog");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel("A bare dialog", &dialog));
  layout->addWidget(new QPushButton("Generate a Name", &dialog));
  dialog.show();
  return QApplication::exec();
}
