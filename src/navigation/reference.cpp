/*
 * Reads a written reference and finds where its passage starts and ends in the scripture text.
 * SplitReference cuts the string into chapter and verse numbers, ResolveBookIndex turns the book
 * key into an index, and LookupReference looks for book, chapter and verses in that order. The
 * searches share one scan position, each being handed the place the one before it left, so their
 * order cannot change. The result is split between the returned outcome and the navigation state,
 * which PassageDisplayText then reads.
 */
#include "navigation/reference.h"

#include <array>

#include "base/cp1252.h"
#include "base/folding.h"
#include "base/parsing.h"
#include "navigation/text_layout.h"

namespace lumeira {

namespace {

// The abbreviation tables by book index: first, second and third table. An
// entry may hold several alternatives; "" means none.
struct Abbreviations {
  std::vector<std::string_view> first;
  std::vector<std::string_view> second;
  std::vector<std::string_view> third;
};

const std::vector<Abbreviations>& AbbreviationTable() {
  // A row's place is its book index, so a row added or moved would shift the books after it. Keys
  // are compared after LowerAscii, which leaves accented letters alone; that is why Exodus lists
  // both "êx" and "Êx".
  static const std::vector<Abbreviations> table = {
      {{"gen"}, {"gn"}, {}},      {{"exo"}, {"ex", "êx", "Êx"}, {}},
      {{"lev"}, {"lv"}, {}},      {{"num"}, {"nm"}, {}},
      {{"deu"}, {"dt"}, {}},      {{"jsh"}, {"js"}, {}},
      {{"jdg"}, {"jz"}, {}},      {{"rtn"}, {"rt"}, {}},
      {{"i sm"}, {"i sm"}, {}},   {{"ii sm"}, {"ii sm"}, {}},
      {{"i kg"}, {"i rs"}, {}},   {{"ii kg"}, {"ii rs"}, {}},
      {{"i ch"}, {"i cr"}, {}},   {{"ii ch"}, {"ii cr"}, {}},
      {{"ezr"}, {"ed"}, {}},      {{"neh"}, {"ne"}, {}},
      {{"est"}, {"et"}, {}},      {{}, {}, {}},  // Job: see the Job rule
      {{"psa"}, {"sl"}, {}},      {{"prv"}, {"pv"}, {}},
      {{"ecc"}, {"ec"}, {}},      {{"sol"}, {"ct"}, {}},
      {{"isa"}, {"is"}, {}},      {{"jer"}, {"jr"}, {}},
      {{"lam"}, {"lm"}, {}},      {{"eze"}, {"ez"}, {}},
      {{"dan"}, {"dn"}, {}},      {{"hos"}, {"os"}, {}},
      {{"jol"}, {"jl"}, {}},      {{"ams"}, {"am"}, {}},
      {{"oba"}, {"ob"}, {}},      {{"jna"}, {"jn"}, {}},
      {{"mac"}, {"mq"}, {}},      {{"nah"}, {"na"}, {}},
      {{"hab"}, {"hc"}, {}},      {{"zph"}, {"sf"}, {}},
      {{"hag"}, {"ag"}, {"hg"}},  {{"zch"}, {"zc"}, {}},
      {{"mal"}, {"ml"}, {}},      {{"mtt"}, {"mt"}, {}},
      {{"mrk"}, {"mc"}, {}},      {{"lke"}, {"lc"}, {}},
      {{"jhn"}, {"jo"}, {"ju"}},  {{"act"}, {"at"}, {}},
      {{"rom"}, {"rm"}, {}},      {{"i co"}, {"i co"}, {}},
      {{"ii co"}, {"ii co"}, {}}, {{"gal"}, {"gl"}, {}},
      {{"eph"}, {"ef"}, {}},      {{"php"}, {"fp"}, {}},
      {{"col"}, {"cl"}, {}},      {{"i th"}, {"i ts"}, {}},
      {{"ii th"}, {"ii ts"}, {}}, {{"i tm"}, {"i tm"}, {}},
      {{"ii tm"}, {"ii tm"}, {}}, {{"tit"}, {"tt"}, {}},
      {{"phm"}, {"fm"}, {}},      {{"heb"}, {"hb"}, {}},
      {{"jas"}, {"tg"}, {}},      {{"i pe"}, {"i pe"}, {}},
      {{"ii pe"}, {"ii pe"}, {}}, {{"i jn"}, {"i jo"}, {}},
      {{"ii jn"}, {"ii jo"}, {}}, {{"iii jn"}, {"iii jo"}, {}},
      {{"jde"}, {"jd"}, {}},      {{"rev"}, {"ap"}, {}},
  };
  return table;
}

// The member pointer picks the table to search, so one loop serves the three of them. The first
// match in book order is returned.
int MatchTable(const std::string& key, std::vector<std::string_view> Abbreviations::*column) {
  const auto& table = AbbreviationTable();
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    for (std::string_view entry : table[i].*column) {
      if (key == W(entry)) return i;
    }
  }
  return -1;
}

bool IsSeparator(char c) {
  return c == '.' || c == ':' || c == '-' || c == ',';
}
bool IsVerseMark(char c) {
  return c == '.' || c == ':';
}
bool IsRangeMark(char c) {
  return c == '-' || c == ',';
}

// The leading integer of a piece: spaces skipped, then decimal digits.
int PieceValue(std::string_view piece) {
  return ReadLeadingInteger(piece, " ").Value;
}

std::string Trim(const std::string& text) {
  std::size_t b = 0;
  while (b < text.size() && text[b] == ' ') ++b;
  std::size_t e = text.size();
  while (e > b && text[e - 1] == ' ') --e;
  return text.substr(b, e - b);
}

std::string FirstChapterMessage(const std::string& heading, int chapter) {
  return W("Não encontrado; Not found ") + heading + ". Erro = Capitulo " +
         std::to_string(chapter) + "\r\n" +
         W("Click em Bíblia e veja como são escritos o nome dos livros.");
}

std::string VerseMessage(const std::string& heading, int verse) {
  return W("Não foi possível localizar ") + heading + W(". Erro = versículo ") +
         std::to_string(verse);
}

std::string SecondChapterMessage(const std::string& heading, int chapter) {
  return W("Não foi possível localizar ") + heading + ". Erro = Capitulo " +
         std::to_string(chapter);
}

// A range whose end is not after its start shows its start alone; an end in
// the start's own chapter ("gn 3.5-3.10", from a list) is a verse range.
void KeepRangesForward(ReferenceParts& parts) {
  // For "gn 3.5-3.10" the end chapter 3 and its verse 10 become ToVerse 10. This must come before
  // the next test, which would see that chapter 3 is not after chapter 3 and drop the end.
  if (parts.ToChapter == parts.FromChapter && parts.FromVerse > 0 && parts.ToChapterVerse > 0) {
    parts.ToVerse = parts.ToChapterVerse;
    parts.ToChapter = 0;
    parts.ToChapterVerse = 0;
  }
  if (parts.ToChapter > 0 && parts.ToChapter <= parts.FromChapter) {
    parts.ToChapter = 0;
    parts.ToChapterVerse = 0;
  }
  // Also catches a verse moved here by the first step: "gn 3.5-3.2" ends up as verse 5 alone.
  if (parts.ToVerse > 0 && parts.ToVerse <= parts.FromVerse) parts.ToVerse = 0;
}

}  // namespace

std::string TwoSeparatorsMessage() {
  return W("Erro.Não há dados suficiente - There are not enough data");
}

std::string BookNotFoundMessage() {
  return W(
      "Não encontrado; Not found.\r\n"
      "Click em Bíblia e veja como são escritos o nome dos livros.\r\n"
      "Click in Bible and see how they are written the name of the books.");
}

// Example: "jo 3.16-4.2" has its space at position 3 and marks at 5, 8, 10 and 12, the last being
// the end mark. The pieces are "3", "16", "4" and "2", which give FromChapter 3, FromVerse 16,
// ToChapter 4 and ToChapterVerse 2.
ReferenceParts SplitReference(std::string_view trimmed) {
  ReferenceParts parts;
  std::string t(trimmed);
  // Positions below are 1-based: character p is t[p - 1].
  std::size_t start = 1;
  const std::string lowered = LowerAscii(t);
  // The space after a leading numeral belongs to the book key, so the search for the closing space
  // starts behind it: "i sm 2" gives the key "i sm".
  if (lowered.compare(0, 2, "i ") == 0) start = 3;
  if (lowered.compare(0, 3, "ii ") == 0) start = 4;
  if (lowered.compare(0, 4, "iii ") == 0) start = 5;

  std::size_t sp = 0;
  if (start <= t.size()) {
    const std::size_t index = t.find(' ', start - 1);
    sp = index == std::string::npos ? 0 : index + 1;
  }
  parts.BookKey = sp == 0 ? t : t.substr(0, sp - 1);

  // The end mark closes the last piece just as a separator would, and lets a trailing separator be
  // noticed as two marks side by side.
  t += '\r';  // the end mark
  const std::size_t endMark = t.size();
  std::vector<std::size_t> seps;
  // Four marks close the four pieces a full range can have; what follows the fourth is not read.
  for (std::size_t p = sp + 1; p <= endMark && seps.size() < 4; ++p) {
    const char c = t[p - 1];
    if (p == endMark || IsSeparator(c)) {
      seps.push_back(p);
    } else if (c == ' ' && sp == 0) {
      // Reached when a numbered book stands alone: in "i sm" no space closes the key, so the first
      // piece starts after the numeral's space.
      sp = p;
    }
  }
  for (std::size_t k = 0; k + 1 < seps.size(); ++k) {
    // Neighbouring marks mean an empty piece, as in "3..16" or "3.16-". The numbers are left
    // unread.
    if (seps[k + 1] == seps[k] + 1) {
      parts.TwoSeparators = true;
      parts.BookKey = "erro";
      return parts;
    }
  }

  auto s = [&](std::size_t k) { return t[seps[k] - 1]; };
  auto piece = [&](std::size_t k) {
    // A mark's 1-based position is also the 0-based index of the character after it, so the piece
    // starts at from without adding one.
    const std::size_t from = k == 0 ? sp : seps[k - 1];
    return std::string_view(t).substr(from, seps[k] - from - 1);
  };
  const std::size_t count = seps.size();
  if (count >= 1) parts.FromChapter = PieceValue(piece(0));
  if (count >= 2 && IsVerseMark(s(0))) parts.FromVerse = PieceValue(piece(1));
  // In "gn 3.5-10" the third piece is a verse. If a verse mark follows it, as in "gn 3.5-4.2", it
  // is a chapter and is read further down.
  if (count >= 3 && IsVerseMark(s(0)) && s(1) == '-' && !IsVerseMark(s(2))) {
    parts.ToVerse = PieceValue(piece(2));
  }
  if (count >= 2 && IsRangeMark(s(0))) parts.ToChapter = PieceValue(piece(1));
  if (count >= 3 && IsVerseMark(s(0)) &&
      ((IsRangeMark(s(1)) && IsVerseMark(s(2))) || (seps[2] == endMark && s(1) == ','))) {
    parts.ToChapter = PieceValue(piece(2));
  }
  // "gn 1-3.5" starts with a whole chapter, so its end verse is the third piece; a start with a
  // verse moves it to the fourth.
  if (count >= 3 && IsRangeMark(s(0)) && IsVerseMark(s(1))) {
    parts.ToChapterVerse = PieceValue(piece(2));
  }
  if (count >= 4 && IsVerseMark(s(0)) && IsRangeMark(s(1)) && IsVerseMark(s(2))) {
    parts.ToChapterVerse = PieceValue(piece(3));
  }
  return parts;
}

int ResolveBookIndex(std::string_view bookKey, const BookTables& books) {
  const std::string key = LowerAscii(bookKey);
  int index = MatchTable(key, &Abbreviations::first);
  if (index < 0) index = MatchTable(key, &Abbreviations::second);
  if (index < 0) index = MatchTable(key, &Abbreviations::third);
  // Job, in any letter case, is always Job ("jo" is John).
  if (key == W("jó") || key == W("jÓ")) index = kJobIndex;
  // An abbreviation wins over a full name; the names in the given tables are tried when no
  // abbreviation fits.
  if (index >= 0) return index;
  const std::string folded = FoldText(bookKey);
  for (int i = 0; i < static_cast<int>(books.FoldedBookNames.size()); ++i) {
    if (books.FoldedBookNames[i] == folded) return i;
  }
  return -1;
}

LookupOutcome LookupReference(NavigationState& navigation, const ScriptureStore& scripture,
                              SearchState& search) {
  LookupOutcome outcome;
  const std::string reference = Trim(navigation.ReferenceText);
  ReferenceParts parts = SplitReference(reference);
  // This message is added whatever ShowReference says, and the forced index of -1 below then ends
  // the lookup as an unknown book.
  if (parts.TwoSeparators) outcome.Messages.push_back(TwoSeparatorsMessage());

  // A typed reference spans chapters as one from a list does ("gn 1-3",
  // "jo 3.16-4.2"); an inline expansion keeps to one chapter, so a bracketed
  // range never pours whole chapters into a note.
  if (!navigation.ShowReference) {
    // "jo 3.16-4.2" is then verse 16 alone and "gn 1-3" is chapter 1. A range such as "3.16-18"
    // sits in ToVerse and is kept.
    parts.ToChapter = 0;
    parts.ToChapterVerse = 0;
  }
  navigation.FreshReference = false;
  // Set before KeepRangesForward, which compares the end chapter with this one.
  if (parts.FromChapter == 0) parts.FromChapter = 1;
  KeepRangesForward(parts);
  navigation.Reference = parts;

  const int index = parts.TwoSeparators ? -1 : ResolveBookIndex(parts.BookKey, scripture.Books);
  if (index < 0 || index >= static_cast<int>(scripture.Books.BookNames.size())) {
    // This return leaves ReferenceText, PassageStart and PassageEnd as they were. The error text
    // is stored even when ShowReference is off, so that a caller can still read it from the state.
    navigation.LookupErrorText = BookNotFoundMessage();
    if (navigation.ShowReference) outcome.Messages.push_back(navigation.LookupErrorText);
    return outcome;
  }
  const std::string& book = scripture.Books.BookNames[static_cast<std::size_t>(index)];
  navigation.Reference.BookKey = book;

  const std::string heading = book + " - " + reference;
  const std::string_view text = scripture.ScriptureText;
  // A reference, so the searches below move the search state's own position and leave it where the
  // lookup ended.
  std::size_t& pos = search.ScanPos;
  std::string error;
  FindBookStart(text, book, pos);
  // 0 stands for an end not yet set; the whole-chapter step near the end tests for it.
  navigation.PassageEnd = 0;
  navigation.LookupErrorText.clear();

  // The steps after this one run only while error is empty, so the first failure is the one
  // reported.
  if (!FindChapterHeading(text, book, parts.FromChapter, pos, navigation.PassageStart,
                          search.Results)) {
    error = FirstChapterMessage(heading, parts.FromChapter);
  }
  if (error.empty() && parts.FromVerse > 0) {
    if (FindVerse(text, parts.FromVerse, pos)) {
      // Moves the start from the chapter heading to the verse.
      navigation.PassageStart = pos;
    } else {
      error = VerseMessage(heading, parts.FromVerse);
    }
  }
  if (error.empty() && parts.ToVerse == 0 && parts.ToChapter == 0 && parts.FromVerse > 0) {
    FindLineEnd(text, pos);
    navigation.PassageEnd = pos - 1;
  }
  if (error.empty() && parts.ToVerse > 0) {
    // Goes on from just past the last match. For "jo 3.16-18" the start stays at verse 16 and the
    // end comes from the line of verse 18.
    pos += 2;
    if (FindVerse(text, parts.ToVerse, pos)) {
      FindLineEnd(text, pos);
      navigation.PassageEnd = pos - 1;
    } else {
      error = VerseMessage(heading, parts.ToVerse);
    }
  }
  // KeepRangesForward has left ToChapter at 0 or above FromChapter, so a range across chapters has
  // at least 2 here.
  if (error.empty() && parts.ToChapter > 1) {
    // Receives the second heading's place, so that PassageStart keeps pointing into the first
    // chapter.
    std::size_t secondStart = 0;
    if (!FindChapterHeading(text, book, parts.ToChapter, pos, secondStart, search.Results)) {
      error = SecondChapterMessage(heading, parts.ToChapter);
    } else if (parts.ToChapterVerse > 0) {
      pos += 2;
      if (FindVerse(text, parts.ToChapterVerse, pos)) {
        FindLineEnd(text, pos);
        navigation.PassageEnd = pos - 1;
      } else {
        error = VerseMessage(heading, parts.ToChapterVerse);
      }
    } else {
      // Without an end verse, as in "gn 1-3", the passage runs on to the heading that follows the
      // last chapter.
      FindNextHeading(text, pos);
      navigation.PassageEnd = pos - 1;
    }
  }
  // A whole chapter such as "gn 3" gets here, as no step above gave it an end. The test on pos
  // keeps the unsigned subtraction from wrapping.
  if (error.empty() && navigation.PassageEnd == 0) {
    FindNextHeading(text, pos);
    navigation.PassageEnd = pos >= 3 ? pos - 3 : 0;
  }
  // The heading replaces the typed reference even when a chapter or verse was not found, so a
  // caller that needs the typed text must copy it before the call.
  navigation.ReferenceText = heading;
  navigation.LookupErrorText = error;
  outcome.Found = error.empty();
  if (outcome.Found) {
    outcome.BookIndex = index;
    outcome.Chapter = parts.FromChapter;
  }
  if (!error.empty() && navigation.ShowReference) outcome.Messages.push_back(error);
  return outcome;
}

// Relies on the bounds the lookup stored, so it belongs after one that found its passage.
std::string PassageDisplayText(const NavigationState& navigation, std::string_view text,
                               const std::string& heading) {
  return CleanForDisplay(heading + "\r\n\r\n" +
                         CutPassage(text, navigation.PassageStart, navigation.PassageEnd));
}

std::string ShortenHeading(const std::string& heading) {
  if (heading.empty() || (heading[0] != 'i' && heading[0] != 'I')) return heading;
  if (heading.size() < 5) return heading;
  // Starting at index 4 passes over the space after "I", "II" or "III": "I Samuel - i sm 2" is cut
  // at index 8 to "I Samuel ", with its trailing space. A name such as "Isaiah" is cut after its
  // first word in the same way.
  const std::size_t space = heading.find(' ', 4);  // at or after the fifth byte
  if (space == std::string::npos) return heading;
  return heading.substr(0, space + 1);
}

}  // namespace lumeira
