#pragma once

#include <map>
#include <utility>

#include "navigation/passage_ref.h"
#include "scripture/scripture_state.h"

namespace lumeira {

// Whether a passage is in the current text: the lookup that would show it
// finds it ("Salmos 1.33" is not found: the psalm has six verses). Nothing
// is shown and no state of the window changes. Answers are kept, as an
// import asks the same passage again and again.
class PassageCheck {
 public:
  explicit PassageCheck(const ScriptureStore& scripture) : scripture_(scripture) {}
  bool InText(const PassageRef& passage);

 private:
  const ScriptureStore& scripture_;
  std::map<std::pair<int, std::string>, bool> known_;
};

}  // namespace lumeira
