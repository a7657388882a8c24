#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scripture/edition.h"

namespace lumeira {

// The titles printed over every page and the names offered for a PDF file.
// Texts are Windows-1252, as the panes' sources are.

// The edition's name as a printed page gives it: "King James Version".
std::string EditionTitle(Edition edition);

// A passage over the pages: the book, the chapter and verses as the reference
// wrote them, and the editions shown ("João 3 — Almeida Corrigida Fiel";
// "Salmos 23 — King James Version / Reina-Valera 1909" side by side).
std::string PassagePageTitle(std::string_view bookName, std::string_view numbers,
                             const std::vector<Edition>& editions);

// Search results over the pages: the words searched (empty ones left out)
// and what the search counted ("amor / fé — 12 Ocorr.. em 10 Vers..").
std::string ResultsPageTitle(const std::vector<std::string>& words, std::string_view count);

// Any other title: its parts that are not blank, joined by a dash.
std::string JoinedTitle(const std::vector<std::string>& parts);

// The name of a file that holds these words, made safe for any file system:
// letters (accented ones too), digits, '-' and '.' kept, whatever else in a
// run becomes one '_'; never starting with a '.', never empty, never longer
// than a file name may be. ".pdf" ends it.
std::string PdfFileName(std::string_view stem);

// The PDF file offered for a passage: "<book>_<chapter>.pdf" ("João_3.pdf").
std::string PassagePdfFileName(std::string_view bookName, std::string_view numbers);

}  // namespace lumeira
