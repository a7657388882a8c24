#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "base/message_language.h"
#include "platform/ui/guarded.h"

namespace lumeira {

// Work that waits (a download, a mail exchange, a long scan) runs on a worker
// of its own through a BackgroundJob, so the window repaints and answers
// meanwhile.
//
// The worker gets what it reads by value and a JobControl: it polls the
// cancel token and reports progress. Its progress and its result reach the
// job's handlers on the receiver's thread, and only while the job and the
// receiver it was made for are both alive: every call from the worker goes
// through a mailbox that is the receiver's child, and a mailbox that goes
// takes its queued calls with it. Destroying the job (or its receiver)
// cancels the work and never waits for it: the worker runs out on its own,
// touching nothing but the state it shares with the job.
//
// Cancel() only asks: the worker's result still arrives, so that an owner
// can tell when the work has really stopped (an import that still writes).

namespace job_detail {

class Mailbox;

// What a job and its worker share; whoever is last lets it go.
class Link : public std::enable_shared_from_this<Link> {
 public:
  virtual ~Link() = default;

  std::atomic<bool> Cancel{false};

  // From any thread: `call` runs on the receiver's thread if the job is still
  // attached when it gets there, and is dropped otherwise.
  void Post(std::function<void()> call);
  // The receiver's thread only.
  void Attach(Mailbox* mailbox);
  void Detach();
  bool Attached() const;

 private:
  mutable std::mutex mutex_;
  Mailbox* mailbox_ = nullptr;  // under mutex_: a post never meets a mailbox going
};

// The job's end of the link: a child of the receiver, so that it goes (and
// detaches) with it.
class Mailbox : public QObject {
 public:
  Mailbox(std::shared_ptr<Link> link, QObject* receiver);
  ~Mailbox() override;

 private:
  std::shared_ptr<Link> link_;
};

// Runs `body` on a thread of its own that nobody joins; it is counted until it
// ends, for WaitForBackgroundWork. `body` must not throw.
void StartWorker(std::function<void()> body);

template <typename Progress>
struct ProgressLink : Link {
  std::function<void(const Progress&)> OnProgress;  // receiver's thread
};

template <typename Result, typename Progress>
struct JobState : ProgressLink<Progress> {
  std::function<void(Result&)> OnFinished;           // receiver's thread
  std::function<void(const std::string&)> OnFailed;  // receiver's thread

  std::mutex Mutex;
  std::condition_variable Ended;
  bool Done = false;  // the worker has left its result
  std::optional<Result> Value;
  std::string Error;
  bool Delivered = false;  // receiver's thread

  // Hands the worker's result to the handlers, once.
  void Deliver() {
    std::optional<Result> value;
    std::string error;
    {
      std::lock_guard lock(Mutex);
      if (!Done || Delivered) return;
      Delivered = true;
      value = std::move(Value);
      Value.reset();
      error = std::move(Error);
    }
    // A handler may destroy the job: what runs must not live in it.
    const auto finished = OnFinished;
    const auto failed = OnFailed;
    // Also while a search holds the window: no result is ever lost.
    RunReportingErrors([&] {
      if (value) {
        if (finished) finished(*value);
      } else if (failed) {
        failed(error);
      } else {
        ReportError(error);
      }
    });
  }
};

}  // namespace job_detail

// What the worker holds of its job.
template <typename Progress>
class JobControl {
 public:
  explicit JobControl(std::shared_ptr<job_detail::ProgressLink<Progress>> link)
      : link_(std::move(link)) {}

  bool Cancelled() const { return link_->Cancel.load(std::memory_order_relaxed); }
  // For core code that polls a flag; valid while the worker runs.
  const std::atomic<bool>* CancelToken() const { return &link_->Cancel; }

  // Reaches the job's progress handler on the receiver's thread, unless the
  // job is cancelled or gone by then.
  void Report(Progress progress) const {
    if (Cancelled()) return;
    link_->Post([link = link_, progress = std::move(progress)] {
      if (link->Cancel.load() || !link->OnProgress) return;
      const auto handler = link->OnProgress;
      RunReportingErrors([&] { handler(progress); });
    });
  }

 private:
  std::shared_ptr<job_detail::ProgressLink<Progress>> link_;
};

// One run of work beside the window: made for a receiver (the view or dialog
// whose handlers take the result), given its handlers, started once.
template <typename Result, typename Progress = int>
class BackgroundJob {
 public:
  using Work = std::function<Result(JobControl<Progress>&)>;

  explicit BackgroundJob(QObject* receiver)
      : state_(std::make_shared<job_detail::JobState<Result, Progress>>()),
        mailbox_(new job_detail::Mailbox(state_, receiver)) {}

  // Cancels and lets the worker go: nothing of it is delivered afterwards.
  ~BackgroundJob() {
    state_->Cancel = true;
    state_->Detach();
    state_->OnProgress = nullptr;
    state_->OnFinished = nullptr;
    state_->OnFailed = nullptr;
    // Later, not now: this may be running inside one of the mailbox's calls.
    if (mailbox_) mailbox_->deleteLater();
  }
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  void OnProgress(std::function<void(const Progress&)> handler) {
    state_->OnProgress = std::move(handler);
  }
  // The worker's result; runs once, on the receiver's thread.
  void OnFinished(std::function<void(Result&)> handler) { state_->OnFinished = std::move(handler); }
  // What the worker threw instead of a result (without this handler, the
  // error box shows it).
  void OnFailed(std::function<void(const std::string&)> handler) {
    state_->OnFailed = std::move(handler);
  }

  void Start(Work work) {
    started_ = true;
    job_detail::StartWorker([state = state_, work = std::move(work)] {
      JobControl<Progress> control(state);
      std::optional<Result> value;
      std::string error;
      try {
        value.emplace(work(control));
      } catch (const std::exception& failure) {
        error = failure.what();
      } catch (...) {
        error = UnknownErrorMessage();
      }
      {
        std::lock_guard lock(state->Mutex);
        state->Value = std::move(value);
        state->Error = std::move(error);
        state->Done = true;
      }
      state->Ended.notify_all();
      state->Post([state] { state->Deliver(); });
    });
  }

  // Asks the worker to stop at its next check; its result still arrives.
  void Cancel() { state_->Cancel = true; }
  bool Cancelled() const { return state_->Cancel.load(); }
  // Started and its result not yet handed over.
  bool Running() const { return started_ && !state_->Delivered; }

  // For work that only computes (never for a network call): waits for the
  // result and hands it over now, instead of through the receiver's queue.
  void FinishNow() {
    if (!started_) return;
    const auto state = state_;  // the handler may destroy this job
    {
      std::unique_lock lock(state->Mutex);
      state->Ended.wait(lock, [&] { return state->Done; });
    }
    state->Deliver();
  }

 private:
  std::shared_ptr<job_detail::JobState<Result, Progress>> state_;
  QPointer<job_detail::Mailbox> mailbox_;
  bool started_ = false;
};

// At the program's end, once its windows are gone (and their jobs cancelled):
// waits up to `limit` for the workers still running. False when some still
// run after it, stuck in a call that ends only with its time-out; the program
// then leaves without tearing down what they might still touch.
bool WaitForBackgroundWork(std::chrono::milliseconds limit);

}  // namespace lumeira
