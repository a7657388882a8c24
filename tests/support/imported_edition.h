#pragma once

#include <string>

#include "base/file_io.h"
#include "scripture/book_tables.h"
#include "scripture/data_files.h"
#include "scripture/scripture_state.h"

namespace lumeira {

// An edition the build imported into its program directory: where it is, and
// reading it into the scripture state as the reader has it (its text and book tables).
// Tests skip when the build found no SWORD module to import it from.
inline std::string ImportedEditionPath(int edition) {
  return std::string(LUMEIRA_APPDIR) + "/" +
         std::string(EditionFileName(*EditionFromNumber(edition)));
}

inline void LoadImportedEdition(int edition, ScriptureStore& scripture) {
  scripture.ScriptureText = ReadWholeFile(ImportedEditionPath(edition));
  scripture.Books = BookTablesFor(*EditionFromNumber(edition));
}

}  // namespace lumeira
