#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "strongs/strong_number.h"

namespace lumeira {

// A Strong's lexicon as the importer writes it (strong_hebrew.dat,
// strong_greek.dat), UTF-8 with CR LF line ends, since the original words are
// Hebrew and Greek:
//
//   LUMEIRA LEXICON 1
//   <the lexicon's title>
//   H430<TAB>original<TAB>transliteration<TAB>pronunciation<TAB>short definition<TAB>entry
//   ...
//
// one line per entry, ascending by number. No field holds a tab or a line end;
// in the entry "\n" stands for a line break and "\\" for a backslash, and every
// reference to another entry is written as a number ("H433", "G1234").
struct LexiconEntry {
  StrongNumber Number;
  std::string Original;
  std::string Transliteration;
  std::string Pronunciation;
  std::string ShortDefinition;
  std::string FullEntry;  // line breaks as "\n"
};

inline constexpr std::string_view kLexiconFirstLine = "LUMEIRA LEXICON 1";
inline constexpr std::string_view kHebrewLexiconFile = "strong_hebrew.dat";
inline constexpr std::string_view kGreekLexiconFile = "strong_greek.dat";

// The file of a lexicon: strong_hebrew.dat or strong_greek.dat.
constexpr std::string_view LexiconFileName(Lexicon lexicon) {
  return lexicon == Lexicon::Hebrew ? kHebrewLexiconFile : kGreekLexiconFile;
}

class LexiconFile {
 public:
  // Reads a lexicon's bytes. Throws FileError naming the file and the line when
  // it is damaged (a wrong first line, an entry line without its six fields or
  // with a number of the other lexicon, numbers out of order).
  static std::shared_ptr<const LexiconFile> Read(std::string bytes, const std::string& path,
                                                 Lexicon lexicon);

  const std::string& Title() const { return title_; }
  std::size_t EntryCount() const { return entryCount_; }
  std::optional<LexiconEntry> Entry(std::uint32_t value) const;
  std::size_t HeldBytes() const {
    return bytes_.capacity() + lines_.capacity() * sizeof(std::uint32_t);
  }

 private:
  Lexicon lexicon_ = Lexicon::Hebrew;
  std::string bytes_;
  std::string title_;
  std::vector<std::uint32_t> lines_;  // by number: the offset of its line's first field, or 0
  std::size_t entryCount_ = 0;
};

// The parts of an entry's text, in order: plain text and references to other
// entries ("H433"), so that a view can make the references links.
struct EntryPart {
  std::string Text;
  std::optional<StrongNumber> Reference;
};
std::vector<EntryPart> SplitEntryReferences(std::string_view entry);

}  // namespace lumeira
