/*
 * Checks bookmarks in their two written forms. The program's own file holds numbers for book and
 * edition and reads back unchanged, while the exported text holds plain references and loses the
 * edition, so an import gives every bookmark the edition it is told. Captions, the cleaning of
 * labels and the merging of an imported list into an existing one are checked on the same Bookmark
 * values.
 */
#include "navigation/bookmarks.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

// Builds a bookmark from a book index counted from 0, so 42 is John. The label is given in UTF-8
// and converted by W.
Bookmark B(int bookIndex, const char* numbers, Edition edition, const char* label) {
  return {{bookIndex, numbers, true}, edition, W(label)};
}

TEST(BookmarksTest, TheFileKeepsPassageEditionAndName) {
  testing::TempDir dir;
  const ProgramPaths paths = PortablePaths(dir.Dir());
  const std::vector<Bookmark> bookmarks = {
      B(42, "3.16", Edition::Portuguese, "Amor de Deus"),
      B(18, "23", Edition::KingJames, ""),
      B(44, "8.28-39", Edition::Spanish, "Nada nos separará"),
  };
  WriteBookmarks(BookmarksPath(paths), bookmarks);
  // The file counts books from 1, so index 42 is written as 43, and numbers the editions 1
  // Portuguese, 2 King James, 3 Spanish. An empty label still leaves its TAB before the line end.
  EXPECT_EQ(ReadFileBytes(dir.File("marcadores.txt")),
            W("43\t3.16\tc\t1\tAmor de Deus\r\n19\t23\tc\t2\t\r\n45\t8.28-39\tc\t3\tNada nos "
              "separará\r\n"));
  EXPECT_EQ(ReadBookmarks(BookmarksPath(paths)), bookmarks);

  // A bad line is dropped by itself and the good one before it is kept.
  dir.Write("marcadores.txt",
            "43\t3.16\tc\t1\tok\r\n"
            "43\t3.16\tc\t4\tno edition 4\r\n"
            "43\t3.16\tc\r\n"  // no edition
            "99\t1\tc\t1\tno book 99\r\n");
  EXPECT_EQ(ReadBookmarks(BookmarksPath(paths)),
            (std::vector<Bookmark>{B(42, "3.16", Edition::Portuguese, "ok")}));
  // A missing file simply means no bookmarks yet, but something that exists and cannot be read
  // must throw, or it would pass for an empty list.
  EXPECT_TRUE(ReadBookmarks(dir.File("none.txt")).empty());
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_THROW(ReadBookmarks(dir.File("folder")), FileError);
}

TEST(BookmarksTest, CaptionsAndLabels) {
  const BookTables& english = BookTablesFor(Edition::KingJames);
  // The book's name comes from the tables passed in and the tag in brackets from the bookmark, so
  // a Portuguese bookmark reads "John" with (ACF).
  EXPECT_EQ(BookmarkCaption(B(42, "3.16", Edition::Portuguese, "Love"), english),
            "Love - John 3.16 (ACF)");
  EXPECT_EQ(BookmarkCaption(B(18, "23", Edition::Spanish, ""), BookTablesFor(Edition::Portuguese)),
            "Salmos 23 (SE)");
  // A name is one line without tabs, trimmed and of a bounded length.
  EXPECT_EQ(CleanBookmarkLabel("  a\tb\r\nc  "), "a b  c");
  EXPECT_EQ(CleanBookmarkLabel(" \t "), "");
  EXPECT_EQ(CleanBookmarkLabel(std::string(500, 'x')).size(), kBookmarkLabelLimit);
}

TEST(BookmarksTest, ExportAndImportAsPlainReferences) {
  const std::vector<Bookmark> bookmarks = {
      B(42, "3.16", Edition::Portuguese, "Amor de Deus"),
      B(8, "2.1-10", Edition::KingJames, ""),
      B(17, "19.25", Edition::Portuguese, "Eu sei"),
  };
  const std::string text = ExportBookmarksText(bookmarks, BookTablesFor(Edition::Portuguese));
  EXPECT_EQ(text, W("João 3.16\tAmor de Deus\r\nI Samuel 2.1-10\r\nJó 19.25\tEu sei\r\n"));

  // Read back in another edition: every reference is found; the bookmarks
  // take that edition.
  const BookmarkImport back =
      ImportBookmarkLines(SplitLines(text), BookTablesFor(Edition::KingJames), Edition::KingJames);
  EXPECT_TRUE(back.RefusedLines.empty());
  ASSERT_EQ(back.Bookmarks.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.Bookmarks[i].Passage, bookmarks[i].Passage) << i;
    EXPECT_EQ(back.Bookmarks[i].Label, bookmarks[i].Label) << i;
    EXPECT_EQ(back.Bookmarks[i].BookmarkEdition, Edition::KingJames) << i;
  }

  // A file a person wrote: abbreviations, blank lines, and lines that are no
  // references, named by their numbers.
  const BookmarkImport written = ImportBookmarkLines(
      {"gn 1", "", "not a reference", "Psalms 23\tThe shepherd", "jo 3.16\t", "sl 999x"},
      BookTablesFor(Edition::Portuguese), Edition::Portuguese);
  EXPECT_EQ(written.RefusedLines, (std::vector<std::size_t>{3, 6}));
  EXPECT_EQ(written.Bookmarks,
            (std::vector<Bookmark>{B(0, "1", Edition::Portuguese, ""),
                                   B(18, "23", Edition::Portuguese, "The shepherd"),
                                   B(42, "3.16", Edition::Portuguese, "")}));

  // Merging adds only what is not there yet.
  std::vector<Bookmark> mine = {B(0, "1", Edition::Portuguese, "mine")};
  // Genesis 1 is already there under another label, and the label does not make it a different
  // bookmark. So two of the three are added and the existing label survives.
  EXPECT_EQ(MergeBookmarks(mine, written.Bookmarks), 2u);
  EXPECT_EQ(mine.size(), 3u);
  EXPECT_EQ(mine[0].Label, "mine");
}

}  // namespace
}  // namespace lumeira
