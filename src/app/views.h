#pragma once

#include <string>

#include "app/app_state.h"

namespace lumeira {

// CurrentView values. The web and mail panels share 0, which is also the value
// before the first view switch.
inline constexpr int kReadingView = 1;    // Panel4
inline constexpr int kProphecyView = 2;   // Panel3
inline constexpr int kNotesView = 3;      // Panel2
inline constexpr int kWebOrMailView = 0;  // Panel6, Panel9

// ListMode values this layer sets.
inline constexpr int kNoListMode = 0;
inline constexpr int kProphecyListMode = 11;
inline constexpr int kBibleListMode = 12;

// The views other than the reading view, by the opener that brings them forward.
enum class OtherView { Prophecy, Notes, Web, Mail };

int ViewNumber(OtherView view);

// What the reading view shows at the moment another view takes its place; the
// back button puts it back.
struct ReadingViewMemory {
  std::string StatusText;    // third status panel
  bool CopyEnabled = false;  // dl4
};

// Show reading view, as far as the state goes: false when the reading view is
// already in front (nothing to do), otherwise CurrentView becomes 1.
bool EnterReadingView(AppState& state);

// The rules every other opener follows. Returns false when the prophecy or notes
// view is already in front (the opener then does nothing further). Otherwise
// stores what the back button needs (prophecy and notes openers leaving the
// reading view; the mail opener always stores the status text), sets CurrentView
// and ListMode. The caller then swaps the panels, disables dl4, enables dl29.
bool EnterOtherView(AppState& state, OtherView view, const ReadingViewMemory& current);

}  // namespace lumeira
