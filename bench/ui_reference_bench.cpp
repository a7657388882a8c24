// A typed range of whole chapters as the reader meets it, on the King James
// text, offscreen: from Enter on "#gn 1-50" in the search box to the fifty
// chapters of Genesis shown in the reading pane and the window painted; and a
// list of passages from three books.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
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

// The window on a program directory of its own that reads the assembled
// program's King James text.
class Reader {
 public:
  Reader() {
    appDir_ = QFile::encodeName(dir_.path()).toStdString() + "/";
    const std::string source = SourceDir();
    for (const char* name :
         {"biblia_ing.dat", "dic.dat", "Portugues.txt", "English.txt", "Spanish.txt"}) {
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
  }

  // Types the reference and presses Enter; returns once the window has painted.
  void Type(const char* text) {
    auto* box = window_->findChild<QLineEdit*>("Edit1");
    box->setText(QString::fromLatin1(text));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(box, &press);
    window_->repaint();
    QCoreApplication::processEvents();
  }
  int MemoLength() {
    return window_->findChild<QPlainTextEdit*>("memo1")->document()->characterCount();
  }

 private:
  QTemporaryDir dir_;
  std::string appDir_;
  ScriptedPlatform platform_;
  std::unique_ptr<MainWindow> window_;
};

Reader& SharedReader() {
  static Reader* reader = new Reader;
  return *reader;
}

void ShowTyped(benchmark::State& state, const char* reference) {
  Reader& reader = SharedReader();
  for (auto _ : state) {
    reader.Type(reference);
    state.PauseTiming();
    reader.Type("#psa 117");  // a short chapter in between, as the reader would
    state.ResumeTiming();
  }
  reader.Type(reference);
  state.counters["shown_chars"] = reader.MemoLength();
}

// Target: 100 ms.
void BM_TypedGenesis1To50Shown(benchmark::State& state) {
  ShowTyped(state, "#gn 1-50");
}
BENCHMARK(BM_TypedGenesis1To50Shown)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TypedListOfPassagesShown(benchmark::State& state) {
  ShowTyped(state, "#jo 3.16-4.2; 3.18; psa 23; rev 22");
}
BENCHMARK(BM_TypedListOfPassagesShown)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
