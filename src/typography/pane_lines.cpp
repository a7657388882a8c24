#include "typography/pane_lines.h"

namespace lumeira {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

std::size_t LeadingDigits(std::u16string_view line) {
  std::size_t n = 0;
  while (n < line.size() && IsDigit(line[n])) ++n;
  return n;
}

// The data's chapter heading: a book name, a blank, the chapter and one blank
// at the end. Verse lines do not end so, and a heading always follows an
// empty line, so "1 John 3 " there is a heading, not verse 1.
bool IsChapterHeading(std::u16string_view line) {
  constexpr std::size_t kLongestHeading = 48;
  if (line.size() < 3 || line.size() > kLongestHeading || line.back() != u' ') return false;
  std::size_t end = line.size() - 1;
  std::size_t digits = end;
  while (digits > 0 && IsDigit(line[digits - 1])) --digits;
  return digits < end && digits >= 2 && line[digits - 1] == u' ';
}

// "001-Genesis 22.2": the row's number (as wide as the count of rows), a
// hyphen, the book and chapter.verse.
bool IsResultReference(std::u16string_view line) {
  constexpr std::size_t kWidestRowNumber = 6;
  const std::size_t digits = LeadingDigits(line);
  if (digits == 0 || digits > kWidestRowNumber || digits + 5 > line.size() ||
      line[digits] != u'-') {
    return false;
  }
  const std::size_t dot = line.rfind(u'.');
  return dot != std::u16string_view::npos && dot + 1 < line.size() && IsDigit(line[dot + 1]) &&
         IsDigit(line[dot - 1]);
}

}  // namespace

PaneLineStyle ClassifyPaneLine(std::u16string_view line, LinePlace place) {
  if (line.empty()) return {};
  if (place == LinePlace::AfterBlank && IsChapterHeading(line)) {
    return {PaneLineKind::ChapterHeading, 0};
  }
  if (IsResultReference(line)) return {PaneLineKind::ResultReference, 0};
  const std::size_t digits = LeadingDigits(line);
  if (digits > 0 && digits <= 3 && digits < line.size() && line[digits] == u' ' &&
      digits + 1 < line.size()) {
    return {PaneLineKind::Verse, digits};
  }
  if (place == LinePlace::First) {
    // A search opens with its summary ("Busca : love - …"), a passage with
    // "Book - reference".
    if (line.find(u" : ") != std::u16string_view::npos) return {PaneLineKind::ResultSummary, 0};
    if (line.find(u" - ") != std::u16string_view::npos) return {PaneLineKind::Title, 0};
  }
  return {};
}

}  // namespace lumeira
