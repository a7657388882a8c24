#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira::ingest {

// The program's commentary files (Comentarios/<module>.dat), one per SWORD
// commentary module. Text file, UTF-8, CR LF:
//   LUMEIRA COMMENTARY 1
//   <module name> TAB <description>
//   @<book> <chapter> <first verse> <last verse>     an entry's header
//   <paragraph>                                      its paragraphs, one a line
// Verse 0 is a chapter's introduction, chapter 0 verse 0 the book's. A
// paragraph is never empty and never starts with "@"; "# " starts a heading;
// [[<book> <chapter>:<verse>[-<last>]|<label>]] is a reference to a passage.

struct CommentaryEntry {
  int Book = 0;  // 1..66
  int Chapter = 0;
  int FirstVerse = 0;
  int LastVerse = 0;
  std::vector<std::string> Paragraphs;
};

// A reference as a module writes it (an OSIS osisRef "John.3.16",
// "Gen.1.1-Gen.1.5", or a ThML passage "joh 3:3 joh 3:5") as the file
// writes it: "43 3:16", "1 1:1-5"; "" when it names no passage of the 66
// books. Supplied by the reader of the module, which knows its versification.
using ReferenceResolver = std::function<std::string(std::string_view reference)>;

// The paragraphs of one entry of a commentary module in OSIS or ThML markup
// (plain text passes as it is): headings (<title>, <h1>..<h6>) become "# "
// paragraphs, block elements and line breaks end a paragraph, references
// (<reference osisRef>, <scripRef passage>) become [[...|label]] when the
// resolver knows them, notes are left out, every other tag is removed.
std::vector<std::string> CommentaryParagraphs(std::string_view markup,
                                              const ReferenceResolver& resolve);

// The whole file; entries as given (book, chapter, verse order), those
// without a paragraph left out.
std::string CommentaryFileBytes(const std::string& moduleName, const std::string& description,
                                const std::vector<CommentaryEntry>& entries);

// The file of a module: "Comentarios/mhcc.dat" for MHCC.
std::string CommentaryFileName(std::string_view moduleName);

}  // namespace lumeira::ingest
