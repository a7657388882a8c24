/*
 * Carries out what the mail panel's controls do to two lists held in MailPanel: the groups, and
 * the addresses of one group. SelectedGroup names the group in use, and LastLoadedGroup remembers
 * whose addresses the list holds, so that SelectGroup can spare a reload. Edits go into the lists
 * first; SaveGroup then rewrites the selected group's file from them, so the addresses in memory
 * must belong to that group whenever it runs. An index of -1 means that nothing is selected.
 */
#include "mail/address_book.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "base/message_language.h"
#include "mail/group_files.h"
#include "mail/mail_address.h"
#include "mail/mail_lines.h"

namespace lumeira {

namespace {

bool HasSelectedGroup(const MailPanel& panel) {
  return panel.SelectedGroup >= 0 && panel.SelectedGroup < static_cast<int>(panel.Groups.size());
}

bool IsValidIndex(const std::vector<AddressEntry>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// The list keeps its case-insensitive order: a new entry goes after every entry
// that does not sort above it. Returns its index.
int InsertSorted(std::vector<AddressEntry>& list, AddressEntry entry) {
  // Stops at the first entry that sorts above the new one: into "ana", "Bob", "carl" a new "bob"
  // goes at index 2, after its equal "Bob". With no such entry it goes at the end.
  auto at = std::find_if(list.begin(), list.end(), [&](const AddressEntry& other) {
    return LessIgnoringCase(entry.Text, other.Text);
  });
  // Taken before the insertion, which may move the vector's storage and leave the iterator
  // invalid.
  const auto index = static_cast<int>(at - list.begin());
  list.insert(at, std::move(entry));
  return index;
}

// The line must hold at least the mark, since substr(1) throws on an empty string; both callers
// see to that. "1ana" gives the checked entry "ana", and a first character other than "1" gives an
// unchecked one.
AddressEntry FromFileLine(const std::string& line) {
  return {line.substr(1), line[0] == '1'};
}

}  // namespace

std::string TotalText(const MailPanel& panel) {
  return "Total   " + std::to_string(panel.Addresses.size());
}

std::string SendCaption(const MailPanel& panel) {
  return std::to_string(panel.SendCounter) + " - Send";
}

void LoadGroups(MailPanel& panel, const std::string& appDir) {
  CreateFolders(EmailFolder(appDir));
  panel.Groups.clear();
  // The marks start as false and are read in the loop below, once the names are in place.
  for (std::string& name : ListGroupNames(appDir)) panel.Groups.push_back({std::move(name), false});
  panel.SelectedGroup = panel.Groups.empty() ? -1 : 0;
  panel.LastLoadedGroup = 0;
  if (!panel.Groups.empty()) {
    LoadGroup(panel, appDir);
    for (GroupEntry& group : panel.Groups) {
      const auto lines = ReadGroupLines(appDir, group.Name, panel.Notices);
      group.Checked = lines && !lines->empty() && (*lines)[0] == "1";
    }
  }
  if (!panel.Addresses.empty()) panel.Recipient = panel.Addresses.front().Text;
  panel.GroupsLoaded = true;
}

void LoadGroup(MailPanel& panel, const std::string& appDir) {
  // Emptied before the early returns, so a group without a file shows an empty list and not the
  // addresses of the group before it. LastLoadedGroup is left to the callers.
  panel.Addresses.clear();
  panel.SelectedAddress = -1;
  if (!HasSelectedGroup(panel)) return;
  const auto lines = ReadGroupLines(appDir, panel.Groups[panel.SelectedGroup].Name, panel.Notices);
  if (!lines) return;
  // Sorting the whole line, mark included, puts the unchecked addresses first.
  std::vector<std::string> kept;
  for (std::size_t i = 1; i < lines->size(); ++i) {
    if ((*lines)[i].size() >= 5) kept.push_back((*lines)[i]);
  }
  std::stable_sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
    return LessIgnoringCase(a, b);
  });
  for (const std::string& line : kept) panel.Addresses.push_back(FromFileLine(line));
  if (!panel.Addresses.empty()) panel.SelectedAddress = 0;
}

// Saves in list order. Of entries that differ only in case the first one wins, with its spelling
// and mark: "Ana" checked, then "ana" unchecked, writes just "1Ana". The list in memory is not
// altered.
void SaveGroup(const MailPanel& panel, const std::string& appDir) {
  if (!HasSelectedGroup(panel)) return;
  const GroupEntry& group = panel.Groups[panel.SelectedGroup];
  std::vector<std::string> lines;
  std::vector<std::string> seen;
  for (const AddressEntry& entry : panel.Addresses) {
    std::string key = LowerCp1252(entry.Text);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(std::move(key));
    lines.push_back((entry.Checked ? "1" : "0") + entry.Text);
  }
  WriteGroupLines(appDir, group.Name, group.Checked, lines);
}

void AddGroup(MailPanel& panel, Platform& platform) {
  const auto answer = platform.InputBox("Create Group", "Name", "");
  if (!answer || answer->empty()) return;
  if (HasForbiddenNameChar(*answer)) {
    platform.ShowMessage(std::string(kForbiddenNameMessage));
    return;
  }
  // The forbidden characters were refused with a message above; a name made only of blanks, or one
  // holding a control character, ends here without one. "My Group" becomes "MyGroup".
  std::string name = RemoveBlanks(*answer);
  if (name.empty() || !IsSafeGroupName(name)) return;
  for (const GroupEntry& group : panel.Groups) {
    if (group.Name == name) return;
  }
  // Appended and not sorted in, so the indexes of the other groups stay valid. The mark starts as
  // checked and lives only in memory until SaveGroup writes it.
  panel.Groups.push_back({std::move(name), true});
  panel.SelectedGroup = static_cast<int>(panel.Groups.size()) - 1;
  // The new group is the one the (empty) list shows; a later click on the group
  // shown before must load that group again rather than keep this empty list.
  panel.LastLoadedGroup = panel.SelectedGroup;
  panel.Addresses.clear();
  panel.SelectedAddress = -1;
}

void AddAddressToGroup(MailPanel& panel, const std::string& appDir, Platform& platform) {
  if (panel.Groups.empty() || !HasSelectedGroup(panel)) {
    panel.StatusMessage = "Create group.Crie um grupo.";
    return;
  }
  const std::string text = RemoveBlanks(OneLine(panel.Recipient));
  if (text.empty()) return;
  if (!IsPlainAddress(text)) {
    platform.ShowMessage(AddressFaultMessage(text));
    return;
  }
  if (panel.Recipient.find('@') == std::string::npos &&
      !platform.AskYesNo("No Char \"@\" in name email.Continue ?")) {
    return;
  }
  for (const AddressEntry& entry : panel.Addresses) {
    if (entry.Text == text) return;
  }
  panel.SelectedAddress = InsertSorted(panel.Addresses, {text, true});
  SaveGroup(panel, appDir);
  // Cleared last, so that the typed text is still there if saving throws.
  panel.Recipient.clear();
}

void RemoveSelectedAddress(MailPanel& panel, const std::string& appDir, Platform& platform) {
  if (!IsValidIndex(panel.Addresses, panel.SelectedAddress)) return;
  const int index = panel.SelectedAddress;
  if (!platform.AskYesNo("Deseja excluir - Wants to exclude " + panel.Addresses[index].Text +
                         " ?")) {
    return;
  }
  panel.Addresses.erase(panel.Addresses.begin() + index);
  SaveGroup(panel, appDir);
  // The entry that moved up into the gap is selected, or the new last one: removing index 2 of
  // three gives min(2, 1) = 1, and removing the only entry gives min(0, -1) = -1, no selection.
  // The cast to int comes before the subtraction because an unsigned size of 0 would wrap.
  panel.SelectedAddress = std::min(index, static_cast<int>(panel.Addresses.size()) - 1);
}

void SelectAddress(MailPanel& panel, int index) {
  if (!IsValidIndex(panel.Addresses, index)) return;
  panel.SelectedAddress = index;
  panel.Recipient = panel.Addresses[index].Text;
}

// The entry keeps its place in the list for now; the next LoadGroup sorts it among the checked or
// unchecked ones.
void SetAddressMark(MailPanel& panel, const std::string& appDir, int index, bool checked) {
  if (!IsValidIndex(panel.Addresses, index)) return;
  panel.Addresses[index].Checked = checked;
  SaveGroup(panel, appDir);
}

void SelectGroup(MailPanel& panel, const std::string& appDir, int index) {
  if (index < 0 || index >= static_cast<int>(panel.Groups.size())) return;
  panel.SelectedGroup = index;
  // A click on the group already shown leaves the list, the selected address and Recipient as they
  // are.
  if (index == panel.LastLoadedGroup) return;
  LoadGroup(panel, appDir);
  panel.Recipient = panel.Groups[index].Name;
  panel.LastLoadedGroup = index;
}

void SetGroupMark(MailPanel& panel, const std::string& appDir, int index, bool checked) {
  if (index < 0 || index >= static_cast<int>(panel.Groups.size())) return;
  panel.Groups[index].Checked = checked;
  panel.SelectedGroup = index;
  // The load must come between setting the mark and saving. SaveGroup writes whatever addresses
  // are in memory, so without it the list of the group shown before would overwrite this group's
  // file. LoadGroup does not touch Checked, so the new mark survives it.
  LoadGroup(panel, appDir);
  panel.Recipient = panel.Groups[index].Name;
  panel.LastLoadedGroup = index;
  SaveGroup(panel, appDir);
}

void CopyAddresses(MailPanel& panel) {
  panel.CopiedAddresses.clear();
  for (const AddressEntry& entry : panel.Addresses) {
    // The same form as a line of a group file, which lets PasteAddresses use FromFileLine. The
    // copy stays in the panel when another group is selected.
    panel.CopiedAddresses.push_back((entry.Checked ? "1" : "0") + entry.Text);
  }
}

void PasteAddresses(MailPanel& panel, const std::string& appDir) {
  if (panel.CopiedAddresses.empty() || !HasSelectedGroup(panel)) return;
  for (const std::string& line : panel.CopiedAddresses) {
    if (!line.empty()) InsertSorted(panel.Addresses, FromFileLine(line));
  }
  // One save after the whole loop; SaveGroup leaves repeated addresses out of the file.
  SaveGroup(panel, appDir);
}

void DeleteSelectedGroup(MailPanel& panel, const std::string& appDir, Platform& platform) {
  if (!HasSelectedGroup(panel)) return;
  const int index = panel.SelectedGroup;
  const std::string name = panel.Groups[index].Name;
  if (!platform.AskYesNo("Deseja excluir grupo de email - Wants to exclude email group " + name +
                         " ?")) {
    return;
  }
  // The file goes first: when it cannot be deleted this throws, and the group stays in the list.
  DeleteGroupFile(appDir, name);
  panel.Groups.erase(panel.Groups.begin() + index);
  if (panel.Groups.empty()) {
    panel.SelectedGroup = -1;
    panel.LastLoadedGroup = 0;
    panel.Addresses.clear();
    panel.SelectedAddress = -1;
    return;
  }
  // Deleting index 2 of three selects 1; deleting index 0 keeps 0, which is now the former second
  // group. The number can therefore stay the same while the group changes, so the list is loaded
  // without asking LastLoadedGroup.
  panel.SelectedGroup = std::min(index, static_cast<int>(panel.Groups.size()) - 1);
  LoadGroup(panel, appDir);
  panel.LastLoadedGroup = panel.SelectedGroup;
}

void RenameSelectedGroup(MailPanel& panel, const std::string& appDir, Platform& platform) {
  if (!HasSelectedGroup(panel)) return;
  const auto answer = platform.InputBox("Rename Group", "New Name", "");
  if (!answer) return;
  const std::string name = RemoveBlanks(*answer);
  if (name.empty()) return;
  if (HasForbiddenNameChar(name)) {
    platform.ShowMessage(std::string(kForbiddenNameMessage));
    return;
  }
  if (!IsSafeGroupName(name)) return;
  GroupEntry& group = panel.Groups[panel.SelectedGroup];
  if (group.Name == name) return;
  // Looks through the list as well as the disk, because a group not yet saved has no file for
  // RenameGroupFile to find.
  for (const GroupEntry& other : panel.Groups) {
    if (other.Name == name) {
      throw LumeiraError(Say("Já existe o grupo {1}", "The group {1} exists already",
                             "Ya existe el grupo {1}", {name}));
    }
  }
  // Throws, the group left as it was, when the file system refuses.
  RenameGroupFile(appDir, group.Name, name);
  // Only the name changes, not the position, so SelectedGroup and LastLoadedGroup still point at
  // the right groups.
  group.Name = name;
}

void OpenMailFolder(const std::string& appDir, Platform& platform) {
  CreateFolders(EmailFolder(appDir));
  platform.OpenWithProgram(EmailFolder(appDir));
}

void LoadLogIntoMessage(MailPanel& panel, const std::string& appDir, Platform& platform) {
  const std::string path = appDir + "log.txt";
  if (!FileExists(path)) return;
  if (!platform.AskYesNo(W("O arquivo log será exibido no campo text") +
                         "\r\nThe file log will be exhibited in the field \rContinue ?")) {
    return;
  }
  std::string content = ReadFileBytes(path);
  // Cuts the text at its first zero byte. Without one, find gives npos, and min turns that into
  // the size, where erase removes nothing; npos itself would make erase throw.
  content.erase(std::min(content.find('\0'), content.size()));
  panel.BodyLines = SplitLines(content);
}

}  // namespace lumeira
