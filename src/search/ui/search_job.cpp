#include "search/ui/search_job.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <exception>

#include "search/ui/scan_progress_bars.h"

namespace lumeira {

namespace {

// Thrown from a progress step once the job is cancelled: the scan unwinds at
// once and its tables, the worker's own, go with it.
struct SearchCancelled {};

constexpr std::size_t kSteps = 1000;

// The events by which the reader acts on the window; moving the pointer is not
// one of them.
bool ReaderActs(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The worker's side of the bars: every step checks for a cancel, and a move is
// posted to the window only when the bar would show it (at most a thousand a
// bar), so that a scan of many hits does not flood the window's queue.
class SearchJob::QueuedProgress : public ScanProgress {
 public:
  QueuedProgress(SearchJob& job, std::shared_ptr<std::atomic<bool>> cancel)
      : job_(&job), cancel_(std::move(cancel)) {}

  void Show(int bar, std::size_t maximum) override {
    Check();
    if (bar < 1 || bar > 3) return;
    maximums_[bar - 1] = maximum;
    shown_[bar - 1] = 0;
    Post([bar, maximum](ScanProgressBars& bars) { bars.Show(bar, maximum); });
  }
  void Move(int bar, std::size_t position) override {
    Check();
    if (bar < 1 || bar > 3) return;
    const std::size_t maximum = maximums_[bar - 1];
    const std::size_t step = maximum > kSteps ? position / (maximum / kSteps) : position;
    if (step == shown_[bar - 1]) return;
    shown_[bar - 1] = step;
    Post([bar, position](ScanProgressBars& bars) { bars.Move(bar, position); });
  }
  void Hide(int bar) override {
    Post([bar](ScanProgressBars& bars) { bars.Hide(bar); });
  }

 private:
  void Check() const {
    if (cancel_->load(std::memory_order_relaxed)) throw SearchCancelled{};
  }
  template <typename Step>
  void Post(Step step) {
    // The job waits for its worker before it goes, so it is there to receive;
    // a call still queued when it goes is dropped with it.
    SearchJob* job = job_;
    auto cancel = cancel_;
    QMetaObject::invokeMethod(
        job,
        [job, cancel, step] {
          if (!cancel->load()) step(job->bars_);
        },
        Qt::QueuedConnection);
  }

  SearchJob* job_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::array<std::size_t, 3> maximums_{};
  std::array<std::size_t, 3> shown_{};
};

SearchJob::SearchJob(Request request, ScanProgressBars& bars, std::function<void(Finished&)> done,
                     WholeDone wholeDone, QObject* parent)
    : QObject(parent),
      window_(thread()),
      bars_(bars),
      done_(std::move(done)),
      wholeDone_(std::move(wholeDone)),
      cancel_(std::make_shared<std::atomic<bool>>(false)) {
  worker_ =
      std::thread([this, request = std::move(request)]() mutable { Run(std::move(request)); });
}

SearchJob::~SearchJob() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
  Cancel();
  if (worker_.joinable()) worker_.join();
}

void SearchJob::Cancel() {
  {
    // Under the lock, so that a worker waiting for the results text wakes.
    std::lock_guard lock(mutex_);
    cancel_->store(true);
  }
  changed_.notify_all();
  running_ = false;
}

void SearchJob::MakeWhole(std::string_view resultsText) {
  {
    std::lock_guard lock(mutex_);
    wholeText_ = resultsText;
  }
  QCoreApplication::instance()->installEventFilter(this);
}

void SearchJob::StartWhole() {
  {
    std::lock_guard lock(mutex_);
    if (!wholeText_) return;
    wholeStarted_ = true;
  }
  changed_.notify_all();
}

void SearchJob::FinishWhole() {
  StartWhole();
  {
    std::unique_lock lock(mutex_);
    if (!wholeText_) return;
    // A cancelled worker may never make it.
    changed_.wait(lock, [this] { return wholeMade_ || cancel_->load(); });
  }
  LandWhole();
}

bool SearchJob::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (ReaderActs(event->type())) FinishWhole();  // may delete this job
  return false;
}

void SearchJob::LandWhole() {
  std::unique_ptr<QTextDocument> whole;
  std::string error;
  {
    std::lock_guard lock(mutex_);
    if (landed_ || !wholeMade_) return;
    landed_ = true;
    whole = std::move(whole_);
    error = std::move(wholeError_);
  }
  QCoreApplication::instance()->removeEventFilter(this);
  if (worker_.joinable()) worker_.join();
  const auto wholeDone = wholeDone_;  // the receiver may delete this job meanwhile
  wholeDone(std::move(whole), error);
}

void SearchJob::Run(Request request) {
  auto finished = std::make_shared<Finished>();
  QueuedProgress progress(*this, cancel_);
  try {
    SearchState search;
    search.Scan = request.Settings;
    finished->Outcome = RunSearch(search, ScanText::Indexed(request.Text), request.Query,
                                  request.BoxText, &progress);
    if (finished->Outcome.SearchStatus == SearchOutcome::Status::Found) {
      const int elapsed = ElapsedSeconds(std::chrono::steady_clock::now() - request.Started);
      finished->Output =
          BuildSearchOutput(search, request.Language, finished->Outcome, elapsed, &progress);
      const std::string_view text = finished->Output.ResultsText;
      if (request.PrepareFirstPart && !cancel_->load()) {
        finished->Pane = request.PrepareFirstPart(text);
        finished->WholeFollows = finished->Pane != nullptr;
      }
      if (!finished->Pane && request.PreparePane && !cancel_->load()) {
        finished->Pane = request.PreparePane(text);
      }
      if (finished->Pane) finished->Pane->moveToThread(window_);
    }
  } catch (const SearchCancelled&) {
    finished->Cancelled = true;
  } catch (const std::exception& error) {
    finished->Error = error.what();
  } catch (...) {
    finished->Error = "Unknown error";
  }
  // The worker keeps no share of what it hands over: the pane, which belongs
  // to the window's thread now, must go there, also when the job is cancelled.
  const bool wholeFollows = finished->WholeFollows;
  auto cancel = cancel_;
  QMetaObject::invokeMethod(
      this,
      [this, cancel, finished = std::move(finished)] {
        if (cancel->load()) return;
        running_ = false;
        if (!finished->WholeFollows && worker_.joinable()) worker_.join();
        // A box the receiver shows runs the window's events, in which it may
        // delete this job: what is called must not live in it.
        const auto done = done_;
        done(*finished);
      },
      Qt::QueuedConnection);
  if (wholeFollows) RunWhole(request);
}

void SearchJob::RunWhole(const Request& request) {
  std::string_view text;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return wholeStarted_ || cancel_->load(); });
    if (cancel_->load()) return;
    text = *wholeText_;
  }
  std::unique_ptr<QTextDocument> whole;
  std::string error;
  try {
    whole = request.PreparePane(text);
    if (whole) whole->moveToThread(window_);
  } catch (const std::exception& failure) {
    error = failure.what();
  } catch (...) {
    error = "Unknown error";
  }
  {
    std::lock_guard lock(mutex_);
    whole_ = std::move(whole);
    wholeError_ = std::move(error);
    wholeMade_ = true;
  }
  changed_.notify_all();
  auto cancel = cancel_;
  QMetaObject::invokeMethod(
      this,
      [this, cancel] {
        if (!cancel->load()) LandWhole();
      },
      Qt::QueuedConnection);
}

}  // namespace lumeira
