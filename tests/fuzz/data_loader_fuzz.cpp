// The start-up loader on any bytes in edition 1 and the dictionary (both
// scrambled on disk, so Descramble runs over them), then a reference looked up
// in whatever text it gave: a damaged data file gives a message, never a crash.
#include <cstddef>
#include <cstdint>

#include "app/app_state.h"
#include "base/errors.h"
#include "base/program_paths.h"
#include "fuzz_support.h"
#include "navigation/reference.h"
#include "scripture/data_files.h"
#include "scripture/loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  const auto parts = fuzz::SplitParts(data, size, 2);
  const std::string& dir = fuzz::ScratchDir();
  fuzz::WriteScratch(std::string(EditionFileName(Edition::Portuguese)), parts[0]);
  fuzz::WriteScratch("dic.dat", parts[1]);
  AppState state;
  try {
    (void)LoadData(state.Scripture, PortablePaths(dir));
  } catch (const LumeiraError&) {
    return 0;
  }
  state.Scripture.Books = BookTablesFor(Edition::Portuguese);
  for (const char* reference : {"gn 1.1", "jo 3.16-18", "sl 119"}) {
    state.Navigation.ReferenceText = reference;
    state.Navigation.FreshReference = true;
    state.Navigation.ShowReference = true;
    if (LookupReference(state.Navigation, state.Scripture, state.Search).Found) {
      (void)PassageDisplayText(state.Navigation, state.Scripture.ScriptureText,
                               state.Navigation.ReferenceText);
    }
  }
  return 0;
}
