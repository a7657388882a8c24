#include "app/app_state.h"

#include "base/file_io.h"
#include "scripture/loader.h"

namespace lumeira {

std::vector<std::string> LoadData(AppState& state) {
  std::vector<std::string> missing = LoadData(state.Scripture, state.Paths);
  CreateFolders(state.Paths.UserDataDir + "Pesquisa");
  CreateFolders(state.Paths.ConfigDir + "Font");
  state.Search.Scan.SearchScope = Scope::WholeBible;
  state.Views.ListMode = kBibleListMode;
  return missing;
}

}  // namespace lumeira
