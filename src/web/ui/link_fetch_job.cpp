#include "web/ui/link_fetch_job.h"

#include <QMetaObject>

#include "web/http_transport.h"

namespace lumeira {

LinkFetchJob::LinkFetchJob(MirrorTable mirrors, Done done, QObject* parent)
    : QObject(parent), mirrors_(std::move(mirrors)), done_(std::move(done)) {}

LinkFetchJob::~LinkFetchJob() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

void LinkFetchJob::Start() {
  thread_ = std::thread([this] {
    // The agent names the program, as its file is called.
    CurlLinkTransport transport("lumeira", HttpTimeouts{}, &cancel_);
    LinkFetchResult result = FetchLinkList(mirrors_, transport);
    if (cancel_) return;
    // Delivered through this object's event queue: dropped if it is gone.
    QMetaObject::invokeMethod(
        this, [this, result = std::move(result)] { done_(result); }, Qt::QueuedConnection);
  });
}

}  // namespace lumeira
