#include "search/ui/search_strip.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/platform.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "search/search_command.h"
#include "search/ui/scan_progress_bars.h"
#include "search/ui/slot_row.h"

namespace lumeira {

namespace {

constexpr LanguageRow kLanguageRows[] = {
    {17, "Label1", TextTarget::Caption, "BUSCA"},
    {18, "Label1", TextTarget::Hint, "Busca de Palavra ou Frase"},
    {19, "RadioButton1", TextTarget::Caption, "V.T."},
    {20, "RadioButton1", TextTarget::Hint, "Busca Velho Testamento"},
    {21, "RadioButton2", TextTarget::Caption, "N.T."},
    {22, "RadioButton2", TextTarget::Hint, "Busca Novo Testamento"},
    {23, "RadioButton3", TextTarget::Caption, "V.N.T."},
    {24, "RadioButton3", TextTarget::Hint, "Busca no Velho e Novo Testamento"},
    {25, "cb1", TextTarget::Caption, "Exata"},
    {26, "cb1", TextTarget::Hint, "Busca Tipo Exata"},
    {27, "cb2", TextTarget::Caption, "Absoluta"},
    {28, "cb2", TextTarget::Hint, "Busca Tipo Absoluta - Palavra Inteira"},
    {29, "cb3", TextTarget::Caption, "Descatar Palavra"},
    {30, "cb3", TextTarget::Hint, "Destaca Palavra em Letra Maiúscula"},
    {31, "cb4", TextTarget::Caption, "Salvar em 0"},
};

QWidget* Place(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(left, top, width, height);
  return widget;
}

}  // namespace

SearchStrip::SearchStrip(ViewHost& host, SearchState& search, const ScriptureStore& scripture,
                         const LanguageState& language, SearchResultsTarget& results,
                         QWidget* parent)
    : View(host, parent),
      search_(search),
      scripture_(scripture),
      language_(language),
      results_(results) {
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
  slotRow_ = new SlotRow(host, search_, results_, cb4, pes);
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
}

SearchStrip::~SearchStrip() = default;

bool SearchStrip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) {
    resize(parentWidget()->width(), height());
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

void SearchStrip::Edit1Change() {
  results_.StartFreshReference();
  button1->setEnabled(Edit1->text().size() >= 2);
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
    RunBoxSearch(request.Text, boxText, Host().HostPlatform().Now().Second);
  }
}

void SearchStrip::RunBoxSearch(const std::string& query, const std::string& boxText,
                               int startSecond) {
  ScanProgressBars progress({progressBars[0], progressBars[1], progressBars[2]});
  Platform& platform = Host().HostPlatform();
  SearchOutcome outcome;
  SearchOutput output;
  {
    // The bars let events through while the scan runs: nothing else may start
    // until the results are complete.
    BusyScope busy;
    outcome = RunSearch(search_, scripture_.ScriptureText, query, boxText, &progress);
    if (outcome.SearchStatus == SearchOutcome::Status::Found) {
      output = BuildSearchOutput(search_, language_, outcome,
                                 ElapsedSeconds(startSecond, platform.Now().Second), &progress);
    }
  }
  switch (outcome.SearchStatus) {
    case SearchOutcome::Status::Silent:
      return;
    case SearchOutcome::Status::TooManyWords:
      platform.ShowMessage(outcome.Message);
      return;
    case SearchOutcome::Status::NotFound:
      platform.ShowMessage(outcome.Message);
      results_.SetCopyEnabled(false);
      CleanUpSearch(search_, &progress);
      return;
    case SearchOutcome::Status::Found:
      break;
  }
  // The results text is kept once, for a save into a slot; the pane has its own.
  search_.SearchBuffer = std::move(output.ResultsText);
  Host().SetStatusText(StatusPanel::Summary, output.StatusText);
  search_.SearchTitle = output.SearchTitle;
  search_.ListPrefixWidth = output.ListPrefixWidth;
  results_.ShowSearchResults(std::move(output.Rows), search_.SearchBuffer);
  CleanUpSearch(search_, &progress);
  ReleaseFreedMemory();
  slotRow_->SaveIfTicked(output.StatusText, search_.SearchBuffer, results_.ListRows());
}

void SearchStrip::SelectScope(Scope scope) {
  search_.Scan.SearchScope = scope;
  SetBold(RadioButton1, scope == Scope::OldTestament);
  SetBold(RadioButton2, scope == Scope::NewTestament);
  SetBold(RadioButton3, scope == Scope::WholeBible);
}

// Every click toggles the flag, so flag and tick stay together as long as the
// box is only ever changed by the reader.
void SearchStrip::cb1Click() {
  search_.Scan.ExactMode = !search_.Scan.ExactMode;
  SetBold(cb1, search_.Scan.ExactMode);
}

void SearchStrip::cb2Click() {
  search_.Scan.WholeWordMode = !search_.Scan.WholeWordMode;
  SetBold(cb2, search_.Scan.WholeWordMode);
}

void SearchStrip::cb3Click() {
  search_.Scan.HighlightMode = !search_.Scan.HighlightMode;
  SetBold(cb3, search_.Scan.HighlightMode);
}

}  // namespace lumeira
