#pragma once

#include <string_view>

namespace lumeira::ingest {

// How the sources name the 66 books: OSIS book ids (Gen, Exod ... Rev, also
// used by SWORD) and USFM book codes (GEN, EXO ... REV, used by USFX). Book
// numbers count from 1 (Genesis) to 66 (Revelation).

// The book number of an OSIS id, or 0 for a book outside the 66 (Tob, Sir ...).
int BookNumberFromOsisId(std::string_view osisId);

// The book number of a USFM code (case ignored), or 0 for any other book.
int BookNumberFromUsfmCode(std::string_view code);

// The OSIS id of book 1..66, for messages.
std::string_view OsisIdOf(int bookNumber);

}  // namespace lumeira::ingest
