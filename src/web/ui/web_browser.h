#pragma once

#include <QUrl>
#include <QWebEngineView>
#include <atomic>
#include <memory>

namespace lumeira {

// The embedded browser WebBrowser1: a Qt WebEngine view with an off-line mode
// of its own. While off line, every request for something that is not a local
// file is refused, and a page refused that way is replaced by the stand-in page
// (sol.htm). Script messages of the pages stay off the console.
class WebBrowser : public QWebEngineView {
  Q_OBJECT

 public:
  WebBrowser(QUrl offlineStandIn, QWidget* parent);

  void SetOffline(bool offline);
  bool Offline() const;

 private:
  std::shared_ptr<std::atomic<bool>> offline_;
};

}  // namespace lumeira
