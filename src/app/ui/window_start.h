#pragma once

#include <memory>
#include <string>

#include "app/ui/main_window.h"
#include "platform/platform.h"

namespace lumeira {

// Creates the main window on the program's folders.
// When that fails (an unusable program directory, say) the reason is shown in
// the platform's error box when there is a display to show it on, then written
// to standard error in the terminal's encoding, and the result is empty: the
// program then ends with status 1.
std::unique_ptr<MainWindow> OpenMainWindow(Platform& platform, const ProgramPaths& paths,
                                           bool withDisplay);

// Says why the program does not start, as OpenMainWindow does.
void ReportStartFailure(Platform& platform, const std::string& message, bool withDisplay);

}  // namespace lumeira
