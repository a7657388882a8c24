#pragma once

#include <QPointer>
#include <QUrl>
#include <memory>
#include <string>

#include "platform/ui/background_job.h"
#include "platform/ui/view_host.h"
#include "web/link_fetch.h"
#include "web/web_panel.h"

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QProgressBar;
class QVBoxLayout;

namespace lumeira {

class WebBrowser;

// The web panel Panel6: the address bar Panel7 (Label2, the address box
// ComboBox1, dlb, browser_v, browser_a, CheckBox1 "Off-Line", ProgressBar4)
// over the browser WebBrowser1. Opened from its menu "Internet1", the four
// link items there and the three help items of its menu "ajudap".
//
// The browser engine is heavy (about half a second and 150 MB), so
// WebBrowser1 is made the first time the panel is shown; pages asked for
// before that (the waiting page of the start-up, the pages that end the link
// fetch) are kept and the last one is shown then.
class WebView : public View {
 public:
  WebView(ViewHost& host, WebPanelState& web, QWidget* parent);
  ~WebView() override;

  void ApplyLanguage() override;

  // The browser, once the panel has been shown (nullptr before).
  WebBrowser* Browser() const { return WebBrowser1; }
  // The page the browser opens when it is made.
  const QUrl& DueAddress() const { return due_; }
  const WebPanelState& State() const { return web_; }

 private:
  // Menu items.
  void Internet1Click();
  void LinkClick(int item);
  void HelpClick(const char* page);
  // The address bar.
  void dlbClick();
  void ComboBox1KeyDown(int key);
  void ComboBox1Select(int index);
  void browser_vClick();
  void browser_aClick();
  void CheckBox1Click();
  // The browser's events.
  void WebBrowser1ProgressChange(int progress);
  void WebBrowser1DownloadComplete();

  // Start-up steps.
  void ShowWaitingPage();
  void FetchAtStartUp();

  // Without the browser module the panel cannot open: the reader is told how
  // to install it, and true is returned.
  bool SayWebPanelMissing();
  void ShowWeb(const std::string& address);
  void EnsureBrowser();
  // Opens an address in the browser (or keeps it for when the browser is
  // made) when the address rule lets it through; otherwise tells the reader
  // why not and returns false.
  bool Open(const std::string& address);
  // The refusal's language line, or a short one where the file lacks it.
  std::string RefusalText(int line) const;
  // Says on the status line what a page asked for and did not get.
  void TellRefused(int line, const QUrl& url);
  // Where the program's own pages are.
  std::string PagesFolder() const;
  // Opens a page for the panel itself (the waiting page, the end of a fetch).
  void Navigate(const QUrl& url);
  void OpenTyped(const QString& text);
  void StartLinkFetch();
  void LinkFetchDone(const LinkFetchResult& result);
  void ShowLinkItems();
  void LoadHistory();
  QString BrowserAddress() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

  WebPanelState& web_;
  QVBoxLayout* column_ = nullptr;
  QWidget* placeholder_ = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QProgressBar* ProgressBar4 = nullptr;
  WebBrowser* WebBrowser1 = nullptr;
  QMenu* ajudap = nullptr;  // the help menu; the import view adds its item there
  QAction* linkItems_[4] = {nullptr, nullptr, nullptr, nullptr};
  // Without the browser module: what the Internet menu says instead.
  QAction* webAusente = nullptr;
  QUrl due_;
  std::unique_ptr<BackgroundJob<LinkFetchResult>> fetch_;  // the link list coming in
};

}  // namespace lumeira
