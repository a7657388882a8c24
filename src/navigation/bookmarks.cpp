/*
 * Turns bookmarks into tab-separated text and back in two forms: the program's own file, which
 * stores edition numbers, and an exchange form with readable references and edition names. An
 * import goes through ImportBookmarkLines, which also notes the lines it could not take, then
 * MergeBookmarks, which adds the new ones to the caller's list, and BookmarkImportReport, which
 * words both results. Passage and edition together identify a bookmark; the label does not count.
 * No state is kept here: the caller owns the list and has to write it after a change.
 */
#include "navigation/bookmarks.h"

#include "base/file_io.h"
#include "base/folding.h"
#include "base/message_language.h"
#include "base/parsing.h"
#include "base/small_file.h"
#include "navigation/passage_history.h"

namespace lumeira {

// ImportBookmarkLines compares against these names, so changing one stops it from recognising that
// edition in texts exported earlier.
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
  // A King James bookmark labelled "Hope" gives "Hope - ", the reference and " (KJV)"; without a
  // label the caption starts at the reference.
  return bookmark.Label.empty() ? reference : bookmark.Label + " - " + reference;
}

std::string CleanBookmarkLabel(const std::string& label) {
  std::string clean;
  for (const char c : label) {
    // A tab or line end inside a label would split its line in the file, so control bytes become
    // blanks. The cast keeps bytes from 0x80 up, negative where char is signed, from counting as
    // control.
    const bool control = static_cast<unsigned char>(c) < 0x20;
    clean += control ? ' ' : c;
  }
  const std::size_t from = clean.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  // For "  ab " the first character is at 2 and the last at 3, so 3 - 2 + 1 = 2 bytes are kept.
  clean = clean.substr(from, clean.find_last_not_of(' ') - from + 1);
  // The limit counts bytes after trimming, so blanks at the ends do not use it up.
  if (clean.size() > kBookmarkLabelLimit) clean.resize(kBookmarkLabelLimit);
  return clean;
}

// The index returned holds only until the list is next changed.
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
    // The edition number is field 3, after the passage, and the label in field 4 may be absent. A
    // line that cannot be read is passed over without notice, so the others still load, but it is
    // gone once the list is written back.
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
    // The field order has to match BookmarksFromFileLines. The label is cleaned here too, as a tab
    // in it would shift the fields.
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
    // ImportBookmarkLines reads this same order: reference, label, edition name, then "c" for one
    // chapter or "r" otherwise.
    lines.push_back(PassageReferenceText(bookmark.Passage, books) + "\t" +
                    CleanBookmarkLabel(bookmark.Label) + "\t" +
                    EditionShortName(bookmark.BookmarkEdition) + "\t" +
                    (bookmark.Passage.OneChapter ? "c" : "r"));
  }
  return JoinLinesCrLf(lines);
}

BookmarkImport ImportBookmarkLines(const std::vector<std::string>& lines, const BookTables& books,
                                   Edition edition,
                                   const std::function<bool(const PassageRef&)>& inEdition) {
  BookmarkImport result;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Blank lines are skipped but still counted, so the numbers reported match the lines of the
    // text: lines[2] is reported as 3.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::vector<std::string> fields = SplitTabs(line);
    std::optional<PassageRef> passage = ParsePassageRef(fields[0], books);
    if (!passage) {
      result.RefusedLines.push_back(i + 1);
      continue;
    }
    Bookmark bookmark{*passage, edition,
                      fields.size() > 1 ? CleanBookmarkLabel(fields[1]) : std::string()};
    // The edition passed in is only the default: a name found in field 2 replaces it, and an
    // unknown name leaves it.
    if (fields.size() > 2) {
      for (const Edition named : kEditions) {
        if (fields[2] == EditionShortName(named)) bookmark.BookmarkEdition = named;
      }
    }
    // Only "r" changes the passage; "c" or an absent field keeps what ParsePassageRef decided.
    if (fields.size() > 3 && fields[3] == "r") bookmark.Passage.OneChapter = false;
    // An empty inEdition skips this check.
    if (inEdition && !inEdition(bookmark.Passage)) {
      result.MissingLines.push_back(i + 1);
      continue;
    }
    result.Bookmarks.push_back(std::move(bookmark));
  }
  return result;
}

BookmarkMerge MergeBookmarks(std::vector<Bookmark>& bookmarks,
                             const std::vector<Bookmark>& imported, std::size_t limit) {
  BookmarkMerge merged;
  for (const Bookmark& bookmark : imported) {
    // Looked up before the limit, so a known bookmark counts as AlreadyThere even in a full list.
    // With limit 3, a list of A and B and an import of A, C, D, the counts are one already there,
    // one added and one over. Added entries are searched too, which catches repeats within the
    // import.
    if (FindBookmark(bookmarks, bookmark.Passage, bookmark.BookmarkEdition)) {
      ++merged.AlreadyThere;
    } else if (bookmarks.size() >= limit) {
      ++merged.OverLimit;
    } else {
      bookmarks.push_back(bookmark);
      ++merged.Added;
    }
  }
  return merged;
}

namespace {

// The first line numbers: "3, 6, 9, ...".
std::string FirstLines(const std::vector<std::size_t>& lines) {
  constexpr std::size_t kNamed = 10;
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
  }
  // Ten lines are listed in full; with twelve, the first ten are followed by ", ...".
  return lines.size() > kNamed ? text + ", ..." : text;
}

}  // namespace

std::string BookmarkImportReport(const BookmarkImport& imported, const BookmarkMerge& merged,
                                 const std::string& importedLabel,
                                 const std::string& refusedLabel) {
  // The added count is shown even when it is 0; the parts below appear only when they have
  // something to tell.
  std::string report = importedLabel + " " + std::to_string(merged.Added);
  if (!imported.RefusedLines.empty()) {
    report += "\r\n" + refusedLabel + " " + FirstLines(imported.RefusedLines);
  }
  if (!imported.MissingLines.empty()) {
    report +=
        Say("\r\nPassagens que esta edição não tem: {1} (linhas {2})",
            "\r\nPassages this edition does not have: {1} (lines {2})",
            "\r\nPasajes que esta edición no tiene: {1} (líneas {2})",
            {std::to_string(imported.MissingLines.size()), FirstLines(imported.MissingLines)});
  }
  if (merged.AlreadyThere > 0) {
    report += Say("\r\nJá marcadas: {1}", "\r\nAlready bookmarked: {1}", "\r\nYa marcados: {1}",
                  {std::to_string(merged.AlreadyThere)});
  }
  // The text names kBookmarkLimit, so it is right only if MergeBookmarks was given that same
  // limit.
  if (merged.OverLimit > 0) {
    report +=
        Say("\r\nAlém do limite de {1} marcadores: {2}", "\r\nPast the limit of {1} bookmarks: {2}",
            "\r\nMás allá del límite de {1} marcadores: {2}",
            {std::to_string(kBookmarkLimit), std::to_string(merged.OverLimit)});
  }
  return report;
}

// Returns indexes into the full list, not copies, so they go stale when the list changes.
std::vector<std::size_t> FilterBookmarks(const std::vector<Bookmark>& bookmarks,
                                         const BookTables& books, const std::string& text) {
  const std::string wanted = FoldText(text);
  std::vector<std::size_t> shown;
  for (std::size_t i = 0; i < bookmarks.size(); ++i) {
    // Both sides are folded the same way, and the search covers the whole caption: label,
    // reference and edition name. An empty filter keeps the whole list.
    if (wanted.empty() ||
        FoldText(BookmarkCaption(bookmarks[i], books)).find(wanted) != std::string::npos) {
      shown.push_back(i);
    }
  }
  return shown;
}

}  // namespace lumeira
