#include "search/ui/live_counter.h"

#include <QMetaObject>

namespace lumeira {

LiveCounter::LiveCounter(std::function<void(const std::string&)> shown, QObject* parent)
    : QObject(parent), shown_(std::move(shown)) {}

LiveCounter::~LiveCounter() {
  if (worker_.joinable()) worker_.join();
}

void LiveCounter::Count(Request request) {
  ++generation_;
  if (running_) {
    pending_ = std::move(request);
    return;
  }
  Start(std::move(request));
}

void LiveCounter::Drop() {
  ++generation_;
  pending_.reset();
}

void LiveCounter::Start(Request request) {
  if (worker_.joinable()) worker_.join();
  running_ = true;
  const int generation = generation_;
  worker_ =
      std::thread([this, request = std::move(request), generation, scratch = scratch_]() mutable {
        std::string line;
        try {
          std::vector<LabelledCount> counts;
          for (const Edition& edition : request.Editions) {
            counts.push_back({edition.Label, CountQuery(edition.Text.View(), request.Words,
                                                        request.Settings, *scratch)});
          }
          line = LiveCountText(counts);
        } catch (const std::exception&) {
          // A count is a courtesy: one that fails (out of memory) shows nothing.
        }
        QMetaObject::invokeMethod(
            this, [this, line = std::move(line), generation] { Ended(line, generation); },
            Qt::QueuedConnection);
      });
}

void LiveCounter::Ended(const std::string& line, int generation) {
  running_ = false;
  if (worker_.joinable()) worker_.join();
  if (generation == generation_) shown_(line);
  if (pending_) {
    Request next = std::move(*pending_);
    pending_.reset();
    Start(std::move(next));
  }
}

}  // namespace lumeira
