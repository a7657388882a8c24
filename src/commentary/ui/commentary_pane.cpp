/*
 * Shows beside the reading pane what the chosen commentary says on the passage in view. Refresh
 * lists the installed files, OpenChosen opens one and Render fills the pane from open_ and
 * passage_; a change of passage goes through Follow straight to Render. Long text arrives in
 * pieces: Render sets the first and AppendLater adds the others from the event loop, comparing
 * rendering_ to learn whether the pane has been filled anew. A click on a reference asks the
 * reading view for its passage, and the pane follows when that view signals one.
 */
#include "commentary/ui/commentary_pane.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "base/errors.h"
#include "commentary/commentary_text.h"
#include "i18n/language_lines.h"
#include "navigation/parallel_text.h"
#include "navigation/ui/reading_view.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "scripture/book_table.h"

namespace lumeira {

namespace {

constexpr const char* kPassageScheme = "passage";
// The HTML shown at once, and then added at a time (in characters).
constexpr qsizetype kPieceLength = 24 * 1024;

// "passage:43.3.16.17" for a reference to John 3.16-17.
QString LinkOf(const CommentaryVerses& verses) {
  return QString("%1:%2.%3.%4.%5")
      .arg(kPassageScheme)
      .arg(verses.Book)
      .arg(verses.Chapter)
      .arg(verses.FirstVerse)
      .arg(verses.LastVerse);
}

std::optional<CommentaryVerses> VersesOfLink(const QUrl& link) {
  if (link.scheme() != kPassageScheme) return std::nullopt;
  const QStringList parts = link.path().split('.');
  if (parts.size() != 4) return std::nullopt;
  int values[4] = {};
  for (int i = 0; i < 4; ++i) {
    bool ok = false;
    values[i] = parts[i].toInt(&ok);
    if (!ok) return std::nullopt;
  }
  if (values[0] < 1 || values[0] > kBookCount) return std::nullopt;
  return CommentaryVerses{values[0], values[1], values[2], values[3]};
}

// Text is escaped before the tags go round it, so a "<" or "&" in a commentary shows as written
// instead of being read as markup.
QString ParagraphHtml(const std::string& line) {
  const CommentaryParagraph paragraph = ParseCommentaryParagraph(line);
  QString html = paragraph.Heading ? "<p><b>" : "<p>";
  for (const CommentaryPiece& piece : paragraph.Pieces) {
    const QString text = QString::fromUtf8(piece.Text).toHtmlEscaped();
    if (piece.Reference) {
      html += "<a href='" + LinkOf(*piece.Reference) + "'>" + text + "</a>";
    } else {
      html += text;
    }
  }
  html += paragraph.Heading ? "</b></p>" : "</p>";
  return html;
}

}  // namespace

CommentaryPane::CommentaryPane(ViewHost& host, ReadingView& reading,
                               const ScriptureStore& scripture, const NavigationState& navigation)
    : View(host), reading_(reading), scripture_(scripture), navigation_(navigation) {
  setObjectName("PanelComentario");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  ComboComentario = Named(new QComboBox(this), "ComboComentario");
  ComboComentario->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboComentario->setMinimumContentsLength(16);
  memoComentario = Named(new QTextBrowser(this), "memoComentario");
  // Left on, the browser would take a click as a page to load in place of the entries; with it
  // off, the click only arrives as anchorClicked.
  memoComentario->setOpenLinks(false);
  memoComentario->setOpenExternalLinks(false);
  QFont paneFont("Sans Serif");
  paneFont.setPixelSize(16);
  memoComentario->setFont(paneFont);
  memoComentario->document()->setDefaultStyleSheet(
      "p { margin-top: 0px; margin-bottom: 6px; line-height: 130%; }"
      "h4 { margin-top: 10px; margin-bottom: 4px; color: #000080; }");
  column->addWidget(ComboComentario);
  column->addWidget(memoComentario, 1);
  hide();
  reading.AddBesideText(this);

  QMenu* menu = reading.BesideTextMenu();
  menu->addSeparator();
  Comentario = menu->addAction(U("Comentário ao lado do texto"));
  Comentario->setObjectName("Comentario");
  Comentario->setCheckable(true);
  // Has to come after the toggle, the chooser and the text pane are made, since it sets their
  // texts. Its Render does nothing yet: choice_.Shown is false until RestoreChoice has run.
  ApplyLanguage();

  GuardedConnect(Comentario, &QAction::triggered, this, &CommentaryPane::ComentarioClick);
  // activated is sent for the user's own pick only, so the clearing, filling and setCurrentIndex
  // in Refresh and OpenChosen do not come back as a choice to store.
  GuardedConnect(ComboComentario, &QComboBox::activated, this,
                 &CommentaryPane::ComboComentarioSelect);
  GuardedConnect(memoComentario, &QTextBrowser::anchorClicked, this,
                 &CommentaryPane::memoComentarioLink);
  GuardedConnect(&reading, &ReadingView::PassageShown, this, &CommentaryPane::Follow);
  GuardedConnect(&reading, &ReadingView::PassageLeft, this, &CommentaryPane::FollowLeft);
  // Before the edition opens Psalm 1, so that the pane is there to follow it.
  host.AddStartupStep(StartupStep::DisplayPreferences, [this] { RestoreChoice(); });
}

void CommentaryPane::ApplyLanguage() {
  const auto line = [this](int number, const char* formText) {
    const std::string& text = Host().UiText(number);
    return text.empty() ? U(formText) : ToQString(text);
  };
  Comentario->setText(line(lang_line::kCommentaryToggleHint, "Comentário ao lado do texto"));
  ComboComentario->setAccessibleName(line(lang_line::kCommentaryChooserName, "Comentário"));
  memoComentario->setAccessibleName(
      line(lang_line::kCommentaryPaneName, "Comentário sobre a passagem mostrada"));
  Render();
}

void CommentaryPane::ApplyEdition() {
  // A commentary imported meanwhile is offered from here on.
  if (choice_.Shown) Refresh();
}

void CommentaryPane::RestoreChoice() {
  // A read that throws leaves choice_ at its defaults, so the pane stays hidden and the step still
  // finishes.
  try {
    choice_ = ReadCommentaryChoice(Host().Paths().ConfigDir);
  } catch (const std::exception& error) {
    ReportError(error.what());
  }
  // setChecked does not send triggered, so restoring the choice does not run ComentarioClick and
  // write the file again.
  Comentario->setChecked(choice_.Shown);
  setVisible(choice_.Shown);
  if (choice_.Shown) Refresh();
}

void CommentaryPane::ComentarioClick() {
  choice_.Shown = Comentario->isChecked();
  setVisible(choice_.Shown);
  if (choice_.Shown) Refresh();
  Store();
}

void CommentaryPane::ComboComentarioSelect(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= installed_.size()) return;
  choice_.Module = installed_[static_cast<std::size_t>(index)].Name;
  Store();
  OpenChosen();
  Render();
}

void CommentaryPane::memoComentarioLink(const QUrl& link) {
  const auto verses = VersesOfLink(link);
  if (!verses) return;
  std::string numbers = std::to_string(verses->Chapter);
  numbers += '.';
  numbers += std::to_string(verses->FirstVerse);
  if (verses->LastVerse > verses->FirstVerse) {
    numbers += '-';
    numbers += std::to_string(verses->LastVerse);
  }
  reading_.ShowPassage(
      PassageReferenceText(PassageRef{verses->Book - 1, numbers, true}, scripture_.Books));
}

void CommentaryPane::Follow(const PassageRef& passage) {
  shown_ = passage;
  // The lookup has just read the reference that showed it.
  const PassageSpan span = SpanOfReference(navigation_.Reference, passage.BookIndex);
  // Back to books counted from 1, as the commentary's index has them: John is 42 in the span and
  // 43 here.
  passage_ = CommentaryPassage{span.BookIndex + 1, span.FirstChapter, span.FirstVerse,
                               span.LastChapter, span.LastVerse};
  Render();
}

// The pane shows search results (the commentary stays on the passage last
// shown), or Psalm 1 after a switch of the edition.
void CommentaryPane::FollowLeft() {
  if (reading_.ShownPassage()) Follow(*reading_.ShownPassage());
}

void CommentaryPane::Refresh() {
  try {
    installed_ = InstalledCommentaries(Host().Paths());
  } catch (const FileError& error) {
    installed_.clear();
    openProblem_ = error.what();
  }
  ComboComentario->clear();
  // Rows go in the order of installed_, so a row's number is also its index there;
  // ComboComentarioSelect and OpenChosen both count on it.
  for (const InstalledCommentary& commentary : installed_) {
    QString text = QString::fromUtf8(commentary.Name);
    if (!commentary.Description.empty()) {
      text += U(" — ") + QString::fromUtf8(commentary.Description);
    }
    ComboComentario->addItem(text);
  }
  ComboComentario->setEnabled(!installed_.empty());
  OpenChosen();
  Render();
}

void CommentaryPane::OpenChosen() {
  const auto chosen = ChosenCommentary(installed_, choice_.Module);
  if (chosen) ComboComentario->setCurrentIndex(static_cast<int>(*chosen));
  // The one open already is indexed again by itself when its file changes.
  if (chosen && open_ && open_->Path() == installed_[*chosen].Path) return;
  // Let go before the new one is tried, so a failure leaves the pane with the reason in
  // openProblem_ and not with the former commentary's entries.
  open_.reset();
  openProblem_.clear();
  if (!chosen) return;
  const InstalledCommentary& commentary = installed_[*chosen];
  if (!commentary.Problem.empty()) {
    openProblem_ = commentary.Problem;
    return;
  }
  try {
    open_.emplace(commentary.Path);
  } catch (const FileError& error) {
    openProblem_ = error.what();
  }
}

// The tests run from the widest lack to the narrowest: pane off, nothing installed, none open, no
// passage yet, no entries for it. Each but the first shows a message, and each returns, so the
// filling at the end has at least one entry to show.
void CommentaryPane::Render() {
  if (!choice_.Shown) return;
  if (installed_.empty()) {
    ShowMessage(openProblem_.empty() ? Host().UiText(lang_line::kCommentaryNoneInstalled)
                                     : openProblem_);
    return;
  }
  if (!open_) return ShowMessage(openProblem_);
  if (!passage_ || !shown_) return ShowMessage(Host().UiText(lang_line::kCommentaryNoPassage));
  std::vector<CommentaryEntry> entries;
  try {
    entries = open_->EntriesFor(*passage_);
  } catch (const FileError& error) {
    // Dropping the file makes later calls show the stored reason until Refresh or a pick in the
    // chooser opens it anew.
    open_.reset();
    openProblem_ = error.what();
    return ShowMessage(openProblem_);
  }
  if (entries.empty()) {
    return ShowMessage(Host().UiText(lang_line::kCommentaryNothingHere) + " " +
                       PassageReferenceText(*shown_, scripture_.Books) + ".");
  }
  // A long chapter's commentary (Psalm 119 in the Treasury of David runs to
  // megabytes) is shown from its start at once; the rest follows in pieces
  // while the window idles.
  ++rendering_;
  PieceStart next;
  memoComentario->setHtml(NextPiece(entries, next));
  if (next.Entry < entries.size()) AppendLater(std::move(entries), next);
}

// A piece ends between two paragraphs once it is long enough: one entry may
// hold a whole psalm's megabyte and a half.
QString CommentaryPane::NextPiece(const std::vector<CommentaryEntry>& entries,
                                  PieceStart& next) const {
  QString html;
  while (next.Entry < entries.size() && html.size() < kPieceLength) {
    const CommentaryEntry& entry = entries[next.Entry];
    if (next.Paragraph == 0) {
      const auto book = static_cast<std::size_t>(entry.Verses.Book - 1);
      const std::string bookName =
          book < scripture_.Books.BookNames.size() ? scripture_.Books.BookNames[book] : "";
      html += "<h4>" + ToQString(EntryTitle(entry.Verses, bookName)).toHtmlEscaped() + "</h4>";
    }
    // The length is tested before a paragraph is added, and paragraphs are not split, so a piece
    // may run past the limit: with 24000 of 24576 characters filled, a paragraph of 3000 still
    // goes in and the piece ends at 27000.
    for (; next.Paragraph < entry.Paragraphs.size() && html.size() < kPieceLength;
         ++next.Paragraph) {
      html += ParagraphHtml(entry.Paragraphs[next.Paragraph]);
    }
    if (next.Paragraph >= entry.Paragraphs.size()) next = {next.Entry + 1, 0};
  }
  return html;
}

void CommentaryPane::AppendLater(std::vector<CommentaryEntry> entries, PieceStart next) {
  // A timer of 0 ms fires once the waiting events are handled, so the window answers between
  // pieces. Passing this as the context drops the call if the pane is destroyed first. The lambda
  // owns the entries and hands them on by move, hence mutable; megabytes of text are not copied
  // for each piece.
  QTimer::singleShot(0, this,
                     [this, entries = std::move(entries), next, shown = rendering_]() mutable {
                       if (shown != rendering_) return;  // another passage meanwhile
                       QTextCursor end(memoComentario->document());
                       end.movePosition(QTextCursor::End);
                       end.insertHtml(NextPiece(entries, next));
                       if (next.Entry < entries.size()) AppendLater(std::move(entries), next);
                     });
}

void CommentaryPane::ShowMessage(const std::string& cp1252) {
  // Counts as a filling too; otherwise a queued piece would be added below the message.
  ++rendering_;
  memoComentario->setHtml("<p><i>" + ToQString(cp1252).toHtmlEscaped() + "</i></p>");
}

void CommentaryPane::Store() {
  WriteCommentaryChoice(Host().Paths().ConfigDir, choice_);
}

}  // namespace lumeira
