/*
 * Picks the reader for a Bible source from the ending of its name, runs it on the caller's builder
 * and returns a description for the report. XML files are read whole and passed through
 * SourceXmlAsUtf8 before they are parsed, while a module name goes straight to the SWORD reader.
 * The name decides the kind even when the content would suggest another.
 */
#include "bible_source.h"

#include "base/errors.h"
#include "base/file_io.h"
#include "osis_reader.h"
#include "sword_source.h"
#include "usfx_reader.h"
#include "xml_tokens.h"

namespace lumeira::import {

namespace {

// Only text is lowered before comparing, so suffix must be passed in lower case. Folding covers
// ASCII letters alone.
bool EndsWithNoCase(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    char c = text[text.size() - suffix.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

}  // namespace

SourceKind KindOfSource(const std::string& source) {
  if (EndsWithNoCase(source, ".osis.xml")) return SourceKind::OsisFile;
  if (EndsWithNoCase(source, ".usfx.xml")) return SourceKind::UsfxFile;
  return SourceKind::SwordModule;
}

std::string ReadBibleSource(const std::string& source, BibleBuilder& builder) {
  const SourceKind kind = KindOfSource(source);
  if (kind == SourceKind::SwordModule) {
    // A path that is no module name: say what the program can read instead of
    // looking for a module called "/home/.../biblia.xml".
    if (source.find('/') != std::string::npos || FileExists(source)) {
      throw LumeiraError("Cannot read " + source +
                         ": a source file must be OSIS XML named *.osis.xml or USFX XML named "
                         "*.usfx.xml; anything else is taken as a SWORD module name.");
    }
    return ReadSwordBible(source, builder);
  }
  // Checked before the read so that a missing file gets this message.
  if (!FileExists(source)) throw FileError(source, "Source file not found: " + source);
  const std::string xml = SourceXmlAsUtf8(ReadFileBytes(source), source);
  if (kind == SourceKind::OsisFile) {
    ReadOsis(xml, source, builder);
    return "OSIS file " + source;
  }
  ReadUsfx(xml, source, builder);
  return "USFX file " + source;
}

}  // namespace lumeira::import
