#include "mail/mail_send.h"

#include <algorithm>
#include <exception>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "mail/group_files.h"
#include "mail/mail_message.h"
#include "mail/smtp_transport.h"

namespace lumeira {

namespace {

// The checked addresses of a group file (line 1, the group's mark, not included).
void AddCheckedAddresses(const std::vector<std::string>& lines, Recipients& recipients) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].size() > 1 && lines[i][0] == '1') {
      recipients.Addresses.push_back(lines[i].substr(1));
      recipients.LogLines.push_back(lines[i].substr(1));
    }
  }
}

bool FieldsComplete(const MailPanel& panel) {
  const bool textEmpty = std::all_of(panel.texto.begin(), panel.texto.end(),
                                     [](const std::string& line) { return line.empty(); });
  return !panel.slogin.empty() && !panel.ssmtp.empty() && !panel.ssenha.empty() &&
         !panel.semail.empty() && !panel.ass.empty() && !panel.snome.empty() && !textEmpty &&
         !(panel.dest.empty() && !panel.CheckBox2);
}

// An address in two groups is still sent to once.
std::vector<std::string> Envelope(const std::vector<std::string>& addresses) {
  std::vector<std::string> unique;
  for (const std::string& address : addresses) {
    const bool seen = std::any_of(unique.begin(), unique.end(), [&](const std::string& other) {
      return EqualNoCase(address, other);
    });
    if (!seen) unique.push_back(address);
  }
  return unique;
}

std::vector<MailAttachment> ReadAttachments(const std::vector<std::string>& paths) {
  std::vector<MailAttachment> files;
  for (const std::string& path : paths) files.push_back({path, ReadFileBytes(path)});
  return files;
}

void FinishAttempt(MailPanel& panel) {
  ++panel.SendCounter;
  panel.SendingFlag = false;
}

}  // namespace

bool CollectRecipients(const MailPanel& panel, const std::string& appDir, Platform& platform,
                       Recipients& recipients) {
  if (panel.CheckBox2) {
    for (const GroupEntry& group : panel.Groups) {
      const auto lines = ReadGroupLines(appDir, group.Name);
      if (!lines || lines->empty() || (*lines)[0] != "1") continue;
      recipients.LogLines.push_back(group.Name);
      AddCheckedAddresses(*lines, recipients);
    }
    return true;
  }
  const std::string name = RemoveBlanks(panel.dest);
  if (name.empty()) return false;
  if (const auto lines = ReadGroupLines(appDir, name)) {
    // A group name is no address: only the group's checked addresses receive it.
    recipients.LogLines.push_back(name);
    AddCheckedAddresses(*lines, recipients);
    return true;
  }
  if (panel.dest.find('@') == std::string::npos &&
      !platform.AskYesNo("No Char \"@\" in name email.Continue ?")) {
    return false;
  }
  recipients.Addresses.push_back(name);
  recipients.LogLines.push_back(panel.dest);
  return true;
}

SendOutcome enviarClick(MailPanel& panel, const SendContext& context) {
  Platform& platform = *context.platform;
  panel.Memo4 = "Conectando.AGUARDE ...";
  if (!FieldsComplete(panel)) {
    panel.Memo4 = "Preencha os Campos";
    return SendOutcome::MissingFields;
  }
  WriteSenderDetails(panel, context.AppDir);
  if (!platform.InternetConnected()) {
    panel.Memo4 = W("No Conected.Não conectado.");
    return SendOutcome::NotConnected;
  }
  Recipients recipients;
  if (!CollectRecipients(panel, context.AppDir, platform, recipients)) {
    return SendOutcome::Stopped;
  }
  if (recipients.Addresses.empty()) {
    panel.Memo4 = "ERROR";
    if (context.ShowStatus) context.ShowStatus();
    platform.ShowMessage(
        W("Endereço de emial não encontrado.\r\nEmial address not found.\r\n"
          "Emial se dirigen no encontrado."));
    return SendOutcome::NoAddress;
  }

  panel.SendingFlag = true;
  try {
    MailMessageParts parts;
    parts.SenderName = panel.snome;
    parts.SenderAddress = panel.semail;
    parts.Subject = panel.ass;
    parts.BodyLines = panel.texto;
    parts.Attachments = ReadAttachments(panel.Attachments);
    parts.Date = context.Date != 0 ? context.Date : std::time(nullptr);

    SmtpJob job;
    job.Server = ParseSmtpServer(panel.ssmtp);
    job.Login = panel.slogin;
    job.Password = panel.ssenha;
    job.EnvelopeFrom = panel.semail;
    job.Recipients = Envelope(recipients.Addresses);
    job.Message = BuildMailMessage(parts);
    job.ConnectTimeoutSeconds = context.ConnectTimeoutSeconds;
    job.StallTimeoutSeconds = context.StallTimeoutSeconds;
    job.OnSending = [&] {
      panel.Memo4 = "Enviando...";
      if (context.ShowStatus) context.ShowStatus();
    };

    panel.Memo4 = "Conecatando....";
    if (context.ShowStatus) context.ShowStatus();
    SendSmtp(job);
  } catch (const std::exception& error) {
    panel.Memo4 = std::to_string(panel.SendCounter) + "-" + error.what();
    platform.Beep();
    FinishAttempt(panel);
    return SendOutcome::Failed;
  }
  panel.Memo4 = std::to_string(panel.SendCounter) + "- Concluded operation.OK";
  platform.Beep();
  FinishAttempt(panel);
  AppendLogRecord(context.AppDir, LogRecordLines(context.Stamp, recipients.LogLines, panel));
  return SendOutcome::Sent;
}

}  // namespace lumeira
