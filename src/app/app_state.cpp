#include "app/app_state.h"

#include "base/errors.h"
#include "base/file_io.h"
#include "base/interrupted_writes.h"
#include "base/message_language.h"
#include "scripture/loader.h"

namespace lumeira {

namespace {

// Creates a folder of the program directory; when that fails (a file of that
// name, a read-only directory) the reason and what the program goes on without
// are added to the messages, and the result is false.
bool MakeFolder(const std::string& path, const std::string& goingOnWithout, LoadReport& report) {
  try {
    CreateFolders(path);
    return true;
  } catch (const FileError& error) {
    if (report.UnwritableFolder.empty()) {
      report.Messages.push_back(std::string(error.what()) + "\r\n" + goingOnWithout);
    }
    return false;
  }
}

// The first of the reader's folders that cannot be made, or "".
std::string UnwritableFolder(const ProgramPaths& paths) {
  for (const std::string& folder : {paths.UserDataDir, paths.ConfigDir}) {
    try {
      CreateFolders(folder);
    } catch (const FileError&) {
      return folder;
    }
  }
  return {};
}

}  // namespace

LoadReport LoadData(AppState& state) {
  LoadReport report;
  report.Messages = LoadData(state.Scripture, state.Paths);
  report.UnwritableFolder = UnwritableFolder(state.Paths);
  report.SavedSearchesFolder = MakeFolder(state.Paths.UserDataDir + "Pesquisa",
                                          Say("O programa segue sem as pesquisas salvas.",
                                              "The program goes on without saved searches.",
                                              "El programa sigue sin las búsquedas guardadas."),
                                          report);
  report.PreferencesFolder =
      MakeFolder(state.Paths.ConfigDir + "Font",
                 Say("O programa segue sem as preferências de fonte e cor.",
                     "The program goes on without font and colour preferences.",
                     "El programa sigue sin las preferencias de fuente y color."),
                 report);
  // A save that a kill interrupted is finished (or its leftovers removed)
  // before anything below reads these folders.
  for (const std::string& folder :
       {state.Paths.UserDataDir, state.Paths.UserDataDir + "Pesquisa",
        state.Paths.UserDataDir + "Anotacoes_Biblia", state.Paths.UserDataDir + "Email",
        state.Paths.ConfigDir, state.Paths.ConfigDir + "Font"}) {
    FinishInterruptedWrites(folder);
  }
  state.Search.Scan.SearchScope = Scope::WholeBible;
  state.Views.List = {ListMode::Bible};
  return report;
}

}  // namespace lumeira
