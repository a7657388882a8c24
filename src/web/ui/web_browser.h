#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <string>

class QWidget;

namespace lumeira {

// The embedded browser WebBrowser1, as the web panel uses it. The engine behind
// it (Qt WebEngine, that is Chromium) is large, so it lives in a module of its
// own that is loaded the first time the panel needs a browser: a run that never
// opens the panel never maps it.
//
// Every navigation (typed, from a link or a script, in any frame) is asked of
// `mayOpen` and refused when it says no, `refused` telling the owner; every
// other request for a local file is asked of `mayLoad`. Local pages may not
// read other local files nor reach remote addresses with scripts.
//
// A page that asks for a window of its own (a link with target="_blank", a
// script's window.open) gets none: a link the reader clicked opens in this
// browser, under the same rules; anything else is refused, `newWindowRefused`
// telling the owner. Files offered for download are not saved:
// `downloadRefused` tells the owner which one.
//
// The browser has an off-line mode: while off line, every request for something
// that `openableOffline` refuses is blocked, and a page refused that way is
// replaced by the stand-in page (sol.htm). Script messages of the pages stay
// off the console.
class WebBrowser {
 public:
  virtual ~WebBrowser() = default;

  // The browser's widget; its Qt parent owns it, and this object with it.
  virtual QWidget* Widget() = 0;

  virtual void SetOffline(bool offline) = 0;
  virtual bool Offline() const = 0;

  virtual void SetUrl(const QUrl& url) = 0;
  virtual QUrl Url() const = 0;
  virtual QString Title() const = 0;
  virtual void Back() = 0;
  virtual void Forward() = 0;
};

// What the browser tells and asks its owner.
struct WebBrowserHooks {
  QUrl OfflineStandIn;
  std::function<bool(const QUrl&)> OpenableOffline;
  std::function<bool(const QUrl&)> MayOpen;
  std::function<bool(const QUrl&)> MayLoad;
  std::function<void(const QUrl&)> Refused;
  std::function<void(const QUrl&)> NewWindowRefused;
  std::function<void(const QUrl&)> DownloadRefused;
  std::function<void(int percent)> LoadProgress;
  std::function<void()> LoadFinished;
};

// Loads the browser module (the first time) and makes WebBrowser1 inside
// `parent`. A module that cannot be loaded is a LumeiraError naming it and why.
WebBrowser* MakeWebBrowser(WebBrowserHooks hooks, QWidget* parent);

// The module is looked for beside the program, else in the installed library
// folder (the build copies it beside the test and benchmark programs too).
// Whether it is there: a Debian install has it only with the package
// lumeira-web.
bool WebBrowserInstalled();
// Where the module is looked for from now on, in place of the two folders
// above (a test's empty folder is a program installed without it).
void SetWebBrowserModuleFolder(const QString& folder);

// The module's one entry point, and the file it is in.
using MakeWebBrowserEntry = WebBrowser* (*)(WebBrowserHooks* hooks, QWidget* parent);
inline constexpr const char* kWebBrowserModuleFile = "liblumeira_web_engine.so";
inline constexpr const char* kWebBrowserModuleEntry = "lumeira_make_web_browser";

}  // namespace lumeira
