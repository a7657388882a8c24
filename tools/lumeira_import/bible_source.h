#pragma once

#include <string>

#include "bible_builder.h"

namespace lumeira::import {

// What a SOURCE on the command line names.
enum class SourceKind { OsisFile, UsfxFile, SwordModule };

// A path ending in ".osis.xml" or ".usfx.xml" (case ignored) is a file of that
// kind; anything else is taken as a SWORD module name.
SourceKind KindOfSource(const std::string& source);

// Reads a Bible source of any kind into the builder and returns a description
// of it for the report. Throws FileError or LumeiraError with a message that
// names the file or module and what is wrong.
std::string ReadBibleSource(const std::string& source, BibleBuilder& builder);

}  // namespace lumeira::import
