// The formatting tool bar of the notes editor: what its controls do to the
// text, and how they follow the text under the caret.
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "notes/style_code.h"
#include "notes/ui/notes_view.h"
#include "platform/ui/colour_box.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"

namespace lumeira {
namespace {

// These are both the entries of ComboBox3 and the sizes ComboBox3Change accepts, so a size added
// here works in both places. Each must be a whole number, as it is read with toInt.
const QStringList kSizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                            "20", "22", "24", "26", "28", "36", "48", "72"};

// The caption picks the button's own font, so each letter is drawn in the style it applies; any
// other caption, such as the bullet mark, keeps the plain font. Changing a caption therefore means
// changing its test here too.
QToolButton* StyleButton(const char* name, const QString& text, const char* hint, QToolBar* bar) {
  auto* button = Named(new QToolButton(bar), name);
  button->setText(text);
  button->setToolTip(QString::fromUtf8(hint));
  button->setCheckable(true);
  QFont font = button->font();
  if (text == "N") font.setBold(true);
  if (text == "I") font.setItalic(true);
  if (text == "S") font.setUnderline(true);
  if (text == "abc") font.setStrikeOut(true);
  button->setFont(font);
  bar->addWidget(button);
  return button;
}

void Separator(const char* name, QToolBar* bar) {
  bar->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

// The constructor calls this before it creates RichEdit1, so the handlers may be connected here
// but must not run yet. The constructor relies on the dl buttons set here when it connects them
// later.
void NotesView::BuildToolBar() {
  ToolBar1 = Named(new QToolBar(this), "ToolBar1");
  Separator("ToolButton6", ToolBar1);
  ComboBox2 = Named(new QComboBox(ToolBar1), "ComboBox2");
  ComboBox2->addItems(QFontDatabase::families());
  // Where Arial is not installed the search gives -1, and the box starts with no font chosen.
  ComboBox2->setCurrentIndex(
      ComboBox2->findText("Arial", Qt::MatchExactly | Qt::MatchCaseSensitive));
  ComboBox2->setMaximumWidth(180);
  ToolBar1->addWidget(ComboBox2);
  ComboBox3 = Named(new QComboBox(ToolBar1), "ComboBox3");
  ComboBox3->setEditable(true);
  ComboBox3->setInsertPolicy(QComboBox::NoInsert);
  ComboBox3->addItems(kSizes);
  ComboBox3->setCurrentIndex(0);
  ComboBox3->setMinimumContentsLength(3);
  ToolBar1->addWidget(ComboBox3);
  ToolButton1 = StyleButton("ToolButton1", "N", "Negrito", ToolBar1);
  ToolButton2 = StyleButton("ToolButton2", "I", "Itálico", ToolBar1);
  ToolButton3 = StyleButton("ToolButton3", "S", "Sublinhado", ToolBar1);
  ToolButton5 = StyleButton("ToolButton5", "abc", "Riscado", ToolBar1);
  ToolButton4 = StyleButton("ToolButton4", QString::fromUtf8("•≡"), "Marcadores", ToolBar1);
  Separator("ToolButton7", ToolBar1);
  ColorBox1 = Named(new QComboBox(ToolBar1), "ColorBox1");
  ColorBox2 = Named(new QComboBox(ToolBar1), "ColorBox2");
  for (QComboBox* box : {ColorBox1, ColorBox2}) {
    FillColourBox(box);
    ToolBar1->addWidget(box);
  }
  // The table holds the addresses of the members, so the loop can store each new button in its own
  // field.
  for (const auto& [button, name, icon] :
       {std::tuple{&dl18, "dl18", QStyle::SP_FileIcon},
        std::tuple{&dl14, "dl14", QStyle::SP_DialogSaveButton},
        std::tuple{&dl21, "dl21", QStyle::SP_DialogOpenButton},
        std::tuple{&dl15, "dl15", QStyle::SP_TrashIcon},
        std::tuple{&dl26, "dl26", QStyle::SP_FileDialogContentsView}}) {
    *button = IconButton(name, icon, ToolBar1);
    ToolBar1->addWidget(*button);
  }

  // The activated signals come from the reader's choice, not from setCurrentIndex or setEditText.
  // FollowSelection can thus update the boxes without formatting the text again.
  GuardedConnect(ComboBox2, &QComboBox::activated, this, &NotesView::ComboBox2Change);
  GuardedConnect(ComboBox3, &QComboBox::textActivated, this, &NotesView::ComboBox3Change);
  // A clicked signal follows a mouse click or the click() that the keyboard shortcuts call, but
  // not setChecked, so showing the caret's styles does not apply them.
  for (QToolButton* button : {ToolButton1, ToolButton2, ToolButton3, ToolButton5}) {
    GuardedConnect(button, &QToolButton::clicked, this,
                   [this, button] { StyleButtonClick(button); });
  }
  GuardedConnect(ToolButton4, &QToolButton::clicked, this, &NotesView::ToolButton4Click);
  GuardedConnect(ColorBox1, &QComboBox::activated, this, &NotesView::ColorBox1Change);
  GuardedConnect(ColorBox2, &QComboBox::activated, this, [this](int index) {
    emit NotesBackgroundChosen(ColourBoxColour(ColorBox2, index), index);
  });
}

void NotesView::ComboBox2Change(int index) {
  if (index < 0) return;
  QTextCharFormat format;
  format.setFontFamilies(QStringList{ComboBox2->itemText(index)});
  // Merging changes just the properties set in this format: a selection with bold words gets the
  // new family and keeps its bold. With no selection it applies to what is typed next.
  RichEdit1->mergeCurrentCharFormat(format);
  RichEdit1->setFocus();
}

void NotesView::ComboBox3Change(const QString& text) {
  if (!kSizes.contains(text)) return;  // a typed size that is not in the list
  QTextCharFormat format;
  format.setFontPointSize(text.toInt());
  RichEdit1->mergeCurrentCharFormat(format);
  RichEdit1->setFocus();
}

// The button has already toggled when this runs, so its checked state is the state wanted. One
// property is set for the button pressed, and the merge leaves the other styles of the selection
// alone.
void NotesView::StyleButtonClick(QToolButton* button) {
  const bool down = button->isChecked();
  QTextCharFormat format;
  if (button == ToolButton1) format.setFontWeight(down ? QFont::Bold : QFont::Normal);
  if (button == ToolButton2) format.setFontItalic(down);
  if (button == ToolButton3) format.setFontUnderline(down);
  if (button == ToolButton5) format.setFontStrikeOut(down);
  RichEdit1->mergeCurrentCharFormat(format);
  if (button == ToolButton5 && down) RichEdit1->setFocus();
}

void NotesView::ToolButton4Click() {
  QTextCursor cursor = RichEdit1->textCursor();
  if (ToolButton4->isChecked()) {
    // Text already in a list is left as it is, so a list of another style is not turned into
    // discs.
    if (cursor.currentList() == nullptr) cursor.createList(QTextListFormat::ListDisc);
    return;
  }
  // Every paragraph of the selection leaves its list.
  const QTextBlock last = RichEdit1->document()->findBlock(cursor.selectionEnd());
  // Groups all the block changes into one undo step. Only formats change inside the loop, not
  // text, so the last block found beforehand stays a valid end mark.
  cursor.beginEditBlock();
  for (QTextBlock block = RichEdit1->document()->findBlock(cursor.selectionStart());
       block.isValid(); block = block.next()) {
    if (QTextList* list = block.textList()) {
      list->remove(block);
      QTextCursor at(block);
      // The format is read after the removal on purpose: the earlier one still names the list and
      // would put the block back in it. Removal also hands the list's indent to the block, hence
      // the reset to 0.
      QTextBlockFormat format = block.blockFormat();
      format.setIndent(0);
      at.setBlockFormat(format);
    }
    // The test comes after the work, so the last paragraph is included, and a bare caret handles
    // its single paragraph.
    if (block == last) break;
  }
  cursor.endEditBlock();
}

void NotesView::ColorBox1Change(int index) {
  const QColor colour = ColourBoxColour(ColorBox1, index);
  if (!colour.isValid()) return;
  QTextCharFormat format;
  format.setForeground(colour);
  RichEdit1->mergeCurrentCharFormat(format);
  RichEdit1->setFocus();
}

// Shows the format at the caret in the tool bar without changing the text. Properties the text
// does not set itself come from the document's default font or the editor's palette.
void NotesView::FollowSelection() {
  const QTextCharFormat format = RichEdit1->currentCharFormat();
  const QFont defaultFont = RichEdit1->document()->defaultFont();
  const StyleSet styles{format.fontWeight() >= QFont::DemiBold, format.fontItalic(),
                        format.fontUnderline(), format.fontStrikeOut()};
  // The styles go through their code and back, so the buttons show what that code yields; when it
  // yields no set, all four are shown released.
  const StyleSet shown = StylesOfCode(StyleCode(styles)).value_or(StyleSet{});
  ToolButton1->setChecked(shown.Bold);
  ToolButton2->setChecked(shown.Italic);
  ToolButton3->setChecked(shown.Underline);
  ToolButton5->setChecked(shown.StrikeOut);

  const QColor colour = format.hasProperty(QTextFormat::ForegroundBrush)
                            ? format.foreground().color()
                            : RichEdit1->palette().color(QPalette::Text);
  // A colour the box does not list leaves the previous entry standing, unlike the font box below,
  // which goes blank on a family it cannot find.
  if (const int entry = ColourBoxIndexOf(ColorBox1, colour); entry >= 0) {
    ColorBox1->setCurrentIndex(entry);
  }

  const QStringList families = format.fontFamilies().toStringList();
  const QString family = families.isEmpty() ? defaultFont.family() : families.first();
  // MatchFixedString ignores case, so text in "arial" still selects "Arial".
  ComboBox2->setCurrentIndex(ComboBox2->findText(family, Qt::MatchFixedString));

  const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                       : defaultFont.pointSizeF();
  // Only the shown text is set, so a size outside the list, such as 10.5, can appear as well.
  ComboBox3->setEditText(QString::number(points));
}

// Keys arrive at the editor but mouse events at its viewport, so both are watched. The filter runs
// before the editor handles the event: a key press still sees the old caret, and the release that
// follows sees the new one. Returning false lets the editor have the event as usual.
bool NotesView::eventFilter(QObject* watched, QEvent* event) {
  const bool key = watched == RichEdit1 &&
                   (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease);
  const bool click = watched == RichEdit1->viewport() &&
                     event->type() == QEvent::MouseButtonRelease &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (key || click) RunGuarded([this] { FollowSelection(); });
  return false;
}

}  // namespace lumeira
