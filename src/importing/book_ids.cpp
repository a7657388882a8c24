/*
 * Translates between book numbers and the OSIS and USFM names through a single table in which a
 * book's position is its number less one. Both lookups walk it from the front and answer 0 for a
 * name it lacks. OSIS ids must match in case, so "gen" is not found, while USFM codes match in
 * either case.
 */
#include "importing/book_ids.h"

#include <array>

namespace lumeira::ingest {

namespace {

struct BookIds {
  std::string_view Osis;
  std::string_view Usfm;
};

// The order is the data: "Gen" at index 0 is book 1 and "Rev" at index 65 is book 66, so moving a
// row renumbers books. Every USFM code must have three characters, because the lookup reads them
// without asking for the size.
constexpr std::array<BookIds, 66> kBookIds = {{
    {"Gen", "GEN"},   {"Exod", "EXO"},   {"Lev", "LEV"},    {"Num", "NUM"},   {"Deut", "DEU"},
    {"Josh", "JOS"},  {"Judg", "JDG"},   {"Ruth", "RUT"},   {"1Sam", "1SA"},  {"2Sam", "2SA"},
    {"1Kgs", "1KI"},  {"2Kgs", "2KI"},   {"1Chr", "1CH"},   {"2Chr", "2CH"},  {"Ezra", "EZR"},
    {"Neh", "NEH"},   {"Esth", "EST"},   {"Job", "JOB"},    {"Ps", "PSA"},    {"Prov", "PRO"},
    {"Eccl", "ECC"},  {"Song", "SNG"},   {"Isa", "ISA"},    {"Jer", "JER"},   {"Lam", "LAM"},
    {"Ezek", "EZK"},  {"Dan", "DAN"},    {"Hos", "HOS"},    {"Joel", "JOL"},  {"Amos", "AMO"},
    {"Obad", "OBA"},  {"Jonah", "JON"},  {"Mic", "MIC"},    {"Nah", "NAM"},   {"Hab", "HAB"},
    {"Zeph", "ZEP"},  {"Hag", "HAG"},    {"Zech", "ZEC"},   {"Mal", "MAL"},   {"Matt", "MAT"},
    {"Mark", "MRK"},  {"Luke", "LUK"},   {"John", "JHN"},   {"Acts", "ACT"},  {"Rom", "ROM"},
    {"1Cor", "1CO"},  {"2Cor", "2CO"},   {"Gal", "GAL"},    {"Eph", "EPH"},   {"Phil", "PHP"},
    {"Col", "COL"},   {"1Thess", "1TH"}, {"2Thess", "2TH"}, {"1Tim", "1TI"},  {"2Tim", "2TI"},
    {"Titus", "TIT"}, {"Phlm", "PHM"},   {"Heb", "HEB"},    {"Jas", "JAS"},   {"1Pet", "1PE"},
    {"2Pet", "2PE"},  {"1John", "1JN"},  {"2John", "2JN"},  {"3John", "3JN"}, {"Jude", "JUD"},
    {"Rev", "REV"},
}};

// Handles ASCII letters only and does not depend on the locale; the digit of "1sa" passes
// unchanged.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

int BookNumberFromOsisId(std::string_view osisId) {
  for (std::size_t i = 0; i < kBookIds.size(); ++i) {
    if (kBookIds[i].Osis == osisId) return static_cast<int>(i) + 1;
  }
  return 0;
}

int BookNumberFromUsfmCode(std::string_view code) {
  // Makes the three index reads below valid and turns away longer texts such as "GENE".
  if (code.size() != 3) return 0;
  for (std::size_t i = 0; i < kBookIds.size(); ++i) {
    const std::string_view usfm = kBookIds[i].Usfm;
    if (Upper(code[0]) == usfm[0] && Upper(code[1]) == usfm[1] && Upper(code[2]) == usfm[2]) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

std::string_view OsisIdOf(int bookNumber) {
  // A number outside the table, such as the 0 of a failed lookup, gives a text fit for a message
  // instead of a read out of bounds.
  if (bookNumber < 1 || bookNumber > static_cast<int>(kBookIds.size())) return "?";
  return kBookIds[static_cast<std::size_t>(bookNumber - 1)].Osis;
}

}  // namespace lumeira::ingest
