#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/ui/background_job.h"
#include "ui_test_support.h"

using lumeira::BackgroundJob;
using lumeira::JobControl;
using namespace lumeira::uitest;
using namespace std::chrono_literals;

// The one job type for work beside the window: what reaches the receiver, on
// which thread, and what never does once the job or its receiver are gone.
class BackgroundJobTest : public QObject {
  Q_OBJECT

 private slots:
  void progressAndResultReachTheReceiverOnItsThread();
  void nothingReachesAReceiverOrJobThatIsGone_data();
  void nothingReachesAReceiverOrJobThatIsGone();
  void destroyingTheJobCancelsAndNeverWaits();
  void cancelAsksAndTheResultStillArrives();
  void aWorkerThatThrowsIsReportedAsFailed();
  void finishNowHandsTheResultOverOnce();
};

namespace {

// A gate the test opens for a worker; the worker gives up after `limit`.
class Gate {
 public:
  void Open() { promise_.set_value(); }
  // True when opened in time.
  bool Wait(std::chrono::milliseconds limit) {
    return future_.wait_for(limit) == std::future_status::ready;
  }

 private:
  std::promise<void> promise_;
  std::shared_future<void> future_ = promise_.get_future().share();
};

// Lets the queued calls of the workers reach the window's thread.
void TakeInWorkersCalls() {
  QVERIFY(lumeira::WaitForBackgroundWork(10s));
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace

void BackgroundJobTest::progressAndResultReachTheReceiverOnItsThread() {
  QObject receiver;
  BackgroundJob<std::string, int> job(&receiver);
  std::vector<int> shown;
  std::vector<std::string> results;
  bool onWindowThread = true;
  job.OnProgress([&](const int& step) {
    shown.push_back(step);
    onWindowThread = onWindowThread && QThread::currentThread() == receiver.thread();
  });
  job.OnFinished([&](std::string& result) {
    results.push_back(result);
    onWindowThread = onWindowThread && QThread::currentThread() == receiver.thread();
  });
  QVERIFY(!job.Running());
  job.Start([window = receiver.thread()](JobControl<int>& control) {
    if (QThread::currentThread() == window) throw std::logic_error("on the window's thread");
    for (int step = 1; step <= 3; ++step) control.Report(step);
    return std::string("done");
  });
  QVERIFY(job.Running());
  QTRY_COMPARE(results.size(), std::size_t{1});
  QCOMPARE(results.front(), std::string("done"));
  QCOMPARE(shown, (std::vector<int>{1, 2, 3}));
  QVERIFY(onWindowThread);
  QVERIFY(!job.Running());
  TakeInWorkersCalls();
  QCOMPARE(results.size(), std::size_t{1});
}

// The receiver (or the job) goes while the worker still works, or once its
// result is already queued: no handler runs, and nothing touches what went.
void BackgroundJobTest::nothingReachesAReceiverOrJobThatIsGone_data() {
  QTest::addColumn<bool>("receiverGoes");
  QTest::addColumn<bool>("resultQueued");
  QTest::newRow("receiver goes while the worker works") << true << false;
  QTest::newRow("receiver goes with the result queued") << true << true;
  QTest::newRow("job goes while the worker works") << false << false;
  QTest::newRow("job goes with the result queued") << false << true;
}

void BackgroundJobTest::nothingReachesAReceiverOrJobThatIsGone() {
  QFETCH(bool, receiverGoes);
  QFETCH(bool, resultQueued);
  auto receiver = std::make_unique<QObject>();
  auto job = std::make_unique<BackgroundJob<std::vector<int>, int>>(receiver.get());
  int calls = 0;
  job->OnProgress([&](const int&) { ++calls; });
  job->OnFinished([&](std::vector<int>&) { ++calls; });
  auto gate = std::make_shared<Gate>();
  auto sawCancel = std::make_shared<std::atomic<bool>>(false);
  job->Start([gate, sawCancel](JobControl<int>& control) {
    gate->Wait(10s);
    sawCancel->store(control.Cancelled());
    control.Report(1);
    return std::vector<int>(1000, 7);
  });
  if (resultQueued) {
    gate->Open();
    QVERIFY(lumeira::WaitForBackgroundWork(10s));  // its calls wait in the queue
  }
  if (receiverGoes) {
    receiver.reset();
  } else {
    job.reset();
  }
  if (!resultQueued) gate->Open();
  TakeInWorkersCalls();
  QCOMPARE(calls, 0);
  // Whichever went, the work still under way was told to stop.
  QCOMPARE(sawCancel->load(), !resultQueued);
  job.reset();
  receiver.reset();
  TakeInWorkersCalls();
  QCOMPARE(calls, 0);
}

// Destroying a job whose worker waits (a stalled download) returns at once:
// the worker learns of the cancel afterwards and runs out on its own.
void BackgroundJobTest::destroyingTheJobCancelsAndNeverWaits() {
  QObject receiver;
  auto gate = std::make_shared<Gate>();
  auto sawCancel = std::make_shared<std::atomic<bool>>(false);
  auto gateInTime = std::make_shared<std::atomic<bool>>(false);
  {
    BackgroundJob<int> job(&receiver);
    job.Start([gate, sawCancel, gateInTime](JobControl<int>& control) {
      // Opened only after the job is gone: a destructor that waited for this
      // worker would hold the gate shut until the time-out.
      gateInTime->store(gate->Wait(10s));
      sawCancel->store(control.Cancelled() && control.CancelToken()->load());
      return 0;
    });
  }
  // The program's end sees the worker still running, and does not wait it out.
  QVERIFY(!lumeira::WaitForBackgroundWork(20ms));
  gate->Open();
  QVERIFY(lumeira::WaitForBackgroundWork(20s));
  QVERIFY(gateInTime->load());
  QVERIFY(sawCancel->load());
}

// Cancel only asks: the worker sees it, and what it hands back still arrives
// (an import that stops says so); its progress after the cancel does not.
void BackgroundJobTest::cancelAsksAndTheResultStillArrives() {
  QObject receiver;
  BackgroundJob<std::string, int> job(&receiver);
  std::vector<int> shown;
  std::optional<std::string> result;
  job.OnProgress([&](const int& step) { shown.push_back(step); });
  job.OnFinished([&](std::string& text) { result = text; });
  auto gate = std::make_shared<Gate>();
  job.Start([gate](JobControl<int>& control) {
    gate->Wait(10s);
    control.Report(1);
    return std::string(control.Cancelled() ? "stopped" : "whole");
  });
  job.Cancel();
  QVERIFY(job.Cancelled());
  gate->Open();
  QTRY_VERIFY(result.has_value());
  QCOMPARE(*result, std::string("stopped"));
  QVERIFY(shown.empty());
}

void BackgroundJobTest::aWorkerThatThrowsIsReportedAsFailed() {
  QObject receiver;
  BackgroundJob<int> job(&receiver);
  std::string failure;
  bool finished = false;
  job.OnFinished([&](int&) { finished = true; });
  job.OnFailed([&](const std::string& error) { failure = error; });
  job.Start([](JobControl<int>&) -> int { throw std::runtime_error("disk full"); });
  QTRY_COMPARE(failure, std::string("disk full"));
  QVERIFY(!finished);
}

// For work that only computes, the receiver may take the result at once; the
// call already queued for it then hands over nothing a second time.
void BackgroundJobTest::finishNowHandsTheResultOverOnce() {
  QObject receiver;
  BackgroundJob<int> job(&receiver);
  int calls = 0;
  int value = 0;
  job.OnFinished([&](int& result) {
    ++calls;
    value = result;
  });
  job.Start([](JobControl<int>&) {
    std::this_thread::sleep_for(20ms);
    return 42;
  });
  job.FinishNow();
  QCOMPARE(calls, 1);
  QCOMPARE(value, 42);
  TakeInWorkersCalls();
  QCOMPARE(calls, 1);
}

static RegisterTests<BackgroundJobTest> registered;

#include "background_job_test.moc"
