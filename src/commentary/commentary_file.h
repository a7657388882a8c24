#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// A commentary as lumeira-import writes it (Comentarios/<module>.dat, UTF-8,
// CR LF): the line "LUMEIRA COMMENTARY 1", the module's name and description
// separated by a TAB, then the entries in book, chapter, verse order, each a
// header line "@<book> <chapter> <first verse> <last verse>" followed by its
// paragraphs, one a line. Verse 0 is the chapter's introduction, chapter 0
// verse 0 the book's. Books are numbered 1 (Genesis) .. 66 (Revelation).

inline constexpr std::string_view kCommentaryFirstLine = "LUMEIRA COMMENTARY 1";
inline constexpr std::string_view kCommentaryFolder = "Comentarios/";

// The verses an entry covers.
struct CommentaryVerses {
  int Book = 1;  // 1..66
  int Chapter = 0;
  int FirstVerse = 0;
  int LastVerse = 0;

  bool operator==(const CommentaryVerses&) const = default;
};

struct CommentaryEntry {
  CommentaryVerses Verses;
  std::vector<std::string> Paragraphs;  // UTF-8, as the file holds them
};

// A passage the reader is shown: from FirstChapter.FirstVerse to
// LastChapter.LastVerse of one book, verse 0 meaning "from the first" for
// FirstVerse and "through the last" for LastVerse (a whole chapter is
// c.0-c.0).
struct CommentaryPassage {
  int Book = 1;  // 1..66
  int FirstChapter = 1;
  int FirstVerse = 0;
  int LastChapter = 1;
  int LastVerse = 0;
};

// Whether an entry belongs to what is shown for a passage: an entry whose
// verses meet it; a chapter's introduction when the passage takes that chapter
// from its start; the book's introduction when it takes chapter 1 from its
// start.
bool EntryMeetsPassage(const CommentaryVerses& entry, const CommentaryPassage& passage);

// An open commentary. Opening reads the file once to index its entries (where
// each one's paragraphs lie), so that a commentary of tens of megabytes costs
// only its index in memory; the paragraphs of a passage are read from the
// file when asked for.
class CommentaryFile {
 public:
  // Reads the head and indexes the entries. Throws FileError naming the file
  // when it cannot be read or is damaged: a wrong first line, a broken second
  // line or entry header (its line number said), a paragraph before the first
  // entry, an entry without paragraphs, a file cut short, or no entry at all.
  explicit CommentaryFile(std::string path);

  const std::string& Path() const { return path_; }
  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  std::size_t EntryCount() const { return index_.size(); }

  // The entries shown for the passage, in the file's order (a chapter's
  // introduction first, then by verse). A file changed on disk since it was
  // indexed is indexed again. Throws FileError when it cannot be read.
  std::vector<CommentaryEntry> EntriesFor(const CommentaryPassage& passage);

 private:
  struct IndexEntry {
    CommentaryVerses Verses;
    std::uint64_t Offset = 0;  // of its first paragraph
    std::uint64_t Length = 0;  // of its paragraphs, with their line ends
  };
  void Index();

  std::string path_;
  std::string name_;
  std::string description_;
  std::vector<IndexEntry> index_;
  std::uint64_t size_ = 0;
  std::int64_t modified_ = 0;  // nanoseconds since the epoch
};

}  // namespace lumeira
