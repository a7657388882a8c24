/*
 * Brings errors from handlers to one outlet: RunGuarded catches them, and ReportError tries the
 * current route, then the platform's box, then standard error. The state is shared by the whole
 * program and has no lock, so these calls belong on one thread.
 */
#include "platform/ui/guarded.h"

#include <QString>
#include <cstdio>
#include <exception>

#include "base/message_language.h"
#include "platform/platform.h"
#include "platform/ui/text_codec.h"

namespace lumeira {

namespace {

Platform* errorPlatform = nullptr;
bool reporting = false;
// A count, not a flag: with nested scopes, handlers run again only when the outermost ends.
int busyDepth = 0;
std::function<void(const std::string&)> errorRoute;

}  // namespace

void SetErrorPlatform(Platform* platform) {
  errorPlatform = platform;
}

void ReportError(const std::string& message) {
  if (errorRoute) {
    errorRoute(message);
    return;
  }
  // The error box runs its own event loop; an error raised while it is up is
  // written out instead of stacking boxes.
  if (errorPlatform == nullptr || reporting) {
    std::fprintf(stderr, "%s\n", ToQString(message).toLocal8Bit().constData());
    return;
  }
  reporting = true;
  try {
    errorPlatform->ShowErrorBox(message);
  } catch (...) {
  }
  reporting = false;
}

ErrorRoute::ErrorRoute(std::function<void(const std::string&)> route)
    : previous_(std::move(errorRoute)) {
  errorRoute = std::move(route);
}

ErrorRoute::~ErrorRoute() {
  // Routes must end in reverse order of their creation, or a finished one comes back.
  errorRoute = std::move(previous_);
}

BusyScope::BusyScope() {
  ++busyDepth;
}

BusyScope::~BusyScope() {
  --busyDepth;
}

bool BusyScope::Busy() {
  return busyDepth > 0;
}

void RunGuarded(const std::function<void()>& handler) {
  if (BusyScope::Busy()) return;
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError(UnknownErrorMessage());
  }
}

}  // namespace lumeira
