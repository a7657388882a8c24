#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/program_paths.h"
#include "scripture/scripture_state.h"

namespace lumeira {

// The texts of all three editions, for what reads more than the one the reader
// has open (editions side by side, the live count). Edition 1 and the current
// edition come from the store; another is read from its file once and read
// again only when the file has changed (an import wrote it anew). A copy of a
// TextBuffer shares its bytes, so a worker thread may keep one while the window
// switches editions.
class EditionTexts {
 public:
  EditionTexts(const ScriptureStore& store, const ProgramPaths& paths);

  // The edition's text; empty when it is missing, empty or no edition.
  TextBuffer Text(Edition edition);
  // The editions whose text is at hand, in edition order.
  std::vector<Edition> Available();

 private:
  struct Cached {
    TextBuffer Text;
    std::int64_t Stamp = -1;  // modification time of the file it was read from
    std::int64_t Size = -1;
  };

  const ScriptureStore& store_;
  const ProgramPaths& paths_;
  std::array<Cached, 3> cache_;
};

}  // namespace lumeira
