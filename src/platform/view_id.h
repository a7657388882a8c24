#pragma once

namespace lumeira {

// The views of the window. None is where the program stands before its first
// view switch.
enum class ViewId { None, Reading, Prophecy, Notes, Web, Mail };

// Which list the reading view's list shows (ListMode): besides these, 1..10 are
// the ten reading lists.
inline constexpr int kNoListMode = 0;
inline constexpr int kProphecyListMode = 11;
inline constexpr int kBibleListMode = 12;

}  // namespace lumeira
