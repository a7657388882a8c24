/*
 * Walks RTF bytes once from left to right and builds a NoteDocument. Reader::Run splits the input
 * into braces, control words and characters: braces save and restore a GroupState, control words
 * change it, and characters go where its destination sends them. Body text gathers in pending_,
 * and Flush must turn it into a run before the format changes, because a run has a single format.
 * ReadRtf passes input without an RTF opening to PlainTextNote instead, and NoteLooksDamaged is a
 * separate scan that builds no document.
 */
#include "notes/rtf_reader.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "base/cp1252.h"
#include "notes/rtf_words.h"

namespace lumeira {
namespace {

// Where the characters of a group go. A nested group starts with its parent's value, because
// opening a brace leaves state_ as it is.
enum class Destination { Text, FontTable, ColorTable, ListText, Numbering, Ignored };

// Character state, saved and restored with each group.
struct GroupState {
  Destination Dest = Destination::Text;
  int Font = -1;  // -1: the document's default font
  // Sizes are in half points, so 24 is 12 point, the size RTF assumes when no \fs is given.
  int HalfPoints = 24;
  int Color = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool Hidden = false;
  int UnicodeSkip = 1;
};

// One letter or digit makes the marker a number: "1." and "a)" count, a lone middle dot does not.
bool LooksNumbered(std::string_view listText) {
  return std::any_of(listText.begin(), listText.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Word processors nest groups a dozen deep; a damaged note of nothing but
// braces must not make the reader keep a saved state for each one.
constexpr std::size_t kDeepestGroup = 256;

class Reader {
 public:
  explicit Reader(std::string_view rtf) : in_(rtf) {}

  NoteDocument Run() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        Flush();
        // Beyond kDeepestGroup a group only counts its depth: its state is
        // its parent's and stays after it ends.
        if (stack_.size() < kDeepestGroup) {
          // Saves the state to return to; the group itself goes on with the same values until its
          // control words change them.
          stack_.push_back(state_);
        } else {
          ++unsavedGroups_;
        }
        // A \* counts only for a control word in its own group, so a new brace cancels it.
        ignorableNext_ = false;
      } else if (c == '}') {
        ++pos_;
        // The innermost groups close first, and those are the unsaved ones. With 258 groups open,
        // the first two closing braces only lower the count and the third pops the stack.
        if (unsavedGroups_ > 0) {
          Flush();
          --unsavedGroups_;
          continue;
        }
        EndGroup();
        // The outermost group has closed, so the document is over and bytes after it are not read.
        if (stack_.empty()) break;
      } else if (c == '\\') {
        ControlWord();
      } else if (c == '\r' || c == '\n') {
        // Raw line ends only wrap the RTF source; paragraphs come from \par. They are passed over
        // without using up a fallback character.
        ++pos_;
      } else {
        ++pos_;
        Character(kCp1252ToUnicode[static_cast<unsigned char>(c)]);
      }
    }
    Flush();
    EndParagraph(/*atEnd=*/true);
    // The document is moved out, so Run can be called only once on a Reader.
    return std::move(doc_);
  }

 private:
  void EndGroup() {
    // Text still pending belongs to the format of the closing group, so it is flushed before the
    // state is restored.
    Flush();
    // Takes a last font name that has no closing ";". This too must come before the restore, which
    // may change the destination.
    if (state_.Dest == Destination::FontTable && !fontName_.empty()) CommitFontName();
    if (stack_.empty()) return;
    state_ = stack_.back();
    stack_.pop_back();
    skip_ = 0;
  }

  // Skips a whole group whose opening brace has been read, honouring escaped
  // braces and binary data.
  void SkipGroup() {
    int depth = 1;
    while (pos_ < in_.size() && depth > 0) {
      const char c = in_[pos_++];
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        --depth;
      } else if (c == '\\' && pos_ < in_.size()) {
        // Binary data may contain brace bytes, so its length is read and the bytes are jumped
        // over. In "\bin4 }{}{" the 4 is read, the space is passed and the four braces leave depth
        // unchanged.
        if (in_.compare(pos_, 3, "bin") == 0) {
          pos_ += 3;
          const long count = Number().value_or(0);
          if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
          // A negative count becomes zero, and a count past the end stops at the end of the input.
          pos_ = std::min(in_.size(), pos_ + static_cast<std::size_t>(std::max(0L, count)));
        } else {
          ++pos_;
        }
      }
    }
    // The closing brace was consumed here, so Run never sees it and the saved state has to be
    // given back at this point, in the same order as in Run.
    if (unsavedGroups_ > 0) {
      --unsavedGroups_;
    } else if (!stack_.empty()) {
      state_ = stack_.back();
      stack_.pop_back();
    }
  }

  // Reads an optional minus sign and digits at pos_. Without a digit it puts pos_ back, so a lone
  // "-" after a control word stays in the text.
  std::optional<long> Number() {
    const std::size_t start = pos_;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    long value = 0;
    bool digits = false;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      // Stops the value from growing before it can overflow a 32-bit long: the largest result is
      // 999999999. Further digits are still consumed, so "12345678901" gives 123456789 and leaves
      // no digits behind as text.
      if (value < 100000000) value = value * 10 + (in_[pos_] - '0');
      ++pos_;
      digits = true;
    }
    if (!digits) {
      pos_ = start;
      return std::nullopt;
    }
    return negative ? -value : value;
  }

  void ControlWord() {
    ++pos_;  // the backslash
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);
    const std::optional<long> param = Number();
    // One space after a control word is its delimiter and not text; a second space would be text.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    const bool ignorable = ignorableNext_;
    ignorableNext_ = false;
    if (word == "u") {
      UnicodeUnit(param.value_or('?'));
      return;
    }
    // Any other word may change the format, so the text read so far is stored with the old one
    // first.
    Flush();
    if (word == "bin") {
      pos_ = std::min(in_.size(), pos_ + static_cast<std::size_t>(std::max(0L, param.value_or(0))));
      return;
    }
    skip_ = 0;
    if (OpenDestination(word, ignorable)) return;
    switch (state_.Dest) {
      case Destination::FontTable:
        // Inside the font table \f names the entry being defined; it does not switch the font of
        // the text.
        if (word == "f") fontNumber_ = static_cast<int>(param.value_or(0));
        return;
      case Destination::ColorTable:
        if (word == "red") pendingColor_.Red = static_cast<int>(param.value_or(0));
        if (word == "green") pendingColor_.Green = static_cast<int>(param.value_or(0));
        if (word == "blue") pendingColor_.Blue = static_cast<int>(param.value_or(0));
        // Remembers that a component was given, so that black, with all three at 0, differs from
        // an empty entry.
        if (word == "red" || word == "green" || word == "blue") pendingColor_.Set = true;
        return;
      case Destination::Numbering:
        if (word == "pnlvlblt") paraBullet_ = true;
        if (word == "pnlvlbody" || word == "pnlvlcont") paraBullet_ = false;
        return;
      default:
        break;
    }
    TextControlWord(word, param);
  }

  // Handles a word that opens a destination; false when the word is none.
  bool OpenDestination(std::string_view word, bool ignorable) {
    // Reports the word as handled, so nothing inside an ignored group can change the format or
    // open another destination.
    if (state_.Dest == Destination::Ignored) return true;
    if (word == "fonttbl") {
      state_.Dest = Destination::FontTable;
    } else if (word == "colortbl") {
      state_.Dest = Destination::ColorTable;
    } else if (word == "pntext" || word == "listtext") {
      state_.Dest = Destination::ListText;
    } else if (word == "pn") {
      // The known destinations are tested before the \* mark, so "{\*\pn" is read for its bullet
      // level instead of being skipped.
      state_.Dest = Destination::Numbering;
    } else if (word == "pntxtb" || word == "pntxta") {
      state_.Dest = Destination::Ignored;
    } else if (ignorable || IsSkippedDestination(word)) {
      SkipGroup();
    } else {
      return false;
    }
    return true;
  }

  void TextControlWord(std::string_view word, const std::optional<long>& param) {
    // A switch without a number turns its style on, and only 0 turns it off: \b and \b1 are on,
    // \b0 is off.
    const bool on = !param || *param != 0;
    if (state_.Dest != Destination::Text &&
        (word == "par" || word == "row" || word == "page" || word == "pard" || word == "ls")) {
      return;  // list markers carry paragraph words that belong to no paragraph
    }
    if (word == "par" || word == "row" || word == "page") {
      EndParagraph(false);
    } else if (word == "line") {
      // A line break stays inside the paragraph as U+2028, which the RTF writer turns back into
      // \line.
      Character(0x2028);
    } else if (word == "tab" || word == "cell") {
      // Table cells end in a tab and \row ends the paragraph, so a table row becomes one line of
      // tabbed text.
      Character('\t');
    } else if (word == "pard") {
      // Bullet and list membership last over several \par words until \pard clears them.
      paraBullet_ = false;
      paraList_ = 0;
    } else if (word == "ls") {
      paraList_ = static_cast<int>(param.value_or(0));
    } else if (word == "plain") {
      // \plain resets only the character format. Destination and fallback count belong to the
      // group, and losing them would send table text into the note or miscount fallbacks.
      const auto dest = state_.Dest;
      const int skip = state_.UnicodeSkip;
      state_ = GroupState{};
      state_.Dest = dest;
      state_.UnicodeSkip = skip;
    } else if (word == "deff") {
      defaultFont_ = static_cast<int>(param.value_or(0));
    } else if (word == "f") {
      state_.Font = static_cast<int>(param.value_or(0));
    } else if (word == "fs") {
      // A missing, zero or negative size keeps the size in force.
      if (param && *param > 0) state_.HalfPoints = static_cast<int>(*param);
    } else if (word == "cf") {
      state_.Color = static_cast<int>(param.value_or(0));
    } else if (word == "b") {
      state_.Bold = on;
    } else if (word == "i") {
      state_.Italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulth" ||
               word == "ulwave" || word == "uldash") {
      state_.Underline = on;
    } else if (word == "ulnone") {
      state_.Underline = false;
    } else if (word == "strike" || word == "striked") {
      state_.StrikeOut = on;
    } else if (word == "v") {
      state_.Hidden = on;
    } else if (word == "uc") {
      state_.UnicodeSkip = static_cast<int>(std::max(0L, param.value_or(1)));
    } else {
      if (const auto symbol = SymbolCodePoint(word)) Character(*symbol);
    }
  }

  void ControlSymbol(char c) {
    switch (c) {
      case '*':
        ignorableNext_ = true;
        return;
      case '\'': {
        if (pos_ + 2 > in_.size()) return;
        const std::string hex(in_.substr(pos_, 2));
        pos_ += 2;
        char* end = nullptr;
        const long byte = std::strtol(hex.c_str(), &end, 16);
        // Both characters must be hex digits: "b7" gives byte 0xB7, while "4g" stops after one
        // digit and is dropped.
        if (end != hex.c_str() + 2) return;
        Character(kCp1252ToUnicode[byte & 0xFF], true);
        return;
      }
      case '\\':
      case '{':
      case '}':
        Character(static_cast<unsigned char>(c));
        return;
      case '~':
        Character(0xA0);
        return;
      case '_':
        Character(0x2011);
        return;
      case '\r':
      case '\n':
        // A backslash before a line end means \par, but inside a list marker or a table it must
        // not end a paragraph of the note.
        if (state_.Dest == Destination::Text) EndParagraph(false);
        return;
      case '\t':
        Character('\t');
        return;
      default:
        return;  // \- optional hyphen, \| \: and the like
    }
  }

  // Takes one UTF-16 unit, which RTF writes as a signed number, and joins surrogate pairs. -10179
  // becomes 0xD83D and is kept; -8704 then becomes 0xDE00, and together they give U+1F600. A low
  // surrogate without a high one yields nothing.
  void UnicodeUnit(long value) {
    char32_t unit = static_cast<char32_t>(value < 0 ? value + 0x10000 : value) & 0xFFFF;
    const int fallback = state_.UnicodeSkip;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      if (highSurrogate_) Character(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00));
      highSurrogate_ = 0;
    } else {
      highSurrogate_ = 0;
      Character(unit);
    }
    // Set only after the character has been passed on, since Character would otherwise count it as
    // its own fallback.
    skip_ = fallback;
  }

  // An escaped character (\'hh) is text even where its plain form has a
  // meaning: \'3b is a ";" inside a font name, not the name's end.
  void Character(char32_t cp, bool escaped = false) {
    if (skip_ > 0) {
      --skip_;
      return;
    }
    switch (state_.Dest) {
      case Destination::Text:
        if (!state_.Hidden) AppendUtf8(pending_, cp);
        break;
      case Destination::FontTable:
        if (cp == ';' && !escaped) {
          CommitFontName();
        } else {
          AppendUtf8(fontName_, cp);
        }
        break;
      case Destination::ColorTable:
        if (cp == ';') {
          // An entry without components, usually the first, is stored as empty so that later
          // colours keep the positions \cf refers to.
          colors_.push_back(pendingColor_.Set ? std::optional<std::uint32_t>(pendingColor_.Rgb())
                                              : std::nullopt);
          pendingColor_ = {};
        }
        break;
      case Destination::ListText:
        AppendUtf8(listText_, cp);
        break;
      default:
        break;
    }
  }

  // Stores the name without surrounding spaces and clears the buffer for the next entry. A blank
  // name is stored empty, which CurrentFormat treats like an unknown font.
  void CommitFontName() {
    const std::size_t first = fontName_.find_first_not_of(' ');
    const std::size_t last = fontName_.find_last_not_of(' ');
    fonts_[fontNumber_] =
        first == std::string::npos ? std::string() : fontName_.substr(first, last - first + 1);
    fontName_.clear();
  }

  CharFormat CurrentFormat() const {
    CharFormat format;
    const int number = state_.Font >= 0 ? state_.Font : defaultFont_;
    if (auto font = fonts_.find(number); font != fonts_.end() && !font->second.empty()) {
      format.Font = font->second;
    }
    format.HalfPoints = state_.HalfPoints;
    // Entry 0 is the automatic colour. It and numbers beyond the table leave the colour of a new
    // CharFormat as it is.
    if (state_.Color > 0 && state_.Color < static_cast<int>(colors_.size())) {
      format.Color = colors_[state_.Color];
    }
    format.Bold = state_.Bold;
    format.Italic = state_.Italic;
    format.Underline = state_.Underline;
    format.StrikeOut = state_.StrikeOut;
    return format;
  }

  // Fonts and colours are looked up here, at the time of storing, so the tables must have been
  // read before the text that uses them.
  void Flush() {
    if (pending_.empty()) return;
    doc_.Append(pending_, CurrentFormat());
    pending_.clear();
  }

  // Closes the paragraph being read. A bullet is either a paragraph numbered
  // with the bullet level or a list paragraph whose marker is no number; the
  // marker text of a numbered paragraph becomes part of its text.
  void EndParagraph(bool atEnd) {
    Flush();
    // Relies on the document holding at least one paragraph; text is always added to the last one.
    NoteParagraph& paragraph = doc_.Paragraphs.back();
    const bool bullet = paraBullet_ || (paraList_ > 0 && !LooksNumbered(listText_));
    if (!bullet && !listText_.empty()) {
      // Puts a marker such as "1." and its tab before the paragraph's own runs.
      paragraph.Runs.insert(paragraph.Runs.begin(), TextRun{listText_, CurrentFormat()});
    }
    listText_.clear();
    if (atEnd) {
      // The closing paragraph mark of the last paragraph leaves an empty one behind.
      if (paragraph.Runs.empty() && doc_.Paragraphs.size() > 1) {
        doc_.Paragraphs.pop_back();
      } else {
        paragraph.Bullet = bullet;
      }
      return;
    }
    paragraph.Bullet = bullet;
    doc_.StartParagraph();
  }

  struct PendingColor {
    int Red = 0, Green = 0, Blue = 0;
    bool Set = false;
    std::uint32_t Rgb() const {
      // Packs the colour as 0xRRGGBB: 255, 128, 0 gives 0xFF8000. The mask keeps each component to
      // its low eight bits, so none spills into its neighbour.
      return (static_cast<std::uint32_t>(Red & 0xFF) << 16) |
             (static_cast<std::uint32_t>(Green & 0xFF) << 8) |
             static_cast<std::uint32_t>(Blue & 0xFF);
    }
  };

  // A view of the caller's bytes, which must outlive the Reader.
  std::string_view in_;
  std::size_t pos_ = 0;
  NoteDocument doc_;
  GroupState state_;
  std::vector<GroupState> stack_;
  std::size_t unsavedGroups_ = 0;  // groups opened beyond kDeepestGroup, still open
  bool ignorableNext_ = false;
  int skip_ = 0;  // fallback characters still to drop after a \u
  char32_t highSurrogate_ = 0;
  // UTF-8 text read but not yet stored, all of it in the format of state_.
  std::string pending_;

  std::map<int, std::string> fonts_;
  int fontNumber_ = 0;
  std::string fontName_;
  int defaultFont_ = 0;
  std::vector<std::optional<std::uint32_t>> colors_;
  PendingColor pendingColor_;

  bool paraBullet_ = false;
  int paraList_ = 0;
  std::string listText_;
};

// Each line becomes a paragraph, and a line end at the very end leaves an empty last one.
NoteDocument PlainTextNote(std::string_view text) {
  NoteDocument doc;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      doc.Append(line, CharFormat{});
      line.clear();
      doc.StartParagraph();
      // CR LF counts as one line end; CR or LF alone counts as one too.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      AppendUtf8(line, kCp1252ToUnicode[static_cast<unsigned char>(c)]);
    }
  }
  doc.Append(line, CharFormat{});
  return doc;
}

}  // namespace

NoteDocument ReadRtf(std::string_view rtf) {
  // Blank space before the opening brace does not stop the bytes from being taken as RTF.
  std::size_t start = rtf.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos || rtf.compare(start, 5, "{\\rtf") != 0) {
    return PlainTextNote(rtf);
  }
  return Reader(rtf.substr(start)).Run();
}

bool NoteLooksDamaged(std::string_view bytes) {
  // \binN carries raw bytes: no control byte tells anything there.
  const bool rawData = bytes.find("\\bin") != std::string_view::npos;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && c != '\r' && c != '\n' && c != '\t' && !rawData) return true;
  }
  const std::size_t start = bytes.find_first_not_of(" \t\r\n");
  // Bytes that do not open as RTF have no groups to close, so for plain text only the control byte
  // test above counts.
  if (start == std::string_view::npos || bytes.compare(start, 5, "{\\rtf") != 0) return false;
  std::size_t depth = 0;
  for (std::size_t i = start; i < bytes.size(); ++i) {
    if (bytes[i] == '\\') {
      ++i;  // an escaped brace or backslash is text
    } else if (bytes[i] == '{') {
      ++depth;
    } else if (bytes[i] == '}') {
      if (depth == 0) return false;  // what follows the document is not read
      if (--depth == 0) return false;
    }
  }
  // For "{\rtf1 {\b x}" the depth goes 1, 2, 1 and the input ends there, so the result is true.
  return true;  // the document never closed: cut short
}

}  // namespace lumeira
