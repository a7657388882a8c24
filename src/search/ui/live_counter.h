#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/background_job.h"
#include "scripture/text_buffer.h"
#include "search/live_count.h"

namespace lumeira {

// The count of the query being typed, in every edition at hand, on a
// background job. Requests are coalesced: while one count runs, only the latest request
// waits, and it starts when the running one ends, so a fast typist never
// queues up scans.
class LiveCounter : public QObject {
 public:
  struct Edition {
    std::string Label;
    TextBuffer Text;
    std::function<std::shared_ptr<const TagIndex>()> Tags;  // read on the worker
  };
  struct Request {
    QueryWords Words;
    ScanSettings Settings;
    std::vector<Edition> Editions;
  };

  // shown receives the status line, on the window's thread.
  LiveCounter(std::function<void(const std::string&)> shown, QObject* parent);

  void Count(Request request);
  // A request not yet started is dropped, and a running count's answer is not
  // shown (the box no longer holds its query).
  void Drop();
  bool Idle() const { return !job_ && !pending_; }

 private:
  void Start(Request request);
  void Ended(const std::string& line, int generation);

  std::function<void(const std::string&)> shown_;
  std::optional<Request> pending_;
  int generation_ = 0;  // of the latest request; an older answer is not shown
  std::unique_ptr<BackgroundJob<std::string>> job_;  // the running count
  // Kept from one count to the next, so that a thousand counts reuse one room.
  std::shared_ptr<ScanResults> scratch_ = std::make_shared<ScanResults>();
};

}  // namespace lumeira
