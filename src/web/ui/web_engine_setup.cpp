#include "web/ui/web_engine_setup.h"

#include <QByteArray>
#include <QCoreApplication>

#include <unistd.h>

namespace lumeira {

void PrepareWebEngine() {
  // The drawing context the browser shares with the window is not asked of Qt
  // here (Qt::AA_ShareOpenGLContexts would make it with the application, the
  // GL driver's memory paid by every run): the browser module makes it when
  // the first browser is made (engine/web_engine_browser.cpp).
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
