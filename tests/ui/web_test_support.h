#pragma once

// What the web panel's tests share: the browser through the module's
// interface, waiting for a page, the program's pages in a test's directory.

#include <QProgressBar>
#include <QString>
#include <QTest>

#include "base/file_io.h"
#include "support/local_http_server.h"
#include "ui_test_support.h"
#include "web/ui/web_browser.h"
#include "web/ui/web_view.h"

namespace lumeira::webtest {

using lumeira::testing::LocalHttpServer;
using lumeira::uitest::ProgramDir;

// WebEngine renders in helper processes; a page of the program directory
// loads in a second or two even on a busy machine.
constexpr int kPageLoad = 30000;

// Six lines: the fourth item gets no caption and no address.
inline std::string SixLineList(const LocalHttpServer& server) {
  return "Estudo\r\n" + server.Site("estudo") + "\r\nMapas\r\nhttps://mapas.example/\r\n" +
         "Grego & Hebraico\r\nhttps://grego.example/\r\n";
}

// WebBrowser1 once the panel has made it, through the module's interface.
inline lumeira::WebBrowser* Browser(ProgramDir& program) {
  auto* panel = dynamic_cast<lumeira::WebView*>(program.Child<QWidget>("Panel6"));
  return panel == nullptr ? nullptr : panel->Browser();
}

// Waits until the browser has finished loading a page whose address ends so.
inline bool LoadsPage(ProgramDir& program, const QString& ending, int timeout = kPageLoad) {
  return QTest::qWaitFor(
      [&] {
        lumeira::WebBrowser* browser = Browser(program);
        return browser != nullptr && browser->Url().toString().endsWith(ending) &&
               program.Child<QProgressBar>("ProgressBar4")->isHidden();
      },
      timeout);
}

inline void Copy(ProgramDir& program, const char* page) {
  program.Write(page, lumeira::ReadFileBytes(std::string(LUMEIRA_RESOURCES_DIR "/pages/") + page));
}

inline void AddPages(ProgramDir& program) {
  for (const char* page :
       {"aguarde.htm", "sol.htm", "ajuda_p.html", "ajuda_i.html", "ajuda_e.html", "lumeira.css"}) {
    Copy(program, page);
  }
}

}  // namespace lumeira::webtest
