#include "app/views.h"

namespace lumeira {

ViewId ViewOf(OtherView view) {
  switch (view) {
    case OtherView::Prophecy:
      return ViewId::Prophecy;
    case OtherView::Notes:
      return ViewId::Notes;
    case OtherView::Web:
      return ViewId::Web;
    case OtherView::Mail:
      return ViewId::Mail;
  }
  return ViewId::None;
}

bool EnterReadingView(ViewState& views) {
  if (views.CurrentView == ViewId::Reading) return false;
  views.CurrentView = ViewId::Reading;
  return true;
}

bool EnterOtherView(ViewState& views, OtherView view, const ReadingViewMemory& current) {
  const ViewId id = ViewOf(view);
  const bool storesOnLeave = view == OtherView::Prophecy || view == OtherView::Notes;
  if (storesOnLeave && views.CurrentView == id) return false;
  if (storesOnLeave && views.CurrentView == ViewId::Reading) {
    views.SavedCopyEnabled = current.CopyEnabled;
    views.SavedStatusText = current.StatusText;
  }
  // The mail panel writes over the status bar with its own texts, so it keeps
  // the reading view's text whatever view it was opened from.
  if (view == OtherView::Mail) views.SavedStatusText = current.StatusText;
  views.List = {view == OtherView::Prophecy ? ListMode::Prophecies : ListMode::None};
  views.CurrentView = id;
  return true;
}

}  // namespace lumeira
