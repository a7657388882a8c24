// The imported editions of the program directory against the book tables: every
// chapter of every book must open by the names the tables give. Skipped when the
// build found no SWORD modules to import.

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/file_io.h"
#include "navigation/reference.h"
#include "scripture/data_files.h"

namespace lumeira {
namespace {

class ImportedEdition : public ::testing::TestWithParam<int> {};

TEST_P(ImportedEdition, EveryChapterOpensByItsBookName) {
  const int edition = GetParam();
  const std::string path =
      std::string(LUMEIRA_APPDIR) + "/" + std::string(EditionFileName(edition));
  if (!FileExists(path)) GTEST_SKIP() << path << " was not imported";
  AppState state;
  state.ScriptureText = ReadWholeFile(path);
  state.Books = BookTablesFor(edition);
  for (int book = 0; book < kBookCount; ++book) {
    const std::string& name = state.Books.BookNames[book];
    for (int chapter = 1; chapter <= kChapterCounts[book]; ++chapter) {
      state.ReferenceText = name + " " + std::to_string(chapter) + ".1";
      state.FreshReference = true;
      ASSERT_TRUE(LookupReference(state).Found) << name << " " << chapter;
      EXPECT_EQ(state.ScriptureText.View().substr(state.PassageStart - 1, 2), "1 ");
    }
    // One past the last chapter is not there.
    state.ReferenceText = name + " " + std::to_string(kChapterCounts[book] + 1);
    EXPECT_FALSE(LookupReference(state).Found) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(KingJamesAndSpanish, ImportedEdition, ::testing::Values(2, 3));

}  // namespace
}  // namespace lumeira
