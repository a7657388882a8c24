/*
 * Changes the case of Windows-1252 text one byte at a time, by two methods. Folding and raising
 * look each byte up in a 256-entry table built from the pair strings on first use, while the
 * lowering functions compute the small letter from the byte's value. The two comparisons lower
 * both sides as they go, so they copy neither text.
 */
#include "base/folding.h"

#include <algorithm>

#include "base/cp1252.h"

namespace lumeira {

namespace {

// The fold pairs as the program stores them: source row and folded row, position
// by position (72 pairs).
constexpr std::string_view kFoldSource =
    "ÑñQWERTYUIOPASDFGHJKLZXCVBNMáàãâäéèêëíìîïóòôõöúùûÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛçÇ";
// Must stay aligned with the source row: one character inserted in either row shifts every later
// pair.
constexpr std::string_view kFoldTarget =
    "nnqwertyuiopasdfghjklzxcvbnmaaaaaeeeeiiiiooooouuuaaaaaeeeeiiiiooooouuucc";

// The raise pairs (50): lower-case letters and their capitals.
constexpr std::string_view kRaiseSource = "ñabcdefghijklmnopqrstuvwxyzçáàãâäéèêëíìîïóòôõöúùû";
constexpr std::string_view kRaiseTarget = "ÑABCDEFGHIJKLMNOPQRSTUVWXYZÇÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛ";

std::array<unsigned char, 256> BuildTable(std::string_view sourceUtf8,
                                          std::string_view targetUtf8) {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  // Pairs line up only after conversion: Ñ is two bytes in UTF-8 but the single byte 0xD1 here, so
  // table[0xD1] becomes 'n'. Bytes in no pair keep the identity value set above.
  const std::string source = Utf8ToCp1252(sourceUtf8);
  const std::string target = Utf8ToCp1252(targetUtf8);
  for (std::size_t i = 0; i < source.size() && i < target.size(); ++i) {
    table[static_cast<unsigned char>(source[i])] = static_cast<unsigned char>(target[i]);
  }
  return table;
}

}  // namespace

const std::array<unsigned char, 256>& FoldTable() {
  static const auto table = BuildTable(kFoldSource, kFoldTarget);
  return table;
}

const std::array<unsigned char, 256>& RaiseTable() {
  static const auto table = BuildTable(kRaiseSource, kRaiseTarget);
  return table;
}

std::string FoldText(std::string_view text) {
  const auto& table = FoldTable();
  std::string out(text);
  // The cast matters where char is signed: 0xE9 would otherwise be a negative index.
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

std::string RaiseText(std::string_view text) {
  const auto& table = RaiseTable();
  std::string out(text);
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

char LowerCp1252(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Latin-1 capitals (but the multiplication sign) sit 0x20 below their small
  // letters; in the 0x80 row S caron, OE and Z caron sit 0x10 below theirs.
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
    return static_cast<char>(byte + 0x20);
  }
  if (byte == 0x8A || byte == 0x8C || byte == 0x8E) return static_cast<char>(byte + 0x10);
  // Ÿ fits neither offset, as its small letter is at 0xFF.
  if (byte == 0x9F) return static_cast<char>(0xFF);
  return c;
}

std::string LowerCp1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerCp1252(c);
  return out;
}

bool LessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Compared as unsigned, so accented letters sort after z (é is 0xE9, z is 0x7A).
    return static_cast<unsigned char>(LowerCp1252(x)) < static_cast<unsigned char>(LowerCp1252(y));
  });
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Given both ends, std::equal returns false for texts of different length.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerCp1252(x) == LowerCp1252(y); });
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

}  // namespace lumeira
