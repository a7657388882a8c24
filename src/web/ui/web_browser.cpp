#include "web/ui/web_browser.h"

#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include "web/web_panel.h"

namespace lumeira {

namespace {

bool Refused(const std::atomic<bool>& offline, const QUrl& url) {
  return offline.load() && !OpenableOffline(url.toString().toStdString());
}

// Navigations: a refused page is replaced by the stand-in, so the reader sees
// why nothing else opens.
class GatedPage : public QWebEnginePage {
 public:
  GatedPage(std::shared_ptr<std::atomic<bool>> offline, QUrl standIn, QObject* parent)
      : QWebEnginePage(parent), offline_(std::move(offline)), standIn_(std::move(standIn)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (!Refused(*offline_, url)) return true;
    if (isMainFrame) {
      // Not from inside the decision itself: the engine is still handling it.
      QTimer::singleShot(0, this, [this] { setUrl(standIn_); });
    }
    return false;
  }

  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                const QString&) override {}

 private:
  std::shared_ptr<std::atomic<bool>> offline_;
  QUrl standIn_;
};

// Everything else a page asks for (pictures, scripts, frames, downloads).
class GatedRequests : public QWebEngineUrlRequestInterceptor {
 public:
  GatedRequests(std::shared_ptr<std::atomic<bool>> offline, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), offline_(std::move(offline)) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (Refused(*offline_, info.requestUrl())) info.block(true);
  }

 private:
  std::shared_ptr<std::atomic<bool>> offline_;
};

}  // namespace

WebBrowser::WebBrowser(QUrl offlineStandIn, QWidget* parent)
    : QWebEngineView(parent), offline_(std::make_shared<std::atomic<bool>>(false)) {
  setObjectName("WebBrowser1");
  auto* page = new GatedPage(offline_, std::move(offlineStandIn), this);
  page->setUrlRequestInterceptor(new GatedRequests(offline_, page));
  setPage(page);
}

void WebBrowser::SetOffline(bool offline) {
  offline_->store(offline);
}

bool WebBrowser::Offline() const {
  return offline_->load();
}

}  // namespace lumeira
