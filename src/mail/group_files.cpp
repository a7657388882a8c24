/*
 * Keeps each mail group as a text file in the folder Email, and lists, reads, writes, renames and
 * deletes those files. Reading, writing, renaming and deleting all get their path from
 * GroupFilePath, which refuses an unfit name and turns Windows-1252 into the UTF-8 of the disk;
 * ListGroupNames converts the other way. ReadGroupLines and DeleteGroupFile test the name
 * beforehand and quietly do nothing for an unfit one, while writing and renaming let the exception
 * through.
 */
#include "mail/group_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "base/message_language.h"
#include "mail/mail_lines.h"

namespace lumeira {

namespace fs = std::filesystem;

namespace {

std::string FileSystemName(std::string_view name) {
  return Cp1252ToUtf8(name);
}

}  // namespace

bool HasForbiddenNameChar(std::string_view name) {
  return name.find_first_of(kForbiddenNameChars) != std::string_view::npos;
}

std::string RemoveBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Only the space character goes; tabs and other white space stay.
    if (c != ' ') out += c;
  }
  return out;
}

bool IsSafeGroupName(std::string_view name) {
  if (name.empty() || HasForbiddenNameChar(name)) return false;
  // Without the cast, accented letters would count as control characters where char is signed:
  // 0xE9 would be -23, below 0x20.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string EmailFolder(const std::string& appDir) {
  return appDir + "Email/";
}

std::string GroupFilePath(const std::string& appDir, std::string_view name) {
  if (!IsSafeGroupName(name)) {
    throw LumeiraError(Say("Nome de grupo inválido: {1}", "Invalid group name: {1}",
                           "Nombre de grupo no válido: {1}", {name}));
  }
  return EmailFolder(appDir) + FileSystemName(name) + ".txt";
}

std::vector<std::string> ListGroupNames(const std::string& appDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error code an absent folder ends the loop at once instead of throwing; an error while
  // moving on ends it with the names found so far.
  for (fs::directory_iterator it(EmailFolder(appDir), ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.extension() != ".txt" || !it->is_regular_file(ec)) continue;
    std::string name = Utf8ToCp1252(path.filename().string());
    // The extension test above guarantees a dot. Only the last one counts: "a.b.txt" gives "a.b".
    name.erase(name.rfind('.'));
    if (!name.empty()) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return LessIgnoringCase(a, b); });
  return names;
}

std::optional<std::vector<std::string>> ReadGroupLines(const std::string& appDir,
                                                       std::string_view name,
                                                       std::vector<std::string>& notices) {
  // Tested here because GroupFilePath would throw, and the caller is to get nothing instead.
  if (!IsSafeGroupName(name)) return std::nullopt;
  const std::string path = GroupFilePath(appDir, name);
  if (!FileExists(path)) return std::nullopt;
  return ReadMailFileLines(path, notices);
}

void WriteGroupLines(const std::string& appDir, std::string_view name, bool groupChecked,
                     const std::vector<std::string>& addressLines) {
  // Comes first, so that an unfit name throws before the folder is created.
  const std::string path = GroupFilePath(appDir, name);
  CreateFolders(EmailFolder(appDir));
  std::vector<std::string> lines;
  lines.reserve(addressLines.size() + 1);
  lines.push_back(groupChecked ? "1" : "0");
  lines.insert(lines.end(), addressLines.begin(), addressLines.end());
  WriteFileAtomic(path, JoinLinesCrLf(lines));
}

void RenameGroupFile(const std::string& appDir, std::string_view oldName,
                     std::string_view newName) {
  // Needed because a rename that may not replace would find the name taken by the file itself.
  if (oldName == newName) return;
  const std::string from = GroupFilePath(appDir, oldName);
  const std::string to = GroupFilePath(appDir, newName);
  // Always throws, so the code after a call to it runs only when nothing was refused.
  const auto refuse = [&](int error) {
    throw FileError(from, Say("Não foi possível renomear o grupo: {1} -> {2} ({3})",
                              "Cannot rename the group: {1} -> {2} ({3})",
                              "No se puede renombrar el grupo: {1} -> {2} ({3})",
                              {from, to, std::strerror(error)}));
  };
  std::error_code ec;
  if (!fs::exists(from, ec)) {
    // Nothing written yet: only the name changes, unless it is taken.
    if (fs::exists(to, ec)) refuse(EEXIST);
    return;
  }
  // Renaming must never replace another group's file.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  // These two errors mean that the flag or the call is not supported, and the plain rename below
  // takes over. Others, such as EEXIST for a name already taken, are final.
  if (errno != EINVAL && errno != ENOSYS) refuse(errno);
  // A file system without the no-replace flag: check first.
  if (fs::exists(to, ec)) refuse(EEXIST);
  if (::rename(from.c_str(), to.c_str()) != 0) refuse(errno);
}

void DeleteGroupFile(const std::string& appDir, std::string_view name) {
  if (!IsSafeGroupName(name)) return;
  const std::string path = GroupFilePath(appDir, name);
  std::error_code ec;
  // An absent file is no error for remove: it returns false and leaves the code clear, so only a
  // real failure throws.
  fs::remove(path, ec);
  if (ec) {
    throw FileError(path, Say("Não foi possível excluir o grupo: {1} ({2})",
                              "Cannot delete the group: {1} ({2})",
                              "No se puede eliminar el grupo: {1} ({2})", {path, ec.message()}));
  }
}

}  // namespace lumeira
