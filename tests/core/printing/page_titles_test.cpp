/*
 * Checks how page titles and PDF file names are put together from Windows-1252 text. The literals
 * are UTF-8 and go through W() before each call, so inputs and expected results are compared as
 * code page bytes. Titles join whatever parts are present, while file names also replace
 * characters and limit the length.
 */
#include "printing/page_titles.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"

namespace lumeira {
namespace {

TEST(PageTitles, PassageNamesBookNumbersAndEditions) {
  struct Case {
    const char* book;
    const char* numbers;
    std::vector<Edition> editions;
    const char* title;
  };
  // With no editions the dash goes too, so "Mateus 2" has no dangling separator.
  const Case cases[] = {
      {"João", "3", {Edition::Portuguese}, "João 3 — Almeida Corrigida Fiel"},
      {"John", "3.16-18", {Edition::KingJames}, "John 3.16-18 — King James Version"},
      {"Salmos",
       "23",
       {Edition::Portuguese, Edition::KingJames, Edition::Spanish},
       "Salmos 23 — Almeida Corrigida Fiel / King James Version / Reina-Valera 1909"},
      // A book name with the spaces of a text line around it.
      {" I Samuel ", "1", {Edition::Spanish}, "I Samuel 1 — Reina-Valera 1909"},
      {"Mateus", "2", {}, "Mateus 2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PassagePageTitle(W(c.book), c.numbers, c.editions), W(c.title)) << c.title;
  }
}

TEST(PageTitles, ResultsNameTheWordsAndTheCount) {
  // The empty middle word leaves no extra " / ", and the leading blank of the count is trimmed.
  EXPECT_EQ(ResultsPageTitle({W("amor"), "", W("fé")}, " 12 Ocorr.. em 10 Vers.."),
            W("amor / fé — 12 Ocorr.. em 10 Vers.."));
  // A saved search brought back knows its count, not its words.
  EXPECT_EQ(ResultsPageTitle({"", "", ""}, "3 Ocorr.. em 3 Vers.."), "3 Ocorr.. em 3 Vers..");
  EXPECT_EQ(ResultsPageTitle({"love"}, ""), "love");
  EXPECT_EQ(JoinedTitle({"  ", "Isaias 7.14", "", "Mateus 1.23 "}), W("Isaias 7.14 — Mateus 1.23"));
}

TEST(PageTitles, FileNamesAreSafeOnEveryFileSystem) {
  struct Case {
    const char* stem;
    const char* file;
  };
  // A run of replaced characters gives a single underscore, so " — " in the last case becomes one
  // "_". Dots at either end are dropped, and a stem with nothing left falls back to "Lumeira".
  const Case cases[] = {
      {"João_3", "João_3.pdf"},
      {"Cantares de Salomão", "Cantares_de_Salomão.pdf"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.pdf"},
      {"..hidden", "hidden.pdf"},
      {"ends in dots...", "ends_in_dots.pdf"},
      {"tab\tand\r\nnewline", "tab_and_newline.pdf"},
      {"  ", "Lumeira.pdf"},
      {"", "Lumeira.pdf"},
      {"///", "Lumeira.pdf"},
      {"Nota — rascunho", "Nota_rascunho.pdf"},
  };
  for (const Case& c : cases) EXPECT_EQ(PdfFileName(W(c.stem)), W(c.file)) << c.stem;
  // The stem is cut to 120 bytes before the 4 bytes of ".pdf" are added, so 500 becomes 124.
  EXPECT_EQ(PdfFileName(std::string(500, 'x')).size(), 120u + 4u);
}

TEST(PageTitles, PassageFileNameTakesTheChapter) {
  EXPECT_EQ(PassagePdfFileName(W("João"), "3"), W("João_3.pdf"));
  // Only the part before the dot is kept: "119.105-112" gives "119".
  EXPECT_EQ(PassagePdfFileName("Psalms", "119.105-112"), "Psalms_119.pdf");
  EXPECT_EQ(PassagePdfFileName("I Samuel", "1"), "I_Samuel_1.pdf");
  EXPECT_EQ(PassagePdfFileName("Obadiah", ""), "Obadiah.pdf");
}

}  // namespace
}  // namespace lumeira
