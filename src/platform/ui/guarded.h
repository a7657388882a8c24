#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace lumeira {

class Platform;

// The one report function: an error that reached a handler is shown in the
// platform's error box and the program goes on. Without a platform (before the
// window exists, or while a box is already up) the message goes to standard
// error in the terminal's encoding.
void ReportError(const std::string& message);
// Where ReportError shows its box; nullptr sends the messages to stderr.
void SetErrorPlatform(Platform* platform);

// While one lives, ReportError hands every error to `route` instead of the
// box (a mail send reports its failure on the mail panel).
class ErrorRoute {
 public:
  explicit ErrorRoute(std::function<void(const std::string&)> route);
  ~ErrorRoute();
  ErrorRoute(const ErrorRoute&) = delete;
  ErrorRoute& operator=(const ErrorRoute&) = delete;

 private:
  std::function<void(const std::string&)> previous_;
};

// A long operation that lets events through while it runs (a search repaints
// its progress bars) holds a BusyScope. Until it ends no guarded handler runs:
// a timer tick, a second request or a network reply that arrives meanwhile is
// dropped, so nothing works on half-built results. The reader's own clicks and
// keys are held back by the operation and arrive once it is over.
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

  static bool Busy();
};

// Runs a handler: refused while busy, and an error it throws goes to
// ReportError instead of unwinding into Qt's event dispatch.
void RunGuarded(const std::function<void()>& handler);
// The same, busy or not (a handler that must not be lost).
void RunReportingErrors(const std::function<void()>& handler);

// Connects a signal to a handler through RunGuarded. The handler is a member
// function of the receiver (private ones too, when the receiver connects its
// own) or any callable; it takes the signal's arguments or none of them.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection GuardedConnect(Sender* sender, Signal signal, Receiver* receiver,
                                       Handler handler) {
  return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&... args) {
    RunGuarded([&] {
      if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(args)...>) {
          std::invoke(handler, receiver, std::forward<decltype(args)>(args)...);
        } else {
          std::invoke(handler, receiver);
        }
      } else if constexpr (std::is_invocable_v<Handler, decltype(args)...>) {
        std::invoke(handler, std::forward<decltype(args)>(args)...);
      } else {
        std::invoke(handler);
      }
    });
  });
}

}  // namespace lumeira
