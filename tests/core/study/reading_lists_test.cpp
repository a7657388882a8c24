// The ten reading lists: their structure, the labels of each edition, and every
// reference opened in the imported editions.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "i18n/language_file.h"
#include "navigation/chapter_steps.h"
#include "navigation/reference.h"
#include "scripture/data_files.h"
#include "study/reading_lists.h"
#include "support/imported_edition.h"
#include "support/reading_state.h"

namespace lumeira {
namespace {

using testing::ReadingState;

// "*76" for line 76.
std::string Title(int line) {
  std::string title(1, '*');
  title.append(std::to_string(line));
  return title;
}

// A language file whose title lines name their own line: "T76\" ... "T198\".
std::vector<std::string> NumberedTitles() {
  std::vector<std::string> lines(lang_line::kLastTopicTitle);
  for (int line = lang_line::kFirstTopicTitle; line <= lang_line::kLastTopicTitle; ++line) {
    lines[line - 1] = Title(line) + "\\";
  }
  return lines;
}

struct ListShape {
  int topics;
  int references;
};
constexpr ListShape kShapes[kReadingListCount] = {{22, 108}, {8, 47}, {6, 40},  {15, 20}, {16, 40},
                                                  {8, 18},   {7, 21}, {20, 72}, {13, 15}, {8, 9}};

TEST(ReadingLists, EachListInterleavesTitlesReferencesAndEmptyRows) {
  const ReadingListTexts lists = BuildReadingLists(Edition::Portuguese, NumberedTitles());
  int nextTitle = lang_line::kFirstTopicTitle;
  for (int n = 0; n < kReadingListCount; ++n) {
    SCOPED_TRACE("list " + std::to_string(n + 1));
    const std::vector<std::string> rows = ReadingListRows(lists[n]);
    int titles = 0, references = 0, empties = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string& row = rows[i];
      if (row.empty()) {
        ++empties;
        // An empty row stands between two topics: a title follows it.
        ASSERT_LT(i + 1, rows.size());
        EXPECT_EQ(rows[i + 1][0], '*');
      } else if (row[0] == '*') {
        // Titles come in file order, each opening its topic and followed by a reference.
        EXPECT_EQ(row, Title(nextTitle++));
        EXPECT_TRUE(i == 0 || rows[i - 1].empty());
        ASSERT_LT(i + 1, rows.size());
        EXPECT_NE(rows[i + 1][0], '*');
        ++titles;
      } else {
        EXPECT_NE(row.find(' '), std::string::npos) << row;
        ++references;
      }
    }
    EXPECT_EQ(titles, kShapes[n].topics);
    EXPECT_EQ(references, kShapes[n].references);
    EXPECT_EQ(empties, kShapes[n].topics - 1);
    EXPECT_FALSE(rows.back().empty()) << "no empty row after the last topic";
    EXPECT_EQ(lists[n].substr(lists[n].size() - 2), ".\\");
  }
  EXPECT_EQ(nextTitle, lang_line::kLastTopicTitle + 1);
}

TEST(ReadingLists, ShortLanguageFileGivesTopicsWithoutTitleRows) {
  // Only the first title of list 3 is present.
  const int firstTitle = kReadingLists[2].FirstTitleLine;
  std::vector<std::string> lines(firstTitle);
  lines[firstTitle - 1] = "Arrependimento\\";
  const std::vector<std::string> rows =
      ReadingListRows(BuildReadingLists(Edition::Portuguese, lines)[2]);
  ASSERT_GE(rows.size(), 9u);
  EXPECT_EQ(rows[0], "Arrependimento");
  EXPECT_EQ(rows[1], "MATEUS 3.1-2");
  EXPECT_EQ(rows[6], "ROMANOS 10.9-10");
  EXPECT_EQ(rows[7], "");
  EXPECT_EQ(rows[8], "MATEUS 6.16");  // the next topic's first reference, no title
}

TEST(ReadingLists, RowsOfAListText) {
  struct Case {
    std::string text;
    std::vector<std::string> rows;
  } cases[] = {
      {"A\\B 1\\/\\C\\D 2\\.\\", {"A", "B 1", "", "C", "D 2"}},
      {"A\\.\\tail", {"A"}},   // after the last "\" nothing is shown
      {"T B 1\\", {"T B 1"}},  // a title without its own "\" runs into the reference
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingListRows(c.text), c.rows) << c.text;
}

TEST(ReadingLists, LabelsOfTheThreeEditions) {
  struct Case {
    int edition;
    std::string row;
  } cases[] = {
      {1, "MATEUS 3.1-2"},
      {2, "Matthew 3.1-2"},
      {3, "MATEO 3.1-2"},
      {1, "FILIPENSES 3.1-11"},
      {2, "Phillipians 3.1-11"},
      {3, "FILIPENSES 3.1-11"},
      {1, W("PROVÉRBIOS 17.17")},
      {3, "PROVERBIOS 17.17"},
      {2, "Song 2.10-15"},
      {3, W("GÉNESIS 2.4-3.24")},
      {1, W("JÓ 19.25-27")},
      {3, "JOB 19.25-27"},
      // Odd entries keep their numbers in every edition.
      {1, "I REIS 43"},
      {2, "I Kings 43"},
      {3, "I REYES 43"},
      {2, "Luke 2.41.52"},
      {3, "MATEO 12-22.37"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows;
    for (const std::string& list :
         BuildReadingLists(*EditionFromNumber(c.edition), NumberedTitles())) {
      const auto listRows = ReadingListRows(list);
      rows.insert(rows.end(), listRows.begin(), listRows.end());
    }
    EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end())
        << "edition " << c.edition << ": " << Cp1252ToUtf8(c.row);
  }
}

// The shipped language files title every topic: each title line stands as a row
// of its own, so every list shows exactly its titles, references and empty rows.
TEST(ReadingLists, ShippedLanguageFilesTitleEveryTopic) {
  for (int language = 1; language <= 3; ++language) {
    const std::string path = std::string(LUMEIRA_FIXTURES_DIR) + "/../../resources/lang/" +
                             LanguageFileName(*LanguageFromNumber(language));
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kLanguageFileLines) << path;
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'),
              std::count(bytes.begin(), bytes.end(), '\r'))
        << path << ": CR LF line ends";
    const std::vector<std::string> lines = ReadLanguageFile(path);
    std::set<std::string> titles;
    for (int line = lang_line::kFirstTopicTitle; line <= lang_line::kLastTopicTitle; ++line) {
      const std::string& title = lines[line - 1];
      ASSERT_GE(title.size(), 2u) << path << " line " << line;
      EXPECT_EQ(title.back(), '\\') << path << " line " << line;
      titles.insert(title);
    }
    const ReadingListTexts lists = BuildReadingLists(*EditionFromNumber(language), lines);
    for (int n = 0; n < kReadingListCount; ++n) {
      const auto rows = ReadingListRows(lists[n]);
      EXPECT_EQ(static_cast<int>(rows.size()), 2 * kShapes[n].topics - 1 + kShapes[n].references)
          << path << " list " << n + 1;
      EXPECT_EQ(titles.count(rows.front() + "\\"), 1u) << path << " list " << n + 1;
    }
  }
}

// Every label must lead the lookup to its own book in its edition.
TEST(ReadingLists, EveryLabelResolvesToItsBook) {
  for (int edition = 1; edition <= 3; ++edition) {
    for (const ListBookLabel& label : kListBookLabels) {
      const std::string text = W(label.Labels[edition - 1]);
      EXPECT_EQ(ResolveBookIndex(text, BookTablesFor(*EditionFromNumber(edition))), label.Book - 1)
          << "edition " << edition << " " << Cp1252ToUtf8(text);
    }
  }
}

// The chapter a reference starts in: the digits after its last blank.
int ChapterOf(const std::string& reference) {
  return std::atoi(reference.c_str() + reference.rfind(' ') + 1);
}

// Opens every reference of every list as a click on its row does, and checks that
// the lookup lands in the labelled book and chapter.
class ImportedListEdition : public ::testing::TestWithParam<int> {};

TEST_P(ImportedListEdition, EveryRegularReferenceOpensItsPassage) {
  const int edition = GetParam();
  const std::string path = ImportedEditionPath(edition);
  if (!FileExists(path)) GTEST_SKIP() << path << " was not imported";
  ReadingState state;
  LoadImportedEdition(edition, state.Scripture);

  // Entries the lists have always carried that name no passage as written.
  const std::set<std::string> irregular = {W("I REIS 2.12-11"), W("I REIS 43")};
  std::set<std::string> failed;
  for (const ReadingTopic& topic : kReadingTopics) {
    for (std::string_view reference : topic.References) {
      if (reference.empty()) break;
      const std::string row = ListReference(reference, *EditionFromNumber(edition));
      const int book =
          std::find_if(kListBookLabels.begin(), kListBookLabels.end(), [&](const ListBookLabel& l) {
            return reference.starts_with(l.Labels[0]);
          })->Book;
      state.Navigation.ReferenceText = row;
      const EntryOpening opening =
          PlanOpenEntry(state.Navigation, state.Scripture.Books, ViewId::Reading, 0);
      bool opened = false;
      if (opening.OpeningKind == EntryOpening::Kind::Lookup) {
        state.Navigation.ReferenceText = opening.Text;
        opened = LookupReference(state.Navigation, state.Scripture, state.Search).Found;
      }
      opened = opened &&
               state.Navigation.Reference.BookKey == state.Scripture.Books.BookNames[book - 1] &&
               state.Navigation.Reference.FromChapter == ChapterOf(row);
      if (!opened) failed.insert(W(reference));
    }
  }
  for (const std::string& reference : failed) {
    std::cout << "[ note     ] edition " << edition << " does not open " << Cp1252ToUtf8(reference)
              << "\n";
    EXPECT_TRUE(irregular.count(reference)) << Cp1252ToUtf8(reference);
  }
}

INSTANTIATE_TEST_SUITE_P(KingJamesAndSpanish, ImportedListEdition, ::testing::Values(2, 3));

}  // namespace
}  // namespace lumeira
