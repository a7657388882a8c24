// A search typed in the box, run by the scanner over the Portuguese fixture
// text with the modes the first byte chooses, and its list and status built.
// It runs twice, alone and with the text's index as the window runs it; the
// two must find the same, or the input is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/app_state.h"
#include "fuzz_support.h"
#include "search/search_command.h"
#include "support/fixture_bible.h"

namespace {

bool SameResults(const lumeira::ScanResults& a, const lumeira::ScanResults& b) {
  return a.HitPositions == b.HitPositions && a.MatchedForm == b.MatchedForm &&
         a.ResultRefs == b.ResultRefs && a.ResultVerses == b.ResultVerses &&
         a.ResultExtra == b.ResultExtra;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  // One buffer for every input, so that its index is made once.
  static const TextBuffer text(testing::PortugueseFixture().Build());
  if (size == 0) return 0;
  AppState state;
  state.Scripture.ScriptureText = text;
  state.Scripture.Books = BookTablesFor(Edition::Portuguese);
  state.Language.LanguageFile.assign(198, "x");
  const std::uint8_t modes = data[0];
  state.Search.Scan.SearchScope = static_cast<Scope>(1 + modes % 3);
  state.Search.Scan.ExactMode = (modes & 0x04) != 0;
  state.Search.Scan.WholeWordMode = (modes & 0x08) != 0;
  state.Search.Scan.HighlightMode = (modes & 0x10) != 0;
  const std::string_view box = fuzz::AsText(data + 1, size - 1);
  const BoxRequest request = ParseBoxRequest(box);
  if (request.RequestKind != BoxRequest::Kind::Search) return 0;
  const SearchOutcome outcome =
      RunSearch(state.Search, state.Scripture.ScriptureText, request.Text, box);
  (void)BuildSearchOutput(state.Search, state.Language, outcome, 1);
  const ScanResults alone = state.Search.Results;
  CleanUpSearch(state.Search);
  const SearchOutcome indexed =
      RunSearch(state.Search, ScanText::Indexed(state.Scripture.ScriptureText), request.Text, box);
  if (indexed.Hits != outcome.Hits || !SameResults(state.Search.Results, alone)) std::abort();
  CleanUpSearch(state.Search);
  return 0;
}
