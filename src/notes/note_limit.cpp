/*
 * Words the messages about the note limits and decides whether a note's text exceeds the character
 * limit. The short way out compares bytes; only a longer text is counted character by character.
 */
#include "notes/note_limit.h"

#include "base/message_language.h"

namespace lumeira {

std::string NoteLimitMessage(std::size_t cut) {
  return Say(
      "As anotações têm um limite de 1.000.000 caracteres: os últimos {1} caracteres do texto "
      "inserido não foram incluídos",
      "Notes hold at most 1,000,000 characters: the last {1} characters of the text put in were "
      "not taken",
      "Las anotaciones tienen un límite de 1.000.000 caracteres: los últimos {1} caracteres del "
      "texto insertado no fueron incluidos",
      {std::to_string(cut)});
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
  return Say(
      "A anotação {1} é grande demais para abrir: as anotações têm um limite de 1.000.000 "
      "caracteres",
      "The note {1} is too large to open: notes hold at most 1,000,000 characters",
      "La anotación {1} es demasiado grande para abrirla: las anotaciones tienen un límite de "
      "1.000.000 caracteres",
      {file});
}

}  // namespace lumeira
