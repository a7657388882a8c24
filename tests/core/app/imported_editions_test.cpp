// The imported editions of the program directory against the book tables: every
// chapter of every book must open by the names the tables give. Skipped when the
// build found no SWORD modules to import.

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "base/file_io.h"
#include "navigation/reference.h"
#include "scripture/data_files.h"
#include "support/imported_edition.h"

namespace lumeira {
namespace {

class ImportedEdition : public ::testing::TestWithParam<int> {};

TEST_P(ImportedEdition, EveryChapterOpensByItsBookName) {
  const int edition = GetParam();
  const std::string path = ImportedEditionPath(edition);
  if (!FileExists(path)) GTEST_SKIP() << path << " was not imported";
  AppState state;
  LoadImportedEdition(edition, state.Scripture);
  for (int book = 0; book < kBookCount; ++book) {
    const std::string& name = state.Scripture.Books.BookNames[book];
    for (int chapter = 1; chapter <= kChapterCounts[book]; ++chapter) {
      state.Navigation.ReferenceText = name + " " + std::to_string(chapter) + ".1";
      state.Navigation.FreshReference = true;
      ASSERT_TRUE(LookupReference(state.Navigation, state.Scripture, state.Search).Found)
          << name << " " << chapter;
      EXPECT_EQ(state.Scripture.ScriptureText.View().substr(state.Navigation.PassageStart - 1, 2),
                "1 ");
    }
    // One past the last chapter is not there.
    state.Navigation.ReferenceText = name + " " + std::to_string(kChapterCounts[book] + 1);
    EXPECT_FALSE(LookupReference(state.Navigation, state.Scripture, state.Search).Found) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(KingJamesAndSpanish, ImportedEdition, ::testing::Values(2, 3));

}  // namespace
}  // namespace lumeira
