/*
 * Puts stored fonts and colours on the panes, the lists and the notes editor, and stores new ones
 * as they are chosen. At start-up Apply loads the preferences and passes them through ApplyFont
 * and SetBackground. The font and background handlers for panes and lists open a dialog on the
 * current look, stop if it yields nothing, and otherwise change the widgets before writing the
 * file. Fonts are written from what the widget then shows, so applying must come before writing;
 * backgrounds are written from the chosen colour itself.
 */
#include "display/ui/pane_preferences.h"

#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include "base/file_io.h"
#include "display/display_prefs.h"
#include "platform/ui/colour_box.h"
#include "platform/ui/text_codec.h"
#include "platform/ui/view_host.h"

namespace lumeira {
namespace {

// Starts from the widget's present font and changes only the parts the preference holds, so a file
// that gives just a size leaves family and styles alone. A size of zero or below is skipped,
// because QFont takes only point sizes above zero. Colour is no part of QFont and is set
// separately.
void ApplyFont(QWidget* widget, const FontPreference& preference) {
  if (widget == nullptr) return;
  QFont font = widget->font();
  if (preference.Name) font.setFamily(ToQString(*preference.Name));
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

// Fills every field, so ApplyFont replaces family, colour and all four styles at once, where a
// font file may leave gaps.
FontPreference PreferenceOf(const FontChoice& choice) {
  FontPreference preference;
  preference.Name = choice.Family;
  preference.Size = choice.PointSize;
  preference.Color = StoredColorOfRgb(choice.Color);
  preference.Styles = StyleSet{choice.Bold, choice.Italic, choice.Underline, choice.StrikeOut};
  return preference;
}

// A font set in pixels (the reading pane's) has no point size of its own; the
// one it comes to on this screen stands for it.
int PointSizeOf(const QFont& font) {
  // pointSize() gives -1 for a font set in pixels, hence the test.
  return font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
}

FontChoice FontChoiceOf(const QWidget* widget) {
  const QFont font = widget->font();
  FontChoice choice;
  choice.Family = FromQString(font.family());
  choice.PointSize = PointSizeOf(font);
  choice.Bold = font.bold();
  choice.Italic = font.italic();
  choice.Underline = font.underline();
  choice.StrikeOut = font.strikeOut();
  // rgb() carries the alpha in its top byte; the mask leaves 0xRRGGBB, so opaque red 0xFFFF0000
  // becomes 0xFF0000.
  choice.Color = TextColour(widget).rgb() & 0xFFFFFF;
  return choice;
}

StyleSet StylesOf(const QFont& font) {
  return {font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

// A font file from the font a control shows now.
void WriteFontOf(const std::string& path, const QWidget* widget) {
  const QFont font = widget->font();
  WriteFontFile(path, FromQString(font.family()), PointSizeOf(font),
                StoredColorOfRgb(TextColour(widget).rgb() & 0xFFFFFF), StylesOf(font));
}

// Any target but the two prophecy panes maps to the reading pane, so call this only after Memo has
// found a widget for the target.
PreferenceTarget TargetOf(PopupTarget target) {
  switch (target) {
    case PopupTarget::ProphecyPane:
      return PreferenceTarget::ProphecyPane;
    case PopupTarget::FulfilmentPane:
      return PreferenceTarget::FulfilmentPane;
    default:
      return PreferenceTarget::ReadingPane;
  }
}

}  // namespace

PanePreferences::PanePreferences(ViewHost& host, QWidget* parent) : View(host, parent) {
  setObjectName("PanePreferences");
  hide();
  // PaneZoom registers under the same step and counts its zoom from the fonts set here, so Apply
  // has to run before its Restore.
  host.AddStartupStep(StartupStep::DisplayPreferences, [this] { Apply(); });
}

// Asks the host for its panes on each call. The result can be null, also for a target outside
// these three, so callers test it.
QWidget* PanePreferences::Memo(PopupTarget target) const {
  const TextPanes panes = Host().Panes();
  switch (target) {
    case PopupTarget::ReadingPane:
      return panes.Reading;
    case PopupTarget::ProphecyPane:
      return panes.Prophecy;
    case PopupTarget::FulfilmentPane:
      return panes.Fulfilment;
    default:
      return nullptr;
  }
}

void PanePreferences::Apply() {
  // The loader has made the folder, or said why it could not: then there is
  // nothing to read, and a choice made later says why it cannot be stored.
  const std::string& appDir = Host().Paths().ConfigDir;
  const DisplayPreferences prefs = LoadDisplayPreferences(appDir);
  // Same order as PreferenceTarget, whose first three values are 0 to 2: i picks the pane here and
  // its entry in Fonts and Backgrounds. Changing one order alone would give a pane another's
  // settings.
  const PopupTarget memos[] = {PopupTarget::ReadingPane, PopupTarget::ProphecyPane,
                               PopupTarget::FulfilmentPane};
  for (int i = 0; i < 3; ++i) {
    ApplyFont(Memo(memos[i]), prefs.Fonts[i]);
    if (prefs.Backgrounds[i] && Memo(memos[i])) {
      SetBackground(Memo(memos[i]), ResolveStoredColor(*prefs.Backgrounds[i]));
    }
  }
  const int lists = static_cast<int>(PreferenceTarget::Lists);
  for (QWidget* list : Host().StyledLists()) {
    // The stored size is used as it stands; the cap of 10 points is applied only to a choice made
    // in dl5Click.
    ApplyFont(list, prefs.Fonts[lists]);
    if (prefs.Backgrounds[lists])
      SetBackground(list, ResolveStoredColor(*prefs.Backgrounds[lists]));
  }
  if (prefs.NotesBackground.Color && Host().Panes().Notes) {
    SetBackground(Host().Panes().Notes, ResolveStoredColor(*prefs.NotesBackground.Color));
  }
  // Colour and index are separate values, so the index is sent even when no colour was read. A
  // receiver must be connected before this step runs, or it misses the signal.
  if (prefs.NotesBackground.Index) emit NotesBackgroundRestored(*prefs.NotesBackground.Index);
}

// The dialogs open on what the control shows, so OK alone changes nothing.
std::optional<FontChoice> PanePreferences::AskFont(const QWidget* shown) {
  return Host().HostPlatform().FontDialog(FontChoiceOf(shown));
}

std::optional<std::uint32_t> PanePreferences::AskColour(const QWidget* shown) {
  return Host().HostPlatform().ColorDialog(shown->palette().color(QPalette::Base).rgb() & 0xFFFFFF);
}

// The first list stands for all of them: its look opens the dialog and its font is what gets
// written. The cap comes before applying, so a choice of 14 points is both shown and stored as 10.
void PanePreferences::dl5Click() {
  const std::vector<QWidget*> lists = Host().StyledLists();
  if (lists.empty()) return;
  std::optional<FontChoice> choice = AskFont(lists.front());
  if (!choice) return;
  choice->PointSize = CapListFontSize(choice->PointSize);
  for (QWidget* list : lists) ApplyFont(list, PreferenceOf(*choice));
  WriteFontOf(FontFilePath(Host().Paths().ConfigDir, PreferenceTarget::Lists), lists.front());
}

void PanePreferences::dl6Click() {
  const std::vector<QWidget*> lists = Host().StyledLists();
  if (lists.empty()) return;
  const std::optional<std::uint32_t> colour = AskColour(lists.front());
  if (!colour) return;
  for (QWidget* list : lists) SetBackground(list, QColor::fromRgb(*colour));
  WriteColorFile(ColorFilePath(Host().Paths().ConfigDir, PreferenceTarget::Lists),
                 StoredColorOfRgb(*colour));
}

void PanePreferences::Fonte1Click(PopupTarget target) {
  QWidget* memo = Memo(target);
  if (memo == nullptr) return;
  const std::optional<FontChoice> choice = AskFont(memo);
  if (!choice) return;
  // When the font differs, the pane gets its font-change event during this call, and PaneZoom
  // takes the new font as the unzoomed one.
  ApplyFont(memo, PreferenceOf(*choice));
  WriteFontOf(FontFilePath(Host().Paths().ConfigDir, TargetOf(target)), memo);
}

void PanePreferences::CordeFundo1Click(PopupTarget target) {
  QWidget* memo = Memo(target);
  if (memo == nullptr) return;
  const std::optional<std::uint32_t> colour = AskColour(memo);
  if (!colour) return;
  // The pane changes before the file is written, so a FileError from the write leaves the new
  // colour showing but not stored.
  SetBackground(memo, QColor::fromRgb(*colour));
  WriteColorFile(ColorFilePath(Host().Paths().ConfigDir, TargetOf(target)),
                 StoredColorOfRgb(*colour));
}

void PanePreferences::NotesBackgroundChosen(const QColor& colour, int index) {
  QTextEdit* notes = Host().Panes().Notes;
  // An invalid QColor still has an rgb() value, black, which would be painted and stored without
  // this test.
  if (!colour.isValid() || notes == nullptr) return;
  SetBackground(notes, colour);
  WriteNotesColorFile(NotesColorFilePath(Host().Paths().ConfigDir),
                      StoredColorOfRgb(colour.rgb() & 0xFFFFFF), index);
  // Returns the keyboard to the editor so that typing can go on; skipped if the write above
  // throws.
  notes->setFocus();
}

}  // namespace lumeira
