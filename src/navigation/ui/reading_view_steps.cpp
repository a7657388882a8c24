// The reading view's chapter strip: the step buttons seta1 and seta2, the
// current chapter livro_atual, the book list ComboBox4, and opening an entry
// of the book list or of the list ListBox1.

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "navigation/chapter_steps.h"
#include "navigation/reference.h"
#include "navigation/ui/reading_view.h"
#include "platform/ui/text_codec.h"
#include "scripture/book_tables.h"

namespace lumeira {

void ReadingView::ApplyStep(const std::string& current) {
  const StepButtons buttons = StepButtonsFor(scripture_.Books, current, navigation_.ChapterCount);
  livro_atual->setText(ToQString(current));
  seta1->setText(ToQString(buttons.Previous));
  seta2->setText(ToQString(buttons.Next));
  seta1->setEnabled(buttons.CanStepBack);
  seta2->setEnabled(buttons.CanStepForward);
}

// Whatever brought a chapter into the pane, the strip and the book list name it,
// so the step buttons go on from there.
void ReadingView::FollowPassage(int bookIndex, int chapter) {
  if (bookIndex < 0 || chapter < 1) return;
  const ChapterStrip strip = StripForChapter(scripture_.Books, bookIndex, chapter);
  navigation_.ChapterCount = strip.ChapterCount;
  ApplyStep(strip.Captions.Current);
  if (strip.BookListRow < ComboBox4->count()) ComboBox4->setCurrentIndex(strip.BookListRow);
}

// Previous chapter, into the book before from chapter 1.
void ReadingView::seta1Click() {
  const auto step = PreviousChapterStep(scripture_.Books, FromQString(livro_atual->text()),
                                        navigation_.ChapterCount);
  if (step) StepTo(*step);
}

// Next chapter, into the next book from the last chapter.
void ReadingView::seta2Click() {
  const auto step =
      NextChapterStep(scripture_.Books, FromQString(livro_atual->text()), navigation_.ChapterCount);
  if (step) StepTo(*step);
}

// The captions follow the step even when the lookup reported an error.
void ReadingView::StepTo(const ChapterStep& step) {
  navigation_.ReferenceText = step.Reference;
  RunLookup();
  navigation_.ChapterCount = step.ChapterCount;
  ApplyStep(step.Current);
}

void ReadingView::livro_atualClick() {
  navigation_.ReferenceText = CurrentChapterReference(FromQString(livro_atual->text()));
  RunLookup();
}

void ReadingView::ComboBox4Select(int index) {
  const std::string entry = FromQString(ComboBox4->itemText(index));
  navigation_.ReferenceText = entry;
  if (entry.size() > 1 && entry != " ") {
    OpenEntry();
    memo1->setFocus();
  }
}

void ReadingView::OpenEntry() {
  const EntryOpening opening =
      PlanOpenEntry(navigation_, scripture_.Books, Host().CurrentView(), search_.ListPrefixWidth);
  switch (opening.OpeningKind) {
    case EntryOpening::Kind::Nothing:
    case EntryOpening::Kind::Prophecy:
      return;
    case EntryOpening::Kind::Lookup:
      navigation_.ReferenceText = opening.Text;
      RunLookup();
      return;
    case EntryOpening::Kind::OpenBook: {
      const BookOpening book = PlanOpenBook(navigation_, scripture_.Books, opening.Text);
      navigation_.ReferenceText = book.Reference;
      RunLookup();
      navigation_.ChapterCount = book.ChapterCount;
      ApplyStep(book.Current);
      navigation_.ReferenceText = book.Reference;
      return;
    }
  }
}

}  // namespace lumeira
