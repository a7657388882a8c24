/*
 * Builds the main window and turns an exception from its constructor into a message and an empty
 * pointer, so that the caller has one result to test.
 */
#include "app/ui/window_start.h"

#include <cstdio>
#include <exception>

#include "base/message_language.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

void ReportStartFailure(Platform& platform, const std::string& message, bool withDisplay) {
  if (withDisplay) {
    // A failing error box is ignored, so the reason still reaches standard error below.
    try {
      platform.ShowErrorBox(message);
    } catch (...) {
    }
  }
  std::fprintf(stderr, "%s\n", ToQString(message).toLocal8Bit().constData());
}

std::unique_ptr<MainWindow> OpenMainWindow(Platform& platform, const ProgramPaths& paths,
                                           bool withDisplay) {
  try {
    return std::make_unique<MainWindow>(platform, paths);
  } catch (const std::exception& error) {
    ReportStartFailure(platform, error.what(), withDisplay);
  } catch (...) {
    ReportStartFailure(platform, UnknownErrorMessage(), withDisplay);
  }
  return nullptr;
}

}  // namespace lumeira
