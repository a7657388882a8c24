#pragma once

#include <optional>
#include <string>

#include "mail/mail_panel.h"
#include "platform/platform.h"

namespace lumeira {

// The group list and the address list of the mail panel: what each button and
// click does to them and to the group files in Email. Every change to the
// address list is saved at once. Questions and messages go through Platform.

// First opening of the panel: creates Email, lists the groups, loads the first
// one, sets each group's mark from line 1 of its file, and puts the first address
// into Recipient.
void LoadGroups(MailPanel& panel, const std::string& appDir);

// Fills the address list from the selected group's file: unchecked addresses
// before checked ones, each part alphabetical; lines shorter than five
// characters (mark included) are dropped.
void LoadGroup(MailPanel& panel, const std::string& appDir);

// Rewrites the selected group's file from the lists: its mark, then each address
// once without regard to case.
void SaveGroup(const MailPanel& panel, const std::string& appDir);

// Button6: asks for a name and appends the group (its file comes with the first save).
void AddGroup(MailPanel& panel, Platform& platform);
// Button2: adds the address in Recipient to the selected group.
void AddAddressToGroup(MailPanel& panel, const std::string& appDir, Platform& platform);
// Button3: removes the selected address after asking.
void RemoveSelectedAddress(MailPanel& panel, const std::string& appDir, Platform& platform);
// listbox4: a click puts the address into Recipient; a toggled mark is saved.
void SelectAddress(MailPanel& panel, int index);
void SetAddressMark(MailPanel& panel, const std::string& appDir, int index, bool checked);
// grupo: a click loads another group; a toggled mark loads it and saves line 1.
void SelectGroup(MailPanel& panel, const std::string& appDir, int index);
void SetGroupMark(MailPanel& panel, const std::string& appDir, int index, bool checked);
// Button9 copies the addresses, Button10 pastes them into the selected group.
void CopyAddresses(MailPanel& panel);
void PasteAddresses(MailPanel& panel, const std::string& appDir);
// Button11 deletes the selected group, Button12 renames it.
void DeleteSelectedGroup(MailPanel& panel, const std::string& appDir, Platform& platform);
void RenameSelectedGroup(MailPanel& panel, const std::string& appDir, Platform& platform);
// Button7: opens Email in the file manager.
void OpenMailFolder(const std::string& appDir, Platform& platform);
// Button8: after asking, the log's content replaces BodyLines.
void LoadLogIntoMessage(MailPanel& panel, const std::string& appDir, Platform& platform);

}  // namespace lumeira
