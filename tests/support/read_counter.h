#pragma once

#include <atomic>
#include <string>

#include "scripture/loader.h"

namespace lumeira {

// How many data files the loader has read since the first call, for the tests
// that check no file is read twice: take the count before and after.
inline int DataFileReadCount() {
  static std::atomic<int> count{0};
  static const bool observing = [] {
    SetDataFileReadObserver([](const std::string&) { ++count; });
    return true;
  }();
  (void)observing;
  return count.load();
}

}  // namespace lumeira
