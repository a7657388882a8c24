#pragma once

#include <QObject>
#include <QTextDocument>
#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "i18n/language_state.h"
#include "scripture/text_buffer.h"
#include "search/scanner.h"
#include "search/search_command.h"

namespace lumeira {

class ScanProgressBars;

// One search of the search box, scanned on a worker thread so that the window
// repaints and answers while it runs. The worker has everything it reads of
// its own: a copy of the settings, of the interface texts and of the text
// buffer (which shares its bytes and outlives an edition switch), and tables
// of its own, so the window's results stay as they are until the new ones are
// complete. Its progress reaches the bars through queued calls.
//
// Long results come in two steps: the pane's document of their first part
// with everything else, at once, and the whole document a moment later, made
// from the results text the window then keeps. Until the whole lands, the
// reader's first key, click, wheel turn or drop anywhere in the application
// waits for it, so nothing the reader does meets the short pane.
class SearchJob : public QObject {
 public:
  struct Request {
    std::string Query;    // after the box's space runs are collapsed
    std::string BoxText;  // as typed
    ScanSettings Settings;
    TextBuffer Text;
    LanguageState Language;
    // When the reader asked for the search, on the monotonic clock.
    std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
    // Make the pane's documents for the results text, beside the scan (any
    // thread): the first part (none when the results are short) and the whole.
    std::function<std::unique_ptr<QTextDocument>(std::string_view)> PrepareFirstPart;
    std::function<std::unique_ptr<QTextDocument>(std::string_view)> PreparePane;
  };
  struct Finished {
    SearchOutcome Outcome;
    SearchOutput Output;  // when found
    // The pane's document for Output.ResultsText, already in the window's
    // thread: the whole, or its first part when WholeFollows.
    std::unique_ptr<QTextDocument> Pane;
    bool WholeFollows = false;
    bool Cancelled = false;
    std::string Error;  // what went wrong on the worker, if anything
  };

  // The whole pane's document, or what went wrong making it.
  using WholeDone = std::function<void(std::unique_ptr<QTextDocument>, const std::string& error)>;

  // Starts at once; done, and wholeDone after a first part, run on the
  // window's thread unless the job was cancelled or destroyed first.
  SearchJob(Request request, ScanProgressBars& bars, std::function<void(Finished&)> done,
            WholeDone wholeDone, QObject* parent);
  // Cancels and waits for the worker, which stops within one step of its bars
  // (or once the document it is making is made).
  ~SearchJob() override;

  // The worker stops at its next step; done is not called.
  void Cancel();
  bool Running() const { return running_; }

  // After a first part: the whole document is to be made from `resultsText`,
  // which the caller keeps unchanged until wholeDone has run or the job is
  // gone. The worker starts on it at StartWhole (or FinishWhole).
  void MakeWhole(std::string_view resultsText);
  void StartWhole();
  // Waits for the whole document and hands it over now.
  void FinishWhole();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class QueuedProgress;
  void Run(Request request);
  void RunWhole(const Request& request);
  // Hands the whole document over, if it is made and not handed yet.
  void LandWhole();

  QThread* window_;  // the thread done runs on, and the pane is moved to
  ScanProgressBars& bars_;
  std::function<void(Finished&)> done_;
  WholeDone wholeDone_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  bool running_ = true;
  bool landed_ = false;  // the whole document handed over

  // Between the window and the worker, for the whole document.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<std::string_view> wholeText_;  // given by MakeWhole
  bool wholeStarted_ = false;
  bool wholeMade_ = false;
  std::unique_ptr<QTextDocument> whole_;
  std::string wholeError_;

  std::thread worker_;
};

}  // namespace lumeira
