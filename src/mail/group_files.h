#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// Mail groups live one file each in the folder Email of the program directory:
// line 1 is the group's own check mark ("1" or "0"), every further line one
// address with its mark in front ("1" checked, "0" not) and no separator.
// Names and addresses are Windows-1252, like every text of the engine; file names
// on disk are in the file system's encoding (UTF-8).

// The characters a group name may not hold: / \ : * ? " < > |
inline constexpr std::string_view kForbiddenNameChars = "/\\:*?\"<>|";

// The message shown when a typed group name holds one of them.
inline constexpr std::string_view kForbiddenNameMessage = "No use /\\:*?\"<>|";

bool HasForbiddenNameChar(std::string_view name);

// The text with every blank removed, as names and addresses are kept.
std::string RemoveBlanks(std::string_view text);

// A name that can safely become a file name inside Email: not empty, none of the
// nine forbidden characters, no control character.
bool IsSafeGroupName(std::string_view name);

// AppDir + "Email/".
std::string EmailFolder(const std::string& appDir);

// AppDir + "Email/" + name + ".txt". Throws LumeiraError for a name that is not
// safe, so no typed text can ever reach a file outside Email.
std::string GroupFilePath(const std::string& appDir, std::string_view name);

// Group names of the *.txt files in Email, each cut before its last ".", in
// case-insensitive alphabetical order. An absent folder lists nothing.
std::vector<std::string> ListGroupNames(const std::string& appDir);

// The lines of a group's file, or nothing when the group has no file (or its
// name could never be a file). An over-long line reads as empty and adds a
// notice naming the file.
std::optional<std::vector<std::string>> ReadGroupLines(const std::string& appDir,
                                                       std::string_view name,
                                                       std::vector<std::string>& notices);

// Rewrites the group's file whole (temporary file, then rename): the group mark,
// then the address lines as given.
void WriteGroupLines(const std::string& appDir, std::string_view name, bool groupChecked,
                     const std::vector<std::string>& addressLines);

// Renames the group's file; a group without a file yet has nothing to rename.
// Throws FileError naming the file when the file system refuses (a group of the
// new name exists, a read-only folder ...): the group's file is then as it was.
void RenameGroupFile(const std::string& appDir, std::string_view oldName, std::string_view newName);

// Deletes the group's file, if it has one. Throws FileError naming the file
// when it cannot be deleted.
void DeleteGroupFile(const std::string& appDir, std::string_view name);

}  // namespace lumeira
