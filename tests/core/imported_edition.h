#pragma once

#include <string>

#include "app/app_state.h"
#include "base/file_io.h"
#include "scripture/data_files.h"

namespace lumeira {

// An edition the build imported into its program directory: where it is, and
// reading it into the state as the reader has it (its text and book tables).
// Tests skip when the build found no SWORD module to import it from.
inline std::string ImportedEditionPath(int edition) {
  return std::string(LUMEIRA_APPDIR) + "/" +
         std::string(EditionFileName(*EditionFromNumber(edition)));
}

inline void LoadImportedEdition(int edition, AppState& state) {
  state.Scripture.ScriptureText = ReadWholeFile(ImportedEditionPath(edition));
  state.Scripture.Books = BookTablesFor(*EditionFromNumber(edition));
}

}  // namespace lumeira
