/*
 * Holds two fixed word tables and looks words up in them by exact, case-sensitive comparison.
 * Words are given without their backslash or number. The reader asks IsSkippedDestination first
 * and SymbolCodePoint last, when no other meaning fits.
 */
#include "notes/rtf_words.h"

#include <algorithm>
#include <array>

namespace lumeira {
namespace {

// Destinations that hold no text of the document.
constexpr std::array<std::string_view, 58> kSkippedDestinations = {
    "annotation",    "atnauthor",    "atnid",
    "author",        "bkmkend",      "bkmkstart",
    "blipuid",       "category",     "colorschememapping",
    "comment",       "company",      "datafield",
    "datastore",     "do",           "doccomm",
    "docvar",        "falt",         "filetbl",
    "fldinst",       "footer",       "footerf",
    "footerl",       "footerr",      "footnote",
    "generator",     "header",       "headerf",
    "headerl",       "headerr",      "info",
    "keywords",      "latentstyles", "listoverridetable",
    "listtable",     "mmathPr",      "nonshppict",
    "object",        "objdata",      "operator",
    "panose",        "pgdsctbl",     "pict",
    "private",       "revtbl",       "rsidtbl",
    "shp",           "shpinst",      "stylesheet",
    "subject",       "tc",           "template",
    "themedata",     "title",        "txe",
    "userprops",     "xe",           "xmlnstbl",
    "wgrffmtfilter",
};

// The control words that stand for one character.
struct Symbol {
  // The views point at string literals, so they stay valid for the whole run.
  std::string_view Word;
  char32_t CodePoint;
};
// The array size must follow the rows: too many fail to compile, too few leave entries with an
// empty word.
constexpr std::array<Symbol, 12> kSymbols = {{
    {"emdash", 0x2014},
    {"endash", 0x2013},
    {"bullet", 0x2022},
    {"lquote", 0x2018},
    {"rquote", 0x2019},
    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D},
    {"emspace", 0x2003},
    {"enspace", 0x2002},
    {"qmspace", 0x2005},
    {"zwj", 0x200D},
    {"zwnj", 0x200C},
}};

}  // namespace

// Only whole words match, so a new variant such as another header kind needs its own entry.
bool IsSkippedDestination(std::string_view word) {
  return std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
         kSkippedDestinations.end();
}

std::optional<char32_t> SymbolCodePoint(std::string_view word) {
  for (const Symbol& symbol : kSymbols) {
    if (symbol.Word == word) return symbol.CodePoint;
  }
  // The reader then ignores the word and keeps the text around it.
  return std::nullopt;
}

}  // namespace lumeira
