/*
 * Builds the reading screen (the chapter strip, the text pane with the parallel columns stacked in
 * the same place, and the list) and turns references into shown passages. OpenTypedReference,
 * OpenPassage and ApplyEdition set navigation_.ReferenceText and go through LookUpAndShow, which
 * runs the lookup, fills memo1 and the columns, remembers the passage and emits a signal.
 * ReadingViewRequested in navigation_ lets a lookup bring this view forward, so it is set just
 * before the lookup and cleared after it, even on an exception. readerChoice_ tells the reader's
 * passages from the one an edition change opens.
 */
#include "navigation/ui/reading_view.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/errors.h"
#include "base/message_language.h"
#include "i18n/language_lines.h"
#include "navigation/bookmarks.h"
#include "navigation/chapter_steps.h"
#include "navigation/parallel_text.h"
#include "navigation/reference.h"
#include "navigation/reference_list.h"
#include "navigation/ui/flag_guard.h"
#include "navigation/ui/list_rows_model.h"
#include "navigation/ui/parallel_columns.h"
#include "navigation/ui/reading_pane_text.h"
#include "navigation/verse_copy.h"
#include "platform/platform.h"
#include "platform/ui/after_paint.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "scripture/book_tables.h"
#include "scripture/loader.h"
#include "search/result_hit.h"
#include "search/saved_slots.h"
#include "search/ui/hit_marker.h"
#include "typography/ui/reading_pane_layout.h"

namespace lumeira {

namespace {

// The second field repeats the object names given in the constructor, so a control renamed there
// must be renamed here too. A control can have several rows, one for each kind of text: dl3 has a
// hint and an accessible name.
constexpr LanguageRow kLanguageRows[] = {
    {lang_line::kFindHint, "dl3", TextTarget::Hint, "Localizar"},
    {lang_line::kPreviousChapterHint, "seta1", TextTarget::Hint, "Anterior"},
    {lang_line::kNextChapterHint, "seta2", TextTarget::Hint, "Próximo"},
    {lang_line::kCopyListHint, "dl4", TextTarget::Hint,
     "Selecionar e Copiar Todo o conteúdo da Lista"},
    {lang_line::kFontHint, "dl5", TextTarget::Hint, "Selecionar Fonte"},
    {lang_line::kBackgroundHint, "dl6", TextTarget::Hint, "Selecionar Cor de Fundo"},
    // What a screen reader says: the icon buttons by their hints, the strip's
    // boxes, the pane and the list by their own lines.
    {lang_line::kFindHint, "dl3", TextTarget::AccessibleName, "Localizar"},
    {lang_line::kCopyListHint, "dl4", TextTarget::AccessibleName, "Copiar a lista"},
    {lang_line::kFontHint, "dl5", TextTarget::AccessibleName, "Selecionar Fonte"},
    {lang_line::kBackgroundHint, "dl6", TextTarget::AccessibleName, "Selecionar Cor de Fundo"},
    {lang_line::kChapterButtonDescription, "livro_atual", TextTarget::AccessibleDescription,
     "O livro e o capítulo mostrados; abre o capítulo inteiro"},
    {lang_line::kBookListName, "ComboBox4", TextTarget::AccessibleName, "Livro"},
    {lang_line::kBookListDescription, "ComboBox4", TextTarget::AccessibleDescription,
     "Escolha um livro ou capítulo para abrir"},
    {lang_line::kReadingPaneDescription, "memo1", TextTarget::AccessibleDescription,
     "A passagem aberta ou os versículos achados pela busca"},
    {lang_line::kListName, "ListBox1", TextTarget::AccessibleName, "Lista de livros e resultados"},
    {lang_line::kListDescription, "ListBox1", TextTarget::AccessibleDescription,
     "Livros, capítulos ou resultados; Enter ou um clique abre a linha"},
};

// The list's width as the form has it, until the reader moves the splitter.
constexpr int kListWidth = 181;

QIcon ColourSwatch() {
  return DrawnIcon(QSize(16, 16), [](QPainter& painter) {
    painter.fillRect(0, 0, 8, 8, QColor(200, 0, 0));
    painter.fillRect(8, 0, 8, 8, QColor(0, 150, 0));
    painter.fillRect(0, 8, 8, 8, QColor(0, 0, 200));
    painter.fillRect(8, 8, 8, 8, QColor(230, 200, 0));
  });
}

}  // namespace

// Builds the controls, connects them and adds the startup steps. The Psalms captions on the strip
// hold until ApplyEdition puts in the names of the edition in use.
ReadingView::ReadingView(ViewHost& host, NavigationState& navigation,
                         const ScriptureStore& scripture, SearchState& search,
                         EditionTexts& editions, QWidget* parent)
    : View(host, parent), navigation_(navigation), scripture_(scripture), search_(search) {
  setObjectName("Panel4");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* Panel5 = ColouredPanel("Panel5", kSkyBlue, this);
  ShowToolButtonFocus(Panel5);
  Panel5->setFixedHeight(32);
  auto* strip = new QHBoxLayout(Panel5);
  strip_ = strip;
  strip->setContentsMargins(4, 2, 4, 2);
  seta1 = Named(new QPushButton(U("Salmos 1"), Panel5), "seta1");
  seta1->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
  seta1->setEnabled(false);  // chapter 1: nothing before it
  livro_atual = Named(new QPushButton(U("Salmos 1/150"), Panel5), "livro_atual");
  SetBold(livro_atual, true);
  // The strip gives way in a narrow window rather than hold the window wide.
  livro_atual->setMinimumWidth(110);
  seta2 = Named(new QPushButton(U("Salmos 2"), Panel5), "seta2");
  seta2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
  // Mirrors the button's own layout, so that the arrow stands to the right of the caption.
  seta2->setLayoutDirection(Qt::RightToLeft);
  for (QPushButton* step : {seta1, livro_atual, seta2}) {
    step->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  seta1->setMinimumWidth(60);
  seta2->setMinimumWidth(60);
  ComboBox4 = Named(new QComboBox(Panel5), "ComboBox4");
  ComboBox4->setMinimumWidth(120);
  // The box is sized for 12 characters rather than for its longest entry, so long book names do
  // not widen the strip.
  ComboBox4->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboBox4->setMinimumContentsLength(12);
  ComboBox4->setMaxVisibleItems(25);
  strip->addWidget(seta1);
  strip->addWidget(livro_atual);
  strip->addWidget(seta2);
  strip->addSpacing(12);
  strip->addWidget(ComboBox4);
  strip->addStretch(1);

  auto* Panel8 = Named(new QWidget(Panel5), "Panel8");
  auto* tools = new QHBoxLayout(Panel8);
  tools->setContentsMargins(0, 0, 0, 0);
  tools->setSpacing(2);
  dl3 = IconButton("dl3", QStyle::SP_FileDialogContentsView, Panel8);
  dl4 = IconButton("dl4", QStyle::SP_DialogSaveButton, Panel8);
  dl4->setEnabled(false);
  dl5 = Named(new QToolButton(Panel8), "dl5");
  dl5->setText("F");
  dl5->setAutoRaise(true);
  dl6 = Named(new QToolButton(Panel8), "dl6");
  dl6->setAutoRaise(true);
  dl6->setIcon(ColourSwatch());
  for (QToolButton* button : {dl3, dl4, dl5, dl6}) tools->addWidget(button);
  strip->addWidget(Panel8);
  column->addWidget(Panel5);

  // The reader can widen the list for long titles; the text keeps the rest.
  auto* body = Named(new QSplitter(Qt::Horizontal, this), "Splitter1");
  body->setChildrenCollapsible(false);
  beside_ = new QSplitter(Qt::Horizontal, body);
  beside_->setChildrenCollapsible(false);
  readingStack_ = new QStackedWidget(beside_);
  memo1 = Named(new QPlainTextEdit(readingStack_), "memo1");
  // QPlainTextEdit takes only documents with a plain text layout. The document goes in before the
  // font is set, because the pane passes its font to the document it holds at that time.
  memo1->setDocument(NewReadingPaneDocument(memo1));
  QFont memoFont("Sans Serif");
  memoFont.setPixelSize(19);
  memo1->setFont(memoFont);
  memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab goes on to the list: a tab typed into a verse would serve nobody.
  memo1->setTabChangesFocus(true);
  ListBox1 = Named(new QListView(body), "ListBox1");
  ListBox1->setMinimumWidth(60);
  ListBox1->setFont(QFont("Arial"));
  ListBox1->setUniformItemSizes(true);  // tens of thousands of result rows
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  hitMarker_ = new HitMarker(memo1);
  // Ctrl+Shift+C and the pane's context menu copy the verses with their
  // reference; Ctrl+C stays the plain copy.
  CopiarComReferencia = new QAction(U("Copiar com referência"), memo1);
  CopiarComReferencia->setObjectName("CopiarComReferencia");
  CopiarComReferencia->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // The shortcut works only while memo1 itself has the keyboard focus, which is why the action is
  // added to memo1.
  CopiarComReferencia->setShortcutContext(Qt::WidgetShortcut);
  memo1->addAction(CopiarComReferencia);
  listRows_ = new ListRowsModel(ListBox1);
  ListBox1->setModel(listRows_);
  parallel_ = new ParallelColumns(host, editions, readingStack_);
  parallel_->SetPlacement([this](bool parallel) { PlaceParallel(parallel); });
  readingStack_->addWidget(memo1);
  readingStack_->addWidget(parallel_);
  beside_->addWidget(readingStack_);
  body->addWidget(beside_);
  body->addWidget(ListBox1);
  body->setStretchFactor(0, 1);
  body->setStretchFactor(1, 0);
  // Starts at 724 to 181 pixels. With stretch factors 1 and 0, width gained later goes to the text
  // and the list keeps its own.
  body->setSizes({kListWidth * 4, kListWidth});
  column->addWidget(body, 1);

  // The first pass has no source of language lines; ApplyLanguage goes through the same table
  // again with the host's lines.
  ApplyLanguageRows(this, kLanguageRows);

  GuardedConnect(seta1, &QPushButton::clicked, this, &ReadingView::seta1Click);
  GuardedConnect(seta2, &QPushButton::clicked, this, &ReadingView::seta2Click);
  GuardedConnect(livro_atual, &QPushButton::clicked, this, &ReadingView::livro_atualClick);
  GuardedConnect(ComboBox4, &QComboBox::activated, this, &ReadingView::ComboBox4Select);
  GuardedConnect(ListBox1, &QListView::clicked, this, &ReadingView::ListBox1Click);
  GuardedConnect(dl4, &QToolButton::clicked, this, &ReadingView::dl4Click);
  GuardedConnect(CopiarComReferencia, &QAction::triggered, this,
                 &ReadingView::CopyWithReferenceClick);
  connect(dl3, &QToolButton::clicked, this, &ReadingView::FindAsked);
  connect(dl5, &QToolButton::clicked, this, &ReadingView::ListFontAsked);
  connect(dl6, &QToolButton::clicked, this, &ReadingView::ListBackgroundAsked);

  // At the end of the loader the list gets its first row selected.
  host.AddStartupStep(StartupStep::DisplayPreferences, [this] {
    // Setting the row that is already current changes nothing in Qt. Going to the last row first
    // makes the step to row 0 a real change whenever there are two rows or more.
    if (ListRowCount() > 0) {
      SelectListRow(ListRowCount() - 1);
      SelectListRow(0);
    }
  });
  host.AddStartupStep(StartupStep::EditionApplied, [this] { memo1->setFocus(); });
  // Before the edition opens Psalm 1, so that it opens side by side when the
  // reader left it so.
  host.AddStartupStep(StartupStep::DisplayPreferences, [this] { parallel_->RestoreChoice(); });
}

void ReadingView::ApplyLanguage() {
  ApplyLanguageRows(this, kLanguageRows,
                    [this](int line) -> const std::string& { return Host().UiText(line); });
  // The pane's accessible name is not in the table because it carries the start of the text, so it
  // is put together separately.
  NamePane();
  // An empty language line leaves the caption as it is, at first the Portuguese one from the
  // constructor.
  if (const std::string& caption = Host().UiText(lang_line::kCopyWithReference); !caption.empty()) {
    CopiarComReferencia->setText(ToQString(caption));
  }
  parallel_->ApplyLanguage();
}

// Names the pane for a screen reader by the start of its text: a first block "Salmos 1" gives
// "Leitura: Salmos 1" when the language has no line of its own. An empty first block leaves the
// bare name. It has to run after each change of text, or the old passage would still be read out.
void ReadingView::NamePane() {
  // The first block only: a long results text is not walked.
  constexpr int kShownLength = 80;
  const std::string& line = Host().UiText(lang_line::kReadingPaneName);
  const QString pane = line.empty() ? U("Leitura") : ToQString(line);
  const QString first = memo1->document()->firstBlock().text().simplified().left(kShownLength);
  memo1->setAccessibleName(first.isEmpty() ? pane : pane + U(": ") + first);
}

// Brings the strip, the book list and the open passage over to the edition now in scripture_,
// starting at Psalm 1. The names change even when the edition's text is not available; only the
// lookup is left out then.
void ReadingView::ApplyEdition() {
  ComboBox4->clear();
  for (const std::string& entry :
       BookListEntries(scripture_.Books, Host().UiText(lang_line::kOldTestament),
                       Host().UiText(lang_line::kNewTestament))) {
    ComboBox4->addItem(ToQString(entry));
  }
  // Neither refilling the box nor setting its row emits activated, so ComboBox4Select does not run
  // and open a passage of its own.
  ComboBox4->setCurrentIndex(BookListRow(kPsalmsIndex));
  const std::string& psalms = scripture_.Books.BookNames[kPsalmsIndex];
  navigation_.ChapterCount = kChapterCounts[kPsalmsIndex];
  // The step buttons follow, so the strip never shows two editions' names.
  ApplyStep(psalms + " 1/" + std::to_string(kChapterCounts[kPsalmsIndex]));
  navigation_.ReferenceText = psalms + " 1";
  // Without the edition's text there is nothing to open: the loader has said
  // which files are missing.
  const Edition edition = scripture_.BibleEdition;
  if (EditionAvailable(scripture_, Host().Paths(), edition)) {
    // Without a request, LookUpAndShow fills the pane only when the reading view is in front, so
    // the view is brought up before the lookup.
    if (edition != Edition::Portuguese) Host().ShowReadingView();
    // Holds readerChoice_ at false to the end of this block, so that LookUpAndShow emits
    // PassageLeft and not PassageShown for a psalm the reader did not choose.
    FlagGuard notChosen(readerChoice_, false);
    RunLookup();
  }
  // The list holds the Bible again.
  Host().SetShownList({ListMode::Bible});
  dl4->setEnabled(false);
}

// The button's own state is the only record of whether the list can be copied; LookUpAndShow hands
// it to the lookup as well.
bool ReadingView::CopyEnabled() const {
  return dl4->isEnabled();
}

void ReadingView::SetCopyEnabled(bool enabled) {
  dl4->setEnabled(enabled);
}

void ReadingView::ShowListTools() {
  for (QToolButton* button : {dl4, dl5, dl6}) button->setVisible(true);
}

void ReadingView::ShowMessages(const std::vector<std::string>& messages) {
  for (const std::string& message : messages) Host().HostPlatform().ShowMessage(message);
}

// Like TakeMemoDocument, holds settingMemoText_ during the whole change, drops firstPart_ before
// the new text goes in and names the pane afterwards. Another way of filling the pane has to keep
// the same steps.
void ReadingView::SetMemoText(std::string_view text) {
  FlagGuard guard(settingMemoText_);
  firstPart_ = nullptr;
  memo1->setPlainText(ToReadingPaneText(text));
  NamePane();
}

// Puts a document built beforehand into the pane and gives up its ownership. The pointer must not
// be null, as it is used at once.
void ReadingView::TakeMemoDocument(std::unique_ptr<QTextDocument> document) {
  FlagGuard guard(settingMemoText_);
  firstPart_ = nullptr;
  // The reader may have changed the pane's font while the document was made.
  const QFont font = memo1->document()->defaultFont();
  // A new default font makes the document lay itself out again, which is costly for a long text,
  // so an equal font is left alone.
  if (document->defaultFont() != font) document->setDefaultFont(font);
  TakeDocumentWhole(*memo1, document.release());
  NamePane();
}

void ReadingView::ShowFromStart() {
  memo1->setFocus();
  // textCursor returns a copy, so the moved cursor has to be set back; that also drops any
  // selection.
  QTextCursor cursor = memo1->textCursor();
  cursor.movePosition(QTextCursor::Start);
  memo1->setTextCursor(cursor);
}

// The lookup for callers that need no outcome. Its messages come up only after the passage is in
// the pane.
void ReadingView::RunLookup() {
  ShowMessages(LookUpAndShow().Messages);
}

// Looks up navigation_.ReferenceText and shows what was found. A reference that is not found
// leaves text, columns and shownPassage_ as they were; the caller gets the outcome and decides
// what to do with its messages.
LookupOutcome ReadingView::LookUpAndShow() {
  // What the reader asked for, before the lookup turns it into the heading.
  const std::string asked = navigation_.ReferenceText;
  const bool oneChapter = navigation_.FreshReference || !navigation_.ShowReference;
  // Several passages ("jo 3.16; 4.2") are shown one after the other, each
  // under its heading.
  const PassageListLookup passages =
      LookupReferenceList(navigation_, scripture_, search_, dl4->isEnabled());
  const LookupOutcome& outcome = passages.Outcome;
  // From another view, only a reference that was found and asked for brings the reading view up.
  // With the view already in front, a failed lookup enters too, but only clears the request.
  if (navigation_.ShowReference && ((outcome.Found && navigation_.ReadingViewRequested) ||
                                    Host().CurrentView() == ViewId::Reading)) {
    Host().ReturnToReadingView();
    navigation_.ReadingViewRequested = false;
    if (outcome.Found) {
      SetMemoText(passages.DisplayText);
      ShowFromStart();
      memo1->verticalScrollBar()->setValue(0);
      memo1->ensureCursorVisible();
      FollowPassage(outcome.BookIndex, outcome.Chapter);
      parallel_->ShowPassage(SpanOfReference(navigation_.Reference, outcome.BookIndex));
      // Stored before either signal goes out, so that a slot reading it finds the new passage.
      shownPassage_ = PassageFromLookup(asked, outcome.BookIndex, outcome.Chapter, oneChapter);
      if (readerChoice_) {
        emit PassageShown(*shownPassage_);
      } else {
        // The pane has moved away from the reader's last passage to one that was not the reader's
        // choice.
        emit PassageLeft();
      }
    }
  }
  return outcome;
}

// Opens a passage by writing it out as a reference with the loaded edition's book names, and
// returns whether it was found. Unlike RunLookup it does not show the lookup's messages.
bool ReadingView::OpenPassage(const PassageRef& passage) {
  navigation_.ReferenceText = PassageReferenceText(passage, scripture_.Books);
  navigation_.FreshReference = passage.OneChapter;
  navigation_.ReadingViewRequested = true;
  LookupOutcome outcome;
  try {
    outcome = LookUpAndShow();
  } catch (...) {
    navigation_.ReadingViewRequested = false;
    throw;
  }
  // LookUpAndShow clears the request only when it gets as far as showing. Left set after a failed
  // lookup, it would let a later one bring the reading view forward unasked; the catch above
  // guards against the same after an exception.
  navigation_.ReadingViewRequested = false;
  return outcome.Found;
}

// Each control goes in at the far left, so the last one added comes first: adding A and then B
// gives B, A, seta1.
void ReadingView::AddToStrip(QWidget* control) {
  control->setParent(strip_->parentWidget());
  strip_->insertWidget(0, control);
}

// Panes stand to the right of the text in the order they are added. The text and the parallel
// columns share one stack, so the pane stays beside whichever is showing.
void ReadingView::AddBesideText(QWidget* pane) {
  beside_->addWidget(pane);
  beside_->setStretchFactor(beside_->indexOf(readingStack_), 3);
  beside_->setStretchFactor(beside_->indexOf(pane), 2);
}

QMenu* ReadingView::BesideTextMenu() const {
  return parallel_->Menu();
}

void ReadingView::StartFreshReference() {
  navigation_.FreshReference = true;
}

// Leaves FreshReference as it finds it, so a StartFreshReference before this call still counts.
// The request is cleared on both ways out, as in OpenPassage.
void ReadingView::OpenTypedReference(const std::string& reference) {
  navigation_.ReadingViewRequested = true;
  navigation_.ReferenceText = reference;
  try {
    RunLookup();
  } catch (...) {
    navigation_.ReadingViewRequested = false;
    throw;
  }
  navigation_.ReadingViewRequested = false;
}

// With FreshReference set, LookUpAndShow records the passage as one chapter.
void ReadingView::ShowPassage(const std::string& reference) {
  navigation_.FreshReference = true;
  OpenTypedReference(reference);
}

QTextEdit* ReadingView::ParallelPane() const {
  return parallel_->Pane();
}

void ReadingView::PlaceParallel(bool parallel) {
  // The cast gives both arms of the conditional a common type, as the two panes are different
  // widget classes.
  readingStack_->setCurrentWidget(parallel ? static_cast<QWidget*>(parallel_) : memo1);
}

const std::vector<std::string>& ReadingView::ListRows() const {
  return listRows_->Rows();
}

void ReadingView::SetListRows(std::vector<std::string> rows) {
  listRows_->SetRows(std::move(rows));
}

int ReadingView::ListRowCount() const {
  return listRows_->rowCount();
}

// With no current row the result is -1, which ListBox1Click turns into an error.
int ReadingView::SelectedListRow() const {
  const QModelIndex current = ListBox1->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void ReadingView::SelectListRow(int row) {
  // A row outside the list gives an invalid index rather than a failure.
  ListBox1->setCurrentIndex(listRows_->index(row));
}

// The list copy: the rows as plain text, each on its own line.
void ReadingView::dl4Click() {
  Host().HostPlatform().SetClipboardText(ListCopyText(ListRows()));
}

// The selected verses, or the verse under the caret, with their reference.
void ReadingView::CopyWithReferenceClick() {
  // Plain text has "\n" for both paragraph ends and line separators, one character for one, so
  // cursor positions index it directly and the lines grouped in a long text still count singly.
  const QString text = memo1->toPlainText();
  const QTextCursor cursor = memo1->textCursor();
  const int from = cursor.selectionStart();
  int to = cursor.selectionEnd();
  // A selection that ends at the start of a line does not take that line.
  if (to > from && to > 0 && text.at(to - 1) == QLatin1Char('\n')) --to;
  std::vector<std::string> lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(FromQString(line));
  const auto lineOf = [&text](int position) {
    return static_cast<std::size_t>(text.left(position).count(QLatin1Char('\n')));
  };
  const auto copied = CopyVersesWithReference(lines, lineOf(from), lineOf(to), scripture_.Books,
                                              EditionShortName(scripture_.BibleEdition));
  // With no verse to copy, the clipboard keeps what it had.
  if (!copied) {
    Host().HostPlatform().Beep();
    return;
  }
  Host().HostPlatform().SetClipboardText(*copied);
}

void ReadingView::ListBox1Click() {
  const int row = SelectedListRow();
  if (row < 0) {
    throw LumeiraError(Say("Índice da lista fora dos limites ({1})",
                           "List index out of bounds ({1})",
                           "Índice de la lista fuera de los límites ({1})", {std::to_string(row)}));
  }
  // A copy, because OpenEntry may put other rows in the list while the entry is still needed for
  // its verse below.
  const std::string entry = ListRows()[static_cast<std::size_t>(row)];
  navigation_.ReferenceText = entry;
  OpenEntry();
  // A result row opens the chapter of its hit at the verse that matched.
  const int verse = ResultRowVerse(entry, search_.ListPrefixWidth);
  // A row without a verse, a lookup that left an error, or another view in front leaves nothing to
  // mark in the pane.
  if (verse > 0 && navigation_.LookupErrorText.empty() && Host().CurrentView() == ViewId::Reading) {
    // The words that carry a number searched for are marked always: the reader
    // does not know them beforehand.
    hitMarker_->Mark(
        verse, search_.Scan.HighlightMode || search_.Words.NamesTag() ? &search_.Words : nullptr);
  }
}

}  // namespace lumeira
