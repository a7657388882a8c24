/*
 * Finds out what a Bible source is and hands it to the reader for that kind. KindOfSource and
 * ReadBibleSource test in the same order: a folder or module .conf, a name that is no file, the
 * ZIP signature, and last the XML root element. Each makes these tests itself, so a change of the
 * order concerns both. KindOfSource judges by the first 64 KiB as they stand, while
 * ReadBibleSource loads the whole file and passes it through SourceXmlAsUtf8 before it looks for
 * the root.
 */
#include "importing/bible_source.h"

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "base/file_io.h"
#include "importing/osis_reader.h"
#include "importing/sword_archive.h"
#include "importing/sword_source.h"
#include "importing/usfx_reader.h"
#include "importing/xml_tokens.h"
#include "importing/zefania_reader.h"

namespace lumeira::ingest {

namespace {

// The signature of a ZIP local file header, with which an archive normally begins when it has an
// entry.
constexpr std::string_view kZipSignature = "PK\x03\x04";

// The first element's name, less any namespace prefix ("osis:osis").
std::string RootElement(std::string_view xml) {
  XmlTokenizer tokenizer(xml, "source");
  XmlToken token;
  try {
    while (tokenizer.Next(token)) {
      // Passes over what may stand before the root. The loop ends at the first opening tag, so a
      // text cut off later, as KindOfSource supplies, does no harm.
      if (!token.Opens()) continue;
      std::string_view name = token.Name;
      if (const auto colon = name.rfind(':'); colon != std::string_view::npos) {
        name.remove_prefix(colon + 1);
      }
      return std::string(name);
    }
  } catch (const LumeiraError&) {
    // Broken before its first element: no XML Bible.
  }
  return {};
}

std::string FirstBytes(const std::string& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(count, '\0');
  // A file shorter than count puts the stream in a failed state, yet gcount still tells how many
  // bytes came. A file that did not open gives an empty string.
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// A module's .conf in its library's mods.d stands for that module.
bool IsModuleConf(const std::string& path) {
  // Judges the path's text alone and does not ask whether the file exists.
  const std::filesystem::path file(path);
  return file.extension() == ".conf" && file.parent_path().filename() == "mods.d";
}

[[noreturn]] void RefuseUnknown(const std::string& source, const std::string& root) {
  throw LumeiraError(
      "Cannot read " + source + ": it is no Bible the program knows" +
      (root.empty() ? std::string(" (it is not XML)") : " (its root element is <" + root + ">)") +
      ". A source file is OSIS XML (<osis>), USFX (<usfx>) or Zefania XML (<XMLBIBLE>), a SWORD "
      "module .zip or a folder holding a SWORD module; anything else is taken as the name of an "
      "installed SWORD module.");
}

}  // namespace

SourceKind KindOfXml(std::string_view xml) {
  const std::string root = RootElement(xml);
  if (root == "osis") return SourceKind::OsisFile;
  if (root == "usfx") return SourceKind::UsfxFile;
  // Names are compared with their case; of the Zefania root only the all-capital and all-small
  // spellings are known.
  if (root == "XMLBIBLE" || root == "xmlbible") return SourceKind::ZefaniaFile;
  return SourceKind::Unknown;
}

SourceKind KindOfSource(const std::string& source) {
  std::error_code ec;
  if (std::filesystem::is_directory(source, ec) || IsModuleConf(source)) {
    return SourceKind::SwordFolder;
  }
  if (!std::filesystem::is_regular_file(source, ec)) return SourceKind::SwordModule;
  // The root element comes after the declaration and perhaps a long comment.
  const std::string head = FirstBytes(source, 64 * 1024);
  if (head.starts_with(kZipSignature)) return SourceKind::SwordZip;
  return KindOfXml(head);
}

std::string ReadBibleSource(const std::string& source, BibleBuilder& builder) {
  std::error_code ec;
  // A .conf path that does not exist must fall through: it holds a slash, so it ends in the "not
  // found" error below instead of in the folder reader.
  if (std::filesystem::is_directory(source, ec) ||
      (IsModuleConf(source) && std::filesystem::exists(source, ec))) {
    return ReadSwordFolderBible(source, builder);
  }
  if (!std::filesystem::exists(source, ec)) {
    // A path that is no module name: say the file is missing instead of
    // looking for a module called "/home/.../biblia.xml".
    if (source.find('/') != std::string::npos || source.ends_with(".xml") ||
        source.ends_with(".zip")) {
      throw FileError(source, "Source file not found: " + source);
    }
    // Left for a bare name such as "KJV", with no slash and neither file ending.
    return ReadSwordBible(source, builder);
  }
  std::string bytes = ReadFileBytes(source);
  if (std::string_view(bytes).starts_with(kZipSignature)) {
    bytes.clear();
    return ReadSwordZipBible(source, builder);
  }
  // The conversion comes first so that the root test and the reader work on the same text; bytes
  // is moved from and not used again.
  const std::string xml = SourceXmlAsUtf8(std::move(bytes), source);
  switch (KindOfXml(xml)) {
    case SourceKind::OsisFile:
      ReadOsis(xml, source, builder);
      return "OSIS file " + source;
    case SourceKind::UsfxFile:
      ReadUsfx(xml, source, builder);
      return "USFX file " + source;
    case SourceKind::ZefaniaFile:
      ReadZefania(xml, source, builder);
      return "Zefania XML file " + source;
    default:
      // Does not return, which is why nothing follows the switch. An empty root here means that no
      // element could be read.
      RefuseUnknown(source, RootElement(xml));
  }
}

}  // namespace lumeira::ingest
