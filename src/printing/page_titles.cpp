#include "printing/page_titles.h"

#include <algorithm>
#include <cctype>

namespace lumeira {

namespace {

// The dash between the parts of a title (Windows-1252 em dash).
constexpr std::string_view kTitleDash = " \x97 ";
constexpr std::string_view kEditionSeparator = " / ";
constexpr std::string_view kDefaultStem = "Lumeira";
// Room for ".pdf" within the 255 bytes of a file name, and a little to spare
// for the UTF-8 an accented letter becomes on disk.
constexpr std::size_t kMaxStem = 120;

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Letters of Windows-1252 beyond ASCII: the accented ones (and ª º).
bool AccentedLetter(unsigned char c) {
  return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F ||
         c == 0xAA || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool KeptInFileName(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '.' || AccentedLetter(c);
}

}  // namespace

std::string EditionTitle(Edition edition) {
  switch (edition) {
    case Edition::Portuguese:
      return "Almeida Corrigida Fiel";
    case Edition::KingJames:
      return "King James Version";
    case Edition::Spanish:
      return "Reina-Valera 1909";
  }
  return {};
}

std::string JoinedTitle(const std::vector<std::string>& parts) {
  std::string title;
  for (const std::string& part : parts) {
    const std::string trimmed = Trimmed(part);
    if (trimmed.empty()) continue;
    if (!title.empty()) title += kTitleDash;
    title += trimmed;
  }
  return title;
}

std::string PassagePageTitle(std::string_view bookName, std::string_view numbers,
                             const std::vector<Edition>& editions) {
  std::string names;
  for (Edition edition : editions) {
    if (!names.empty()) names += kEditionSeparator;
    names += EditionTitle(edition);
  }
  return JoinedTitle({Trimmed(bookName) + " " + Trimmed(numbers), names});
}

std::string ResultsPageTitle(const std::vector<std::string>& words, std::string_view count) {
  std::string searched;
  for (const std::string& word : words) {
    const std::string trimmed = Trimmed(word);
    if (trimmed.empty()) continue;
    if (!searched.empty()) searched += kEditionSeparator;
    searched += trimmed;
  }
  return JoinedTitle({searched, std::string(count)});
}

std::string PdfFileName(std::string_view stem) {
  std::string safe;
  bool gap = false;
  for (const char c : stem) {
    if (KeptInFileName(static_cast<unsigned char>(c))) {
      if (gap && !safe.empty()) safe += '_';
      safe += c;
      gap = false;
    } else {
      gap = true;
    }
    if (safe.size() >= kMaxStem) break;
  }
  // A leading dot hides the file; trailing dots look like an empty extension.
  const auto dot = [](char c) { return c == '.'; };
  safe.erase(safe.begin(), std::find_if_not(safe.begin(), safe.end(), dot));
  while (!safe.empty() && (safe.back() == '.' || safe.back() == '_')) safe.pop_back();
  if (safe.empty()) safe = kDefaultStem;
  return safe + ".pdf";
}

std::string PassagePdfFileName(std::string_view bookName, std::string_view numbers) {
  // The chapter alone: the leading digits of "3.16-18".
  std::size_t digits = 0;
  while (digits < numbers.size() && std::isdigit(static_cast<unsigned char>(numbers[digits]))) {
    ++digits;
  }
  return PdfFileName(Trimmed(bookName) + "_" + std::string(numbers.substr(0, digits)));
}

}  // namespace lumeira
