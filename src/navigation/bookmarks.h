#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "navigation/passage_ref.h"
#include "scripture/edition.h"

namespace lumeira {

// A passage the reader marked, with the edition it was read in and a name of
// their own (may be empty).
struct Bookmark {
  PassageRef Passage;
  Edition BookmarkEdition = Edition::Portuguese;
  std::string Label;  // Windows-1252, one line

  bool operator==(const Bookmark&) const = default;
};

// The short name of an edition, as the bookmarks show it: ACF, KJV, SE.
std::string EditionShortName(Edition edition);

// What the Bookmarks menu shows for a bookmark: its name and then the
// reference in the given tables (the interface language's), with the
// edition's short name: "Amor - João 3.16 (ACF)", or "João 3.16 (ACF)".
std::string BookmarkCaption(const Bookmark& bookmark, const BookTables& books);

// A label as it can be kept: one line, no tabs, blanks trimmed, at most
// kBookmarkLabelLimit bytes.
inline constexpr std::size_t kBookmarkLabelLimit = 200;
std::string CleanBookmarkLabel(const std::string& label);

// The index of a bookmark of the same passage in the same edition, if any.
std::optional<std::size_t> FindBookmark(const std::vector<Bookmark>& bookmarks,
                                        const PassageRef& passage, Edition edition);

// marcadores.txt in the reader's configuration folder: one bookmark a line,
// "book<TAB>numbers<TAB>kind<TAB>edition<TAB>label" (book 1..66, edition
// 1..3). Damaged lines are passed over.
std::string BookmarksPath(const ProgramPaths& paths);
std::vector<Bookmark> BookmarksFromFileLines(const std::vector<std::string>& lines);
std::string BookmarksFileText(const std::vector<Bookmark>& bookmarks);
// No file: no bookmarks. Throws FileError when it is there but unreadable.
std::vector<Bookmark> ReadBookmarks(const std::string& path);
// Atomic; throws FileError naming the file.
void WriteBookmarks(const std::string& path, const std::vector<Bookmark>& bookmarks);

// The export: a plain text of references, one a line, written with the given
// tables' book names, then a tab and the name, the edition's short name and
// the kind of the passage ("c" one chapter, "r" may run on):
// "João 3.16<TAB>Amor<TAB>ACF<TAB>c". Any Bible program, or a person, can
// read its first column; read back, it gives the same bookmarks.
std::string ExportBookmarksText(const std::vector<Bookmark>& bookmarks, const BookTables& books);

// Reading such a file (or one a person wrote: "jo 3.16", "Genesis 1"): each
// line a reference, optionally a tab and a name, the edition and the kind. A
// line that names no edition takes the given one; one that names no kind keeps
// to one chapter, as a typed reference does. Lines that hold no reference are
// counted by number (from 1); empty lines are passed over. When inEdition is
// given, a reference it does not find (a verse the edition does not have:
// "Salmos 1.33") is refused too, its line counted apart.
struct BookmarkImport {
  std::vector<Bookmark> Bookmarks;
  std::vector<std::size_t> RefusedLines;  // no reference
  std::vector<std::size_t> MissingLines;  // a passage the edition does not have
};
BookmarkImport ImportBookmarkLines(const std::vector<std::string>& lines, const BookTables& books,
                                   Edition edition,
                                   const std::function<bool(const PassageRef&)>& inEdition = {});

// The most bookmarks the program keeps: far more than a reader marks by hand,
// few enough for the list to stay quick.
inline constexpr std::size_t kBookmarkLimit = 5000;

// Adds the imported bookmarks that are not there yet, up to the limit.
struct BookmarkMerge {
  std::size_t Added = 0;
  std::size_t AlreadyThere = 0;
  std::size_t OverLimit = 0;
};
BookmarkMerge MergeBookmarks(std::vector<Bookmark>& bookmarks,
                             const std::vector<Bookmark>& imported,
                             std::size_t limit = kBookmarkLimit);

// What an import did, for the reader: how many were added (after the label
// importedLabel), the lines that hold no reference (their first numbers,
// after refusedLabel) and, for each other reason, how many were left out.
std::string BookmarkImportReport(const BookmarkImport& imported, const BookmarkMerge& merged,
                                 const std::string& importedLabel, const std::string& refusedLabel);

// The indexes of the bookmarks whose caption holds the text, ignoring case
// and accents (all of them for an empty text).
std::vector<std::size_t> FilterBookmarks(const std::vector<Bookmark>& bookmarks,
                                         const BookTables& books, const std::string& text);

}  // namespace lumeira
