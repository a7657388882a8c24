/*
 * Converts a note between the editor's Qt rich-text document and the stored form of paragraphs
 * made of formatted runs. Reading turns each text block into a paragraph and its text fragments
 * into runs. Loading rebuilds the blocks through one cursor, and showing a note fills a separate
 * document that way before handing it to the editor. Both directions meet in the two
 * character-format helpers, where sizes are half points and a colour may be absent.
 */
#include "notes/ui/note_text_document.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <cmath>
#include <utility>
#include <vector>

namespace lumeira {
namespace {

CharFormat ToCharFormat(const QTextCharFormat& format, const QFont& defaultFont) {
  CharFormat out;
  const QStringList families = format.fontFamilies().toStringList();
  out.Font = (families.isEmpty() ? defaultFont.family() : families.first()).toStdString();
  const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                       : defaultFont.pointSizeF();
  // A size of 10.5 points becomes 21. A default font sized in pixels reports -1 points, which
  // would give -2 and is raised to 1.
  out.HalfPoints = std::max(1, static_cast<int>(std::lround(points * 2)));
  if (format.hasProperty(QTextFormat::ForegroundBrush) &&
      format.foreground().style() != Qt::NoBrush) {
    // The mask drops the alpha byte: opaque red 0xFFFF0000 is kept as 0xFF0000.
    out.Color = format.foreground().color().rgb() & 0xFFFFFF;
  }
  out.Bold = format.fontWeight() >= QFont::DemiBold;
  out.Italic = format.fontItalic();
  out.Underline = format.fontUnderline();
  out.StrikeOut = format.fontStrikeOut();
  return out;
}

QTextCharFormat ToTextCharFormat(const CharFormat& format) {
  QTextCharFormat out;
  out.setFontFamilies(QStringList{QString::fromStdString(format.Font)});
  out.setFontPointSize(format.HalfPoints / 2.0);
  // Without a colour the foreground stays unset, so the palette paints the text and ToCharFormat
  // again finds no colour.
  if (format.Color) out.setForeground(QColor::fromRgb(*format.Color));
  out.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
  out.setFontItalic(format.Italic);
  out.setFontUnderline(format.Underline);
  out.setFontStrikeOut(format.StrikeOut);
  return out;
}

}  // namespace

NoteDocument ToNoteDocument(const QTextDocument& document) {
  NoteDocument note;
  const QFont defaultFont = document.defaultFont();
  bool first = true;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!first) note.StartParagraph();
    first = false;
    note.Paragraphs.back().Bullet = block.textList() != nullptr;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      QString text = fragment.text();
      text.remove(QChar::ObjectReplacementCharacter);
      if (text.isEmpty()) continue;
      note.Append(text.toStdString(), ToCharFormat(fragment.charFormat(), defaultFont));
    }
  }
  return note;
}

void LoadNoteDocument(const NoteDocument& note, QTextDocument& document) {
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.clear();
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  QTextList* list = nullptr;
  bool first = true;
  // A note uses few distinct formats; building each once saves most of the work.
  std::vector<std::pair<const CharFormat*, QTextCharFormat>> formats;
  // The keys point into the note, which outlives this cache. The returned reference lasts only
  // until the next new format, since the vector may then move its entries.
  auto formatOf = [&formats](const CharFormat& format) -> const QTextCharFormat& {
    for (const auto& [known, converted] : formats) {
      if (*known == format) return converted;
    }
    formats.emplace_back(&format, ToTextCharFormat(format));
    return formats.back().second;
  };
  for (const NoteParagraph& paragraph : note.Paragraphs) {
    const QTextCharFormat start =
        paragraph.Runs.empty() ? QTextCharFormat() : formatOf(paragraph.Runs.front().Format);
    // A cleared document still has one block, so the first paragraph fills it; inserting one would
    // leave an empty line on top.
    if (first) {
      cursor.setBlockFormat(QTextBlockFormat());
      if (!paragraph.Runs.empty()) cursor.setBlockCharFormat(start);
    } else {
      // The fresh block format keeps this paragraph out of the list of the one before.
      cursor.insertBlock(QTextBlockFormat(), start);
    }
    first = false;
    if (paragraph.Bullet) {
      if (list) {
        list->add(cursor.block());
      } else {
        list = cursor.createList(QTextListFormat::ListDisc);
      }
    } else {
      // Neighbouring bullets share a list and a plain paragraph ends it: bullet, bullet, plain,
      // bullet gives two lists.
      list = nullptr;
    }
    for (const TextRun& run : paragraph.Runs) {
      cursor.insertText(QString::fromStdString(run.Text), formatOf(run.Format));
    }
  }
  cursor.endEditBlock();
  document.setUndoRedoEnabled(undo);
  document.setModified(false);
}

void ShowNoteInEditor(const NoteDocument& note, QTextEdit& editor) {
  QTextDocument* old = editor.document();
  auto* document = new QTextDocument(&editor);
  document->setDefaultFont(old->defaultFont());
  document->setDefaultStyleSheet(old->defaultStyleSheet());
  document->setUndoRedoEnabled(old->isUndoRedoEnabled());
  LoadNoteDocument(note, *document);
  // The editor deletes a document it made itself; one we gave it is ours to delete.
  const bool ours = old->parent() == &editor;
  // Ownership is read before this call because the old document may be gone after it.
  editor.setDocument(document);
  if (ours) delete old;
  document->setModified(false);
}

}  // namespace lumeira
