#include "search/ui/search_strip.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextDocument>
#include <QToolButton>

#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/after_paint.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "scripture/edition_texts.h"
#include "search/live_count.h"
#include "search/search_command.h"
#include "search/ui/live_counter.h"
#include "search/ui/scan_progress_bars.h"
#include "search/ui/search_job.h"
#include "search/ui/slot_row.h"

namespace lumeira {

namespace {

constexpr LanguageRow kLanguageRows[] = {
    {lang_line::kSearchLabel, "Label1", TextTarget::Caption, "BUSCA"},
    {lang_line::kSearchLabelHint, "Label1", TextTarget::Hint, "Busca de Palavra ou Frase"},
    {lang_line::kOldTestamentButton, "RadioButton1", TextTarget::Caption, "V.T."},
    {lang_line::kOldTestamentButtonHint, "RadioButton1", TextTarget::Hint,
     "Busca Velho Testamento"},
    {lang_line::kNewTestamentButton, "RadioButton2", TextTarget::Caption, "N.T."},
    {lang_line::kNewTestamentButtonHint, "RadioButton2", TextTarget::Hint, "Busca Novo Testamento"},
    {lang_line::kWholeBibleButton, "RadioButton3", TextTarget::Caption, "V.N.T."},
    {lang_line::kWholeBibleButtonHint, "RadioButton3", TextTarget::Hint,
     "Busca no Velho e Novo Testamento"},
    {lang_line::kExactBox, "cb1", TextTarget::Caption, "Exata"},
    {lang_line::kExactBoxHint, "cb1", TextTarget::Hint, "Busca Tipo Exata"},
    {lang_line::kWholeWordBox, "cb2", TextTarget::Caption, "Absoluta"},
    {lang_line::kWholeWordBoxHint, "cb2", TextTarget::Hint,
     "Busca Tipo Absoluta - Palavra Inteira"},
    {lang_line::kHighlightBox, "cb3", TextTarget::Caption, "Descatar Palavra"},
    {lang_line::kHighlightBoxHint, "cb3", TextTarget::Hint, "Destaca Palavra em Letra Maiúscula"},
    {lang_line::kSaveInSlotBox, "cb4", TextTarget::Caption, "Salvar em 0"},
    // What a screen reader says: the scopes by their hints rather than their
    // abbreviations, the box and the button by their own lines.
    {lang_line::kOldTestamentButtonHint, "RadioButton1", TextTarget::AccessibleName,
     "Busca Velho Testamento"},
    {lang_line::kNewTestamentButtonHint, "RadioButton2", TextTarget::AccessibleName,
     "Busca Novo Testamento"},
    {lang_line::kWholeBibleButtonHint, "RadioButton3", TextTarget::AccessibleName,
     "Busca no Velho e Novo Testamento"},
    {lang_line::kSearchBoxName, "Edit1", TextTarget::AccessibleName, "Palavras ou referência"},
    {lang_line::kSearchBoxDescription, "Edit1", TextTarget::AccessibleDescription,
     "Até três palavras separadas por / para buscar, ou uma referência para abrir; Enter começa"},
    {lang_line::kSearchButtonDescription, "button1", TextTarget::AccessibleDescription,
     "Busca as palavras do campo na parte da Bíblia escolhida"},
};

// How the live count names each edition's count in the status bar.
constexpr const char* kEditionLabels[3] = {"PT", "EN", "ES"};

QWidget* Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

}  // namespace

SearchStrip::SearchStrip(ViewHost& host, SearchState& search, const ScriptureStore& scripture,
                         const LanguageState& language, SearchResultsTarget& results,
                         EditionTexts& editions, QWidget* parent)
    : View(host, parent),
      search_(search),
      scripture_(scripture),
      language_(language),
      results_(results),
      editions_(editions) {
  setObjectName("SearchStrip");
  // The strip lies over the tool strip, as wide as it: the search row is laid
  // out so the box gives way first in a narrow window and the button is never
  // cut; the slot row keeps the form's positions.
  setGeometry(0, 0, 800, 62);
  parent->installEventFilter(this);

  // Search row.
  searchRow_ = new QWidget(this);
  auto* row = new QHBoxLayout(searchRow_);
  row->setContentsMargins(6, 3, 6, 0);
  row->setSpacing(2);
  Label1 = Named(new QLabel(searchRow_), "Label1");
  SetBold(Label1, true);
  RadioButton1 = Named(new QRadioButton(searchRow_), "RadioButton1");
  RadioButton2 = Named(new QRadioButton(searchRow_), "RadioButton2");
  RadioButton3 = Named(new QRadioButton(searchRow_), "RadioButton3");
  RadioButton3->setChecked(true);
  cb1 = Named(new QCheckBox(searchRow_), "cb1");
  cb2 = Named(new QCheckBox(searchRow_), "cb2");
  cb3 = Named(new QCheckBox(searchRow_), "cb3");
  Edit1 = Named(new QLineEdit(searchRow_), "Edit1");
  Edit1->setToolTip(U("Palavra ou Frase"));
  Edit1->setMinimumWidth(60);
  Edit1->setMaximumWidth(209);
  Edit1->setFixedHeight(20);
  button1 = Named(new QPushButton(U("BUSCAR"), searchRow_), "button1");
  button1->setFixedSize(64, 24);
  button1->setEnabled(false);
  row->addWidget(Label1);
  row->addSpacing(4);
  for (QWidget* mode :
       std::initializer_list<QWidget*>{RadioButton1, RadioButton2, RadioButton3, cb1, cb2, cb3}) {
    row->addWidget(mode);
  }
  row->addWidget(Edit1, 1);
  row->addSpacing(8);
  row->addWidget(button1);
  row->addStretch(0);

  // Slot row.
  cb4 = Named(new QCheckBox(this), "cb4");
  Place(cb4, 8, 37, 94, 20);
  constexpr int kSlotLefts[10] = {103, 136, 168, 200, 232, 264, 296, 328, 360, 392};
  for (int slot = 0; slot < 10; ++slot) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("pes%1").arg(slot));
    button->setText(QString::number(slot));
    Place(button, kSlotLefts[slot], 34, 25, 21);
    button->setEnabled(false);
    button->setToolTip(U("Vazio - Vacío - Empty"));
    pes.push_back(button);
  }
  slotRow_ = new SlotRow(host, search_, results_, cb4, pes, [this] { DropWholePane(); });
  host.AddStartupStep(StartupStep::RestoreSavedSearches,
                      [this] { slotRow_->RestoreSavedSearches(); });

  for (int bar = 0; bar < 3; ++bar) {
    auto* progress = new QProgressBar(this);
    progress->setObjectName(QString("ProgressBar%1").arg(bar + 1));
    progress->setTextVisible(false);
    progress->setFixedHeight(4);
    progress->hide();
    progressBars.push_back(progress);
  }
  bars_ = std::make_unique<ScanProgressBars>(
      std::array<QProgressBar*, 3>{progressBars[0], progressBars[1], progressBars[2]});
  counter_ = new LiveCounter([this](const std::string& line) { ShowLiveCount(line); }, this);
  // Escape anywhere in the window stops a running search; it is there only
  // while one runs, so Escape keeps its other uses.
  escape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape_->setContext(Qt::WindowShortcut);
  escape_->setEnabled(false);
  Edit1->installEventFilter(this);
  connect(escape_, &QShortcut::activated, this, [this] { RunGuarded([this] { CancelSearch(); }); });

  ApplyLanguageRows(this, kLanguageRows);
  SetBold(RadioButton3, true);

  GuardedConnect(button1, &QPushButton::clicked, this, &SearchStrip::Button1Click);
  GuardedConnect(Edit1, &QLineEdit::returnPressed, this, &SearchStrip::HandleBoxRequest);
  GuardedConnect(Edit1, &QLineEdit::textChanged, this, &SearchStrip::Edit1Change);
  GuardedConnect(RadioButton1, &QRadioButton::clicked, this, &SearchStrip::RadioButton1Click);
  GuardedConnect(RadioButton2, &QRadioButton::clicked, this, &SearchStrip::RadioButton2Click);
  GuardedConnect(RadioButton3, &QRadioButton::clicked, this, &SearchStrip::RadioButton3Click);
  GuardedConnect(cb1, &QCheckBox::clicked, this, &SearchStrip::cb1Click);
  GuardedConnect(cb2, &QCheckBox::clicked, this, &SearchStrip::cb2Click);
  GuardedConnect(cb3, &QCheckBox::clicked, this, &SearchStrip::cb3Click);
  // A saved search brought back replaces the list: a search still running
  // would replace it again.
  for (QToolButton* slot : pes) {
    GuardedConnect(slot, &QToolButton::clicked, this, &SearchStrip::StopSearch);
  }
}

SearchStrip::~SearchStrip() {
  // The workers go first: their queued steps name the bars.
  delete job_;
  job_ = nullptr;
  DropWholePane();
}

bool SearchStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) {
    resize(parentWidget()->width(), height());
  }
  // Escape in the box stops a running search, whichever window is active.
  if (watched == Edit1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && Searching()) {
    RunGuarded([this] { CancelSearch(); });
    return true;
  }
  return View::eventFilter(watched, event);
}

void SearchStrip::resizeEvent(QResizeEvent* event) {
  View::resizeEvent(event);
  searchRow_->setGeometry(0, 0, width(), 29);
  searchRow_->layout()->activate();
  // The scan's three bars lie under the box, sharing its width.
  const QRect box = Edit1->geometry();
  const int barWidth = (box.width() - 8) / 3;
  for (int bar = 0; bar < 3; ++bar) {
    progressBars[bar]->setGeometry(box.x() + bar * (barWidth + 4), 25, barWidth, 4);
  }
}

void SearchStrip::ApplyLanguage() {
  ApplyLanguageRows(this, kLanguageRows,
                    [this](int line) -> const std::string& { return Host().UiText(line); });
  slotRow_->ShowSaveBoxCaption();
}

void SearchStrip::ApplyEdition() {
  StopSearch();
  CountLive();
}

bool SearchStrip::Searching() const {
  return job_ != nullptr && job_->Running();
}

bool SearchStrip::Counting() const {
  return !counter_->Idle();
}

void SearchStrip::Edit1Change() {
  results_.StartFreshReference();
  button1->setEnabled(Edit1->text().size() >= 2);
  CountLive();
}

void SearchStrip::Button1Click() {
  HandleBoxRequest();
}

void SearchStrip::HandleBoxRequest() {
  results_.StartFreshReference();
  const std::string boxText = FromQString(Edit1->text());
  const BoxRequest request = ParseBoxRequest(boxText);
  if (request.RequestKind == BoxRequest::Kind::Reference) {
    results_.OpenTypedReference(request.Text);
  } else if (request.RequestKind == BoxRequest::Kind::Search) {
    RunBoxSearch(request.Text, boxText, std::chrono::steady_clock::now());
  }
}

void SearchStrip::RunBoxSearch(const std::string& query, const std::string& boxText,
                               std::chrono::steady_clock::time_point started) {
  // A query the search refuses changes nothing shown, a running search
  // included; any other one takes its place.
  const QueryWords words = SplitQuery(query);
  if (words.QueryStatus == QueryWords::Status::WordTooShort ||
      words.QueryStatus == QueryWords::Status::SameWordTwice) {
    return;
  }
  if (words.QueryStatus == QueryWords::Status::TooManyWords) {
    Host().HostPlatform().ShowMessage(TooManyWordsMessage());
    return;
  }
  StopSearch();
  // The count of the query typed would land after the results and hide them.
  counter_->Drop();
  SearchJob::Request request;
  request.Query = query;
  request.BoxText = boxText;
  request.Settings = search_.Scan;
  runningWords_ = {words.Words, search_.Scan.ExactMode, search_.Scan.WholeWordMode};
  request.Text = scripture_.ScriptureText;
  request.Tags = TagsOf(scripture_.BibleEdition, request.Text);
  request.Language = language_;
  request.Started = started;
  SearchResultsTarget::PaneMakers panes = results_.ResultsPaneMakers();
  request.PrepareFirstPart = std::move(panes.FirstPart);
  request.PreparePane = std::move(panes.Whole);
  job_ = new SearchJob(
      std::move(request), *bars_,
      [this](SearchJob::Finished& finished) {
        // A box shown below runs the window's events, in which the whole pane
        // may land and its job go: the pointer is checked after.
        const QPointer<SearchJob> job = job_;
        job_ = nullptr;
        escape_->setEnabled(false);
        if (!finished.Error.empty()) {
          job->deleteLater();
          CleanUpSearch(search_, bars_.get());
          ReportError(finished.Error);
          return;
        }
        runningWords_.Tags = std::move(finished.Tags);
        // A job with a whole pane to come stays until that lands.
        if (!finished.WholeFollows) job->deleteLater();
        // Queued from the worker, not a signal of a control: errors are
        // caught here.
        try {
          SearchEnded(finished.Outcome, finished.Output, std::move(finished.Pane),
                      finished.WholeFollows ? job.data() : nullptr);
        } catch (const std::exception& error) {
          ReportError(error.what());
        }
        if (finished.WholeFollows && job && job != finishing_) job->deleteLater();
      },
      [this](std::unique_ptr<QTextDocument> whole, const std::string& error) {
        WholePaneReady(std::move(whole), error);
      },
      this);
  escape_->setEnabled(true);
}

void SearchStrip::SearchEnded(SearchOutcome& outcome, SearchOutput& output,
                              std::unique_ptr<QTextDocument> pane, SearchJob* finishing) {
  Platform& platform = Host().HostPlatform();
  if (outcome.SearchStatus != SearchOutcome::Status::Found) {
    CleanUpSearch(search_, bars_.get());
    if (outcome.SearchStatus == SearchOutcome::Status::NotFound) {
      platform.ShowMessage(outcome.Message);
      results_.SetCopyEnabled(false);
    }
    return;
  }
  {
    // The results go in place whole before any other handler runs.
    BusyScope busy;
    // The results text is kept once, for a save into a slot; the pane has its own.
    DropWholePane();
    search_.SearchBuffer = std::move(output.ResultsText);
    if (finishing != nullptr) {
      // The whole pane is made from the text kept.
      finishing_ = finishing;
      finishing_->MakeWhole(search_.SearchBuffer);
    }
    statusBeforeCount_.reset();
    Host().SetStatusText(StatusPanel::Summary, output.StatusText);
    search_.SearchTitle = output.SearchTitle;
    search_.ListPrefixWidth = output.ListPrefixWidth;
    search_.Words = std::move(runningWords_);
    results_.ShowSearchResults(std::move(output.Rows), search_.SearchBuffer, std::move(pane),
                               finishing != nullptr);
    CleanUpSearch(search_, bars_.get());
  }
  // What the results replaced goes once the reader sees them. With a whole
  // pane to come, that is made only then, in the memory just freed (made
  // beside it, the two would mix and leave the heap in pieces), and the
  // memory is handed back once the whole is seen.
  if (finishing == nullptr) {
    AfterPendingPaint(this, ReleaseFreedMemory);
  } else {
    AfterPendingPaint(this, [this, finishing] {
      if (finishing_ == finishing) finishing->StartWhole();
    });
  }
  slotRow_->SaveIfTicked(output.StatusText, search_.SearchBuffer, results_.ListRows());
}

void SearchStrip::WholePaneReady(std::unique_ptr<QTextDocument> whole, const std::string& error) {
  SearchJob* job = finishing_;
  finishing_ = nullptr;
  if (job != nullptr) job->deleteLater();
  if (!error.empty()) {
    ReportError(error);
    return;
  }
  if (whole) results_.CompleteSearchResults(std::move(whole));
  AfterPendingPaint(this, ReleaseFreedMemory);
}

void SearchStrip::DropWholePane() {
  if (finishing_ == nullptr) return;
  delete finishing_;  // cancels; a document under way is dropped once made
  finishing_ = nullptr;
}

void SearchStrip::StopSearch() {
  if (job_ == nullptr) return;
  delete job_;  // cancels, never waits: the scan stops within one step of the bars
  job_ = nullptr;
  escape_->setEnabled(false);
  CleanUpSearch(search_, bars_.get());
}

void SearchStrip::CancelSearch() {
  if (!Searching()) return;
  StopSearch();
  Host().SetStatusText(StatusPanel::Summary, Host().UiText(lang_line::kSearchCancelled));
  statusBeforeCount_.reset();
}

void SearchStrip::CountLive() {
  const LiveQuery query = ReadLiveQuery(FromQString(Edit1->text()));
  int refusal = 0;
  switch (query.QueryKind) {
    case LiveQuery::Kind::Nothing:
      counter_->Drop();
      if (statusBeforeCount_) Host().SetStatusText(StatusPanel::Summary, *statusBeforeCount_);
      statusBeforeCount_.reset();
      return;
    case LiveQuery::Kind::Count:
      break;
    case LiveQuery::Kind::WordTooShort:
      refusal = lang_line::kLiveCountWordTooShort;
      break;
    case LiveQuery::Kind::SameWordTwice:
      refusal = lang_line::kLiveCountSameWordTwice;
      break;
    case LiveQuery::Kind::TooManyWords:
      refusal = lang_line::kLiveCountTooManyWords;
      break;
  }
  if (refusal != 0) {
    counter_->Drop();
    ShowLiveCount(Host().UiText(refusal));
    return;
  }
  LiveCounter::Request request;
  request.Words = query.Words;
  request.Settings = search_.Scan;
  for (const Edition edition : editions_.Available()) {
    const TextBuffer text = editions_.Text(edition);
    request.Editions.push_back(
        {kEditionLabels[EditionNumber(edition) - 1], text, TagsOf(edition, text)});
  }
  counter_->Count(std::move(request));
}

std::function<std::shared_ptr<const TagIndex>()> SearchStrip::TagsOf(Edition edition,
                                                                     const TextBuffer& text) const {
  if (!tagSource_) return {};
  return [source = tagSource_, edition, text] { return source(edition, text); };
}

void SearchStrip::ShowLiveCount(const std::string& line) {
  if (!statusBeforeCount_) statusBeforeCount_ = Host().StatusText(StatusPanel::Summary);
  Host().SetStatusText(StatusPanel::Summary, line);
}

void SearchStrip::SelectScope(Scope scope) {
  search_.Scan.SearchScope = scope;
  SetBold(RadioButton1, scope == Scope::OldTestament);
  SetBold(RadioButton2, scope == Scope::NewTestament);
  SetBold(RadioButton3, scope == Scope::WholeBible);
  CountLive();
}

// Every click toggles the flag, so flag and tick stay together as long as the
// box is only ever changed by the reader.
void SearchStrip::cb1Click() {
  search_.Scan.ExactMode = !search_.Scan.ExactMode;
  SetBold(cb1, search_.Scan.ExactMode);
  CountLive();
}

void SearchStrip::cb2Click() {
  search_.Scan.WholeWordMode = !search_.Scan.WholeWordMode;
  SetBold(cb2, search_.Scan.WholeWordMode);
  CountLive();
}

void SearchStrip::cb3Click() {
  search_.Scan.HighlightMode = !search_.Scan.HighlightMode;
  SetBold(cb3, search_.Scan.HighlightMode);
}

}  // namespace lumeira
