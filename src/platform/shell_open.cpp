/*
 * Supplies the notice in Portuguese, English and Spanish, with the path as the value for {1}.
 */
#include "platform/shell_open.h"

#include "base/message_language.h"

namespace lumeira {

std::string NoProgramToOpenMessage(const std::string& path) {
  return Say("Nenhum programa está definido para abrir este arquivo: {1}",
             "No program is set to open this file: {1}",
             "Ningún programa está definido para abrir este archivo: {1}", {path});
}

}  // namespace lumeira
