#pragma once

namespace lumeira {

// The views of the window. None is where the program stands before its first
// view switch.
enum class ViewId { None, Reading, Prophecy, Notes, Web, Mail };

// What the reading view's list shows: nothing of ours, one of the ten reading
// lists, the prophecies or the Bible itself.
enum class ListMode { None, ReadingList, Prophecies, Bible };

struct ShownList {
  ListMode Mode = ListMode::None;
  int ReadingList = 0;  // 1..10 in menu order when Mode is ReadingList, else 0
  bool operator==(const ShownList&) const = default;
};

inline constexpr ShownList ReadingListShown(int list) {
  return {ListMode::ReadingList, list};
}

}  // namespace lumeira
