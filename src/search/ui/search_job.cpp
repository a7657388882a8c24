#include "search/ui/search_job.h"

#include <QCoreApplication>
#include <QEvent>
#include <array>
#include <exception>

#include "base/message_language.h"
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

// A document that belongs to the window's thread is deleted there.
void DropOnItsThread(std::unique_ptr<QTextDocument>& document) {
  if (document) document.release()->deleteLater();
}

}  // namespace

// The worker's side of the bars: every step checks for a cancel, and a move is
// reported to the window only when the bar would show it (at most a thousand a
// bar), so that a scan of many hits does not flood the window's queue.
class SearchJob::QueuedProgress : public ScanProgress {
 public:
  explicit QueuedProgress(JobControl<BarStep>& control) : control_(control) {}

  void Show(int bar, std::size_t maximum) override {
    Check();
    if (bar < 1 || bar > 3) return;
    maximums_[bar - 1] = maximum;
    shown_[bar - 1] = 0;
    control_.Report({BarStep::Kind::Show, bar, maximum});
  }
  void Move(int bar, std::size_t position) override {
    Check();
    if (bar < 1 || bar > 3) return;
    const std::size_t maximum = maximums_[bar - 1];
    const std::size_t step = maximum > kSteps ? position / (maximum / kSteps) : position;
    if (step == shown_[bar - 1]) return;
    shown_[bar - 1] = step;
    control_.Report({BarStep::Kind::Move, bar, position});
  }
  void Hide(int bar) override { control_.Report({BarStep::Kind::Hide, bar, 0}); }

 private:
  void Check() const {
    if (control_.Cancelled()) throw SearchCancelled{};
  }

  JobControl<BarStep>& control_;
  std::array<std::size_t, 3> maximums_{};
  std::array<std::size_t, 3> shown_{};
};

SearchJob::Scanned::~Scanned() {
  DropOnItsThread(Result.Pane);
}

SearchJob::WholeMade::~WholeMade() {
  DropOnItsThread(Whole);
}

SearchJob::SearchJob(Request request, ScanProgressBars& bars, std::function<void(Finished&)> done,
                     WholeDone wholeDone, QObject* parent)
    : QObject(parent),
      bars_(bars),
      done_(std::move(done)),
      wholeDone_(std::move(wholeDone)),
      preparePane_(request.PreparePane),
      scan_(std::make_unique<BackgroundJob<Scanned, BarStep>>(this)) {
  scan_->OnProgress([this](const BarStep& step) { ShowStep(step); });
  scan_->OnFinished([this](Scanned& scanned) { ScanEnded(scanned); });
  scan_->Start([request = std::move(request), window = thread()](JobControl<BarStep>& control) {
    return Scan(request, window, control);
  });
}

SearchJob::~SearchJob() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

void SearchJob::Cancel() {
  scan_->Cancel();
  if (whole_) whole_->Cancel();
  running_ = false;
}

SearchJob::Scanned SearchJob::Scan(const Request& request, QThread* window,
                                   JobControl<BarStep>& control) {
  Scanned scanned;
  Finished& finished = scanned.Result;
  QueuedProgress progress(control);
  try {
    SearchState search;
    search.Scan = request.Settings;
    if (request.Tags) search.Tags = request.Tags();
    finished.Tags = search.Tags;
    finished.Outcome = RunSearch(search, ScanText::Indexed(request.Text), request.Query,
                                 request.BoxText, &progress);
    if (finished.Outcome.SearchStatus == SearchOutcome::Status::Found) {
      const int elapsed = ElapsedSeconds(std::chrono::steady_clock::now() - request.Started);
      finished.Output =
          BuildSearchOutput(search, request.Language, finished.Outcome, elapsed, &progress);
      const std::string_view text = finished.Output.ResultsText;
      if (request.PrepareFirstPart && !control.Cancelled()) {
        finished.Pane = request.PrepareFirstPart(text);
        finished.WholeFollows = finished.Pane != nullptr;
      }
      if (!finished.Pane && request.PreparePane && !control.Cancelled()) {
        finished.Pane = request.PreparePane(text);
      }
      if (finished.Pane) finished.Pane->moveToThread(window);
    }
  } catch (const SearchCancelled&) {
    finished.Cancelled = true;
  } catch (const std::exception& error) {
    finished.Error = error.what();
  } catch (...) {
    finished.Error = UnknownErrorMessage();
  }
  return scanned;
}

void SearchJob::ShowStep(const BarStep& step) {
  switch (step.StepKind) {
    case BarStep::Kind::Show:
      bars_.Show(step.Bar, step.Value);
      break;
    case BarStep::Kind::Move:
      bars_.Move(step.Bar, step.Value);
      break;
    case BarStep::Kind::Hide:
      bars_.Hide(step.Bar);
      break;
  }
}

void SearchJob::ScanEnded(Scanned& scanned) {
  if (scan_->Cancelled()) return;
  running_ = false;
  // A box the receiver shows runs the window's events, in which it may delete
  // this job: what is called must not live in it.
  const auto done = done_;
  done(scanned.Result);
}

void SearchJob::MakeWhole(std::string_view resultsText) {
  wholeText_ = resultsText;
  QCoreApplication::instance()->installEventFilter(this);
}

void SearchJob::StartWhole() {
  if (!wholeText_ || whole_ || scan_->Cancelled()) return;
  whole_ = std::make_unique<BackgroundJob<WholeMade>>(this);
  whole_->OnFinished([this](WholeMade& made) { LandWhole(made); });
  // The worker makes the document from a copy of its own: the text kept by
  // the window may be replaced once this job is gone, which never waits.
  whole_->Start([text = std::string(*wholeText_), window = thread(),
                 prepare = preparePane_](JobControl<int>& control) {
    WholeMade made;
    if (control.Cancelled()) return made;
    try {
      made.Whole = prepare(text);
      if (made.Whole) made.Whole->moveToThread(window);
    } catch (const std::exception& failure) {
      made.Error = failure.what();
    } catch (...) {
      made.Error = UnknownErrorMessage();
    }
    return made;
  });
}

void SearchJob::FinishWhole() {
  StartWhole();
  // Only the making of a document is waited for, never a network.
  if (whole_) whole_->FinishNow();  // may delete this job
}

bool SearchJob::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (ReaderActs(event->type())) FinishWhole();  // may delete this job
  return false;
}

void SearchJob::LandWhole(WholeMade& made) {
  QCoreApplication::instance()->removeEventFilter(this);
  if (whole_->Cancelled()) return;
  const auto wholeDone = wholeDone_;  // the receiver may delete this job meanwhile
  wholeDone(std::move(made.Whole), made.Error);
}

}  // namespace lumeira
