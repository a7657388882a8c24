/*
 * Applies the reader's fonts and colours to the memos, the lists and the notes editor, and writes
 * each new choice to a file under the host's application folder. Apply reads the stored
 * preferences back and sets them on the controls. The click handlers take the other direction:
 * ask, change the control, then write, so a cancelled dialog changes neither. Dialogs use 0xRRGGBB
 * while files use the stored form, and colours are converted between the two on the way.
 */
#include "notes/ui/pane_preferences.h"

#include <QComboBox>
#include <QTextEdit>
#include <QWidget>

#include "base/file_io.h"
#include "notes/display_prefs.h"
#include "notes/ui/colour_box.h"
#include "platform/ui/text_codec.h"
#include "platform/ui/view_host.h"

namespace lumeira {
namespace {

constexpr const char* kListNames[] = {"ListBox1", "ListBox2", "ListBox3", "listbox4"};

// Starts from the widget's present font and replaces only the fields the preference holds, so a
// partial preference keeps the rest as shown.
void ApplyFont(QWidget* widget, const FontPreference& preference) {
  if (widget == nullptr) return;
  QFont font = widget->font();
  if (preference.Name) font.setFamily(ToQString(*preference.Name));
  // Qt requires a point size above zero; any other value leaves the widget's size as it is.
  if (preference.Size && *preference.Size > 0) font.setPointSize(*preference.Size);
  if (preference.Styles) {
    font.setBold(preference.Styles->Bold);
    font.setItalic(preference.Styles->Italic);
    font.setUnderline(preference.Styles->Underline);
    font.setStrikeOut(preference.Styles->StrikeOut);
  }
  widget->setFont(font);
  if (preference.Color) SetTextColour(widget, ResolveStoredColor(*preference.Color));
}

// Fills every field, so ApplyFont replaces the whole font. The colour is turned into stored form
// here, for example red 0xFF0000 into 0x0000FF, because ApplyFont expects it that way.
FontPreference PreferenceOf(const FontChoice& choice) {
  FontPreference preference;
  preference.Name = choice.Family;
  preference.Size = choice.PointSize;
  preference.Color = StoredColorOfRgb(choice.Color);
  preference.Styles = StyleSet{choice.Bold, choice.Italic, choice.Underline, choice.StrikeOut};
  return preference;
}

StyleSet StylesOf(const QFont& font) {
  return {font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

// A font file from the font a control shows now.
void WriteFontOf(const std::string& path, const QWidget* widget) {
  const QFont font = widget->font();
  // rgb() carries alpha in its top byte; the mask leaves the plain 0xRRGGBB value.
  WriteFontFile(path, FromQString(font.family()), font.pointSize(),
                StoredColorOfRgb(TextColour(widget).rgb() & 0xFFFFFF), StylesOf(font));
}

// Any target without a case of its own falls to Memo1. Both callers have already returned when
// Memo() gave null, so a target with no memo does not reach Memo1's files.
PreferenceTarget TargetOf(PopupTarget target) {
  switch (target) {
    case PopupTarget::Memo2:
      return PreferenceTarget::Memo2;
    case PopupTarget::Memo3:
      return PreferenceTarget::Memo3;
    default:
      return PreferenceTarget::Memo1;
  }
}

}  // namespace

// The notes editor is the QObject parent, so Qt deletes this object along with it.
PanePreferences::PanePreferences(ViewHost& host, QWidget* window, QTextEdit* notes,
                                 QComboBox* background)
    : QObject(notes), host_(host), window_(window), notes_(notes), background_(background) {}

// The search starts at the top-level window, so a control is found wherever it sits below it; null
// when no widget has the name.
QWidget* PanePreferences::Control(const char* name) const {
  return window_->window()->findChild<QWidget*>(QString::fromLatin1(name));
}

// Null for a target that is none of the three memos; the click handlers then return before showing
// a dialog.
QWidget* PanePreferences::Memo(PopupTarget target) const {
  switch (target) {
    case PopupTarget::Memo1:
      return host_.Pane("memo1");
    case PopupTarget::Memo2:
      return host_.Pane("memo2");
    case PopupTarget::Memo3:
      return host_.Pane("memo3");
    default:
      return nullptr;
  }
}

std::vector<QWidget*> PanePreferences::Lists() const {
  std::vector<QWidget*> lists;
  for (const char* name : kListNames) {
    // A list that does not exist is left out, so callers need no null test but may get an empty
    // vector.
    if (QWidget* list = Control(name)) lists.push_back(list);
  }
  return lists;
}

void PanePreferences::Apply() {
  // The loader has made the folder, or said why it could not: then there is
  // nothing to read, and a choice made later says why it cannot be stored.
  const std::string& appDir = host_.AppDir();
  const DisplayPreferences prefs = LoadDisplayPreferences(appDir);
  // The position in this array is also the index into prefs.Fonts and prefs.Backgrounds, so its
  // order must match theirs.
  const PopupTarget memos[] = {PopupTarget::Memo1, PopupTarget::Memo2, PopupTarget::Memo3};
  for (int i = 0; i < 3; ++i) {
    ApplyFont(Memo(memos[i]), prefs.Fonts[i]);
    if (prefs.Backgrounds[i] && Memo(memos[i])) {
      SetBackground(Memo(memos[i]), ResolveStoredColor(*prefs.Backgrounds[i]));
    }
  }
  const int lists = static_cast<int>(PreferenceTarget::Lists);
  for (QWidget* list : Lists()) {
    ApplyFont(list, prefs.Fonts[lists]);
    if (prefs.Backgrounds[lists])
      SetBackground(list, ResolveStoredColor(*prefs.Backgrounds[lists]));
  }
  if (prefs.NotesBackground.Color) {
    SetBackground(notes_, ResolveStoredColor(*prefs.NotesBackground.Color));
  }
  // A stored position outside the box's present entries is ignored. The colour itself was set
  // above and does not depend on it.
  if (prefs.NotesBackground.Index && *prefs.NotesBackground.Index >= 0 &&
      *prefs.NotesBackground.Index < background_->count()) {
    const QSignalBlocker quiet(background_);  // choosing it here is no change of the reader's
    background_->setCurrentIndex(*prefs.NotesBackground.Index);
  }
}

std::optional<FontChoice> PanePreferences::AskFont() {
  std::optional<FontChoice> choice = host_.HostPlatform().FontDialog(lastFont_);
  if (choice) lastFont_ = *choice;
  return choice;
}

std::optional<std::uint32_t> PanePreferences::AskColour() {
  std::optional<std::uint32_t> colour = host_.HostPlatform().ColorDialog(lastColour_);
  if (colour) lastColour_ = *colour;
  return colour;
}

void PanePreferences::dl5Click() {
  std::optional<FontChoice> choice = AskFont();
  if (!choice) return;
  // Capped before it is applied, so the lists and the file get the same limited size.
  choice->PointSize = CapListFontSize(choice->PointSize);
  const std::vector<QWidget*> lists = Lists();
  for (QWidget* list : lists) ApplyFont(list, PreferenceOf(*choice));
  if (lists.empty()) return;
  // All lists share one file. It is written from the first list after the change, so it holds the
  // font that control now has; with no list there is nothing to read it from.
  WriteFontOf(FontFilePath(host_.AppDir(), PreferenceTarget::Lists), lists.front());
}

void PanePreferences::dl6Click() {
  const std::optional<std::uint32_t> colour = AskColour();
  if (!colour) return;
  for (QWidget* list : Lists()) SetBackground(list, QColor::fromRgb(*colour));
  // Unlike the font, the colour comes straight from the dialog and is stored even when no list was
  // found.
  WriteColorFile(ColorFilePath(host_.AppDir(), PreferenceTarget::Lists), StoredColorOfRgb(*colour));
}

void PanePreferences::Fonte1Click(PopupTarget target) {
  QWidget* memo = Memo(target);
  if (memo == nullptr) return;
  const std::optional<FontChoice> choice = AskFont();
  if (!choice) return;
  ApplyFont(memo, PreferenceOf(*choice));
  // Must follow ApplyFont, since the file is written from the font the memo shows.
  WriteFontOf(FontFilePath(host_.AppDir(), TargetOf(target)), memo);
}

void PanePreferences::CordeFundo1Click(PopupTarget target) {
  QWidget* memo = Memo(target);
  if (memo == nullptr) return;
  const std::optional<std::uint32_t> colour = AskColour();
  if (!colour) return;
  SetBackground(memo, QColor::fromRgb(*colour));
  WriteColorFile(ColorFilePath(host_.AppDir(), TargetOf(target)), StoredColorOfRgb(*colour));
}

void PanePreferences::NotesBackgroundChosen(int index) {
  const QColor colour = ColourBoxColour(background_, index);
  // A position that yields no valid colour changes neither the editor nor the file.
  if (!colour.isValid()) return;
  SetBackground(notes_, colour);
  // The position is stored beside the colour so that Apply can select the same entry again.
  WriteNotesColorFile(NotesColorFilePath(host_.AppDir()), StoredColorOfRgb(colour.rgb() & 0xFFFFFF),
                      index);
  // Choosing from the box took the keyboard focus; this hands it back to the editor.
  notes_->setFocus();
}

}  // namespace lumeira
