#include "platform/shell_open.h"

#include "base/cp1252.h"

namespace lumeira {

std::string NoProgramToOpenMessage(const std::string& path) {
  return W("Nenhum programa está definido para abrir este arquivo - "
           "No program is set to open this file: ") +
         path;
}

}  // namespace lumeira
