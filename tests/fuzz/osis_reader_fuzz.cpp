// The OSIS reader on any bytes, through the encoding check and the builder, as
// lumeira-import reads a file it is given.
#include <cstddef>
#include <cstdint>

#include "base/errors.h"
#include "fuzz_support.h"
#include "importing/bible_builder.h"
#include "importing/osis_reader.h"
#include "importing/xml_tokens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira::ingest;
  try {
    const std::string xml =
        SourceXmlAsUtf8(std::string(lumeira::fuzz::AsText(data, size)), "fuzz.osis.xml");
    BibleBuilder builder;
    ReadOsis(xml, "fuzz.osis.xml", builder);
    (void)builder.Build();
    (void)OsisVerseText(xml);
  } catch (const lumeira::LumeiraError&) {
    // A damaged source is refused with a message: that is the reader's answer.
  }
  return 0;
}
