#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumeira {

// One address of listbox4, its mark shown as the check box.
struct AddressEntry {
  std::string Text;
  bool Checked = false;
};

// One group of grupo with its check mark.
struct GroupEntry {
  std::string Name;
  bool Checked = false;
};

// What the mail panel shows and remembers for the run. The view copies its
// fields in before a handler and shows them again after; the handlers in core
// work on this alone. Texts are Windows-1252. Indexes count from 0, -1 for none.
struct MailPanel {
  // --- groups and the address list ---
  std::vector<GroupEntry> Groups;  // grupo, in folder order, new groups at the end
  int SelectedGroup = -1;
  std::vector<AddressEntry> Addresses;  // listbox4, in its sorted order
  int SelectedAddress = -1;
  int LastLoadedGroup = 0;
  std::vector<std::string> CopiedAddresses;  // mark + address, as in the file
  bool GroupsLoaded = false;                 // the first opening loads them once

  // --- message and sender fields (dest, ass, texto, snome, semail, slogin,
  // ssenha, ssmtp, CheckBox2 and Memo4 on the form) ---
  std::string Recipient;
  std::string Subject;
  std::vector<std::string> BodyLines{"First log to send. "};
  std::string SenderName;
  std::string SenderAddress;
  std::string SmtpLogin;
  std::string SmtpPassword;  // never written anywhere
  std::string SmtpServer;
  bool SendToAllGroups = false;  // "Send for all the groups "
  // The reader's explicit choice to let the login go in clear, for a server on
  // their own machine or network (line 7 of dados.txt).
  bool AllowClearLogin = false;
  // The name, subject and text as typed, in UTF-8, when one of them holds a
  // character Windows-1252 lacks (the fields above then hold "?" for it): the
  // message then goes out in UTF-8 from these.
  struct Utf8Texts {
    std::string SenderName;
    std::string Subject;
    std::vector<std::string> BodyLines;
  };
  std::optional<Utf8Texts> MessageUtf8;
  // What the panel says about the last step (login, sending, its outcome).
  std::string StatusMessage = "Primeiro logar.Depois enviar.";
  // What the reader must be told after a handler (a damaged file read without
  // harm); the view shows and clears them.
  std::vector<std::string> Notices;

  // --- sending ---
  std::vector<std::string> Attachments;  // file paths, kept until "Clear"
  int SendCounter = 1;
  bool SendingFlag = false;
};

// "Total   " and the number of entries of listbox4.
std::string TotalText(const MailPanel& panel);

// "N - Send", the caption of enviar.
std::string SendCaption(const MailPanel& panel);

}  // namespace lumeira
