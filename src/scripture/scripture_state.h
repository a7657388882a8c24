#pragma once

#include <string>
#include <vector>

#include "scripture/book_tables.h"
#include "scripture/edition.h"
#include "scripture/text_buffer.h"

namespace lumeira {

// What the program holds of the Bible and the dictionary. Positions into
// ScriptureText are 1-based in the program's rules.
struct ScriptureStore {
  TextBuffer ScriptureText;  // the current edition
  TextBuffer AcfTextCopy;    // edition 1, kept so a return to it reads no file
  std::vector<std::string> DictionaryEntries;
  std::vector<std::string> DictionaryHeadwords;  // folded, same index
  bool DataLoaded = false;
  Edition BibleEdition = Edition::Portuguese;
  BookTables Books;  // of the current edition
};

}  // namespace lumeira
