/*
 * Runs reference lookup against small Bible texts built in memory and compares the outcome with
 * the exact text a reader would see. A test puts a fixture text and an edition's name tables into
 * a ReadingState, sets the reference in Navigation, and calls the lookup, which leaves the passage
 * bounds and the rewritten reference in that same Navigation for the display step to read. Because
 * one state serves a whole table of cases, the inputs have to be set again before each lookup. The
 * splitting, book name and heading helpers are also tested alone, so a failure there can be told
 * from one in the text search.
 */
#include "navigation/reference.h"
#include "navigation/reference_list.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "support/fixture_bible.h"
#include "support/reading_state.h"

namespace lumeira {
namespace {

using testing::ReadingState;

using testing::FixtureBible;
using testing::PortugueseFixture;

// The edition must be a number EditionFromNumber accepts, because its result is dereferenced at
// once; the tests use 1 for Portuguese names, 2 for English and 3 for Spanish. The headings in the
// text have to use the names of that same edition, or the book is resolved but its chapters are
// not found.
ReadingState StateWith(const std::string& text, int edition) {
  ReadingState state;
  state.Scripture.ScriptureText = text;
  state.Scripture.Books = BookTablesFor(*EditionFromNumber(edition));
  return state;
}

struct Shown {
  bool found;
  std::string display;  // UTF-8, or the messages joined by " | " when not found
};

// Looks a reference up as the search box does (fresh) or as a list does.
Shown Lookup(ReadingState& state, const std::string& reference, bool fresh) {
  // The inputs are set again on every call because a lookup rewrites ReferenceText: "gn 1-2" is
  // left as "Gênesis - gn 1-2", which must not become the input of the next case.
  state.Navigation.ReferenceText = W(reference);
  state.Navigation.FreshReference = fresh;
  state.Navigation.ShowReference = true;
  const LookupOutcome outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
  if (!outcome.Found) {
    std::string joined;
    // Messages are joined in the order they were reported, so a case checks their order and number
    // as well as their wording.
    for (const auto& m : outcome.Messages)
      joined += (joined.empty() ? "" : " | ") + Cp1252ToUtf8(m);
    return {false, joined};
  }
  // The heading is taken from ReferenceText as the lookup left it, not from the argument, so this
  // has to run after LookupReference: "jo 3.16" is shown under "João - jo 3.16".
  return {true, Cp1252ToUtf8(PassageDisplayText(state.Navigation, state.Scripture.ScriptureText,
                                                state.Navigation.ReferenceText))};
}

// A whole chapter as shown: its heading text, then its verses.
std::string WholeChapter(const std::string& book, int chapter, int verses);

// Verses are separated by CR LF but the last ends in a lone CR, which is where a passage ending on
// a verse is cut. Chapter(2, 2) gives "1 verso 1 do capitulo 2\r\n2 verso 2 do capitulo 2\r". The
// wording has to match the fixture's filler verses.
std::string Chapter(int chapter, int verses) {
  std::string out;
  for (int v = 1; v <= verses; ++v) {
    out += std::to_string(v) + " verso " + std::to_string(v) + " do capitulo " +
           std::to_string(chapter) + (v < verses ? "\r\n" : "\r");
  }
  return out;
}

// The heading line keeps a space before its CR LF, as in "Habacuque 2 \r\n". This fits only
// chapters made wholly of filler verses; Salmos 1, whose first verse has its own text, is written
// out in the table instead.
std::string WholeChapter(const std::string& book, int chapter, int verses) {
  return book + " " + std::to_string(chapter) + " \r\n" + Chapter(chapter, verses);
}

// Held as UTF-8 because it is compared with messages that Lookup has already converted; the line
// ends are part of the comparison.
const char kBookNotFound[] =
    "Não encontrado; Not found.\r\n"
    "Click em Bíblia e veja como são escritos o nome dos livros.\r\n"
    "Click in Bible and see how they are written the name of the books.";

// The heading joins the book's full name to the reference as typed: outer spaces go, but letter
// case, accents and the separator stay, so "JO 3:16" is shown as "João - JO 3:16".
TEST(LookupReference, ShowsEveryAcceptedForm) {
  ReadingState state = StateWith(PortugueseFixture().Build(), 1);
  const std::string john316 =
      "16 Porque Deus amou o mundo de tal maneira que deu o seu Filho unigênito\r";
  struct Case {
    const char* reference;
    bool fresh;
    std::string display;
  };
  // The endings differ on purpose. A single chapter or a passage ending on a verse stops at the
  // lone CR, while a range ending with a whole chapter runs up to the next heading, whose mark is
  // shown as a line break. That is why "gn 1-2" ends in "\n\r\n" after the CR of its last verse
  // and "gn 1-2.1" does not.
  const Case cases[] = {
      {"jo 3.16", true, "João - jo 3.16\r\n\r\n" + john316},
      {"JO 3:16", true, "João - JO 3:16\r\n\r\n" + john316},
      {"  Jo 3.16  ", true, "João - Jo 3.16\r\n\r\n" + john316},
      {"i co 13", true, "I Coríntios - i co 13\r\n\r\n" + WholeChapter("I Coríntios", 13, 2)},
      {"hc 2", true, "Habacuque - hc 2\r\n\r\n" + WholeChapter("Habacuque", 2, 3)},
      {"ju 3.16", true, "João - ju 3.16\r\n\r\n" + john316},
      {"jó 2", true, "Jó - jó 2\r\n\r\n" + WholeChapter("Jó", 2, 3)},
      {"JÓ 2", true, "Jó - JÓ 2\r\n\r\n" + WholeChapter("Jó", 2, 3)},
      {"psa 2", true, "Salmos - psa 2\r\n\r\n" + WholeChapter("Salmos", 2, 3)},
      {"Gênesis", true, "Gênesis - Gênesis\r\n\r\n" + WholeChapter("Gênesis", 1, 4)},
      {"genesis", true, "Gênesis - genesis\r\n\r\n" + WholeChapter("Gênesis", 1, 4)},
      {"GÊNESIS 2", true, "Gênesis - GÊNESIS 2\r\n\r\n" + WholeChapter("Gênesis", 2, 4)},
      {"Salmos 1", true,
       "Salmos - Salmos 1\r\n\r\nSalmos 1 \r\n1 Bem-aventurado o varão que não anda segundo o "
       "conselho dos "
       "ímpios\r\n2 verso 2 do capitulo 1\r\n3 verso 3 do capitulo 1\r\n4 verso 4 do capitulo "
       "1\r\n5 verso 5 do capitulo 1\r\n6 verso 6 do capitulo 1\r"},
      {"sl 10.1", true, "Salmos - sl 10.1\r\n\r\n1 Por que te conservas ao longe, SENHOR?\r"},
      {"gn 2.2-3", true,
       "Gênesis - gn 2.2-3\r\n\r\n2 verso 2 do capitulo 2\r\n3 verso 3 do capitulo 2\r"},
      // A range of chapters, typed or from a list, spans the chapters, headings
      // on lines of their own.
      {"gn 1-2", false,
       "Gênesis - gn 1-2\r\n\r\n" + WholeChapter("Gênesis", 1, 4) + "\n\r\nGênesis 2 \r\n" +
           Chapter(2, 4) + "\n\r\n"},
      {"gn 1-2.1", false,
       "Gênesis - gn 1-2.1\r\n\r\n" + WholeChapter("Gênesis", 1, 4) +
           "\n\r\nGênesis 2 \r\n1 verso 1 do capitulo 2\r"},
      {"gn 1.4-2.1", false,
       "Gênesis - gn 1.4-2.1\r\n\r\n4 verso 4 do capitulo 1\r\n\r\nGênesis 2 \r\n1 verso 1 do "
       "capitulo 2\r"},
      {"gn 1.4,2.1", false,
       "Gênesis - gn 1.4,2.1\r\n\r\n4 verso 4 do capitulo 1\r\n\r\nGênesis 2 \r\n1 verso 1 do "
       "capitulo 2\r"},
      {"gn 1.4,2", false,
       "Gênesis - gn 1.4,2\r\n\r\n4 verso 4 do capitulo 1\r\n\r\nGênesis 2 \r\n" + Chapter(2, 4) +
           "\n\r\n"},
      // The last chapter of the text ends before the closing marker.
      {"ap 2", true, "Apocalipse - ap 2\r\n\r\n" + WholeChapter("Apocalipse", 2, 3)},
  };
  for (const auto& c : cases) {
    const Shown shown = Lookup(state, c.reference, c.fresh);
    EXPECT_TRUE(shown.found) << c.reference << ": " << shown.display;
    EXPECT_EQ(shown.display, c.display) << c.reference;
  }
}

// A verse key matches a whole verse number at the start of a line only, so
// "1 " is not found inside "11 " or in a verse's text; and a range whose end is
// not after its start shows the start alone.
TEST(LookupReference, RangesEndAtAWholeVerseNumberAndNeverRunBackward) {
  // Twelve verses make 1, 10, 11 and 12 share a first digit, and the text of verse 2 holds "5 "
  // and "2 ". A search for the bare digits would end "gn 1.1-5" inside verse 2 instead of at the
  // line of verse 5.
  ReadingState state = StateWith(FixtureBible()
                                     .Book("Gênesis", 2, 12)
                                     .Verse("Gênesis", 1, 2, "havia 5 pães e 2 peixes")
                                     .Build(),
                                 1);
  // Leaves out the line end so that each case can put CR LF between verses and a lone CR after the
  // last.
  const auto verse = [](int v, int chapter = 1) {
    return std::to_string(v) + " verso " + std::to_string(v) + " do capitulo " +
           std::to_string(chapter);
  };
  const std::string v2 = "2 havia 5 pães e 2 peixes";
  struct Case {
    const char* reference;
    bool fresh;
    std::string passage;
  };
  // "gn 2-2" has to end like the single chapter, without the extra line break a real range of
  // chapters gets. "gn 2.2-2.3" names the same chapter twice and shows just verses 2 and 3 of it.
  const Case cases[] = {
      {"gn 1.1-1", true, verse(1) + "\r"},
      {"gn 1.3-2", true, verse(3) + "\r"},
      {"gn 1.3-3", true, verse(3) + "\r"},
      {"gn 1.1-2", true, verse(1) + "\r\n" + v2 + "\r"},
      {"gn 1.1-5", true,
       verse(1) + "\r\n" + v2 + "\r\n" + verse(3) + "\r\n" + verse(4) + "\r\n" + verse(5) + "\r"},
      {"gn 1.10-11", true, verse(10) + "\r\n" + verse(11) + "\r"},
      {"gn 1.11", true, verse(11) + "\r"},
      // From a list, where ranges may span chapters.
      {"gn 2-1", false, "Gênesis 2 \r\n" + Chapter(2, 12)},
      // A range of one chapter is that chapter, typed or from a list.
      {"gn 2-2", false, "Gênesis 2 \r\n" + Chapter(2, 12)},
      {"gn 2-2", true, "Gênesis 2 \r\n" + Chapter(2, 12)},
      {"gn 2.3-1.1", false, verse(3, 2) + "\r"},
      {"gn 2.2-2.3", false, verse(2, 2) + "\r\n" + verse(3, 2) + "\r"},
  };
  for (const auto& c : cases) {
    const Shown shown = Lookup(state, c.reference, c.fresh);
    ASSERT_TRUE(shown.found) << c.reference << ": " << shown.display;
    // The heading can be built from the reference because these cases are all in Gênesis and have
    // no outer spaces for the lookup to trim.
    EXPECT_EQ(shown.display, "Gênesis - " + std::string(c.reference) + "\r\n\r\n" + c.passage)
        << c.reference;
  }
}

// The text holds a "+" line between the two Testaments, which belongs to the layout and must not
// reach the reader.
TEST(LookupReference, APassageAcrossTheTestamentsLosesTheMarker) {
  ReadingState state =
      StateWith(FixtureBible().Book("Malaquias", 1, 2).Book("Mateus", 1, 1).Build(), 1);
  // Verse 2 of Malaquias 1 to the end of the next chapter heading found: Mateus
  // is another book, so build the span with the verse form across the marker.
  state.Navigation.ReferenceText = W("ml 1.2");
  // Looks the verse up as from a list, so that Navigation holds a valid passage start before the
  // end is moved.
  state.Navigation.FreshReference = false;
  ASSERT_TRUE(LookupReference(state.Navigation, state.Scripture, state.Search).Found);
  // PassageDisplayText cuts by the bounds in Navigation, so moving the end by hand is enough to
  // make the passage cross the marker and the Mateus heading without another lookup.
  state.Navigation.PassageEnd = state.Scripture.ScriptureText.size() - 3;  // through Mateus 1
  const std::string shown = Cp1252ToUtf8(
      PassageDisplayText(state.Navigation, state.Scripture.ScriptureText, "Malaquias"));
  // The heading passed in has no "+", so one found here could only have come from the passage.
  EXPECT_EQ(shown.find('+'), std::string::npos);
  // The mark before the heading has become a line break, so Mateus 1 starts on a line of its own.
  EXPECT_NE(shown.find("\r\nMateus 1 \r\n"), std::string::npos) << shown;
}

// A failed lookup is reported in two places: the messages for the reader and LookupErrorText in
// Navigation. Both are checked for each case.
TEST(LookupReference, ReportsEachFailureWithItsMessage) {
  ReadingState state = StateWith(PortugueseFixture().Build(), 1);
  struct Case {
    const char* reference;
    bool fresh;
    std::string messages;
  };
  // Which message appears depends on how far the lookup got. "gn 1..2" reports the separators and
  // then the book, in that order. Salmos 1 has six verses, so "sl 1.2-9" finds its start and names
  // the missing end, verse 9. A missing last chapter, as in "gn 1-9", gets a shorter message than
  // a missing single chapter, as in "sl 13".
  const Case cases[] = {
      {"1 co 13", true, kBookNotFound},
      {"", true, kBookNotFound},
      {"xyz 1", true, kBookNotFound},
      {"gn 1..2", true,
       std::string("Erro.Não há dados suficiente - There are not enough data | ") + kBookNotFound},
      {"gn 1.", true,
       std::string("Erro.Não há dados suficiente - There are not enough data | ") + kBookNotFound},
      {"sl 13", true,
       "Não encontrado; Not found Salmos - sl 13. Erro = Capitulo 13\r\nClick em Bíblia e veja "
       "como são escritos o nome dos livros."},
      {"sl 1.7", true, "Não foi possível localizar Salmos - sl 1.7. Erro = versículo 7"},
      {"sl 1.2-9", true, "Não foi possível localizar Salmos - sl 1.2-9. Erro = versículo 9"},
      {"gn 1-9", false, "Não foi possível localizar Gênesis - gn 1-9. Erro = Capitulo 9"},
      {"gn 1-2.9", false, "Não foi possível localizar Gênesis - gn 1-2.9. Erro = versículo 9"},
  };
  for (const auto& c : cases) {
    const Shown shown = Lookup(state, c.reference, c.fresh);
    EXPECT_FALSE(shown.found) << c.reference;
    EXPECT_EQ(shown.display, c.messages) << c.reference;
    EXPECT_FALSE(state.Navigation.LookupErrorText.empty()) << c.reference;
  }
}

// With ShowReference off the caller only wants the position, so an unknown book must not bring up
// a message, yet the caller can still tell that the lookup failed.
TEST(LookupReference, LocatingOnlyShowsNoMessageButTwoSeparators) {
  ReadingState state = StateWith(PortugueseFixture().Build(), 1);
  // The two flags are set once here; only the reference text changes between the three lookups
  // below.
  state.Navigation.ShowReference = false;
  state.Navigation.FreshReference = false;
  state.Navigation.ReferenceText = "xyz 1";
  LookupOutcome outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
  EXPECT_FALSE(outcome.Found);
  EXPECT_TRUE(outcome.Messages.empty());
  // The reason for the failure is still stored although no message was returned.
  EXPECT_EQ(state.Navigation.LookupErrorText, BookNotFoundMessage());

  state.Navigation.ReferenceText = "gn 1..2";
  outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
  // One message, where the same reference looked up for showing gives two: the book message that
  // follows it there is held back here.
  ASSERT_EQ(outcome.Messages.size(), 1u);
  EXPECT_EQ(outcome.Messages[0], TwoSeparatorsMessage());

  // Without showing, a range of chapters is reset too.
  state.Navigation.ReferenceText = "gn 1-2";
  // The lookup succeeds and still puts the book's name before the text, but ToChapter is 0
  // afterwards, although "gn 1-2" asked for chapter 2.
  ASSERT_TRUE(LookupReference(state.Navigation, state.Scripture, state.Search).Found);
  EXPECT_EQ(state.Navigation.Reference.ToChapter, 0);
  EXPECT_EQ(state.Navigation.ReferenceText, W("Gênesis - gn 1-2"));
}

// Indexes count from 0, and -1 means no book matched.
TEST(ResolveBookIndex, UsesTheTablesInOrderThenTheFoldedNames) {
  struct Case {
    const char* key;
    int edition;
    int index;
  };
  // The accent decides between two books: "jo" is João, 42, and "jó" is Jó, 17, in any letter
  // case. Full names also match without accents, as "lamentacoes" does, but spelling still counts:
  // edition 2 knows "Phillipians" and refuses "philippians". Arabic numerals are no part of a key,
  // so "1 co" fails where "i co" gives 45.
  const Case cases[] = {
      {"gen", 1, 0},          {"GN", 1, 0},
      {"Êx", 1, 1},           {"êx", 1, 1},
      {"ÊX", 1, 1},           {"jo", 1, 42},
      {"jhn", 1, 42},         {"ju", 1, 42},
      {"hg", 1, 36},          {"hag", 1, 36},
      {"jó", 1, 17},          {"JÓ", 1, 17},
      {"Jó", 1, 17},          {"jÓ", 1, 17},
      {"jo", 2, 42},          {"i co", 1, 45},
      {"I CO", 1, 45},        {"iii jo", 1, 63},
      {"ii sm", 1, 9},        {"1 co", 1, -1},
      {"Job", 2, 17},         {"job", 3, 17},
      {"rut", 3, 7},          {"RUT", 3, 7},
      {"jueces", 3, 6},       {"Génesis", 3, 0},
      {"song", 2, 21},        {"Phillipians", 2, 49},
      {"philippians", 2, -1}, {"Lamentações", 1, 24},
      {"lamentacoes", 1, 24}, {"", 1, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveBookIndex(W(c.key), BookTablesFor(*EditionFromNumber(c.edition))), c.index)
        << c.key << " in edition " << c.edition;
  }
}

// A part that was not written is 0, so the caller can tell "gn 5" from "gn 5.3" by FromVerse
// alone.
TEST(SplitReference, ReadsTheNumbersOfEachForm) {
  struct Case {
    const char* reference;
    const char* book;
    int fromChapter, fromVerse, toVerse, toChapter, toChapterVerse;
  };
  // After a verse, the separator settles what a lone number means: "gn 5.3-7" ends at verse 7 of
  // chapter 5, while "gn 5.3,7" ends with chapter 7. Without a first verse, hyphen and comma
  // agree, so "gn 5-7" and "gn 5,7" both set ToChapter to 7.
  const Case cases[] = {
      {"gn", "gn", 0, 0, 0, 0, 0},         {"gn 5", "gn", 5, 0, 0, 0, 0},
      {"gn 5.3", "gn", 5, 3, 0, 0, 0},     {"gn 5:3", "gn", 5, 3, 0, 0, 0},
      {"gn 5.3-7", "gn", 5, 3, 7, 0, 0},   {"gn 5-7", "gn", 5, 0, 0, 7, 0},
      {"gn 5,7", "gn", 5, 0, 0, 7, 0},     {"gn 5-7.2", "gn", 5, 0, 0, 7, 2},
      {"gn 5.3-7.2", "gn", 5, 3, 0, 7, 2}, {"gn 5.3,7.2", "gn", 5, 3, 0, 7, 2},
      {"gn 5.3,7", "gn", 5, 3, 0, 7, 0},   {"i co 13.4", "i co", 13, 4, 0, 0, 0},
      {"ii sm 1", "ii sm", 1, 0, 0, 0, 0}, {"iii jo 1", "iii jo", 1, 0, 0, 0, 0},
      {"gn  5 . 3", "gn", 5, 3, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const ReferenceParts p = SplitReference(c.reference);
    EXPECT_EQ(p.BookKey, c.book) << c.reference;
    EXPECT_EQ(p.FromChapter, c.fromChapter) << c.reference;
    EXPECT_EQ(p.FromVerse, c.fromVerse) << c.reference;
    EXPECT_EQ(p.ToVerse, c.toVerse) << c.reference;
    EXPECT_EQ(p.ToChapter, c.toChapter) << c.reference;
    EXPECT_EQ(p.ToChapterVerse, c.toChapterVerse) << c.reference;
    EXPECT_FALSE(p.TwoSeparators) << c.reference;
  }
  // Two separators in a row set the flag whether they are the same or different.
  EXPECT_TRUE(SplitReference("gn 1..2").TwoSeparators);
  EXPECT_TRUE(SplitReference("gn 1.-2").TwoSeparators);
}

// The same short key can serve several editions, since the tables turn it into the name used in
// that edition's headings: "jo" reaches "John" here and "João" in the Portuguese text.
TEST(LookupReference, FindsBooksOfTheOtherEditionsByTheirHeadings) {
  ReadingState english = StateWith(
      FixtureBible().Book("Genesis", 2, 2).Book("Psalms", 10, 2).Book("John", 3, 16).Build(), 2);
  EXPECT_TRUE(Lookup(english, "Genesis 2", true).found);
  EXPECT_TRUE(Lookup(english, "jo 3.16", true).found);
  EXPECT_EQ(Lookup(english, "Psalms 1", true).display,
            "Psalms - Psalms 1\r\n\r\n" + WholeChapter("Psalms", 1, 2));

  ReadingState spanish =
      StateWith(FixtureBible().Book("Génesis", 1, 2).Book("Rut", 2, 2).Build(), 3);
  EXPECT_EQ(Lookup(spanish, "rut 1", true).display,
            "Rut - rut 1\r\n\r\n" + WholeChapter("Rut", 1, 2));
  EXPECT_EQ(Lookup(spanish, "RUT 2.1", true).display,
            "Rut - RUT 2.1\r\n\r\n1 verso 1 do capitulo 2\r");
}

// Typed ranges span chapters and ";" lists show each part under its heading;
// the forms the parser read before keep their meaning ("C.V,D" runs from verse
// V of C to the end of chapter D), as typed and as from a list.
TEST(LookupReferenceList, TypedRangesAndListsShowEveryPart) {
  // Every chapter of João has three verses, so a range starting at verse 2 or 3 shows whether the
  // rest of the chapter is included before the next one begins.
  ReadingState state = StateWith(
      FixtureBible().Book("Gênesis", 3, 2).Book("Êxodo", 2, 2).Book("João", 4, 3).Build(), 1);
  // Lines end in LF alone because the shown text is brought to that form before the comparison.
  const auto verses = [](int chapter, int from, int to) {
    std::string out;
    for (int v = from; v <= to; ++v) {
      out += std::to_string(v) + " verso " + std::to_string(v) + " do capitulo " +
             std::to_string(chapter) + "\n";
    }
    return out;
  };
  const auto heading = [](const std::string& book, int chapter) {
    return book + " " + std::to_string(chapter) + " \n";
  };
  struct Case {
    const char* reference;
    bool fresh;
    std::string display;  // UTF-8, line ends as LF for reading
  };
  // In "jo 1.3,2" the passage starts at verse 3, the last of chapter 1, and goes on through the
  // whole of chapter 2. In "jo 1.3,2; 4.2" only the semicolon starts a new part, which gets its
  // own "João - jo 4.2" heading after a blank line.
  const Case cases[] = {
      // Ranges of chapters and of verses across a chapter, typed.
      {"gn 1-3", true,
       "Gênesis - gn 1-3\n\n" + heading("Gênesis", 1) + verses(1, 1, 2) + "\n" +
           heading("Gênesis", 2) + verses(2, 1, 2) + "\n" + heading("Gênesis", 3) +
           verses(3, 1, 2) + "\n"},
      {"jo 3.2-4.1", true,
       "João - jo 3.2-4.1\n\n" + verses(3, 2, 3) + "\n" + heading("João", 4) + verses(4, 1, 1)},
      {"jo 2-3.1", true,
       "João - jo 2-3.1\n\n" + heading("João", 2) + verses(2, 1, 3) + "\n" + heading("João", 3) +
           verses(3, 1, 1)},
      // The comma forms keep their meaning: a range, not a list.
      {"jo 3.2,4.1", true,
       "João - jo 3.2,4.1\n\n" + verses(3, 2, 3) + "\n" + heading("João", 4) + verses(4, 1, 1)},
      {"jo 1.3,2", true,
       "João - jo 1.3,2\n\n" + verses(1, 3, 3) + "\n" + heading("João", 2) + verses(2, 1, 3) +
           "\n"},
      {"gn 1,2", true,
       "Gênesis - gn 1,2\n\n" + heading("Gênesis", 1) + verses(1, 1, 2) + "\n" +
           heading("Gênesis", 2) + verses(2, 1, 2) + "\n"},
      // Lists: a part that starts with a number keeps the book before it.
      {"jo 3.1; 4.2", true,
       "João - jo 3.1\n\n" + verses(3, 1, 1) + "\nJoão - jo 4.2\n\n" + verses(4, 2, 2)},
      {"jo 3.1-2;4.2-3;gn 2.1", true,
       "João - jo 3.1-2\n\n" + verses(3, 1, 2) + "\nJoão - jo 4.2-3\n\n" + verses(4, 2, 3) +
           "\nGênesis - gn 2.1\n\n" + verses(2, 1, 1)},
      {"jo 1.3,2; 4.2", true,
       "João - jo 1.3,2\n\n" + verses(1, 3, 3) + "\n" + heading("João", 2) + verses(2, 1, 3) +
           "\nJoão - jo 4.2\n\n" + verses(4, 2, 2)},
      {"gn 3; ex 1-2;", true,
       "Gênesis - gn 3\n\n" + heading("Gênesis", 3) + verses(3, 1, 2) + "\nÊxodo - ex 1-2\n\n" +
           heading("Êxodo", 1) + verses(1, 1, 2) + "\n" + heading("Êxodo", 2) + verses(2, 1, 2) +
           "\n\n"},  // the New Testament's marker line stands empty
      // From a list, where ranges always spanned chapters.
      {"jo 3.2-4.1; 2.3", false,
       "João - jo 3.2-4.1\n\n" + verses(3, 2, 3) + "\n" + heading("João", 4) + verses(4, 1, 1) +
           "\nJoão - jo 2.3\n\n" + verses(2, 3, 3)},
  };
  for (const auto& c : cases) {
    // Set anew for each case, since the previous list lookup left its first heading in
    // ReferenceText.
    state.Navigation.ReferenceText = W(c.reference);
    state.Navigation.FreshReference = c.fresh;
    state.Navigation.ShowReference = true;
    const PassageListLookup list =
        LookupReferenceList(state.Navigation, state.Scripture, state.Search);
    ASSERT_TRUE(list.Outcome.Found) << c.reference;
    EXPECT_TRUE(list.Outcome.Messages.empty()) << c.reference;
    std::string shown = Cp1252ToUtf8(list.DisplayText);
    std::string lines;  // CR LF and a lone CR both end a line
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // A CR before an LF is dropped and the LF kept, while a lone CR becomes LF, so "a\r\nb\r"
      // turns into "a\nb\n".
      if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') continue;
      lines += shown[i] == '\r' ? '\n' : shown[i];
    }
    // Both sides get a closing LF if they lack one, so the end of the last line is not compared,
    // but a blank line after it still is.
    if (lines.empty() || lines.back() != '\n') lines += '\n';
    std::string expected = c.display;
    if (expected.back() != '\n') expected += '\n';
    EXPECT_EQ(lines, expected) << c.reference;
  }
}

// A list counts as found when at least one part is. The parts that fail add a message each and do
// not stop the ones after them.
TEST(LookupReferenceList, AMissingPartIsSaidAndTheOthersShown) {
  ReadingState state = StateWith(FixtureBible().Book("João", 4, 3).Build(), 1);
  // João has four chapters here, so the middle part, read as "jo 9.1", is the one that fails.
  state.Navigation.ReferenceText = W("jo 3.1; 9.1; 4.2");
  const PassageListLookup list =
      LookupReferenceList(state.Navigation, state.Scripture, state.Search);
  ASSERT_TRUE(list.Outcome.Found);
  ASSERT_EQ(list.Outcome.Messages.size(), 1u);
  // The message names the part with the book carried into it, not the "9.1" that was typed.
  EXPECT_NE(Cp1252ToUtf8(list.Outcome.Messages[0]).find("jo 9.1. Erro = Capitulo 9"),
            std::string::npos);
  const std::string shown = Cp1252ToUtf8(list.DisplayText);
  EXPECT_NE(shown.find("João - jo 3.1"), std::string::npos);
  EXPECT_NE(shown.find("João - jo 4.2"), std::string::npos);
  // The window follows the first passage found.
  EXPECT_EQ(list.Outcome.Chapter, 3);
  // Navigation is left on the first part found, not on the last one looked up.
  EXPECT_EQ(state.Navigation.ReferenceText, W("João - jo 3.1"));
  // The error of the missing part does not stay behind when the list as a whole was found.
  EXPECT_TRUE(state.Navigation.LookupErrorText.empty());

  // The second part becomes "jo 9", so both chapters are missing: two messages, and the error text
  // remains.
  state.Navigation.ReferenceText = W("jo 8; 9");
  const PassageListLookup none =
      LookupReferenceList(state.Navigation, state.Scripture, state.Search);
  EXPECT_FALSE(none.Outcome.Found);
  EXPECT_EQ(none.Outcome.Messages.size(), 2u);
  EXPECT_FALSE(state.Navigation.LookupErrorText.empty());
}

TEST(SplitReferenceList, CarriesTheBookIntoPartsThatStartWithANumber) {
  using Parts = std::vector<std::string>;
  EXPECT_EQ(SplitReferenceList("jo 3.16,18; 4.2"), (Parts{"jo 3.16,18", "jo 4.2"}));
  // The carried book is the latest one named: 14 takes "i co" and 2 takes "ii co". Parts are
  // trimmed, and a book's leading Roman numeral does not count as a number that starts a part.
  EXPECT_EQ(SplitReferenceList(" i co 13 ;14; ii co 1;2 "),
            (Parts{"i co 13", "i co 14", "ii co 1", "ii co 2"}));
  EXPECT_EQ(SplitReferenceList("  jo 3.16  "), (Parts{"  jo 3.16  "}));  // no list: as typed
  // Empty parts, whether leading, doubled or trailing, are dropped and produce no lookup.
  EXPECT_EQ(SplitReferenceList(";;gn 1;"), (Parts{"gn 1"}));
}

// The cut falls just before the hyphen, so the space after the name stays. A heading whose book
// has no numeral is returned whole, reference included.
TEST(ShortenHeading, CutsNumberedBookHeadingsAfterTheName) {
  EXPECT_EQ(ShortenHeading("I Samuel - i sm 3"), "I Samuel ");
  EXPECT_EQ(ShortenHeading("II Samuel - ii sm 3"), "II Samuel ");
  EXPECT_EQ(ShortenHeading("Salmos - sl 1"), "Salmos - sl 1");
}

}  // namespace
}  // namespace lumeira
