/*
 * Checks how bookmarks are stored, captioned, filtered, exported and imported. A bookmark built in
 * memory goes to a tab-separated file or to plain reference lines, and what comes back is compared
 * with the one that went in. Import runs in two stages: the lines are first turned into bookmarks
 * with lists of refused line numbers, then merged into the reader's list, and the report draws on
 * the results of both. File tests use a temporary folder of their own, so no state passes between
 * tests.
 */
#include "navigation/bookmarks.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

// The book index counts from zero, while the file counts from one: B(42, ...) is written as book
// 43. The flag fixed to true here is the kind of passage that the file and the export write as
// "c". W turns the UTF-8 literal into the program's Windows-1252 text.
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
  // Compared byte for byte: book plus one, numbers, kind, edition as 1 to 3, name, with CR LF
  // after it. A bookmark without a name still writes the tab before the empty field, as in
  // "19\t23\tc\t2\t".
  EXPECT_EQ(ReadFileBytes(dir.File("marcadores.txt")),
            W("43\t3.16\tc\t1\tAmor de Deus\r\n19\t23\tc\t2\t\r\n45\t8.28-39\tc\t3\tNada nos "
              "separará\r\n"));
  EXPECT_EQ(ReadBookmarks(BookmarksPath(paths)), bookmarks);

  // One good line followed by three bad ones: a bad line costs that line and not the rest of the
  // file.
  dir.Write("marcadores.txt",
            "43\t3.16\tc\t1\tok\r\n"
            "43\t3.16\tc\t4\tno edition 4\r\n"
            "43\t3.16\tc\r\n"  // no edition
            "99\t1\tc\t1\tno book 99\r\n");
  EXPECT_EQ(ReadBookmarks(BookmarksPath(paths)),
            (std::vector<Bookmark>{B(42, "3.16", Edition::Portuguese, "ok")}));
  // A missing file is an empty list, as on a first run, but a path that exists and can't be read
  // as a file, here a folder, throws. The caller can so tell "no bookmarks yet" from "bookmarks
  // not readable".
  EXPECT_TRUE(ReadBookmarks(dir.File("none.txt")).empty());
  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_THROW(ReadBookmarks(dir.File("folder")), FileError);
}

TEST(BookmarksTest, CaptionsAndLabels) {
  const BookTables& english = BookTablesFor(Edition::KingJames);
  // The book name comes from the tables passed in, the abbreviation from the bookmark's own
  // edition. That is why an ACF bookmark reads "John" here.
  EXPECT_EQ(BookmarkCaption(B(42, "3.16", Edition::Portuguese, "Love"), english),
            "Love - John 3.16 (ACF)");
  // With no name, the " - " goes too and the caption starts at the reference.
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
  // The reference is written with the book names of the given tables; the edition and kind follow
  // in columns of their own. An empty name keeps its column, so the edition stays third.
  const std::string text = ExportBookmarksText(bookmarks, BookTablesFor(Edition::Portuguese));
  EXPECT_EQ(text, W("João 3.16\tAmor de Deus\tACF\tc\r\nI Samuel 2.1-10\t\tKJV\tc\r\n"
                    "Jó 19.25\tEu sei\tACF\tc\r\n"));

  // A file a person wrote: abbreviations, blank lines, and lines that are no
  // references, named by their numbers.
  const BookmarkImport written = ImportBookmarkLines(
      {"gn 1", "", "not a reference", "Psalms 23\tThe shepherd", "jo 3.16\t", "sl x"},
      BookTablesFor(Edition::Portuguese), Edition::Portuguese);
  EXPECT_EQ(written.RefusedLines, (std::vector<std::size_t>{3, 6}));
  // These lines have no edition column, so they take the edition passed to the import. An English
  // book name is understood under the Portuguese tables as well.
  EXPECT_EQ(written.Bookmarks,
            (std::vector<Bookmark>{B(0, "1", Edition::Portuguese, ""),
                                   B(18, "23", Edition::Portuguese, "The shepherd"),
                                   B(42, "3.16", Edition::Portuguese, "")}));

  // Merging adds only what is not there yet.
  std::vector<Bookmark> mine = {B(0, "1", Edition::Portuguese, "mine")};
  // Genesis 1 is already in the list under another name, so the name plays no part in deciding
  // what is a duplicate. The other two are added.
  EXPECT_EQ(MergeBookmarks(mine, written.Bookmarks).Added, 2u);
  EXPECT_EQ(mine.size(), 3u);
  // The reader's own name survives the merge; the unnamed import doesn't overwrite it.
  EXPECT_EQ(mine[0].Label, "mine");
}

// An import keeps only passages the edition has, up to the limit, and says
// for each reason how many lines it left out.
TEST(BookmarksTest, ImportRefusesWhatTheEditionDoesNotHaveAndSaysWhy) {
  std::vector<std::string> lines = {"sl 1.6", "Salmos 1.33", "not a reference", "sl 1.6",
                                    "jo 3.16"};
  // Ten more lines make 15. One is no reference and one is not in the edition, which leaves 13;
  // the repeated "sl 1.6" stays in, since duplicates are left to the merge.
  for (int i = 1; i <= 10; ++i) lines.push_back("gn 1." + std::to_string(i));
  // Stands in for a lookup in the edition's text: Psalm 1.33 is the one passage it denies. Such a
  // line is a valid reference, so it goes to MissingLines and not to RefusedLines.
  const auto inEdition = [](const PassageRef& passage) {
    return !(passage.BookIndex == 18 && passage.Numbers == "1.33");
  };
  const BookmarkImport imported = ImportBookmarkLines(lines, BookTablesFor(Edition::Portuguese),
                                                      Edition::Portuguese, inEdition);
  EXPECT_EQ(imported.RefusedLines, (std::vector<std::size_t>{3}));
  EXPECT_EQ(imported.MissingLines, (std::vector<std::size_t>{2}));
  ASSERT_EQ(imported.Bookmarks.size(), 13u);

  std::vector<Bookmark> mine = {B(42, "3.16", Edition::Portuguese, "mine")};
  // With room for 8 and one held, 7 fit: "sl 1.6" and Genesis 1.1 to 1.6. The remaining four
  // verses go over the limit, and 7 + 2 + 4 accounts for the 13 imported.
  const BookmarkMerge merged = MergeBookmarks(mine, imported.Bookmarks, 8);
  EXPECT_EQ(merged.Added, 7u);
  EXPECT_EQ(merged.AlreadyThere, 2u);  // sl 1.6 twice, jo 3.16 marked before
  EXPECT_EQ(merged.OverLimit, 4u);
  EXPECT_EQ(mine.size(), 8u);

  const std::string report = BookmarkImportReport(imported, merged, "Imported:", "Not references:");
  for (const std::string& part : {std::string("Imported: 7\r\nNot references: 3\r\n"),
                                  W("Passagens que esta edição não tem: 1 (linhas 2)"),
                                  W("Já marcadas: 2"), W("Além do limite de 5000 marcadores: 4")}) {
    EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
  }
}

TEST(BookmarksTest, TheListFindsBookmarksByNameOrReference) {
  const std::vector<Bookmark> bookmarks = {
      B(42, "3.16", Edition::Portuguese, "Amor de Deus"),
      B(18, "23", Edition::KingJames, "O pastor"),
      B(44, "8.28", Edition::Spanish, ""),
  };
  const BookTables& books = BookTablesFor(Edition::Portuguese);
  // The results are positions in the unfiltered list, so a chosen row can be traced back to its
  // bookmark. An empty search keeps them all, in order.
  EXPECT_EQ(FilterBookmarks(bookmarks, books, ""), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(FilterBookmarks(bookmarks, books, "PASTOR"), (std::vector<std::size_t>{1}));
  EXPECT_EQ(FilterBookmarks(bookmarks, books, W("joão")), (std::vector<std::size_t>{0}));
  // This bookmark has no name, so the match must come from its reference in the given book names.
  // The next search matches the edition's abbreviation, again without regard to case.
  EXPECT_EQ(FilterBookmarks(bookmarks, books, "romanos 8"), (std::vector<std::size_t>{2}));
  EXPECT_EQ(FilterBookmarks(bookmarks, books, "kjv"), (std::vector<std::size_t>{1}));
  EXPECT_TRUE(FilterBookmarks(bookmarks, books, "nada").empty());
}

// Whatever the program holds goes out and comes back the same, in the book
// names of every language: every book, the shapes of numbers a lookup keeps,
// both kinds of passage, every edition; and the file keeps no numbers that
// could not come back.
TEST(BookmarksTest, ExportThenImportGivesTheSameBookmarks) {
  const char* const numbers[] = {"1",    "3.16", "3.16-18", "2.4-3.24", "119.1,5",
                                 "3:16", "1-3",  "23.1; 3", "150"};
  std::vector<Bookmark> held;
  for (int book = 0; book < kBookCount; ++book) {
    for (std::size_t n = 0; n < std::size(numbers); ++n) {
      // The edition moves on by one with each book, so a given shape of numbers meets each edition
      // as the books go by. Kind and name vary with n at steps of 2 and 3, which mixes them. B
      // can't be used here because it fixes the kind.
      const Edition edition = kEditions[(book + n) % std::size(kEditions)];
      held.push_back(
          {{book, numbers[n], n % 2 == 0}, edition, n % 3 == 0 ? "" : W("Ação ") + numbers[n]});
    }
  }
  testing::TempDir dir;
  WriteBookmarks(dir.File("marcadores.txt"), held);
  ASSERT_EQ(ReadBookmarks(dir.File("marcadores.txt")), held);
  for (const Edition language : kEditions) {
    for (const Edition current : kEditions) {
      // The names are written in one language and read under another edition's tables. The edition
      // must come from the exported column: if the import fell back on "current", the comparison
      // would fail for bookmarks of other editions.
      const BookmarkImport back =
          ImportBookmarkLines(SplitLines(ExportBookmarksText(held, BookTablesFor(language))),
                              BookTablesFor(current), current);
      // The message is evaluated only when the check fails, and then the list has a front element.
      EXPECT_TRUE(back.RefusedLines.empty()) << back.RefusedLines.front();
      // Must stop the test on a mismatch, because the loop below indexes both lists with the same
      // i.
      ASSERT_EQ(back.Bookmarks.size(), held.size());
      for (std::size_t i = 0; i < held.size(); ++i) {
        ASSERT_EQ(back.Bookmarks[i], held[i])
            << PassageReferenceText(held[i].Passage, BookTablesFor(language));
      }
    }
  }

  // Numbers the import would refuse are not kept by the file either.
  dir.Write("marcadores.txt",
            "43\t3.16:\tc\t2\tAmor\r\n43\t3..16\tc\t2\t\r\n43\t3.16\tc\t2\tok\r\n");
  // A separator at the end ("3.16:") and two in a row ("3..16") are dropped on reading, although
  // "3:16" with one between numbers is kept above.
  EXPECT_EQ(ReadBookmarks(dir.File("marcadores.txt")),
            (std::vector<Bookmark>{B(42, "3.16", Edition::KingJames, "ok")}));
}

}  // namespace
}  // namespace lumeira
