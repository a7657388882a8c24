#pragma once

#include <QObject>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/language_state.h"
#include "platform/ui/background_job.h"
#include "scripture/text_buffer.h"
#include "search/scanner.h"
#include "search/search_command.h"
#include "search/tag_index.h"

namespace lumeira {

class ScanProgressBars;

// One search of the search box, scanned on a background job so that the
// window repaints and answers while it runs. The worker has everything it
// reads of its own: a copy of the settings, of the interface texts and of the
// text buffer (which shares its bytes and outlives an edition switch), and
// tables of its own, so the window's results stay as they are until the new
// ones are complete. Its progress reaches the bars on the window's thread.
//
// Long results come in two steps: the pane's document of their first part
// with everything else, at once, and the whole document a moment later, made
// on a second job from a copy of the results text the window then keeps.
// Until the whole lands, the reader's first key, click, wheel turn or drop
// anywhere in the application waits for it, so nothing the reader does meets
// the short pane.
class SearchJob : public QObject {
 public:
  using PaneMaker = std::function<std::unique_ptr<QTextDocument>(std::string_view)>;
  struct Request {
    std::string Query;    // after the box's space runs are collapsed
    std::string BoxText;  // as typed
    ScanSettings Settings;
    TextBuffer Text;
    // The tags of Text's edition (its Strong's numbers), read on the worker
    // when they are first needed; empty when the edition has none.
    std::function<std::shared_ptr<const TagIndex>()> Tags;
    LanguageState Language;
    // When the reader asked for the search, on the monotonic clock.
    std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
    // Make the pane's documents for the results text, beside the scan (any
    // thread): the first part (none when the results are short) and the whole.
    PaneMaker PrepareFirstPart;
    PaneMaker PreparePane;
  };
  struct Finished {
    SearchOutcome Outcome;
    SearchOutput Output;  // when found
    // The pane's document for Output.ResultsText, already in the window's
    // thread: the whole, or its first part when WholeFollows.
    std::unique_ptr<QTextDocument> Pane;
    bool WholeFollows = false;
    // The tags the search read (its edition's Strong's numbers), if any.
    std::shared_ptr<const TagIndex> Tags;
    bool Cancelled = false;
    std::string Error;  // what went wrong on the worker, if anything
  };

  // The whole pane's document, or what went wrong making it.
  using WholeDone = std::function<void(std::unique_ptr<QTextDocument>, const std::string& error)>;

  // Starts at once; done, and wholeDone after a first part, run on the
  // window's thread unless the job was cancelled or destroyed first.
  SearchJob(Request request, ScanProgressBars& bars, std::function<void(Finished&)> done,
            WholeDone wholeDone, QObject* parent);
  // Cancels and lets the workers go: the scan stops within one step of its
  // bars, a document under way is dropped once made. Never waits.
  ~SearchJob() override;

  // The worker stops at its next step; done is not called.
  void Cancel();
  bool Running() const { return running_; }

  // After a first part: the whole document is to be made from `resultsText`,
  // which the caller keeps unchanged until wholeDone has run or the job is
  // gone. A worker starts on a copy of it at StartWhole (or FinishWhole).
  void MakeWhole(std::string_view resultsText);
  void StartWhole();
  // Waits for the whole document and hands it over now.
  void FinishWhole();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class QueuedProgress;
  // A step of the bars, from the scan to the window.
  struct BarStep {
    enum class Kind { Show, Move, Hide } StepKind;
    int Bar;
    std::size_t Value;  // the maximum shown, or the position
  };
  // A result that carries a document for the window's thread: one that is
  // never handed over goes there to be deleted, wherever the result ends.
  struct Scanned {
    Finished Result;
    Scanned() = default;
    Scanned(Scanned&&) = default;
    Scanned& operator=(Scanned&&) = default;
    ~Scanned();
  };
  struct WholeMade {
    std::unique_ptr<QTextDocument> Whole;
    std::string Error;
    WholeMade() = default;
    WholeMade(WholeMade&&) = default;
    WholeMade& operator=(WholeMade&&) = default;
    ~WholeMade();
  };

  static Scanned Scan(const Request& request, QThread* window, JobControl<BarStep>& control);
  void ShowStep(const BarStep& step);
  void ScanEnded(Scanned& scanned);
  // Hands the whole document over.
  void LandWhole(WholeMade& made);

  ScanProgressBars& bars_;
  std::function<void(Finished&)> done_;
  WholeDone wholeDone_;
  PaneMaker preparePane_;
  bool running_ = true;
  std::unique_ptr<BackgroundJob<Scanned, BarStep>> scan_;
  std::optional<std::string_view> wholeText_;  // given by MakeWhole
  std::unique_ptr<BackgroundJob<WholeMade>> whole_;
};

}  // namespace lumeira
