#include "notes/note_limit.h"

#include "base/cp1252.h"

namespace lumeira {

std::string NoteLimitMessage(std::size_t cut) {
  return W("As anotações têm um limite de 1.000.000 caracteres: os últimos ") +
         std::to_string(cut) + W(" caracteres do texto inserido não foram incluídos - ") +
         "Notes hold at most 1,000,000 characters: the last " + std::to_string(cut) +
         " characters of the text put in were not taken";
}

bool NoteTextTooLong(std::string_view utf8) {
  if (utf8.size() <= kNoteCharacterLimit) return false;  // never more characters than bytes
  std::size_t characters = 0;
  for (const char c : utf8) {
    // Every byte but a continuation byte starts a character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > kNoteCharacterLimit) {
      return true;
    }
  }
  return false;
}

std::string NoteTooLargeMessage(const std::string& file) {
  return W("A anotação ") + file +
         W(" é grande demais para abrir: as anotações têm um limite de 1.000.000 caracteres - "
           "The note ") +
         file + " is too large to open: notes hold at most 1,000,000 characters";
}

}  // namespace lumeira
