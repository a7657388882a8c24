#include "navigation/bookmarks.h"

#include "base/file_io.h"
#include "base/parsing.h"
#include "base/small_file.h"
#include "navigation/passage_history.h"

namespace lumeira {

std::string EditionShortName(Edition edition) {
  switch (edition) {
    case Edition::KingJames:
      return "KJV";
    case Edition::Spanish:
      return "SE";
    case Edition::Portuguese:
      break;
  }
  return "ACF";
}

std::string BookmarkCaption(const Bookmark& bookmark, const BookTables& books) {
  const std::string reference = PassageReferenceText(bookmark.Passage, books) + " (" +
                                EditionShortName(bookmark.BookmarkEdition) + ")";
  return bookmark.Label.empty() ? reference : bookmark.Label + " - " + reference;
}

std::string CleanBookmarkLabel(const std::string& label) {
  std::string clean;
  for (const char c : label) {
    const bool control = static_cast<unsigned char>(c) < 0x20;
    clean += control ? ' ' : c;
  }
  const std::size_t from = clean.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  clean = clean.substr(from, clean.find_last_not_of(' ') - from + 1);
  if (clean.size() > kBookmarkLabelLimit) clean.resize(kBookmarkLabelLimit);
  return clean;
}

std::optional<std::size_t> FindBookmark(const std::vector<Bookmark>& bookmarks,
                                        const PassageRef& passage, Edition edition) {
  for (std::size_t i = 0; i < bookmarks.size(); ++i) {
    if (bookmarks[i].Passage == passage && bookmarks[i].BookmarkEdition == edition) return i;
  }
  return std::nullopt;
}

std::string BookmarksPath(const ProgramPaths& paths) {
  return paths.ConfigDir + "marcadores.txt";
}

std::vector<Bookmark> BookmarksFromFileLines(const std::vector<std::string>& lines) {
  std::vector<Bookmark> bookmarks;
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = SplitTabs(line);
    const std::optional<PassageRef> passage = PassageFromFields(fields);
    if (!passage || fields.size() < 4) continue;
    const std::optional<int> number = ParseSmallInteger(fields[3]);
    const std::optional<Edition> edition = number ? EditionFromNumber(*number) : std::nullopt;
    if (!edition) continue;
    bookmarks.push_back(
        {*passage, *edition, fields.size() > 4 ? CleanBookmarkLabel(fields[4]) : std::string()});
  }
  return bookmarks;
}

std::string BookmarksFileText(const std::vector<Bookmark>& bookmarks) {
  std::vector<std::string> lines;
  lines.reserve(bookmarks.size());
  for (const Bookmark& bookmark : bookmarks) {
    lines.push_back(PassageFields(bookmark.Passage) + "\t" +
                    std::to_string(EditionNumber(bookmark.BookmarkEdition)) + "\t" +
                    CleanBookmarkLabel(bookmark.Label));
  }
  return JoinLinesCrLf(lines);
}

std::vector<Bookmark> ReadBookmarks(const std::string& path) {
  // A folder of that name is no missing file: reading it says what is wrong.
  if (!FileExists(path) && NotAFileReason(path).empty()) return {};
  return BookmarksFromFileLines(ReadSmallFileLines(path));
}

void WriteBookmarks(const std::string& path, const std::vector<Bookmark>& bookmarks) {
  WriteFileAtomic(path, BookmarksFileText(bookmarks));
}

std::string ExportBookmarksText(const std::vector<Bookmark>& bookmarks, const BookTables& books) {
  std::vector<std::string> lines;
  lines.reserve(bookmarks.size());
  for (const Bookmark& bookmark : bookmarks) {
    std::string line = PassageReferenceText(bookmark.Passage, books);
    if (!bookmark.Label.empty()) line += "\t" + bookmark.Label;
    lines.push_back(std::move(line));
  }
  return JoinLinesCrLf(lines);
}

BookmarkImport ImportBookmarkLines(const std::vector<std::string>& lines, const BookTables& books,
                                   Edition edition) {
  BookmarkImport result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::size_t tab = line.find('\t');
    const std::optional<PassageRef> passage = ParsePassageRef(line.substr(0, tab), books);
    if (!passage) {
      result.RefusedLines.push_back(i + 1);
      continue;
    }
    const std::string label =
        tab == std::string::npos ? std::string() : CleanBookmarkLabel(line.substr(tab + 1));
    result.Bookmarks.push_back({*passage, edition, label});
  }
  return result;
}

std::size_t MergeBookmarks(std::vector<Bookmark>& bookmarks,
                           const std::vector<Bookmark>& imported) {
  std::size_t added = 0;
  for (const Bookmark& bookmark : imported) {
    if (FindBookmark(bookmarks, bookmark.Passage, bookmark.BookmarkEdition)) continue;
    bookmarks.push_back(bookmark);
    ++added;
  }
  return added;
}

}  // namespace lumeira
