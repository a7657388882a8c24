/*
 * Prepares the main window for a benchmark and feeds it input. The constructor fills a temporary
 * folder with links to program files and with files of its own, opens the window on it and fires
 * the start-up tick by hand, so measuring begins on a started window. Key presses and repaints
 * then go to that same window.
 */
#include "bench_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "base/file_io.h"

namespace lumeira::bench {

std::string SourceDir() {
  // A variable that is set but empty counts as unset; otherwise the directory would become "/".
  if (const char* env = std::getenv("LUMEIRA_APPDIR"); env && *env) return std::string(env) + "/";
  return std::string(LUMEIRA_APPDIR) + "/";
}

std::string SourceFile(const std::string& name) {
  const std::string path = SourceDir() + name;
  if (!FileExists(path)) {
    std::fprintf(stderr, "%s is missing: build the program directory first\n", path.c_str());
    std::exit(1);
  }
  return path;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The value is in kB: atof skips the blanks after the six-character label and stops at the
    // unit, so "VmRSS: 204800 kB" gives 200.
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

std::vector<std::string> ImportedDataFiles() {
  return {"biblia_ing.dat", "biblia_es.dat", "dic.dat",
          "Portugues.txt",  "English.txt",   "Spanish.txt"};
}

BenchWindow::BenchWindow(const ScratchFiles& files) {
  appDir_ = QFile::encodeName(dir_.path()).toStdString() + "/";
  for (const std::string& name : files.Linked) {
    QFile::link(QString::fromStdString(SourceFile(name)), QString::fromStdString(appDir_ + name));
  }
  for (const auto& [name, bytes] : files.Written) WriteFileAtomic(appDir_ + name, bytes);
  window_ = std::make_unique<MainWindow>(platform_, PortablePaths(appDir_));
  window_->resize(1280, 800);
  window_->show();
  // The first tick of the window's timer runs the start-up.
  QMetaObject::invokeMethod(window_->findChild<QTimer*>("Timer1"), "timeout");
  QCoreApplication::processEvents();
  searchBox_ = Child<QLineEdit>("Edit1");
}

// Members are destroyed in reverse order of declaration, so the window goes before its platform
// and folder.
BenchWindow::~BenchWindow() = default;

void BenchWindow::PressEnter(const QString& text) {
  searchBox_->setText(text);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QCoreApplication::sendEvent(searchBox_, &press);
}

void BenchWindow::Paint() {
  window_->repaint();
  QCoreApplication::processEvents();
}

}  // namespace lumeira::bench
