#include "search/saved_slots.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/small_file.h"

namespace lumeira {

namespace fs = std::filesystem;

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

FileError DamagedSlotFile(const std::string& path) {
  return FileError(path, W("Pesquisa salva danificada - Saved search damaged: ") + path);
}

std::string SaveFailure(const std::string& path, const std::string& reason) {
  return W("Não foi possível salvar a pesquisa; a anterior foi mantida - "
           "Cannot save the search; the earlier one was kept: ") +
         path + " (" + reason + ")";
}

// A name in the slot folder that no other save of this or another process uses.
std::string StagingName(const std::string& path, const char* kind) {
  static std::atomic<unsigned> counter{0};
  return path + "." + kind + "." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

// A file's new content, written in pieces so that a big results text is not
// copied once more only to be written.
struct NewContent {
  std::string Path;
  std::vector<std::string_view> Pieces;
};

// Writes a temporary file; a failure is reported under the name of the file it
// stands for.
void WriteTemporary(const std::string& temp, const NewContent& content) {
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  for (std::string_view piece : content.Pieces) {
    if (out) out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
  }
  if (out) out.flush();
  if (!out) {
    throw FileError(content.Path, SaveFailure(content.Path, W("erro de gravação - write error")));
  }
}

// Replaces several files together: either every file gets its new content or
// every file keeps its old one. New contents go to temporary files first; each
// old file gets a second name (a hard link) before the renames, so a rename that
// fails part of the way can be undone.
void ReplaceFilesTogether(const std::vector<NewContent>& files) {
  struct Staged {
    std::string Path, Temp, Backup;
    bool HadOld = false, Replaced = false;
  };
  std::vector<Staged> staged;
  auto cleanUp = [&staged](bool restore) {
    std::error_code ec;
    for (Staged& s : staged) {
      if (restore && s.Replaced) {
        if (s.HadOld) {
          fs::rename(s.Backup, s.Path, ec);
        } else {
          fs::remove(s.Path, ec);
        }
      }
      fs::remove(s.Temp, ec);
      if (!s.Backup.empty()) fs::remove(s.Backup, ec);
    }
  };
  try {
    for (const NewContent& file : files) {
      staged.push_back({file.Path, StagingName(file.Path, "new"), "", false, false});
      WriteTemporary(staged.back().Temp, file);
    }
    for (Staged& s : staged) {
      std::error_code ec;
      s.HadOld = fs::exists(fs::symlink_status(s.Path, ec));
      if (!s.HadOld) continue;
      s.Backup = StagingName(s.Path, "old");
      fs::create_hard_link(s.Path, s.Backup, ec);
      if (ec) {
        s.Backup.clear();
        throw FileError(s.Path, SaveFailure(s.Path, ec.message()));
      }
    }
    for (Staged& s : staged) {
      std::error_code ec;
      fs::rename(s.Temp, s.Path, ec);
      if (ec) throw FileError(s.Path, SaveFailure(s.Path, ec.message()));
      s.Replaced = true;
    }
  } catch (const FileError&) {
    cleanUp(true);
    throw;
  }
  cleanUp(false);
}

}  // namespace

std::string EmptySlotHint() {
  return W("Vazio - Vacío - Empty");
}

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
  std::vector<std::string_view> list = {width, "\r\n"};
  list.reserve(rows.size() * 2 + 3);
  for (const std::string& row : rows) {
    list.push_back(row);
    list.push_back("\r\n");
  }
  list.push_back("\r\n");
  ReplaceFilesTogether({
      {SlotTitleFile(appDir, slot), {head}},
      {SlotResultsFile(appDir, slot), {resultsText, "\r\n"}},
      {SlotListFile(appDir, slot), std::move(list)},
  });
  const bool wasFree = MarkCurrentSlot(slotState, slot, title);
  if (!wasFree) return false;
  slotState.SaveSlot = std::min(slot + 1, kSlotCount - 1);
  return true;
}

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
  if (list.empty() || !ReadPrefixWidth(list.front(), search.ListPrefixWidth)) {
    throw DamagedSlotFile(listPath);
  }
  search.Rows.assign(std::make_move_iterator(list.begin() + 1),
                     std::make_move_iterator(list.end()));

  const std::string resultsPath = SlotResultsFile(appDir, slot);
  if (FileExists(resultsPath)) {
    search.ResultsText = ReadFileBytes(resultsPath);
    const std::size_t zero = search.ResultsText.find('\0');
    if (zero != std::string::npos) search.ResultsText.resize(zero);
  }
  return search;
}

bool MarkCurrentSlot(SavedSlots& slotState, int slot, const std::string& title) {
  const bool wasFree = !slotState.InUse[slot];
  slotState.Titles[slot] = title;
  slotState.InUse[slot] = true;
  slotState.CurrentSlot = slot;
  return wasFree;
}

bool ChooseLoadedSlotForSaving(SavedSlots& slotState, int slot) {
  for (bool used : slotState.InUse) {
    if (!used) return false;
  }
  slotState.SaveSlot = slot;
  return true;
}

std::string StartSaveBoxHint(int saveSlot) {
  return " Save as... " + std::to_string(saveSlot);
}

std::string SaveBoxCaption(const std::string& line31, int saveSlot) {
  return line31 + " " + std::to_string(saveSlot);
}

std::string SaveBoxHint(const std::string& line75, int saveSlot) {
  return line75 + " " + std::to_string(saveSlot);
}

std::string ListCopyText(const std::vector<std::string>& rows) {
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
