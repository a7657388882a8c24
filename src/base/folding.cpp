#include "base/folding.h"

#include "base/cp1252.h"

namespace lumeira {

namespace {

// The fold pairs as the program stores them: source row and folded row, position
// by position (72 pairs).
constexpr std::string_view kFoldSource =
    "ÑñQWERTYUIOPASDFGHJKLZXCVBNMáàãâäéèêëíìîïóòôõöúùûÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛçÇ";
constexpr std::string_view kFoldTarget =
    "nnqwertyuiopasdfghjklzxcvbnmaaaaaeeeeiiiiooooouuuaaaaaeeeeiiiiooooouuucc";

// The raise pairs (50): lower-case letters and their capitals.
constexpr std::string_view kRaiseSource = "ñabcdefghijklmnopqrstuvwxyzçáàãâäéèêëíìîïóòôõöúùû";
constexpr std::string_view kRaiseTarget = "ÑABCDEFGHIJKLMNOPQRSTUVWXYZÇÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛ";

std::array<unsigned char, 256> BuildTable(std::string_view sourceUtf8,
                                          std::string_view targetUtf8) {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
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
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

std::string RaiseText(std::string_view text) {
  const auto& table = RaiseTable();
  std::string out(text);
  for (char& c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return out;
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace lumeira
