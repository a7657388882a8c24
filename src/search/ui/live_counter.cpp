/*
 * Runs one count at a time on a background job and passes its line to the callback unless a later
 * Count or Drop has made it stale. Each job remembers the generation it started with, and Ended
 * compares that with the current one before it starts the waiting request.
 */
#include "search/ui/live_counter.h"

namespace lumeira {

LiveCounter::LiveCounter(std::function<void(const std::string&)> shown, QObject* parent)
    : QObject(parent), shown_(std::move(shown)) {}

void LiveCounter::Count(Request request) {
  // If requests 2 and 3 arrive while 1 runs, 3 replaces 2 in pending_, and the line of 1 is
  // discarded because 1 is no longer the generation.
  ++generation_;
  if (job_) {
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
  const int generation = generation_;
  job_ = std::make_unique<BackgroundJob<std::string>>(this);
  job_->OnFinished([this, generation](std::string& line) { Ended(line, generation); });
  job_->Start([request = std::move(request), scratch = scratch_](JobControl<int>& control) {
    try {
      std::vector<LabelledCount> counts;
      for (const Edition& edition : request.Editions) {
        if (control.Cancelled()) return std::string();
        const auto tags = edition.Tags ? edition.Tags() : nullptr;
        counts.push_back({edition.Label, CountQuery(edition.Text.View(), request.Words,
                                                    request.Settings, *scratch, tags.get())});
      }
      return LiveCountText(counts);
    } catch (const std::exception&) {
      // A count is a courtesy: one that fails (out of memory) shows nothing.
      return std::string();
    }
  });
}

void LiveCounter::Ended(const std::string& line, int generation) {
  job_.reset();
  if (generation == generation_) shown_(line);
  if (pending_) {
    Request next = std::move(*pending_);
    pending_.reset();
    Start(std::move(next));
  }
}

}  // namespace lumeira
