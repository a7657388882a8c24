/*
 * Keeps a lexicon as the raw bytes of its file and cuts an entry into fields when it is asked for.
 * Read walks the lines once, checks them and notes under each entry's number where its line
 * starts; Entry jumps to that offset, splits the line and undoes the escapes of the last field.
 * The offsets hold only for the bytes stored beside them, so both are filled together and handed
 * out as const. SplitEntryReferences needs no lexicon: it works on the text of an entry.
 */
#include "strongs/lexicon.h"

#include <array>
#include <cctype>

#include "base/errors.h"
#include "base/message_language.h"

namespace lumeira {

namespace {

constexpr std::size_t kFields = 6;

[[noreturn]] void Damaged(const std::string& path, std::size_t lineNumber) {
  throw FileError(path, Say("O léxico {1} está danificado (linha {2}). Importe-o de novo com "
                            "lumeira-import.",
                            "The lexicon {1} is damaged (line {2}). Import it again with "
                            "lumeira-import.",
                            "El léxico {1} está dañado (línea {2}). Impórtelo de nuevo con "
                            "lumeira-import.",
                            {path, std::to_string(lineNumber)}));
}

// One pass from left to right, so an escaped backslash is used up before the character after it is
// looked at: two backslashes and an n give a backslash and an n, not a line break. A backslash
// before anything else, or at the very end, stays as it is.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\\' && k + 1 < text.size() && (text[k + 1] == 'n' || text[k + 1] == '\\')) {
      out += text[k + 1] == 'n' ? '\n' : '\\';
      ++k;
    } else {
      out += text[k];
    }
  }
  return out;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::shared_ptr<const LexiconFile> LexiconFile::Read(std::string bytes, const std::string& path,
                                                     Lexicon lexicon) {
  auto file = std::make_shared<LexiconFile>();
  file->lexicon_ = lexicon;
  file->bytes_ = std::move(bytes);
  // The view must be taken from the stored bytes, after the move, since the offsets noted below
  // count from their start.
  const std::string_view text = file->bytes_;
  std::size_t at = 0;
  std::size_t lineNumber = 0;
  std::uint32_t last = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    const std::size_t lineStart = at;
    at = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNumber == 1) {
      if (line != kLexiconFirstLine) Damaged(path, lineNumber);
      continue;
    }
    if (lineNumber == 2) {
      file->title_ = std::string(line);
      continue;
    }
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    const auto number = ParseStrongNumber(line.substr(0, tab));
    // Values must rise strictly, so a repeated number is damage too. Starting last at 0 lets the
    // first entry have any number, as the parser never yields 0.
    if (tab == std::string_view::npos || !number || number->Language != lexicon ||
        number->Value <= last) {
      Damaged(path, lineNumber);
    }
    std::size_t tabs = 0;
    for (const char c : line) tabs += c == '\t' ? 1 : 0;
    if (tabs != kFields - 1) Damaged(path, lineNumber);
    last = number->Value;
    // Numbers left out keep 0: after H1 and H5 the table has six places, and 0, 2, 3 and 4 are
    // empty. No entry can start at offset 0, because the first line is there.
    if (file->lines_.size() <= last) file->lines_.resize(last + 1, 0);
    file->lines_[last] = static_cast<std::uint32_t>(lineStart);
    ++file->entryCount_;
  }
  // An empty file never enters the loop, so its missing first line is reported here.
  if (lineNumber == 0) Damaged(path, 1);
  return file;
}

std::optional<LexiconEntry> LexiconFile::Entry(std::uint32_t value) const {
  if (value == 0 || value >= lines_.size() || lines_[value] == 0) return std::nullopt;
  std::string_view line = std::string_view(bytes_).substr(lines_[value]);
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::array<std::string_view, kFields> fields;
  for (std::size_t k = 0; k < kFields; ++k) {
    // The last field takes the rest of the line without looking for a tab.
    const std::size_t tab = k + 1 < kFields ? line.find('\t') : std::string_view::npos;
    fields[k] = line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  }
  LexiconEntry entry;
  entry.Number = {lexicon_, value};
  entry.Original = std::string(fields[1]);
  entry.Transliteration = std::string(fields[2]);
  entry.Pronunciation = std::string(fields[3]);
  entry.ShortDefinition = std::string(fields[4]);
  entry.FullEntry = Unescape(fields[5]);
  return entry;
}

// "see H433, G1234." gives "see ", H433, ", ", G1234 and "."; joined again, the parts are the
// entry. Letters or digits touching a candidate, as in "H433a", leave it plain text, and so does a
// number the parser refuses, such as "H0".
std::vector<EntryPart> SplitEntryReferences(std::string_view entry) {
  std::vector<EntryPart> parts;
  std::size_t plainFrom = 0;
  std::size_t at = 0;
  while (at < entry.size()) {
    const char c = entry[at];
    const bool startsWord = at == 0 || !(std::isalnum(static_cast<unsigned char>(entry[at - 1])));
    if ((c == 'H' || c == 'G') && startsWord && at + 1 < entry.size() && IsDigit(entry[at + 1])) {
      std::size_t end = at + 1;
      while (end < entry.size() && IsDigit(entry[end])) ++end;
      const bool endsWord =
          end == entry.size() || !std::isalnum(static_cast<unsigned char>(entry[end]));
      const auto number = endsWord ? ParseStrongNumber(entry.substr(at, end - at)) : std::nullopt;
      if (number) {
        if (at > plainFrom)
          parts.push_back({std::string(entry.substr(plainFrom, at - plainFrom)), {}});
        parts.push_back({std::string(entry.substr(at, end - at)), number});
        plainFrom = at = end;
        continue;
      }
    }
    ++at;
  }
  if (plainFrom < entry.size()) parts.push_back({std::string(entry.substr(plainFrom)), {}});
  return parts;
}

}  // namespace lumeira
