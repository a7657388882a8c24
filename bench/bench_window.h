#pragma once

// What the window benchmarks share: the assembled program directory they read,
// the memory the process holds, and the main window started on a scratch
// program directory of its own.

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/main_window.h"

class QLineEdit;
#include "support/scripted_platform.h"

namespace lumeira::bench {

// The assembled program directory (LUMEIRA_APPDIR in the environment, else the
// build's), with the trailing separator.
std::string SourceDir();

// The path of one of its files; a benchmark without it ends at once, saying
// which file is missing.
std::string SourceFile(const std::string& name);

// Resident memory of this process in megabytes.
double ResidentMegabytes();

// The data files most benchmarks read: the imported King James and Spanish
// editions, the dictionary and the language files.
std::vector<std::string> ImportedDataFiles();

// The files of the scratch folder: links to files of the assembled program
// directory, and files written before the window starts (by default the King
// James edition chosen).
struct ScratchFiles {
  std::vector<std::string> Linked = ImportedDataFiles();
  std::vector<std::pair<std::string, std::string>> Written = {{"langb.txt", "2\r\n"}};
};

// The main window on a scratch program directory, 1280 x 800, offscreen, its
// first timer tick (the start-up) run.
class BenchWindow {
 public:
  explicit BenchWindow(const ScratchFiles& files = {});
  ~BenchWindow();

  MainWindow& Window() { return *window_; }
  ScriptedPlatform& Platform() { return platform_; }
  const std::string& AppDir() const { return appDir_; }
  template <typename T>
  T* Child(const char* name) {
    return window_->findChild<T*>(QString::fromLatin1(name));
  }

  // The text put in the search box Edit1 and Enter pressed; the events it
  // sets going are left to the caller.
  void PressEnter(const QString& text);
  // The window repainted and the pending events handled.
  void Paint();

 private:
  QTemporaryDir dir_;
  std::string appDir_;
  ScriptedPlatform platform_;
  std::unique_ptr<MainWindow> window_;
  QLineEdit* searchBox_ = nullptr;
};

}  // namespace lumeira::bench
