#pragma once

namespace lumeira {

// The views of the window. None is where the program stands before its first
// view switch.
enum class ViewId { None, Reading, Prophecy, Notes, Web, Mail };

}  // namespace lumeira
