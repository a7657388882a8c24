#include "web/ui/web_engine_setup.h"

#include <QByteArray>
#include <QCoreApplication>

#include <unistd.h>

namespace lumeira {

void PrepareWebEngine() {
  // The browser engine shares its drawing context with the window; Qt wants to
  // know before the application object is made, or it warns on the console.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  // Chromium refuses to start as root unless its sandbox is off (a Linux
  // sandbox cannot drop privileges it was never meant to hold). Only then, so
  // a normal user keeps the sandbox.
  if (::geteuid() == 0) {
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox")) {
      qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
    }
  }
}

}  // namespace lumeira
