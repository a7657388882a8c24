/*
 * Turns the markup of a commentary module into paragraphs of the program's own format and lays out
 * the file that holds them. CommentaryParagraphs goes through the tokens once, while
 * ParagraphBuilder gathers text until a block element, a heading or the end closes the paragraph.
 * The words of a reference are held back until its end tag, when the resolver decides between a
 * link and plain text. CommentaryFileBytes adds headers and line ends but escapes nothing, so
 * paragraphs must reach it ready for the file.
 */
#include "importing/commentary_file.h"

#include <algorithm>
#include <array>

#include "commentary/commentary_file.h"
#include "importing/xml_tokens.h"

namespace lumeira::ingest {

namespace {

// Elements that end a paragraph where they start or end.
bool EndsParagraph(std::string_view name) {
  // The array size must follow the list: a larger number would leave empty names at its end. Names
  // are compared with their case.
  static constexpr std::array<std::string_view, 17> kBlocks = {
      "p",  "div",     "lb",    "l",  "lg", "item", "list",       "row", "table",
      "br", "chapter", "verse", "ul", "ol", "li",   "blockquote", "tr"};
  for (const auto& block : kBlocks) {
    if (name == block) return true;
  }
  return false;
}

bool IsHeading(std::string_view name) {
  return name == "title" || name == "head" ||
         (name.size() == 2 && (name[0] == 'h' || name[0] == 'H') && name[1] >= '1' &&
          name[1] <= '6');
}

// Text inside a reference's label or the file's own brackets would read as
// markup of the file.
std::string Plain(std::string_view text) {
  // The search resumes where the last replacement began, so longer runs are split too: "[[["
  // becomes "[ [[" and then "[ [ [".
  std::string out(text);
  for (std::size_t at = 0; (at = out.find("[[", at)) != std::string::npos;)
    out.replace(at, 2, "[ [");
  for (std::size_t at = 0; (at = out.find("]]", at)) != std::string::npos;)
    out.replace(at, 2, "] ]");
  return out;
}

// Holds one open paragraph and the finished ones. The heading mark belongs to the open paragraph
// alone, and Break is the one place where a paragraph is closed.
class ParagraphBuilder {
 public:
  void Text(std::string_view text) { current_ += text; }
  void Break() {
    std::string line = SqueezedBlanks(current_);
    current_.clear();
    const bool heading = heading_;
    heading_ = false;
    // Comes after the mark is cleared, so an empty heading does not make a heading of the
    // paragraph that follows.
    if (line.empty()) return;
    if (heading) line = "# " + line;
    // A line that starts with "@" is an entry's header in the file, so a blank goes before it.
    if (line.front() == '@') line.insert(line.begin(), ' ');
    paragraphs_.push_back(std::move(line));
  }
  void StartHeading() {
    Break();
    heading_ = true;
  }
  std::vector<std::string> Take() {
    // The last paragraph may have had no closing tag. The list is moved out, so this is the final
    // call.
    Break();
    return std::move(paragraphs_);
  }

 private:
  std::string current_;
  bool heading_ = false;
  std::vector<std::string> paragraphs_;
};

}  // namespace

std::vector<std::string> CommentaryParagraphs(std::string_view markup,
                                              const ReferenceResolver& resolve) {
  ParagraphBuilder paragraphs;
  XmlTokenizer tokenizer(markup, "commentary entry");
  XmlToken token;
  int noteDepth = 0;
  bool inReference = false;
  std::string referenceTarget;
  std::string label;
  int headingDepth = 0;
  try {
    while (tokenizer.Next(token)) {
      if (token.Kind == TokenKind::Text) {
        if (noteDepth > 0) continue;
        if (inReference) {
          // Kept as written, because the resolver may be given the label itself.
          label += token.Text;
        } else {
          paragraphs.Text(Plain(token.Text));
        }
        continue;
      }
      const std::string_view name = token.Name;
      if (name == "note") {
        if (token.Kind == TokenKind::StartTag) ++noteDepth;
        // An end tag without a start must not take the depth below zero, or the next note's text
        // would be let through.
        if (token.Kind == TokenKind::EndTag && noteDepth > 0) --noteDepth;
        continue;
      }
      // Tags inside a note are passed over as well, so they cannot break the paragraph around it.
      if (noteDepth > 0) continue;
      if (name == "reference" || name == "scripRef") {
        if (token.Kind == TokenKind::StartTag) {
          inReference = true;
          referenceTarget = token.Attribute(name == "reference" ? "osisRef" : "passage");
          label.clear();
        } else if (token.Kind == TokenKind::EndTag && inReference) {
          inReference = false;
          std::string shown = SqueezedBlanks(label);
          // The bar divides target and label in the file's links, so the label may not hold one.
          std::replace(shown.begin(), shown.end(), '|', '/');
          shown = Plain(shown);
          // A reference without a target attribute is resolved from its label; with no resolver
          // set, each reference stays plain words.
          const std::string target =
              resolve ? resolve(referenceTarget.empty() ? std::string_view(label)
                                                        : std::string_view(referenceTarget))
                      : std::string();
          if (target.empty() || shown.empty()) {
            paragraphs.Text(shown);
          } else {
            // Target "43 3:16" and label "John 3:16" give [[43 3:16|John 3:16]]. It is added
            // without Plain, which would split these brackets.
            paragraphs.Text("[[" + target + "|" + shown + "]]");
          }
        }
        continue;
      }
      if (IsHeading(name)) {
        if (token.Kind == TokenKind::StartTag) {
          ++headingDepth;
          paragraphs.StartHeading();
        } else if (token.Kind == TokenKind::EndTag && headingDepth > 0) {
          --headingDepth;
          paragraphs.Break();
        }
        continue;
      }
      if (EndsParagraph(name)) {
        paragraphs.Break();
      } else if (name == "cell" || name == "td") {
        // Keeps the words of neighbouring cells apart; the row's own tag ends the paragraph.
        paragraphs.Text(" ");
      }
    }
  } catch (const std::exception&) {
    // Broken markup: the paragraphs read so far stand.
  }
  return paragraphs.Take();
}

std::string CommentaryFileBytes(const std::string& moduleName, const std::string& description,
                                const std::vector<CommentaryEntry>& entries) {
  std::string bytes(kCommentaryFirstLine);
  bytes += "\r\n" + moduleName + "\t";
  bytes += SqueezedBlanks(description);
  bytes += "\r\n";
  for (const CommentaryEntry& entry : entries) {
    if (entry.Paragraphs.empty()) continue;
    // An entry on book 43, chapter 3, verses 16 to 18 gets the header "@43 3 16 18".
    bytes += '@' + std::to_string(entry.Book) + ' ' + std::to_string(entry.Chapter) + ' ' +
             std::to_string(entry.FirstVerse) + ' ' + std::to_string(entry.LastVerse) + "\r\n";
    for (const std::string& paragraph : entry.Paragraphs) bytes += paragraph + "\r\n";
  }
  return bytes;
}

std::string CommentaryFileName(std::string_view moduleName) {
  std::string name(kCommentaryFolder);
  // Lowers ASCII capitals only; other bytes are copied, whatever the locale.
  for (const char c : moduleName) name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  return name + ".dat";
}

}  // namespace lumeira::ingest
