#pragma once

#include "study/dictionary_lookup.h"
#include "study/reading_lists.h"

namespace lumeira {

// What the study aids keep for the whole run: the reading lists built for the
// current edition (with the topic titles of the language at that moment) and
// the dictionary hover's memory.
struct StudyState {
  ReadingListTexts ReadingLists;
  DictionaryHover Hover;
};

}  // namespace lumeira
