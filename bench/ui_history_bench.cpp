// Back, Forward and opening a bookmark as the reader meets them, on the King
// James text, offscreen: from the click to the passage shown in the reading
// pane and the window painted, the history file written on the way. The
// passages are long ones (Psalm 119, the longest chapter, and Romans 8).

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ui/main_window.h"
#include "base/file_io.h"
#include "support/scripted_platform.h"

namespace {

using namespace lumeira;

std::string SourceDir() {
  if (const char* env = std::getenv("LUMEIRA_APPDIR"); env && *env) return std::string(env) + "/";
  return std::string(LUMEIRA_APPDIR) + "/";
}

// A program directory of its own on the assembled program's data, the King
// James edition chosen, the window started, and two passages read.
class Reader {
 public:
  Reader() {
    appDir_ = QFile::encodeName(dir_.path()).toStdString() + "/";
    const std::string source = SourceDir();
    for (const char* name : {"biblia_ing.dat", "biblia_es.dat", "dic.dat", "Portugues.txt",
                             "English.txt", "Spanish.txt"}) {
      if (!FileExists(source + name)) {
        std::fprintf(stderr, "%s%s is missing: build the program directory first\n", source.c_str(),
                     name);
        std::exit(1);
      }
      QFile::link(QString::fromStdString(source + name), QString::fromStdString(appDir_ + name));
    }
    WriteFileAtomic(appDir_ + "langb.txt", "2\r\n");
    window_ = std::make_unique<MainWindow>(platform_, PortablePaths(appDir_));
    window_->resize(1280, 800);
    window_->show();
    QMetaObject::invokeMethod(window_->findChild<QTimer*>("Timer1"), "timeout");
    QCoreApplication::processEvents();
    Type("#psa 119");
    Type("#rom 8");
  }

  void Type(const char* text) {
    auto* box = window_->findChild<QLineEdit*>("Edit1");
    box->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(box, &press);
    QCoreApplication::processEvents();
  }
  void Click(const char* name) { window_->findChild<QAbstractButton*>(name)->click(); }
  // The pane drawn with what it now holds.
  void Paint() {
    window_->findChild<QPlainTextEdit*>("memo1")->viewport()->repaint();
    QCoreApplication::processEvents();
  }
  QString FirstLine() {
    return window_->findChild<QPlainTextEdit*>("memo1")->toPlainText().section('\n', 0, 0);
  }
  MainWindow& Window() { return *window_; }
  ScriptedPlatform& Platform() { return platform_; }

 private:
  QTemporaryDir dir_;
  std::string appDir_;
  ScriptedPlatform platform_;
  std::unique_ptr<MainWindow> window_;
};

void BM_HistoryBack(benchmark::State& state) {
  Reader reader;
  for (auto _ : state) {
    reader.Click("HistoryBack");  // Romans 8 -> Psalm 119
    reader.Paint();
    state.PauseTiming();
    const bool shown = reader.FirstLine().contains("Psalms");
    reader.Click("HistoryForward");
    reader.Paint();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("Back showed no psalm");
      break;
    }
  }
}
BENCHMARK(BM_HistoryBack)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HistoryForward(benchmark::State& state) {
  Reader reader;
  for (auto _ : state) {
    state.PauseTiming();
    reader.Click("HistoryBack");
    reader.Paint();
    state.ResumeTiming();
    reader.Click("HistoryForward");  // Psalm 119 -> Romans 8
    reader.Paint();
    if (!reader.FirstLine().contains("Romans")) {
      state.SkipWithError("Forward showed no Romans");
      break;
    }
  }
}
BENCHMARK(BM_HistoryForward)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenBookmark(benchmark::State& state) {
  Reader reader;
  reader.Type("#psa 119");
  reader.Platform().InputAnswers = {std::string("longest")};
  reader.Window().findChild<QAction*>("BookmarkAdd")->trigger();
  QAction* bookmark = reader.Window().findChild<QAction*>("Bookmark1");
  if (bookmark == nullptr) {
    state.SkipWithError("no bookmark was made");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    reader.Type("#rom 8");
    state.ResumeTiming();
    bookmark->trigger();
    reader.Paint();
    if (!reader.FirstLine().contains("Psalms")) {
      state.SkipWithError("the bookmark showed no psalm");
      break;
    }
  }
}
BENCHMARK(BM_OpenBookmark)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
