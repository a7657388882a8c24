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
// into dest.
void LoadGroups(MailPanel& panel, const std::string& appDir);

// Fills the address list from the selected group's file: unchecked addresses
// before checked ones, each part alphabetical; lines shorter than five
// characters (mark included) are dropped.
void LoadGroup(MailPanel& panel, const std::string& appDir);

// Rewrites the selected group's file from the lists: its mark, then each address
// once without regard to case.
void SaveGroup(const MailPanel& panel, const std::string& appDir);

// Button6: asks for a name and appends the group (its file comes with the first save).
void Button6Click(MailPanel& panel, Platform& platform);
// Button2: adds the address in dest to the selected group.
void Button2Click(MailPanel& panel, const std::string& appDir, Platform& platform);
// Button3: removes the selected address after asking.
void Button3Click(MailPanel& panel, const std::string& appDir, Platform& platform);
// listbox4: a click puts the address into dest; a toggled mark is saved.
void listbox4Click(MailPanel& panel, int index);
void listbox4ClickCheck(MailPanel& panel, const std::string& appDir, int index, bool checked);
// grupo: a click loads another group; a toggled mark loads it and saves line 1.
void grupoClick(MailPanel& panel, const std::string& appDir, int index);
void grupoClickCheck(MailPanel& panel, const std::string& appDir, int index, bool checked);
// Button9 copies the addresses, Button10 pastes them into the selected group.
void Button9Click(MailPanel& panel);
void Button10Click(MailPanel& panel, const std::string& appDir);
// Button11 deletes the selected group, Button12 renames it.
void Button11Click(MailPanel& panel, const std::string& appDir, Platform& platform);
void Button12Click(MailPanel& panel, const std::string& appDir, Platform& platform);
// Button7: opens Email in the file manager.
void Button7Click(const std::string& appDir, Platform& platform);
// Button8: after asking, the log's content replaces texto.
void Button8Click(MailPanel& panel, const std::string& appDir, Platform& platform);

}  // namespace lumeira
