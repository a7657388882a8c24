#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/navigation_state.h"
#include "scripture/edition.h"
#include "scripture/scripture_state.h"
#include "search/search_state.h"

namespace lumeira {

// The prophecy view: 22 Old-Testament prophecies, each beside its fulfilment
// in the New Testament. A row is the prophecy's reference, blanks padding it to
// the edition's column, and the fulfilment's reference, in the edition's book
// names.

inline constexpr int kProphecyRowCount = 22;

// The rows of an edition (Windows-1252), in list order.
const std::array<std::string, kProphecyRowCount>& ProphecyRows(Edition edition);

// The two references of a row. The prophecy keeps the one blank after it (the
// whole row when no second blank follows); the fulfilment is the rest of the
// row after the padding. A leading "I ", "II " or "III " belongs to the book name.
struct ProphecyReferences {
  std::string Prophecy;
  std::string Fulfilment;
};
ProphecyReferences SplitProphecyRow(std::string_view row);

// What the view shows for a pair: the two panes and the two headings, and the
// lookup's messages for a reference it could not find.
struct ProphecyPairTexts {
  std::string ProphecyText;       // memo2
  std::string FulfilmentText;     // memo3
  std::string ProphecyHeading;    // Label5
  std::string FulfilmentHeading;  // Label4
  std::vector<std::string> Messages;
};

// Splits the row, looks both references up and cuts both passages from
// ScriptureText as they stand (the
// panes show the raw text, chapter marks included). A reference that cannot be
// found leaves its pane with the reference alone; the headings are set anyway.
// prophecyLabel and fulfilmentLabel are the heading texts of the language file.
ProphecyPairTexts ShowProphecyPair(NavigationState& navigation, const ScriptureStore& scripture,
                                   SearchState& search, std::string_view row,
                                   const std::string& prophecyLabel,
                                   const std::string& fulfilmentLabel);

// The pair the view shows before its first row is chosen: Psalm 16.9 and
// Matthew 27.57-60, in Portuguese whatever the edition and interface.
ProphecyPairTexts BuiltInFirstPair(const std::string& prophecyLabel,
                                   const std::string& fulfilmentLabel);

}  // namespace lumeira
