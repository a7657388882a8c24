#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// Ten slots, 0..9, each keeping one finished search in the folder Pesquisa:
// pesN.txt (title, status text), pesNT.txt (the results text) and pesNTL.txt
// (the list prefix width, then the list rows and one empty line).
inline constexpr int kSlotCount = 10;

// What the slot buttons and the save box show; decided anew at every start.
struct SavedSlots {
  std::array<bool, kSlotCount> InUse{};        // the button is enabled
  std::array<std::string, kSlotCount> Titles;  // the button's hint when in use
  int CurrentSlot = -1;                        // the red button; -1 for none
  int SaveSlot = 0;                            // the slot the next save writes
};

// One search as a slot keeps it.
struct SavedSearch {
  std::string Title;
  std::string StatusText;
  std::string ResultsText;
  std::vector<std::string> Rows;
  int ListPrefixWidth = 0;
};

// The hint of an empty slot button.
std::string EmptySlotHint();

std::string SlotFolder(const std::string& appDir);
// pesN.txt, pesNT.txt, pesNTL.txt with their folder.
std::string SlotTitleFile(const std::string& appDir, int slot);
std::string SlotResultsFile(const std::string& appDir, int slot);
std::string SlotListFile(const std::string& appDir, int slot);

// Start-up: the slots whose pesN.txt exists are in use (its first line is the
// title); the save slot is the first free one (0 when all are used) and the one
// before it is current. The folder is created when missing.
SavedSlots ScanSlots(const std::string& appDir);

// Writes the three files of slots.SaveSlot as one unit: all three are written to
// temporary files first and renamed over the old ones; when any step fails, the
// old files are put back and FileError names the file. On success the slot
// becomes current and, when it was free, the save slot moves on (never past 9).
// Returns whether the save slot's texts must be shown again.
bool SaveSlotFiles(const std::string& appDir, SavedSlots& slotState, const std::string& title,
                   const std::string& statusText, std::string_view resultsText,
                   const std::vector<std::string>& rows, int listPrefixWidth);

// Reads the slot's files. A missing or damaged pesN.txt or pesNTL.txt throws
// FileError naming the file; a missing pesNT.txt gives an empty results text.
// The title is left empty: the button's hint names a loaded slot.
SavedSearch LoadSlotFiles(const std::string& appDir, int slot);

// Makes the slot current, in use and titled; returns whether it was free.
bool MarkCurrentSlot(SavedSlots& slotState, int slot, const std::string& title);

// After a load: once every slot is in use, the loaded one is the next to be
// overwritten. Returns whether the save slot's texts must be shown again.
bool ChooseLoadedSlotForSaving(SavedSlots& slotState, int slot);

// The save box names the save slot: its hint reads " Save as... N" from the
// start and, once the save slot moves, language line 75, a space and the slot.
// Its caption is always language line 31 with the save slot in place of the
// number the line ends in ("Salvar em 0" reads "Salvar em 3").
std::string StartSaveBoxHint(int saveSlot);
std::string SaveBoxCaption(const std::string& line31, int saveSlot);
std::string SaveBoxHint(const std::string& line75, int saveSlot);

// Once every slot holds a search, each save replaces one: the question asked
// first, naming the slot and the search it holds.
bool AllSlotsInUse(const SavedSlots& slotState);
std::string ReplaceSlotQuestion(int slot, const std::string& title);

// The clipboard text of the list copy: CR LF, then every row with its CR LF.
std::string ListCopyText(const std::vector<std::string>& rows);

}  // namespace lumeira
