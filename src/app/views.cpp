#include "app/views.h"

namespace lumeira {

int ViewNumber(OtherView view) {
  switch (view) {
    case OtherView::Prophecy:
      return kProphecyView;
    case OtherView::Notes:
      return kNotesView;
    case OtherView::Web:
    case OtherView::Mail:
      return kWebOrMailView;
  }
  return kWebOrMailView;
}

bool EnterReadingView(AppState& state) {
  if (state.CurrentView == kReadingView) return false;
  state.CurrentView = kReadingView;
  return true;
}

bool EnterOtherView(AppState& state, OtherView view, const ReadingViewMemory& current) {
  const int number = ViewNumber(view);
  const bool storesOnLeave = view == OtherView::Prophecy || view == OtherView::Notes;
  if (storesOnLeave && state.CurrentView == number) return false;
  if (storesOnLeave && state.CurrentView == kReadingView) {
    state.SavedCopyEnabled = current.CopyEnabled;
    state.SavedStatusText = current.StatusText;
  }
  // The mail panel writes over the status bar with its own texts, so it keeps
  // the reading view's text whatever view it was opened from.
  if (view == OtherView::Mail) state.SavedStatusText = current.StatusText;
  const int listMode = view == OtherView::Prophecy ? kProphecyListMode : kNoListMode;
  if (state.ListMode != listMode) state.ListMode = listMode;
  state.CurrentView = number;
  return true;
}

}  // namespace lumeira
