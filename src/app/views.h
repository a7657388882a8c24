#pragma once

#include <string>

#include "platform/view_id.h"

namespace lumeira {

// Which view is in front, and what the back button brings back.
struct ViewState {
  ViewId CurrentView = ViewId::None;
  ShownList List;
  std::string SavedStatusText;
  bool SavedCopyEnabled = false;
};

// The views other than the reading view, by the opener that brings them forward.
enum class OtherView { Prophecy, Notes, Web, Mail };

ViewId ViewOf(OtherView view);

// What the reading view shows at the moment another view takes its place; the
// back button puts it back.
struct ReadingViewMemory {
  std::string StatusText;    // third status panel
  bool CopyEnabled = false;  // dl4
};

// Show reading view, as far as the state goes: false when the reading view is
// already in front (nothing to do), otherwise CurrentView becomes Reading.
bool EnterReadingView(ViewState& views);

// The rules every other opener follows. Returns false when the prophecy or notes
// view is already in front (the opener then does nothing further). Otherwise
// stores what the back button needs (prophecy and notes openers leaving the
// reading view; the mail opener always stores the status text), sets CurrentView
// and the list shown. The caller then swaps the panels, disables dl4, enables dl29.
bool EnterOtherView(ViewState& views, OtherView view, const ReadingViewMemory& current);

}  // namespace lumeira
