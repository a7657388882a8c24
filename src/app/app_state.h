#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scripture/book_tables.h"
#include "scripture/text_buffer.h"
#include "search/scanner.h"

namespace lumeira {

// The program's one instance of every piece of state, owned by the main window
// (or by a command-line tool, or a test). Members carry the program's own names;
// core operations take the state, or the parts they need, by reference.
// All texts are Windows-1252. Positions into ScriptureText are 1-based.
struct AppState {
  // --- Program directory (with its trailing separator) ---
  std::string AppDir;

  // --- Scripture store ---
  TextBuffer ScriptureText;  // the current edition
  TextBuffer AcfTextCopy;    // edition 1, kept so a return to it reads no file
  std::vector<std::string> DictionaryEntries;
  std::vector<std::string> DictionaryHeadwords;  // folded, same index
  bool DataLoaded = false;
  std::string SearchBuffer;  // the results text of the last search

  // --- Book tables of the current edition ---
  BookTables Books;
  int ChapterCount = 150;

  // --- Scanner ---
  ScanSettings Scan;
  ScanResults Results;
  std::size_t ScanPos = 0;

  // --- Reference lookup ---
  std::string ReferenceText;
  bool ShowReference = true;
  bool FreshReference = true;
  bool ReadingViewRequested = false;
  std::string BookKey;
  int FromChapter = 0;
  int FromVerse = 0;
  int ToVerse = 0;
  int ToChapter = 0;
  int ToChapterVerse = 0;
  std::size_t PassageStart = 0;
  std::size_t PassageEnd = 0;
  std::string LookupErrorText;

  // --- Search command ---
  int ListPrefixWidth = 0;
  std::string SearchTitle;

  // --- Localisation ---
  int UiLanguage = 1;
  int BibleEdition = 1;
  std::vector<std::string> LanguageFile;  // lines 1..198 at index 0..197

  // --- Views ---
  int CurrentView = 0;
  int ListMode = 0;
  std::string SavedStatusText;
  bool SavedCopyEnabled = false;

  // Line n (1-based) of the interface language file; empty when absent.
  const std::string& UiText(int line) const;
};

}  // namespace lumeira
