/*
 * Holds the list of prophecy and fulfilment pairs in three languages and turns a row into the
 * texts and headings of two panes. ShowProphecyPair splits the row into its two references and
 * runs them one after the other through the shared navigation state, cutting each passage from the
 * scripture text before the next lookup. BuiltInFirstPair yields a pair of the same shape from
 * fixed text, without any lookup.
 */
#include "study/prophecy_rows.h"

#include "base/cp1252.h"
#include "base/folding.h"
#include "navigation/reference.h"
#include "navigation/text_layout.h"

namespace lumeira {

namespace {

// clang-format off
// Editions 1, 2 and 3. The padding differs from edition to edition (and within
// edition 2); the rows are kept exactly as the list has always shown them.
constexpr std::array<std::array<std::string_view, 3>, kProphecyRowCount> kRows = {{
    {"Salmos 16.9          Mateus 27.57-60", "Psalms 16.9        Matthew 27.57-60", "Salmos 16.9         Mateo 27.57-60"},
    {"Salmos 16.10         Mateus 28.6", "Psalms 16.10       Matthew 28.6", "Salmos 16.10        Mateo 28.6"},
    {"Salmos 22.16         João 20.27", "Psalms 22.16       John 20.27", "Salmos 22.16        Juan 20.27"},
    {"Salmos 22.18         João 19.24", "Psalms 22.18       John 19.24", "Salmos 22.18        Juan 19.24"},
    {"Salmos 34.20         João 19.36", "Psalms 34.20       John 19.36", "Salmos 34.20        Juan 19.36"},
    {"Salmos 38.13         Mateus 26.63", "Psalms 38.13       Matthew 26.63", "Salmos 38.13        Mateo 26.63"},
    {"Salmos 41            Marcos 14.10-21", "Psalms 41          Mark 14.10-21", "Salmos 41           Marcos 14.10-21"},
    {"Salmos 69.9          João 2.17", "Psalms 69.9        John 2.17", "Salmos 69.9         Juan 2.17"},
    {"Salmos 68.18         Lucas 24.50-53", "Psalms 68.18       Luke 24.50-53", "Salmos 68.18        Lucas 24.50-53"},
    {"Salmos 69.21         Mateus 27.34-48", "Psalms 69.21       Matthew 27.34-48", "Salmos 69.21        Mateo 27.34-48"},
    {"Isaías 7.14          Mateus 1.23", "Isaiah 7.14        Matthew 1.23", "Isaías 7.14         Mateo 1.23"},
    {"Isaías 53.7          Mateus 27.12-14", "Isaiah 53.7        Matthew 27.12-14", "Isaías 53.7         Mateo 27.12-14"},
    {"Isaías 53.9          Mateus 27.57-60", "Isaiah 53.9        Matthew 27.57-60", "Isaías 53.9         Mateo 27.57-60"},
    {"Isaías 53.9-12       Mateus 27.38", "Isaiah 53.9-12     Matthew 27.38", "Isaías 53.9-12      Mateo 27.38"},
    {"Isaías 62.11         Mateus 21.1-10", "Isaiah 62.11       Matthew 21.1-10", "Isaías 62.11        Mateo 21.1-10"},
    {"Jeremias 31.15       Mateus 2.17-18", "Jeremiah 31.15     Matthew 2.17-18", "Jeremías 31.15      Mateo 2.17-18"},
    {"Daniel 9.24-25       João 4.25-26", "Daniel 9.24-25     John 4.25-26", "Daniel 9.24-25      Juan 4.25-26"},
    {"Oséias 11.1          Mateus 2.15", "Hosea 11.1         Matthew 2.15", "Oseas 11.1          Mateo 2.15"},
    {"Miquéias 5.2         Mateus 1.23", "Micah 5.2         Matthew 1.23", "Miqueas 5.2         Mateo 1.23"},
    {"Zacarias 9.9         Mateus 21.1-10", "Zechariah 9.9       Matthew 21.1-10", "Zacarías 9.9        Mateo 21.1-10"},
    {"Zacarias 11.11-13    Mateus 26.15", "Zechariah 11.11-13  Matthew 26.15", "Zacarías 11.11-13   Mateo 26.15"},
    {"Zacarias 12.10       João 20.27", "Zechariah 12.10     John 20.27", "Zacarías 12.10      Juan 20.27"},
}};
// clang-format on

std::array<std::string, kProphecyRowCount> ConvertedRows(std::size_t column) {
  // The column is the edition's number less one, 0 to 2. The strings own their bytes, so the
  // converted rows do not depend on the table.
  std::array<std::string, kProphecyRowCount> rows;
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = W(kRows[i][column]);
  return rows;
}

// Only the text is lowered, so the prefix must be given in lower case; "II " matches "ii ", but a
// prefix written "II " would match nothing.
bool StartsWithLower(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (LowerAscii(text[i]) != prefix[i]) return false;
  }
  return true;
}

// The reference, a blank line and the passage the lookup found; the reference
// alone when it found none.
std::string PaneText(NavigationState& navigation, const ScriptureStore& scripture,
                     SearchState& search, const std::string& reference,
                     std::vector<std::string>& messages) {
  // The lookup takes its reference from the navigation state, so this must be set before the call.
  navigation.ReferenceText = reference;
  LookupOutcome outcome = LookupReference(navigation, scripture, search);
  // Messages are passed on before the result is tested, so those of a failed lookup reach the
  // caller too.
  for (std::string& message : outcome.Messages) messages.push_back(std::move(message));
  if (!outcome.Found) return reference;
  // PassageStart and PassageEnd are read only after a successful lookup, and at once, since the
  // next lookup works on the same navigation state.
  return reference + "\r\n\r\n" +
         CutPassage(scripture.ScriptureText, navigation.PassageStart, navigation.PassageEnd);
}

}  // namespace

const std::array<std::string, kProphecyRowCount>& ProphecyRows(Edition edition) {
  // Converted once, on the first call, and kept for the life of the program, so the returned
  // reference stays valid.
  static const std::array<std::array<std::string, kProphecyRowCount>, 3> rows = {
      ConvertedRows(0), ConvertedRows(1), ConvertedRows(2)};
  // Edition numbers count from 1 and the array from 0. The index is not checked, so a number
  // outside 1 to 3 must not get here.
  return rows[static_cast<std::size_t>(EditionNumber(edition) - 1)];
}

ProphecyReferences SplitProphecyRow(std::string_view row) {
  // Positions here are 0-based; a numbered book name keeps its numeral.
  std::size_t start = 0;
  // start skips the numeral and its blank, so that blank is not taken for the one after the book
  // name. At most one prefix can match, as each needs its blank at a different place. In "II
  // Samuel 7.12" the search begins at 3 and finds the blank at 9; from 0 it would stop at 2 and
  // the reference would lose its chapter and verse.
  if (StartsWithLower(row, "i ")) start = 2;
  if (StartsWithLower(row, "ii ")) start = 3;
  if (StartsWithLower(row, "iii ")) start = 4;
  const std::size_t firstBlank = row.find(' ', start);
  // The first blank ends the book name and the second the chapter and verse, so apart from its
  // numeral a book name must be a single word. In "Salmos 16.9   Mateus 27.57-60" the blanks are
  // at 6 and 11.
  std::size_t secondBlank =
      firstBlank == std::string_view::npos ? std::string_view::npos : row.find(' ', firstBlank + 1);
  // A row with fewer than two blanks after the numeral is a prophecy alone, and its fulfilment
  // stays empty.
  if (secondBlank == std::string_view::npos) secondBlank = row.size();

  ProphecyReferences refs;
  // The blank after the reference is kept: with secondBlank at 11, twelve bytes are taken, "Salmos
  // 16.9 ". The min holds the count to the row's size when no second blank was found.
  refs.Prophecy = std::string(row.substr(0, std::min(secondBlank + 1, row.size())));
  // Skips the padding however wide it is, so the columns' differing widths do not matter. A row
  // that ends in blanks gives no fulfilment.
  const std::size_t fulfilment = row.find_first_not_of(' ', secondBlank);
  if (fulfilment != std::string_view::npos) refs.Fulfilment = std::string(row.substr(fulfilment));
  return refs;
}

ProphecyPairTexts ShowProphecyPair(NavigationState& navigation, const ScriptureStore& scripture,
                                   SearchState& search, std::string_view row,
                                   const std::string& prophecyLabel,
                                   const std::string& fulfilmentLabel) {
  const ProphecyReferences refs = SplitProphecyRow(row);
  ProphecyPairTexts texts;
  navigation.FreshReference = false;  // as for any list row: a range may span chapters
  // The prophecy goes first, so its messages precede the fulfilment's, and the navigation state is
  // left as the fulfilment's lookup made it.
  texts.ProphecyText = PaneText(navigation, scripture, search, refs.Prophecy, texts.Messages);
  texts.FulfilmentText = PaneText(navigation, scripture, search, refs.Fulfilment, texts.Messages);
  texts.ProphecyHeading = prophecyLabel + " " + refs.Prophecy;
  texts.FulfilmentHeading = fulfilmentLabel + " " + refs.Fulfilment;
  return texts;
}

ProphecyPairTexts BuiltInFirstPair(const std::string& prophecyLabel,
                                   const std::string& fulfilmentLabel) {
  ProphecyPairTexts texts;
  // Laid out as PaneText does it: the reference, a blank line, then the verses with their numbers
  // and CR LF ends. The passages are in Portuguese whatever the labels' language.
  texts.ProphecyText =
      W("Salmos 16.9\r\n\r\n"
        "9 Porquanto está alegre o meu coração e se regozija a minha alma; também a minha carne "
        "habitará em segurança.\r\n");
  texts.FulfilmentText =
      W("Mateus 27.57-60\r\n\r\n"
        "57 Ao cair da tarde, veio um homem rico de Arimatéia, chamado José, que também era "
        "discípulo de Jesus.\r\n"
        "58 Esse foi a Pilatos e pediu o corpo de Jesus. Então Pilatos mandou que lhe fosse "
        "entregue.\r\n"
        "59 E José, tomando o corpo, envolveu-o num pano limpo, de linho,\r\n"
        "60 e depositou-o no seu sepulcro novo, que havia aberto em rocha; e, rodando uma grande "
        "pedra para a porta do sepulcro, retirou-se.\r\n");
  // The references are written out again here and must agree with the first lines of the two texts
  // above.
  texts.ProphecyHeading = prophecyLabel + W(" Salmos 16.9");
  texts.FulfilmentHeading = fulfilmentLabel + W(" Mateus 27.57-60");
  return texts;
}

}  // namespace lumeira
