// The reference lookup, as the search box's "#" or a reading list asks it, on
// the Portuguese fixture text: any typed reference gives a passage or a
// message.
#include <cstddef>
#include <cstdint>

#include "app/app_state.h"
#include "fuzz_support.h"
#include "navigation/reference.h"
#include "support/fixture_bible.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  static const std::string text = testing::PortugueseFixture().Build();
  if (size == 0) return 0;
  // The first byte says how the lookup is asked: fresh from the box or not.
  AppState state;
  state.Scripture.ScriptureText = text;
  state.Scripture.Books = BookTablesFor(Edition::Portuguese);
  state.Navigation.ReferenceText = std::string(fuzz::AsText(data + 1, size - 1));
  state.Navigation.FreshReference = (data[0] & 1) != 0;
  state.Navigation.ShowReference = true;
  const LookupOutcome outcome = LookupReference(state.Navigation, state.Scripture, state.Search);
  if (outcome.Found) {
    (void)PassageDisplayText(state.Navigation, state.Scripture.ScriptureText,
                             state.Navigation.ReferenceText);
    (void)ShortenHeading(state.Navigation.ReferenceText);
  }
  return 0;
}
