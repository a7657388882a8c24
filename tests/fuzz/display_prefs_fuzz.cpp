// The preference files (fonts and colours of the panes and the notes), any
// bytes in each: a damaged setting keeps its default.
#include <cstddef>
#include <cstdint>

#include "display/display_prefs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  const auto parts = fuzz::SplitParts(data, size, 3);
  const std::string& dir = fuzz::ScratchDir();
  fuzz::WriteScratch(FontFilePath(dir, PreferenceTarget::ReadingPane).substr(dir.size()), parts[0]);
  fuzz::WriteScratch(ColorFilePath(dir, PreferenceTarget::ReadingPane).substr(dir.size()),
                     parts[1]);
  fuzz::WriteScratch(NotesColorFilePath(dir).substr(dir.size()), parts[2]);
  (void)ReadFontFile(FontFilePath(dir, PreferenceTarget::ReadingPane));
  (void)ReadColorFile(ColorFilePath(dir, PreferenceTarget::ReadingPane));
  (void)LoadDisplayPreferences(dir);
  return 0;
}
