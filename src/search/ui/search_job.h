#pragma once

#include <QObject>
#include <QTextDocument>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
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
class SearchJob : public QObject {
 public:
  struct Request {
    std::string Query;    // after the box's space runs are collapsed
    std::string BoxText;  // as typed
    ScanSettings Settings;
    TextBuffer Text;
    LanguageState Language;
    int StartSecond = 0;
    // The wall clock's seconds field, read when the scan is over (any thread).
    std::function<int()> NowSecond;
    // Makes the pane's document for the results text, beside the scan (any
    // thread); none when empty.
    std::function<std::unique_ptr<QTextDocument>(std::string_view)> PreparePane;
  };
  struct Finished {
    SearchOutcome Outcome;
    SearchOutput Output;  // when found
    // The pane's document for Output.ResultsText, already in the window's thread.
    std::unique_ptr<QTextDocument> Pane;
    bool Cancelled = false;
    std::string Error;  // what went wrong on the worker, if anything
  };

  // Starts at once; done runs on the window's thread unless the job was
  // cancelled or destroyed first.
  SearchJob(Request request, ScanProgressBars& bars, std::function<void(Finished&)> done,
            QObject* parent);
  // Cancels and waits for the worker, which stops within one step of its bars.
  ~SearchJob() override;

  // The worker stops at its next step; done is not called.
  void Cancel();
  bool Running() const { return running_; }

 private:
  class QueuedProgress;
  void Run(Request request);

  QThread* window_;  // the thread done runs on, and the pane is moved to
  ScanProgressBars& bars_;
  std::function<void(Finished&)> done_;
  std::shared_ptr<std::atomic<bool>> cancel_;
  bool running_ = true;
  std::thread worker_;
};

}  // namespace lumeira
