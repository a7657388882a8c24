#include "app/views.h"

#include <gtest/gtest.h>

namespace lumeira {
namespace {

TEST(ViewsTest, ProphecyAndNotesStoreOnlyWhenLeavingTheReadingView) {
  AppState state;
  state.CurrentView = kReadingView;
  state.ListMode = kBibleListMode;
  EXPECT_TRUE(EnterOtherView(state, OtherView::Prophecy, {"reading", true}));
  EXPECT_EQ(state.CurrentView, kProphecyView);
  EXPECT_EQ(state.ListMode, kProphecyListMode);
  EXPECT_EQ(state.SavedStatusText, "reading");
  EXPECT_TRUE(state.SavedCopyEnabled);

  // Again: the view is in front, the opener does nothing and stores nothing.
  EXPECT_FALSE(EnterOtherView(state, OtherView::Prophecy, {"prophecy", false}));
  EXPECT_EQ(state.SavedStatusText, "reading");
  EXPECT_TRUE(state.SavedCopyEnabled);

  // Notes from the prophecy view: not leaving the reading view, nothing stored.
  EXPECT_TRUE(EnterOtherView(state, OtherView::Notes, {"prophecy", false}));
  EXPECT_EQ(state.CurrentView, kNotesView);
  EXPECT_EQ(state.ListMode, kNoListMode);
  EXPECT_EQ(state.SavedStatusText, "reading");
  EXPECT_FALSE(EnterOtherView(state, OtherView::Notes, {"notes", false}));
}

TEST(ViewsTest, WebStoresNothingAndMailAlwaysKeepsTheStatusText) {
  AppState state;
  state.CurrentView = kReadingView;
  state.SavedCopyEnabled = true;
  EXPECT_TRUE(EnterOtherView(state, OtherView::Web, {"reading", false}));
  EXPECT_EQ(state.CurrentView, kWebOrMailView);
  EXPECT_EQ(state.SavedStatusText, "");
  EXPECT_TRUE(state.SavedCopyEnabled);
  // Web and mail share the value 0 and still switch between each other.
  EXPECT_TRUE(EnterOtherView(state, OtherView::Web, {"web", false}));
  EXPECT_TRUE(EnterOtherView(state, OtherView::Mail, {"web", false}));
  EXPECT_EQ(state.SavedStatusText, "web");
  EXPECT_TRUE(state.SavedCopyEnabled);
}

TEST(ViewsTest, ReadingViewEntersOnce) {
  AppState state;
  EXPECT_EQ(state.CurrentView, 0);
  EXPECT_TRUE(EnterReadingView(state));
  EXPECT_EQ(state.CurrentView, kReadingView);
  EXPECT_FALSE(EnterReadingView(state));
}

}  // namespace
}  // namespace lumeira
