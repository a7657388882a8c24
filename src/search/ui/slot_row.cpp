#include "search/ui/slot_row.h"

#include <QCheckBox>
#include <QTextDocument>
#include <QToolButton>

#include "i18n/language_lines.h"
#include "platform/platform.h"
#include "platform/ui/after_paint.h"
#include "platform/ui/form_controls.h"
#include "platform/ui/guarded.h"
#include "platform/ui/text_codec.h"
#include "platform/ui/view_host.h"
#include "search/search_state.h"
#include "search/ui/search_strip.h"

namespace lumeira {

namespace {

// Language lines of the save box: its caption, and the hint's text before the
// slot number once the save slot has moved.

// The colour of an enabled caption only: an empty slot's button keeps the
// style's disabled look.
void SetCaptionColour(QToolButton* button, const QColor& colour) {
  QPalette palette = button->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::ButtonText, colour);
  }
  button->setPalette(palette);
}

}  // namespace

SlotRow::SlotRow(ViewHost& host, SearchState& search, SearchResultsTarget& results,
                 QCheckBox* saveBox, std::vector<QToolButton*> buttons,
                 std::function<void()> beforeLoad)
    : QObject(saveBox),
      host_(host),
      search_(search),
      results_(results),
      cb4(saveBox),
      pes(std::move(buttons)),
      beforeLoad_(std::move(beforeLoad)) {
  GuardedConnect(cb4, &QCheckBox::clicked, this, &SlotRow::cb4Click);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    GuardedConnect(pes[slot], &QToolButton::clicked, this, [this, slot] { pesClick(slot); });
  }
}

void SlotRow::RestoreSavedSearches() {
  search_.Slots = ScanSlots(host_.Paths().UserDataDir);
  ShowSlots();
  cb4->setToolTip(ToQString(StartSaveBoxHint(search_.Slots.SaveSlot)));
  ShowSaveBoxCaption();
}

void SlotRow::ShowSaveBoxCaption() {
  // Before a language file is read the caption the box was built with stands in.
  const std::string& line = host_.UiText(lang_line::kSaveInSlotBox);
  const std::string base = line.empty() ? FromQString(cb4->text()) : line;
  cb4->setText(ToQString(SaveBoxCaption(base, search_.Slots.SaveSlot)));
}

void SlotRow::SaveIfTicked(const std::string& statusText, std::string_view resultsText,
                           const std::vector<std::string>& rows) {
  if (!cb4->isChecked()) return;
  // With every slot in use the save replaces a search: the reader says so first.
  const SavedSlots& saved = search_.Slots;
  if (AllSlotsInUse(saved) && !host_.HostPlatform().AskYesNo(ReplaceSlotQuestion(
                                  saved.SaveSlot, saved.Titles[saved.SaveSlot]))) {
    return;
  }
  const bool moved = SaveSlotFiles(host_.Paths().UserDataDir, search_.Slots, search_.SearchTitle,
                                   statusText, resultsText, rows, search_.ListPrefixWidth);
  ShowSlots();
  if (moved) ShowSaveSlot();
}

// Brings a saved search back: the files are read whole first, so a missing or
// damaged one changes nothing shown.
void SlotRow::pesClick(int slot) {
  SavedSearch search = LoadSlotFiles(host_.Paths().UserDataDir, slot);
  host_.SetStatusText(StatusPanel::Summary, search.StatusText);
  search_.ListPrefixWidth = search.ListPrefixWidth;
  search_.Words = {};  // a slot keeps no words to mark
  if (beforeLoad_) beforeLoad_();
  search_.SearchBuffer = std::move(search.ResultsText);
  results_.ShowSearchResults(std::move(search.Rows), search_.SearchBuffer, nullptr, false);
  SavedSlots& saved = search_.Slots;
  MarkCurrentSlot(saved, slot, saved.Titles[slot]);
  ShowSlots();
  if (ChooseLoadedSlotForSaving(saved, slot)) ShowSaveSlot();
  AfterPendingPaint(this, ReleaseFreedMemory);
}

void SlotRow::cb4Click() {
  SetBold(cb4, cb4->isChecked());
}

void SlotRow::ShowSlots() {
  const SavedSlots& saved = search_.Slots;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    QToolButton* button = pes[slot];
    button->setEnabled(saved.InUse[slot]);
    button->setToolTip(ToQString(saved.InUse[slot] ? saved.Titles[slot] : EmptySlotHint()));
    SetCaptionColour(button, OnPalette(slot == saved.CurrentSlot ? Qt::red : Qt::black));
  }
}

void SlotRow::ShowSaveSlot() {
  const int saveSlot = search_.Slots.SaveSlot;
  cb4->setToolTip(ToQString(SaveBoxHint(host_.UiText(lang_line::kSaveInSlot), saveSlot)));
  ShowSaveBoxCaption();
}

}  // namespace lumeira
