/*
 * Turns a position in the text pane into Strong's numbers and shows them as a hover card or as a
 * whole entry in its own window. NoteAt and OpenAt both go through NumbersAt, which finds the
 * verse and word under the offset and asks the edition's tags for its numbers. Each leaves what it
 * found in lastShown_, from which OpenLast opens an entry later. ShowEntry builds the window on
 * first use and refills it afterwards, also when a link inside the entry is clicked.
 */
#include "strongs/ui/strongs_view.h"

#include <QDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "base/message_language.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "scripture/edition.h"

namespace lumeira {

namespace {

// The scheme ties the links ShowEntry writes to the handler that reads them: the number's text
// follows the colon as the URL's path.
constexpr auto kEntryScheme = "strong";

// Decodes first and escapes second, so a "<" or "&" in the lexicon's text shows as itself and does
// not become markup.
QString Html(const std::string& utf8) {
  return QString::fromUtf8(utf8).toHtmlEscaped();
}

QString Said(std::string_view pt, std::string_view en, std::string_view es,
             std::initializer_list<std::string_view> values = {}) {
  return ToQString(Say(pt, en, es, values));
}

QString NumberText(StrongNumber number) {
  return QString::fromStdString(StrongNumberText(number));
}

// The card's or the window's head of an entry: number, original word,
// transliteration and pronunciation.
QString EntryHead(StrongNumber number, const LexiconEntry* entry, const char* originalSize) {
  // Without an entry the head is the number alone, so a word can still be identified when its
  // lexicon is absent.
  QString head = QStringLiteral("<b>%1</b>").arg(NumberText(number));
  if (entry == nullptr) return head;
  if (!entry->Original.empty()) {
    // Both values go in through one arg call, which fills the markers in a single pass; a "%1"
    // inside the original word would stay as text.
    head += QStringLiteral(" &nbsp;<span style='font-size:%1'>%2</span>")
                .arg(QLatin1String(originalSize), Html(entry->Original));
  }
  if (!entry->Transliteration.empty()) {
    head += QStringLiteral(" &nbsp;<i>%1</i>").arg(Html(entry->Transliteration));
  }
  // A pronunciation equal to the transliteration is left out, or the same word would stand twice
  // in the head.
  if (!entry->Pronunciation.empty() && entry->Pronunciation != entry->Transliteration) {
    head += QStringLiteral(" (%1)").arg(Html(entry->Pronunciation));
  }
  return head;
}

// Returns plain text; callers escape it before putting it into HTML.
QString MissingLexicon() {
  return Said("O léxico deste número não está instalado: importe-o com lumeira-import.",
              "This number's lexicon is not installed: import it with lumeira-import.",
              "El léxico de este número no está instalado: impórtelo con lumeira-import.");
}

}  // namespace

StrongsView::StrongsView(ViewHost& host, StrongsState& strongs, const ScriptureStore& scripture,
                         QWidget* parent)
    : View(host, parent), strongs_(strongs), scripture_(scripture) {
  setObjectName("StrongsView");
  hide();
  // The library lives in the shared state, so one that is already there is kept. The view holds
  // references to that state and to the scripture store, and both must outlive it.
  if (!strongs_.Library) strongs_.Library = std::make_shared<StrongLibrary>(host.Paths());
}

std::vector<StrongNumber> StrongsView::NumbersAt(const QTextBlock& block, int offset) {
  if (!scripture_.DataLoaded || scripture_.ScriptureText.empty()) return {};
  const auto tags = strongs_.Library->TagsOf(scripture_.BibleEdition, scripture_.ScriptureText);
  if (!tags) return {};
  const std::string line = FromQString(block.text());
  // One character of the pane is one byte of the engine's text.
  if (static_cast<qsizetype>(line.size()) != block.text().size() || offset < 0) return {};
  // The lines above are asked for one after the other, going up.
  QTextBlock above = block;
  // Counts how many blocks above the pointed one the walk has gone; it moves together with above.
  int aboveIs = 0;
  const auto word = WordInPaneLine(
      line, static_cast<std::size_t>(offset),
      [&](int wanted) -> std::optional<std::string> {
        // The walk resumes where the last request left it: asking for 1 and then 2 moves up one
        // block each time. It cannot go back down, so requests must not decrease.
        while (aboveIs < wanted && above.isValid()) {
          above = above.previous();
          ++aboveIs;
        }
        // Going above the first block gives an invalid block, which is reported as no line.
        if (!above.isValid()) return std::nullopt;
        return FromQString(above.text());
      },
      scripture_.Books);
  // The tags' address is part of the test because the same verse and word can carry other numbers
  // in another edition's tags. It is only compared here, not followed. A position that gave no
  // word is not answered from the cache.
  if (word && word == lastWord_ && tags.get() == lastTags_) return lastNumbers_;
  lastWord_ = word;
  lastTags_ = tags.get();
  // Off any word the numbers are emptied, so those of the previous word do not linger.
  lastNumbers_ = word ? tags->NumbersAt(word->Verse, word->Word) : std::vector<StrongNumber>{};
  return lastNumbers_;
}

QString StrongsView::Card(const std::vector<StrongNumber>& numbers) {
  QString card;
  for (const StrongNumber number : numbers) {
    const auto entry = strongs_.Library->EntryOf(number);
    // The rule goes between entries only: two numbers give one rule, a single number none.
    if (!card.isEmpty()) card += QStringLiteral("<hr>");
    card += EntryHead(number, entry ? &*entry : nullptr, "x-large");
    card += QStringLiteral("<br>");
    // Each number is looked up by itself, so one card can mix definitions with the missing lexicon
    // notice.
    card += entry ? Html(entry->ShortDefinition) : MissingLexicon().toHtmlEscaped();
  }
  card += QStringLiteral("<br><small>%1</small>")
              .arg(Said("Clique na palavra para o verbete inteiro.",
                        "Click the word for the whole entry.",
                        "Haga clic en la palabra para la entrada entera.")
                       .toHtmlEscaped());
  return QStringLiteral("<div style='max-width:28em'>%1</div>").arg(card);
}

std::optional<QString> StrongsView::NoteAt(const QTextBlock& block, int offset) {
  const std::vector<StrongNumber> numbers = NumbersAt(block, offset);
  if (numbers.empty()) return std::nullopt;
  // Set only when numbers were found, so moving the pointer off a tagged word leaves the last
  // card's numbers for OpenLast.
  lastShown_ = numbers;
  return Card(numbers);
}

bool StrongsView::OpenAt(const QTextBlock& block, int offset) {
  const std::vector<StrongNumber> numbers = NumbersAt(block, offset);
  if (numbers.empty()) return false;
  lastShown_ = numbers;
  // The window holds one entry: a word with several numbers opens its first, while the card lists
  // them all.
  ShowEntry(numbers.front());
  return true;
}

void StrongsView::OpenLast() {
  if (!lastShown_.empty()) ShowEntry(lastShown_.front());
}

void StrongsView::ShowEntry(StrongNumber number) {
  // The QPointer becomes null if the dialog is destroyed, for example with its parent window, and
  // both widgets are then built anew. entryText_ is a child of the dialog, so the plain pointer is
  // good for as long as entryWindow_ is not null.
  if (!entryWindow_) {
    entryWindow_ = new QDialog(window());
    entryWindow_->setObjectName("StrongEntryWindow");
    entryWindow_->resize(560, 420);
    auto* layout = new QVBoxLayout(entryWindow_);
    entryText_ = new QTextBrowser(entryWindow_);
    entryText_->setObjectName("StrongEntryText");
    // Keeps the browser from trying to load a clicked link as a document, which would replace the
    // entry; anchorClicked is still emitted.
    entryText_->setOpenLinks(false);
    entryText_->setAccessibleName(Said("Verbete de Strong", "Strong's entry", "Entrada de Strong"));
    layout->addWidget(entryText_);
    GuardedConnect(entryText_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      // Links of another scheme, and paths that do not parse as a number, leave the shown entry as
      // it is.
      if (url.scheme() != QLatin1String(kEntryScheme)) return;
      if (const auto linked = ParseStrongNumber(url.path().toStdString())) ShowEntry(*linked);
    });
  }
  const auto entry = strongs_.Library->EntryOf(number);
  QString html =
      QStringLiteral("<p>%1</p>").arg(EntryHead(number, entry ? &*entry : nullptr, "xx-large"));
  if (!entry) {
    html += QStringLiteral("<p>%1</p>").arg(MissingLexicon().toHtmlEscaped());
  } else {
    if (!entry->ShortDefinition.empty()) {
      html += QStringLiteral("<p><i>%1</i></p>").arg(Html(entry->ShortDefinition));
    }
    // The entry's paragraphs, each number it names a link to that entry.
    QString body;
    for (const EntryPart& part : SplitEntryReferences(entry->FullEntry)) {
      if (part.Reference) {
        // The number's text serves twice, as the link's path and as its visible label.
        body += QStringLiteral("<a href='%1:%2'>%2</a>")
                    .arg(QLatin1String(kEntryScheme), NumberText(*part.Reference));
      } else {
        // Escaping has to come before the line breaks are put in, or the <br> tags would be
        // escaped too and show as text.
        body += Html(part.Text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
      }
    }
    html += QStringLiteral("<p>%1</p>").arg(body);
  }
  entryText_->setHtml(html);
  entryWindow_->setWindowTitle(QStringLiteral("Strong %1").arg(NumberText(number)));
  entryWindow_->show();
  // show does nothing for a window that is already visible, so raise brings it forward from behind
  // others.
  entryWindow_->raise();
}

}  // namespace lumeira
