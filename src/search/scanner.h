#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scripture/text_buffer.h"
#include "scripture/text_index.h"

namespace lumeira {

// The part of the Bible a search walks. The numbers are what a saved search
// holds.
enum class Scope { OldTestament = 1, NewTestament = 2, WholeBible = 3 };

// How the scanner compares and which part of the Bible it walks. Each mode is
// on or off.
struct ScanSettings {
  Scope SearchScope = Scope::WholeBible;
  bool ExactMode = false;  // compare as written, without folding
  bool WholeWordMode = false;
  bool HighlightMode = false;
  bool MultiWordMode = false;  // while a several-word search runs
};

// What one search-mode scan leaves behind. Rows are indexed from 0 here; row k of
// the program's 1-based numbering is element k - 1.
struct ScanResults {
  std::vector<std::size_t> HitPositions;  // 1-based positions of the hits
  std::string MatchedForm;                // first full match as written (highlight only)
  std::string MatchedUpper;               // RaiseText of it
  std::vector<std::string> ResultRefs;    // "Book chapter.verse"
  std::vector<std::string> ResultVerses;  // the verse line from its number
  std::vector<int> ResultExtra;           // further hits in the same verse

  int ResultCount() const { return static_cast<int>(ResultRefs.size()); }
  void Clear();
};

// The three progress bars of the tool strip: 1 follows the scan, 2 the building
// of result rows, 3 the listing of rows.
class ScanProgress {
 public:
  virtual ~ScanProgress() = default;
  virtual void Show(int bar, std::size_t maximum) = 0;
  virtual void Move(int bar, std::size_t position) = 0;
  virtual void Hide(int bar) = 0;
};

// The text a scan reads, and its index when the caller has made one: with it a
// scan that folds finds its candidates in the folded copy, one compare a byte,
// and takes the markers from the list (what it finds is the same). A one-off
// scan, as a command-line search, is quicker without: making the index costs
// more than one scan saves.
struct ScanText {
  std::string_view Text;
  const TextIndex* Index = nullptr;

  // NOLINTBEGIN(google-explicit-constructor): any text is a text to scan
  ScanText(std::string_view text) : Text(text) {}
  ScanText(const std::string& text) : Text(text) {}
  ScanText(const char* text) : Text(text) {}
  ScanText(const TextBuffer& text) : Text(text.View()) {}
  // NOLINTEND(google-explicit-constructor)
  ScanText(std::string_view text, const TextIndex& index) : Text(text), Index(&index) {}

  // The buffer with its index, made now if it was not yet.
  static ScanText Indexed(const TextBuffer& text) { return {text.View(), text.Index()}; }
};

// Walks ScriptureText for one word: records every occurrence and builds one
// result row per verse hit; wordNumber (1..3) tells a several-word search which
// word this is, since only the first one takes verse texts. scanPos is
// 1-based, the last byte read: the scan leaves it at the text's end. Returns
// whether a hit was recorded.
//
// An occurrence is the word, folded unless in exact mode, found left to right:
// the next one is looked for after the end of the last, and a place where the
// word does not lie holds up nothing. Heading lines (">" to their CR) are never
// matched, nor is a marker byte; no occurrence starts on a digit; an
// Old-Testament scan stops at the "+", a New-Testament one starts at it. In
// whole-word mode an occurrence is a match with no letter or digit right
// before or after it (word_bounds.h); a match that is not whole holds up
// nothing either.
bool ScanScripture(ScanText text, std::size_t& scanPos, std::string_view word,
                   const ScanSettings& settings, ScanResults& results, int wordNumber = 1,
                   ScanProgress* progress = nullptr);

// The rows of hits found by other means than a scan (the words of a tag
// search): results.HitPositions holds them, 1-based and in text order, and the
// rows come out as a scan's would, one per verse with the further hits of the
// verse counted. Verse texts are taken as for a one-word search.
void BuildHitRows(ScanText text, const ScanSettings& settings, ScanResults& results,
                  ScanProgress* progress = nullptr);

}  // namespace lumeira
