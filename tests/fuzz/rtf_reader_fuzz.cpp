// The notes' RTF reader on any bytes: a note file may be anything.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "notes/rtf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const lumeira::NoteDocument note = lumeira::ReadRtf(lumeira::fuzz::AsText(data, size));
  (void)note.PlainText();
  return 0;
}
