#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "search/find_text.h"
#include "search/result_hit.h"
#include "search/saved_slots.h"
#include "search/scanner.h"
#include "search/tag_index.h"

namespace lumeira {

// The scanner's settings and tables, and what the last search left for the
// list and the reading pane.
struct SearchState {
  ScanSettings Scan;
  ScanResults Results;
  std::size_t ScanPos = 0;
  std::string SearchBuffer;  // the results text of the last search
  int ListPrefixWidth = 0;   // the row number's digits and its "-"
  ListedWords Words;         // of the search the list shows; none after a slot load
  std::string SearchTitle;
  SavedSlots Slots;  // the ten saved searches
  FindState Find;    // find in text, shared by every pane
  // The tags of the edition searched, when it has them: a query that names
  // one (a Strong's number) lists the verses that carry it.
  std::shared_ptr<const TagIndex> Tags;
};

}  // namespace lumeira
