#include "notes/note_limit.h"

#include "base/cp1252.h"

namespace lumeira {

std::string NoteLimitMessage(std::size_t cut) {
  return W("As anotações têm um limite de 1.000.000 caracteres: os últimos ") +
         std::to_string(cut) + W(" caracteres do texto inserido não foram incluídos - ") +
         "Notes hold at most 1,000,000 characters: the last " + std::to_string(cut) +
         " characters of the text put in were not taken";
}

}  // namespace lumeira
