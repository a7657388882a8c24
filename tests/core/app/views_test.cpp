#include "app/views.h"

#include <gtest/gtest.h>

namespace lumeira {
namespace {

TEST(ViewsTest, ProphecyAndNotesStoreOnlyWhenLeavingTheReadingView) {
  ViewState views;
  views.CurrentView = ViewId::Reading;
  views.List = {ListMode::Bible};
  EXPECT_TRUE(EnterOtherView(views, OtherView::Prophecy, {"reading", true}));
  EXPECT_EQ(views.CurrentView, ViewId::Prophecy);
  EXPECT_EQ(views.List, ShownList{ListMode::Prophecies});
  EXPECT_EQ(views.SavedStatusText, "reading");
  EXPECT_TRUE(views.SavedCopyEnabled);

  // Again: the view is in front, the opener does nothing and stores nothing.
  EXPECT_FALSE(EnterOtherView(views, OtherView::Prophecy, {"prophecy", false}));
  EXPECT_EQ(views.SavedStatusText, "reading");
  EXPECT_TRUE(views.SavedCopyEnabled);

  // Notes from the prophecy view: not leaving the reading view, nothing stored.
  EXPECT_TRUE(EnterOtherView(views, OtherView::Notes, {"prophecy", false}));
  EXPECT_EQ(views.CurrentView, ViewId::Notes);
  EXPECT_EQ(views.List, ShownList{ListMode::None});
  EXPECT_EQ(views.SavedStatusText, "reading");
  EXPECT_FALSE(EnterOtherView(views, OtherView::Notes, {"notes", false}));
}

TEST(ViewsTest, WebStoresNothingAndMailAlwaysKeepsTheStatusText) {
  ViewState views;
  views.CurrentView = ViewId::Reading;
  views.SavedCopyEnabled = true;
  EXPECT_TRUE(EnterOtherView(views, OtherView::Web, {"reading", false}));
  EXPECT_EQ(views.CurrentView, ViewId::Web);
  EXPECT_EQ(views.SavedStatusText, "");
  EXPECT_TRUE(views.SavedCopyEnabled);
  // Web and mail open again from themselves and switch between each other.
  EXPECT_TRUE(EnterOtherView(views, OtherView::Web, {"web", false}));
  EXPECT_TRUE(EnterOtherView(views, OtherView::Mail, {"web", false}));
  EXPECT_EQ(views.CurrentView, ViewId::Mail);
  EXPECT_EQ(views.SavedStatusText, "web");
  EXPECT_TRUE(views.SavedCopyEnabled);
}

TEST(ViewsTest, ReadingViewEntersOnce) {
  ViewState views;
  EXPECT_EQ(views.CurrentView, ViewId::None);
  EXPECT_TRUE(EnterReadingView(views));
  EXPECT_EQ(views.CurrentView, ViewId::Reading);
  EXPECT_FALSE(EnterReadingView(views));
}

}  // namespace
}  // namespace lumeira
