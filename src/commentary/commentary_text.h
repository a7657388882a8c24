#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commentary/commentary_file.h"

namespace lumeira {

// A paragraph of a commentary entry, read for showing: a heading ("# " first)
// or plain text, in which "[[<book> <chapter>:<verse>[-<last>]|<label>]]" is a
// reference to a passage shown by its label.

struct CommentaryPiece {
  std::string Text;  // UTF-8: the text, or the reference's label
  std::optional<CommentaryVerses> Reference;
};

struct CommentaryParagraph {
  bool Heading = false;
  std::vector<CommentaryPiece> Pieces;  // adjacent plain texts joined
};

// The pieces of one paragraph line. A reference whose passage cannot be read
// is shown by its label as plain text; an unclosed "[[" is plain text.
CommentaryParagraph ParseCommentaryParagraph(std::string_view line);

// The paragraph as plain text: references by their labels, a heading without
// its "# ".
std::string CommentaryPlainText(const CommentaryParagraph& paragraph);

// What an entry is about, for its title: the book's name, the chapter, and
// the verses when the entry is of verses ("John 3.16", "Psalms 119.1-8",
// "John 3" for the chapter's introduction, "John" for the book's). bookName
// is the name in whatever encoding the caller shows.
std::string EntryTitle(const CommentaryVerses& verses, std::string_view bookName);

}  // namespace lumeira
