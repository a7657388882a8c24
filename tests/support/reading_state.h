#pragma once

#include "navigation/navigation_state.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"

namespace lumeira::testing {

// The parts of the program's state that opening and reading a passage work
// on, as the window holds them; for the tests of navigation and of what is
// built on it.
struct ReadingState {
  ScriptureStore Scripture;
  SearchState Search;
  NavigationState Navigation;
};

}  // namespace lumeira::testing
