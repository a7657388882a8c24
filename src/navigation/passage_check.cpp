/*
 * Writes a passage out as reference text, runs the list lookup on it, and keeps the answer under
 * book index and numbers.
 */
#include "navigation/passage_check.h"

#include "navigation/navigation_state.h"
#include "navigation/reference_list.h"
#include "search/search_state.h"

namespace lumeira {

bool PassageCheck::InText(const PassageRef& passage) {
  const auto key = std::make_pair(passage.BookIndex, passage.Numbers);
  if (const auto known = known_.find(key); known != known_.end()) return known->second;
  // Both states are local, so what the lookup writes into them is dropped.
  NavigationState scratch;
  scratch.ReferenceText = PassageReferenceText(passage, scripture_.Books);
  scratch.ShowReference = false;
  scratch.FreshReference = passage.OneChapter;
  SearchState search;
  const bool found = LookupReferenceList(scratch, scripture_, search).Outcome.Found;
  known_[key] = found;
  return found;
}

}  // namespace lumeira
