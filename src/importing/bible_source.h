#pragma once

#include <string>
#include <string_view>

#include "importing/bible_builder.h"

namespace lumeira::ingest {

// What a SOURCE on the command line (or chosen in the window) is. A file is
// known by its content, whatever its name: an XML Bible by its root element
// (<osis>, <usfx>, <XMLBIBLE>), a SWORD module packed as a .zip by its archive
// header. A folder holds a SWORD library (its mods.d and modules). Anything
// else is the name of an installed SWORD module.
enum class SourceKind {
  OsisFile,
  UsfxFile,
  ZefaniaFile,
  SwordZip,
  SwordFolder,
  SwordModule,
  Unknown
};

// The kind of an existing file or folder (reads the file's first bytes);
// SwordModule for a name that is no file or folder.
SourceKind KindOfSource(const std::string& source);

// The kind of an XML Bible from its root element; Unknown for any other text.
SourceKind KindOfXml(std::string_view xml);

// Reads a Bible source of any kind into the builder and returns a description
// of it for the report. Throws FileError or LumeiraError with a message that
// names the file or module and what is wrong.
std::string ReadBibleSource(const std::string& source, BibleBuilder& builder);

}  // namespace lumeira::ingest
