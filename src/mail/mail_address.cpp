/*
 * Decides byte by byte whether an address can be used as typed, and words the refusal when it
 * cannot.
 */
#include "mail/mail_address.h"

#include "base/message_language.h"

namespace lumeira {

bool HasControlByte(std::string_view text) {
  // Bytes are read as unsigned: in a signed char, 0xE9 would be negative and pass for a control
  // byte.
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

bool IsPlainAddress(std::string_view address) {
  if (address.empty() || address.size() > kMaxAddressLength) return false;
  for (unsigned char c : address) {
    if (c <= 0x20 || c >= 0x7F || c == '<' || c == '>' || c == '"' || c == ',') return false;
  }
  return true;
}

std::string AddressFaultMessage(std::string_view address) {
  std::string shown;
  for (unsigned char c : address.substr(0, kMaxAddressLength)) {
    shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  // A cut address is marked, so 300 bytes show as the first 254 and three dots.
  if (address.size() > kMaxAddressLength) shown += "...";
  return Say(
      "Endereço inválido (use só letras sem acento, sem espaços nem caracteres de controle): {1}",
      "Address not valid (plain ASCII letters only, no blanks or control characters): {1}",
      "Dirección no válida (use solo letras sin acento, sin espacios ni caracteres de control): "
      "{1}",
      {shown});
}

}  // namespace lumeira
