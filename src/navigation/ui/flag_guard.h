#pragma once

namespace lumeira {

// Resets a flag on every way out of a handler, errors included.
struct FlagGuard {
  explicit FlagGuard(bool& flag, bool value = true) : flag_(flag), value_(value) { flag_ = value; }
  ~FlagGuard() { flag_ = !value_; }
  bool& flag_;
  bool value_;
};

}  // namespace lumeira
