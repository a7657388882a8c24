/*
 * Keeps searches in numbered slots on disk, each made of a title file, a results file and a list
 * file. ScanSlots builds the SavedSlots state from the title files alone; SaveSlotFiles writes to
 * its SaveSlot and then updates it, while LoadSlotFiles only reads and leaves marking the slot to
 * MarkCurrentSlot. The save and the load must agree on the layout: title and status lines in the
 * first file, the prefix width ahead of the rows in the list file. The remaining functions build
 * captions, hints, the replace question and the text for copying the list.
 */
#include "search/saved_slots.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "base/small_file.h"

namespace lumeira {

namespace {

std::string SlotFile(const std::string& appDir, int slot, const char* ending) {
  return SlotFolder(appDir) + "pes" + std::to_string(slot) + ending;
}

// The first line of a file's content, without its line end.
std::string FirstLine(const std::string& content) {
  const std::size_t end = content.find_first_of("\r\n");
  return content.substr(0, end == std::string::npos ? content.size() : end);
}

// A list prefix width as pesNTL.txt stores it: the digits of a row count plus
// one, so 2..8 (a result list never reaches ten million rows).
bool ReadPrefixWidth(const std::string& line, int& width) {
  // Two characters at most keep the value below 100, so the sum cannot overflow; width is written
  // only when the whole line is accepted.
  if (line.empty() || line.size() > 2) return false;
  int value = 0;
  for (char c : line) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 2 || value > 8) return false;
  width = value;
  return true;
}

// Only builds the error; the caller throws it.
FileError DamagedSlotFile(const std::string& path) {
  return FileError(path, Say("Pesquisa salva danificada: {1}", "Saved search damaged: {1}",
                             "Búsqueda guardada dañada: {1}", {path}));
}

std::string SaveFailure(const std::string& path, const std::string& reason) {
  return Say("Não foi possível salvar a pesquisa; a anterior foi mantida: {1} ({2})",
             "Cannot save the search; the earlier one was kept: {1} ({2})",
             "No se puede guardar la búsqueda; se mantuvo la anterior: {1} ({2})", {path, reason});
}

}  // namespace

std::string EmptySlotHint() {
  return W("Vazio - Vacío - Empty");
}

// Nothing is put between the two parts, so appDir must end with its own separator.
std::string SlotFolder(const std::string& appDir) {
  return appDir + "Pesquisa/";
}
std::string SlotTitleFile(const std::string& appDir, int slot) {
  return SlotFile(appDir, slot, ".txt");
}
std::string SlotResultsFile(const std::string& appDir, int slot) {
  return SlotFile(appDir, slot, "T.txt");
}
std::string SlotListFile(const std::string& appDir, int slot) {
  return SlotFile(appDir, slot, "TL.txt");
}

// The existence of the title file alone decides whether a slot is in use, so an empty one still
// occupies its slot, with an empty title. With slots 0 and 2 in use and 1 free, SaveSlot becomes 1
// and CurrentSlot 0; with every slot in use both become 0.
SavedSlots ScanSlots(const std::string& appDir) {
  CreateFolders(SlotFolder(appDir));
  SavedSlots found;
  int firstFree = -1;
  for (int n = 0; n < kSlotCount; ++n) {
    const std::string path = SlotTitleFile(appDir, n);
    if (!FileExists(path)) {
      if (firstFree < 0) firstFree = n;
      continue;
    }
    found.InUse[n] = true;
    const std::vector<std::string> head = ReadSmallFileLines(path, {.MaxLines = 1});
    found.Titles[n] = FirstLine(head.empty() ? std::string() : head[0]);
  }
  if (firstFree < 0) {
    found.SaveSlot = 0;
    found.CurrentSlot = 0;
  } else {
    found.SaveSlot = firstFree;
    found.CurrentSlot = firstFree - 1;  // -1 when slot 0 is free: none is red
  }
  return found;
}

bool SaveSlotFiles(const std::string& appDir, SavedSlots& slotState, const std::string& title,
                   const std::string& statusText, std::string_view resultsText,
                   const std::vector<std::string>& rows, int listPrefixWidth) {
  const int slot = slotState.SaveSlot;
  const std::string head = title + "\r\n" + statusText + "\r\n";
  const std::string width = std::to_string(listPrefixWidth);
  // The pieces are views into width and the caller's rows, so both must outlive the write below.
  std::vector<std::string_view> list = {width, "\r\n"};
  // Two pieces for the width line, two for each row and one for the closing empty line.
  list.reserve(rows.size() * 2 + 3);
  for (const std::string& row : rows) {
    list.push_back(row);
    list.push_back("\r\n");
  }
  list.push_back("\r\n");
  // The three files of a slot are replaced together: a failed save keeps the
  // earlier search whole.
  WriteFilesAtomic(
      {
          {SlotTitleFile(appDir, slot), {head}},
          {SlotResultsFile(appDir, slot), {resultsText, "\r\n"}},
          {SlotListFile(appDir, slot), std::move(list)},
      },
      SaveFailure);
  // Marked only after the write, so that an exception from it leaves slotState as it was.
  const bool wasFree = MarkCurrentSlot(slotState, slot, title);
  if (!wasFree) return false;
  // Held at the last slot so that SaveSlot stays a valid index; a save over a slot already in use
  // returns above and does not move it.
  slotState.SaveSlot = std::min(slot + 1, kSlotCount - 1);
  return true;
}

// Title and list files must be there in the form the save gives them, or the load throws; without
// a results file ResultsText just stays empty. The search is built in a local, so a caller gets
// either a complete one or an exception.
SavedSearch LoadSlotFiles(const std::string& appDir, int slot) {
  SavedSearch search;

  const std::string titlePath = SlotTitleFile(appDir, slot);
  const std::vector<std::string> titleLines = ReadSmallFileLines(titlePath, {.MaxLines = 2});
  if (titleLines.size() < 2) throw DamagedSlotFile(titlePath);
  search.StatusText = titleLines[1];

  // The width, then every row; the empty line the save writes last gives an
  // empty last row, as the list showed it.
  const std::string listPath = SlotListFile(appDir, slot);
  std::vector<std::string> list = ReadSmallFileLines(listPath);
  // The test for an empty list comes first because front() and the begin() + 1 below need at least
  // one line.
  if (list.empty() || !ReadPrefixWidth(list.front(), search.ListPrefixWidth)) {
    throw DamagedSlotFile(listPath);
  }
  search.Rows.assign(std::make_move_iterator(list.begin() + 1),
                     std::make_move_iterator(list.end()));

  const std::string resultsPath = SlotResultsFile(appDir, slot);
  if (FileExists(resultsPath)) {
    search.ResultsText = ReadFileBytes(resultsPath);
    // Whatever follows the first zero byte is dropped before the line lengths are checked.
    const std::size_t zero = search.ResultsText.find('\0');
    if (zero != std::string::npos) search.ResultsText.resize(zero);
    // The results are verse lines; one far longer than any verse is damage,
    // and laying it out would hold the window for minutes.
    std::size_t lineStart = 0;
    // A last line without "\n" is measured up to the end of the text; lineStart then passes the
    // size and ends the loop.
    while (lineStart < search.ResultsText.size()) {
      std::size_t lineEnd = search.ResultsText.find('\n', lineStart);
      if (lineEnd == std::string::npos) lineEnd = search.ResultsText.size();
      if (lineEnd - lineStart > kMaxSmallFileLine) throw DamagedSlotFile(resultsPath);
      lineStart = lineEnd + 1;
    }
  }
  return search;
}

bool MarkCurrentSlot(SavedSlots& slotState, int slot, const std::string& title) {
  // Read before InUse is set below, since the answer tells SaveSlotFiles whether to move on. The
  // slot is used as an index unchecked and must lie in 0 to kSlotCount - 1.
  const bool wasFree = !slotState.InUse[slot];
  slotState.Titles[slot] = title;
  slotState.InUse[slot] = true;
  slotState.CurrentSlot = slot;
  return wasFree;
}

// While a slot is still free, loading a search does not change where the next save goes. Once all
// are in use, loading slot 4 makes the next save replace slot 4.
bool ChooseLoadedSlotForSaving(SavedSlots& slotState, int slot) {
  if (!AllSlotsInUse(slotState)) return false;
  slotState.SaveSlot = slot;
  return true;
}

std::string StartSaveBoxHint(int saveSlot) {
  return " Save as... " + std::to_string(saveSlot);
}

std::string SaveBoxCaption(const std::string& line31, int saveSlot) {
  std::string_view text = line31;
  // Takes off an earlier slot number with the spaces around it, so "Save 3" with slot 4 becomes
  // "Save 4" and not "Save 3 4". A line of digits and spaces alone leaves just the slot number.
  while (!text.empty() && (text.back() == ' ' || (text.back() >= '0' && text.back() <= '9'))) {
    text.remove_suffix(1);
  }
  const std::string slot = std::to_string(saveSlot);
  return text.empty() ? slot : std::string(text) + " " + slot;
}

std::string SaveBoxHint(const std::string& line75, int saveSlot) {
  return line75 + " " + std::to_string(saveSlot);
}

bool AllSlotsInUse(const SavedSlots& slotState) {
  return std::all_of(slotState.InUse.begin(), slotState.InUse.end(),
                     [](bool used) { return used; });
}

// The title is added after Say has filled in {1}, so a "{1}" inside a title stays as it is.
std::string ReplaceSlotQuestion(int slot, const std::string& title) {
  const std::string n = std::to_string(slot);
  return Say("Substituir a pesquisa salva em {1}?", "Replace the search saved in {1}?",
             "¿Reemplazar la búsqueda guardada en {1}?", {n}) +
         "\r\n\r\n" + title;
}

std::string ListCopyText(const std::vector<std::string>& rows) {
  // Counts the leading line break and one after each row, as the text below is built: rows "a" and
  // "b" give 2 + 3 + 3 = 8 bytes.
  std::size_t size = 2;
  for (const std::string& row : rows) size += row.size() + 2;
  std::string text;
  text.reserve(size);
  text += "\r\n";
  for (const std::string& row : rows) {
    text += row;
    text += "\r\n";
  }
  return text;
}

}  // namespace lumeira
