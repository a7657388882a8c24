#include "app/app_state.h"

namespace lumeira {

const std::string& AppState::UiText(int line) const {
  static const std::string empty;
  if (line < 1 || line > static_cast<int>(LanguageFile.size())) return empty;
  return LanguageFile[static_cast<std::size_t>(line - 1)];
}

}  // namespace lumeira
