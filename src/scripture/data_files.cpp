/*
 * Covers the data files from name to usable text: which file an edition has, what to tell a reader
 * when it is missing, and how its bytes are read, unscrambled and split. Scramble and Descramble
 * share one routine and differ only in the direction of their tables, so each undoes the other.
 * The dictionary has to be descrambled as a whole before it is split into lines.
 */
#include "scripture/data_files.h"

#include <array>
#include <cstring>

#include "base/folding.h"
#include "base/message_language.h"
#include "scripture/prefaulted_read.h"

namespace lumeira {

std::string_view EditionFileName(Edition edition) {
  switch (edition) {
    case Edition::KingJames:
      return kKjvFile;
    case Edition::Spanish:
      return kSpanishFile;
    case Edition::Portuguese:
      break;
  }
  return kAcfFile;
}

std::string ImportCommandFor(std::string_view fileName, const ProgramPaths& paths) {
  // A folder "/data/" is shown as "/data"; a lone "/" keeps its slash.
  std::string dir = ImportedDataFolder(paths);
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  // Without --appdir the importer writes into the reader's data folder.
  const std::string command =
      paths.Portable() ? "lumeira-import --appdir " + dir : "lumeira-import";
  // Only this file's command names an edition and a SOURCE, and the message for a missing file
  // explains SOURCE under the same condition.
  return fileName == kAcfFile ? command + " --edition 1 SOURCE" : command;
}

std::string MissingDataFileMessage(const ProgramPaths& paths, std::string_view fileName) {
  // Joined with no separator between, so the folder has to end with its slash.
  const std::string file = ImportedDataFolder(paths) + std::string(fileName);
  const std::string command = ImportCommandFor(fileName, paths);
  std::string message =
      Say("Arquivo de dados ausente ou vazio: {1}\r\nPara criá-lo: {2}",
          "Missing or empty data file: {1}\r\nTo make it: {2}",
          "Archivo de datos ausente o vacío: {1}\r\nPara crearlo: {2}", {file, command});
  if (fileName == kAcfFile) {
    message += Say(
        "\r\n(SOURCE: um arquivo OSIS, USFX ou Zefania, um módulo SWORD, ou --repository URL "
        "MÓDULO)",
        "\r\n(SOURCE: an OSIS, USFX or Zefania file, a SWORD module, or --repository URL MODULE)",
        "\r\n(SOURCE: un archivo OSIS, USFX o Zefania, un módulo SWORD, o --repository URL "
        "MÓDULO)");
  }
  return message;
}

std::string ReadWholeFile(const std::string& path) {
  std::string bytes = ReadPrefaulted(path);
  if (const auto zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
  return bytes;
}

namespace {

using Mapping = std::array<unsigned char, 256>;

Mapping IdentityMapping() {
  Mapping m{};
  for (int i = 0; i < 256; ++i) m[i] = static_cast<unsigned char>(i);
  return m;
}

// from[k] -> to[k] for the 52 letters, identity elsewhere.
Mapping BuildMapping(std::string_view from, std::string_view to) {
  // Starting from identity lets digits, punctuation, CR, LF and accented bytes pass unchanged.
  Mapping m = IdentityMapping();
  for (std::size_t k = 0; k < from.size(); ++k) {
    m[static_cast<unsigned char>(from[k])] = static_cast<unsigned char>(to[k]);
  }
  return m;
}

void ApplyAlternating(std::string& text, const Mapping& odd, const Mapping& even) {
  // Index 0 is position 1, an odd position.
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes that are left alone still count as positions, so the text must come in whole from its
    // first byte; a piece cut at an odd offset would meet the two tables swapped.
    const Mapping& m = (i % 2 == 0) ? odd : even;
    text[i] = static_cast<char>(m[static_cast<unsigned char>(text[i])]);
  }
}

}  // namespace

void Descramble(std::string& text) {
  static const Mapping odd = BuildMapping(kOddAlphabet, kPlainAlphabet);
  static const Mapping even = BuildMapping(kEvenAlphabet, kPlainAlphabet);
  ApplyAlternating(text, odd, even);
}

void Scramble(std::string& text) {
  static const Mapping odd = BuildMapping(kPlainAlphabet, kOddAlphabet);
  static const Mapping even = BuildMapping(kPlainAlphabet, kEvenAlphabet);
  ApplyAlternating(text, odd, even);
}

std::vector<std::string> SplitDictionary(const std::string& text) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  // The loop runs while the remaining text has 5 or more bytes.
  while (text.size() - start >= 5) {
    const std::size_t cr = text.find('\r', start);
    if (cr == std::string::npos) {
      entries.emplace_back(text, start);
      break;
    }
    entries.emplace_back(text, start, cr - start);
    start = cr + 2;  // past the CR and the LF after it
    // A CR as the very last byte puts start one past the end; without the clamp the unsigned
    // size() - start would wrap to a huge number and the loop would go on.
    if (start > text.size()) start = text.size();
  }
  return entries;
}

std::string DictionaryHeadword(const std::string& entry) {
  const std::size_t eq = entry.find('=');
  if (eq == std::string::npos) return {};
  // In "Arca =texto" the "=" is at 5, so 4 bytes remain: "Arca". A "=" at 0 gives an empty
  // headword.
  const std::size_t length = eq > 0 ? eq - 1 : 0;
  return FoldText(std::string_view(entry).substr(0, length));
}

}  // namespace lumeira
