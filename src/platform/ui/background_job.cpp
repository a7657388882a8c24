#include "platform/ui/background_job.h"

#include <QMetaObject>
#include <thread>

namespace lumeira {

namespace {

// The workers still running. Never destroyed: a worker that outlives main()
// still counts itself out.
struct Workers {
  std::mutex Mutex;
  std::condition_variable Idle;
  int Running = 0;
};

Workers& RunningWorkers() {
  static auto* workers = new Workers;
  return *workers;
}

}  // namespace

namespace job_detail {

void Link::Post(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  if (mailbox_ == nullptr) return;
  QMetaObject::invokeMethod(
      mailbox_,
      [link = shared_from_this(), call = std::move(call)] {
        if (link->Attached()) call();
      },
      Qt::QueuedConnection);
}

void Link::Attach(Mailbox* mailbox) {
  std::lock_guard lock(mutex_);
  mailbox_ = mailbox;
}

void Link::Detach() {
  std::lock_guard lock(mutex_);
  mailbox_ = nullptr;
}

bool Link::Attached() const {
  std::lock_guard lock(mutex_);
  return mailbox_ != nullptr;
}

Mailbox::Mailbox(std::shared_ptr<Link> link, QObject* receiver)
    : QObject(receiver), link_(std::move(link)) {
  link_->Attach(this);
}

Mailbox::~Mailbox() {
  // Nobody is left to take the result: the work stops at its next check.
  link_->Cancel = true;
  // Before QObject drops the calls already queued here: none can be added after.
  link_->Detach();
}

void StartWorker(std::function<void()> body) {
  Workers& workers = RunningWorkers();
  {
    std::lock_guard lock(workers.Mutex);
    ++workers.Running;
  }
  try {
    std::thread([body = std::move(body)]() mutable {
      {
        // What the work holds goes before the worker counts itself out.
        std::function<void()> run = std::move(body);
        run();
      }
      Workers& workers = RunningWorkers();
      {
        std::lock_guard lock(workers.Mutex);
        --workers.Running;
      }
      workers.Idle.notify_all();
    }).detach();
  } catch (...) {
    std::lock_guard lock(workers.Mutex);
    --workers.Running;
    throw;
  }
}

}  // namespace job_detail

bool WaitForBackgroundWork(std::chrono::milliseconds limit) {
  Workers& workers = RunningWorkers();
  std::unique_lock lock(workers.Mutex);
  return workers.Idle.wait_for(lock, limit, [&] { return workers.Running == 0; });
}

}  // namespace lumeira
