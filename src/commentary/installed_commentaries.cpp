/*
 * Finds the commentary files in the reader's and the installed data folders, and stores which one
 * is to be shown. InstalledCommentaries lists each folder and has ReadHead read only the first two
 * lines of a file; a damaged one still comes back, with its Problem set. The stored choice holds a
 * module name, not a position. ChosenCommentary turns it into an index into the list it is given,
 * which is good only for that list.
 */
#include "commentary/installed_commentaries.h"

#include <algorithm>
#include <filesystem>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "base/message_language.h"
#include "base/parsing.h"
#include "base/small_file.h"
#include "commentary/commentary_file.h"

namespace lumeira {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

// What the first two lines say; the problem when they are not a commentary's.
InstalledCommentary ReadHead(const std::string& path, const std::string& fileName) {
  InstalledCommentary commentary;
  commentary.Path = path;
  // The caller lets in only names longer than four characters that end in ".dat", so something is
  // left after the cut. It stands in until the second line gives the module's own name.
  commentary.Name = fileName.substr(0, fileName.size() - 4);
  std::vector<std::string> lines;
  try {
    lines = ReadSmallFileLines(path, {.MaxLines = 2});
  } catch (const FileError& e) {
    commentary.Problem = e.what();
    return commentary;
  }
  // tab stays npos unless there are exactly two lines, so lines[1] is not read when it is absent.
  // A TAB in first place means an empty name, which is refused too.
  const std::size_t tab = lines.size() == 2 ? lines[1].find('\t') : std::string::npos;
  if (lines.empty() || lines[0] != kCommentaryFirstLine || tab == std::string::npos || tab == 0) {
    commentary.Problem =
        Say("O arquivo {1} não é um comentário de lumeira-import. Importe-o de novo com "
            "lumeira-import.",
            "The file {1} is no commentary written by lumeira-import. Import it again with "
            "lumeira-import.",
            "El archivo {1} no es un comentario de lumeira-import. Impórtelo de nuevo con "
            "lumeira-import.",
            {path});
    return commentary;
  }
  commentary.Name = lines[1].substr(0, tab);
  commentary.Description = lines[1].substr(tab + 1);
  return commentary;
}

}  // namespace

std::vector<InstalledCommentary> InstalledCommentaries(const ProgramPaths& paths) {
  std::vector<InstalledCommentary> installed;
  std::vector<std::string> seen;
  // The reader's own folder first, so that their copy wins.
  for (const std::string& dir : {paths.UserDataDir, paths.DataDir}) {
    const std::string folder = dir + std::string(kCommentaryFolder);
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) continue;
    for (const std::string& fileName : ListFolder(folder)) {
      if (fileName.size() <= 4 || !fileName.ends_with(".dat")) continue;
      if (std::find(seen.begin(), seen.end(), fileName) != seen.end()) continue;
      // Noted before the head is read, so a damaged copy in the reader's folder still hides the
      // installed file of the same name.
      seen.push_back(fileName);
      installed.push_back(ReadHead(folder + fileName, fileName));
    }
  }
  std::stable_sort(
      installed.begin(), installed.end(),
      [](const InstalledCommentary& a, const InstalledCommentary& b) { return a.Name < b.Name; });
  return installed;
}

CommentaryChoice ReadCommentaryChoice(const std::string& configDir) {
  CommentaryChoice choice;
  const std::string path = configDir + kCommentaryChoiceFile;
  if (!FileExists(path)) return choice;
  const std::vector<std::string> lines = ReadSmallFileLines(path, {.MaxLines = 2});
  if (lines.empty()) return choice;
  // value_or(0) makes a line that gives no number count as hidden.
  choice.Shown = ParseSmallInteger(lines[0]).value_or(0) == 1;
  if (lines.size() > 1) choice.Module = lines[1];
  return choice;
}

void WriteCommentaryChoice(const std::string& configDir, const CommentaryChoice& choice) {
  WriteFileAtomic(configDir + kCommentaryChoiceFile,
                  JoinLinesCrLf({choice.Shown ? "1" : "0", choice.Module}));
}

std::optional<std::size_t> ChosenCommentary(const std::vector<InstalledCommentary>& installed,
                                            const std::string& module) {
  if (installed.empty()) return std::nullopt;
  for (std::size_t i = 0; i < installed.size(); ++i) {
    if (SameName(installed[i].Name, module)) return i;
  }
  // An empty module name ends here too, because ReadHead leaves no Name empty.
  return 0;
}

}  // namespace lumeira
