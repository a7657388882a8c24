#include "navigation/verse_copy.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "scripture/book_tables.h"

namespace lumeira {
namespace {

std::vector<std::string> Lines(std::initializer_list<const char*> utf8) {
  std::vector<std::string> lines;
  for (const char* line : utf8) lines.push_back(W(line));
  return lines;
}

struct Copy {
  std::size_t first, last;
  const char* copied;  // UTF-8; nullptr: nothing to copy
};

void ExpectCopies(const std::vector<std::string>& lines, int edition,
                  std::initializer_list<Copy> copies) {
  const BookTables books = BookTablesFor(*EditionFromNumber(edition));
  for (const Copy& c : copies) {
    const auto copied = CopyVersesWithReference(lines, c.first, c.last, books);
    if (c.copied == nullptr) {
      EXPECT_FALSE(copied) << c.first << ".." << c.last;
    } else {
      ASSERT_TRUE(copied) << c.first << ".." << c.last;
      EXPECT_EQ(Cp1252ToUtf8(*copied), c.copied) << c.first << ".." << c.last;
    }
  }
}

// The pane as a typed range across two chapters shows it: the heading of the
// passage, the verses of its first chapter, the heading of the next.
TEST(CopyVersesWithReference, NamesTheVersesOfEveryKindOfPassage) {
  const auto range = Lines({"João - jo 3.35-4.2", "", "35 O Pai ama o Filho", "36 Aquele que crê",
                            "", "João 4 ", "1 E quando o Senhor", "2 Ainda que Jesus"});
  ExpectCopies(range, 1,
               {
                   {2, 2, "João 3.35 — O Pai ama o Filho"},
                   {3, 3, "João 3.36 — Aquele que crê"},
                   {2, 3, "João 3.35-36 — 35 O Pai ama o Filho 36 Aquele que crê"},
                   {3, 6, "João 3.36-4.1 — 36 Aquele que crê 4.1 E quando o Senhor"},
                   {0, 7,
                    "João 3.35-4.2 — 35 O Pai ama o Filho 36 Aquele que crê 4.1 E quando o "
                    "Senhor 2 Ainda que Jesus"},
                   {6, 6, "João 4.1 — E quando o Senhor"},
                   {0, 1, nullptr},  // the heading and the blank line hold no verse
                   {4, 5, nullptr},
               });
}

TEST(CopyVersesWithReference, ReadsWholeChaptersResultsAndListsInEachEdition) {
  // A whole chapter: the chapter heading repeats under the passage heading;
  // a numbered book's name is not taken for the one it ends with.
  ExpectCopies(
      Lines({"I Samuel - i sm 2", "", "I Samuel 2 ", "1 Então orou Ana", "2 Não há santo"}), 1,
      {{3, 4, "I Samuel 2.1-2 — 1 Então orou Ana 2 Não há santo"}});
  ExpectCopies(Lines({"Psalms - sl 23", "", "Psalms 23 ", "1 The LORD is my shepherd"}), 2,
               {{3, 3, "Psalms 23.1 — The LORD is my shepherd"}});
  ExpectCopies(Lines({"Génesis - gn 1.1", "", "1 En el principio"}), 3,
               {{2, 2, "Génesis 1.1 — En el principio"}});
  // The results of a search: each row names the verse below it, across books.
  ExpectCopies(Lines({"Busca : amor - Tempo 1 segundos", "Velho e Novo Testamento 2 ocorr..", "",
                      "1-Salmos 23.1", "1 O SENHOR é o meu pastor", "", "2-João 3.16",
                      "16 Porque Deus amou o mundo"}),
               1,
               {{4, 4, "Salmos 23.1 — O SENHOR é o meu pastor"},
                {3, 7,
                 "Salmos 23.1-João 3.16 — 1 O SENHOR é o meu pastor João 3.16 Porque Deus "
                 "amou o mundo"},
                {0, 2, nullptr}});
  // A list: each part under its own heading.
  ExpectCopies(
      Lines({"João - jo 3.16", "", "16 Porque Deus", "", "João - jo 4.2", "", "2 Ainda que Jesus"}),
      1, {{2, 6, "João 3.16-4.2 — 16 Porque Deus 4.2 Ainda que Jesus"}});
}

TEST(CopyVersesWithReference, NamesTheEditionAfterTheReferenceWhenGiven) {
  const auto lines =
      Lines({"João - jo 3.16-17", "", "16 Porque Deus amou", "17 Porque Deus enviou"});
  const BookTables books = BookTablesFor(Edition::Portuguese);
  EXPECT_EQ(Cp1252ToUtf8(*CopyVersesWithReference(lines, 2, 2, books, "ACF")),
            "João 3.16 (ACF) — Porque Deus amou");
  EXPECT_EQ(Cp1252ToUtf8(*CopyVersesWithReference(lines, 2, 3, books, "ACF")),
            "João 3.16-17 (ACF) — 16 Porque Deus amou 17 Porque Deus enviou");
}

}  // namespace
}  // namespace lumeira
