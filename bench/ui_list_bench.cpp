// The name list's Generate of 100 names while the list already holds
// 10,000: the draw, the session written whole, and the list window brought
// up to date and painted. Measured through the real windows on the
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>

#include "ui/main_window.h"
#include "ui/name_list_dialog.h"
#include "ui/name_session.h"

namespace {

void BM_ListGenerateHundred(benchmark::State& state) {
  // A session of its own, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  QFile::remove(NameSession::defaultPath());
  {
    MainWindow main(1);
    main.show();
    main.loadNameFile(THARVEL_SOURCE_DIR "/data/elves.gen");
    QDialog* list = main.nameList();
    list->findChild<QSpinBox*>("countBox")->setValue(100);
    auto* generate = list->findChild<QPushButton*>("generateButton");
    for (int i = 0; i < NameSession::kKeptNames / 100; ++i) generate->click();
    list->show();
    QApplication::processEvents();
    for (auto _ : state) {
      generate->click();
      QApplication::processEvents();
    }
  }
  QFile::remove(NameSession::defaultPath());
}
BENCHMARK(BM_ListGenerateHundred)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
