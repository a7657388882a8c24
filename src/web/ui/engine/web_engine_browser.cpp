// The browser module: WebBrowser1 on Qt WebEngine. It is loaded by the web
// panel the first time a browser is needed, and uses nothing of the program but
// the interface it implements.

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <atomic>
#include <memory>
#include <utility>

#include "web/ui/web_browser.h"

QT_BEGIN_NAMESPACE
// Qt's own, exported by Qt GUI: the context every other one shares with.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace lumeira {
namespace {

// The off-line switch and the owner's rules, shared by the page and the
// request filter.
struct OfflineGate {
  std::atomic<bool> Offline{false};
  std::function<bool(const QUrl&)> Openable;
  std::function<bool(const QUrl&)> MayOpen;
  std::function<bool(const QUrl&)> MayLoad;
  std::function<void(const QUrl&)> NoteRefused;
  // The last main-frame navigation let through, and how many main-frame
  // navigations were decided (let through or refused); GUI thread only.
  QUrl LastAccepted;
  int MainFrameDecisions = 0;

  bool Refused(const QUrl& url) const { return Offline.load() && !Openable(url); }
};

// Navigations: a refused page is replaced by the stand-in, so the reader sees
// why nothing else opens.
class GatedPage : public QWebEnginePage {
 public:
  GatedPage(std::shared_ptr<OfflineGate> gate, QUrl standIn, QObject* parent)
      : QWebEnginePage(parent), gate_(std::move(gate)), standIn_(std::move(standIn)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
    if (isMainFrame) ++gate_->MainFrameDecisions;
    if (gate_->MayOpen && !gate_->MayOpen(url)) {
      if (gate_->NoteRefused) {
        // Told after the decision, as the stand-in below.
        QTimer::singleShot(0, this, [gate = gate_, url] { gate->NoteRefused(url); });
      }
      return false;
    }
    if (!gate_->Refused(url)) {
      if (isMainFrame) gate_->LastAccepted = url;
      return true;
    }
    if (isMainFrame) {
      // Not from inside the decision itself: the engine is still handling it.
      QTimer::singleShot(0, this, [this] { setUrl(standIn_); });
    }
    return false;
  }

  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                const QString&) override {}

 private:
  std::shared_ptr<OfflineGate> gate_;
  QUrl standIn_;
};

// Everything else a page asks for (pictures, scripts, frames, downloads).
class GatedRequests : public QWebEngineUrlRequestInterceptor {
 public:
  GatedRequests(std::shared_ptr<const OfflineGate> gate, QObject* parent)
      : QWebEngineUrlRequestInterceptor(parent), gate_(std::move(gate)) {}

  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    const QUrl& url = info.requestUrl();
    if (gate_->Refused(url) || (gate_->MayLoad && !gate_->MayLoad(url))) info.block(true);
  }

 private:
  std::shared_ptr<const OfflineGate> gate_;
};

// The engine draws its pages with OpenGL in a context shared with the window.
// Qt makes that context with the application when asked to beforehand, which
// under X costs every run the GL driver's memory (some 58 MB) although most
// runs never browse; so it is made here, when the first browser is, and lives
// for the rest of the run.
void ShareDrawingContext() {
  if (qt_gl_global_share_context() != nullptr) return;
  // What the engine checks for, said now that the context is there.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  auto* context = new QOpenGLContext(QCoreApplication::instance());
  context->create();
  qt_gl_set_global_share_context(context);
}

class EngineBrowser : public QWebEngineView, public WebBrowser {
 public:
  EngineBrowser(WebBrowserHooks hooks, QWidget* parent)
      : QWebEngineView(parent), gate_(std::make_shared<OfflineGate>()) {
    setObjectName("WebBrowser1");
    gate_->Openable = std::move(hooks.OpenableOffline);
    gate_->MayOpen = std::move(hooks.MayOpen);
    gate_->MayLoad = std::move(hooks.MayLoad);
    gate_->NoteRefused = std::move(hooks.Refused);
    auto* page = new GatedPage(gate_, std::move(hooks.OfflineStandIn), this);
    // A local page (a help page) is the reader's machine: its scripts may
    // neither read other files nor send anything away.
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    page->setUrlRequestInterceptor(new GatedRequests(gate_, page));
    setPage(page);
    connect(
        page, &QWebEnginePage::newWindowRequested, this,
        [this, refused = std::move(hooks.NewWindowRefused)](QWebEngineNewWindowRequest& request) {
          const QUrl url = request.requestedUrl();
          if (request.isUserInitiated()) {
            // After the request is answered: the engine is still in it.
            QTimer::singleShot(0, this, [this, url] { SetUrl(url); });
          } else if (refused) {
            QTimer::singleShot(0, this, [refused, url] { refused(url); });
          }
        });
    // The profile is the engine's shared one: only this browser's downloads.
    connect(
        page->profile(), &QWebEngineProfile::downloadRequested, this,
        [page, refused = std::move(hooks.DownloadRefused)](QWebEngineDownloadRequest* download) {
          if (download->page() != page) return;
          download->cancel();
          if (refused) refused(download->url());
        });
    if (hooks.LoadProgress) connect(this, &QWebEngineView::loadProgress, this, hooks.LoadProgress);
    connect(this, &QWebEngineView::loadFinished, this, [this] { KeepAskedAddress(); });
    if (hooks.LoadFinished) {
      connect(this, &QWebEngineView::loadFinished, this,
              [finished = std::move(hooks.LoadFinished)](bool) { finished(); });
    }
  }

  QWidget* Widget() override { return this; }
  void SetOffline(bool offline) override { gate_->Offline.store(offline); }
  bool Offline() const override { return gate_->Offline.load(); }
  void SetUrl(const QUrl& url) override {
    asked_ = url;
    decisionsBeforeAsking_ = gate_->MainFrameDecisions;
    retries_ = 0;
    setUrl(url);
  }
  QUrl Url() const override { return url(); }
  QString Title() const override { return title(); }
  void Back() override { back(); }
  void Forward() override { forward(); }

 private:
  // A page that was about to be shown when the reader asked for another one
  // can still be committed by the engine, which then drops the newer request,
  // whether or not it had reached the navigation decision yet: the reader
  // would be left on the old page. When a load ends elsewhere than the
  // address asked for, and that address was the last one let through or no
  // navigation at all was decided since it was asked for (no link, redirect
  // or refusal came in between), it is asked again, a few times at most.
  void KeepAskedAddress() {
    constexpr int kMaxRetries = 3;
    if (asked_.isEmpty()) return;
    const bool stillOurs =
        gate_->LastAccepted == asked_ || gate_->MainFrameDecisions == decisionsBeforeAsking_;
    if (url() == asked_ || !stillOurs || retries_ >= kMaxRetries) {
      asked_.clear();
      return;
    }
    ++retries_;
    decisionsBeforeAsking_ = gate_->MainFrameDecisions;
    setUrl(asked_);
  }

  std::shared_ptr<OfflineGate> gate_;
  QUrl asked_;
  int decisionsBeforeAsking_ = 0;
  int retries_ = 0;
};

}  // namespace
}  // namespace lumeira

extern "C" Q_DECL_EXPORT lumeira::WebBrowser* lumeira_make_web_browser(
    lumeira::WebBrowserHooks* hooks, QWidget* parent) {
  lumeira::ShareDrawingContext();
  return new lumeira::EngineBrowser(std::move(*hooks), parent);
}
