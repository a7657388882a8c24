/*
 * Carries one send from the panel's fields to the log. PrepareSend checks the fields, gathers the
 * recipients and copies what the transfer needs into a PreparedSend. TransferMail works on that
 * copy without touching the panel: it reads the attachments, builds the message and runs the
 * exchange. FinishSend then writes the outcome to the panel, and to the log on success. Once
 * PrepareSend has returned a value, SendingFlag is set and FinishSend must follow to clear it;
 * SendMessage runs the three in that order.
 */
#include "mail/mail_send.h"

#include <algorithm>
#include <exception>

#include "base/cp1252.h"
#include "base/file_io.h"
#include "base/folding.h"
#include "mail/group_files.h"
#include "mail/mail_address.h"
#include "mail/mail_message.h"
#include "mail/server_trust.h"
#include "mail/smtp_transport.h"

namespace lumeira {

namespace {

// The checked addresses of a group file (line 1, the group's mark, not included).
void AddCheckedAddresses(const std::vector<std::string>& lines, Recipients& recipients) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    // A line is a mark and an address: "1x@y" adds "x@y", while "0x@y" and a lone "1" are passed
    // over.
    if (lines[i].size() > 1 && lines[i][0] == '1') {
      recipients.Addresses.push_back(lines[i].substr(1));
      recipients.LogLines.push_back(lines[i].substr(1));
    }
  }
}

bool FieldsComplete(const MailPanel& panel) {
  // A body without lines counts as empty too, since all_of is true for an empty range; a line
  // holding one blank counts as text.
  const bool textEmpty = std::all_of(panel.BodyLines.begin(), panel.BodyLines.end(),
                                     [](const std::string& line) { return line.empty(); });
  return !panel.SmtpLogin.empty() && !panel.SmtpServer.empty() && !panel.SmtpPassword.empty() &&
         !panel.SenderAddress.empty() && !panel.Subject.empty() && !panel.SenderName.empty() &&
         !textEmpty && !(panel.Recipient.empty() && !panel.SendToAllGroups);
}

// An address in two groups is still sent to once.
std::vector<std::string> Envelope(const std::vector<std::string>& addresses) {
  std::vector<std::string> unique;
  for (const std::string& address : addresses) {
    // Case is ignored, and the first spelling and the order are kept. The comparison is linear for
    // each address, so the cost grows with the square of the list.
    const bool seen = std::any_of(unique.begin(), unique.end(), [&](const std::string& other) {
      return EqualIgnoringCase(address, other);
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

// Call it after the status text is built, because that text carries the number of the attempt
// being closed. Failed and cancelled attempts use up a number too.
void FinishAttempt(MailPanel& panel) {
  ++panel.SendCounter;
  panel.SendingFlag = false;
}

}  // namespace

bool CollectRecipients(const MailPanel& panel, const std::string& appDir, Platform& platform,
                       Recipients& recipients) {
  if (panel.SendToAllGroups) {
    for (const GroupEntry& group : panel.Groups) {
      const auto lines = ReadGroupLines(appDir, group.Name, recipients.Notices);
      if (!lines || lines->empty() || (*lines)[0] != "1") continue;
      recipients.LogLines.push_back(group.Name);
      AddCheckedAddresses(*lines, recipients);
    }
    // True even when no group gave an address: PrepareSend then reports NoAddress, whereas false
    // would end the send as Stopped, without a message.
    return true;
  }
  const std::string name = RemoveBlanks(panel.Recipient);
  if (name.empty()) return false;
  // The name is tried as a group before it is taken as an address. A group named here is used
  // whatever its own mark says, unlike in the loop above.
  if (const auto lines = ReadGroupLines(appDir, name, recipients.Notices)) {
    // A group name is no address: only the group's checked addresses receive it.
    recipients.LogLines.push_back(name);
    AddCheckedAddresses(*lines, recipients);
    return true;
  }
  if (panel.Recipient.find('@') == std::string::npos &&
      !platform.AskYesNo("No Char \"@\" in name email.Continue ?")) {
    return false;
  }
  recipients.Addresses.push_back(name);
  // The log keeps the recipient as typed, while the envelope gets the form without blanks.
  recipients.LogLines.push_back(panel.Recipient);
  return true;
}

std::optional<PreparedSend> PrepareSend(MailPanel& panel, const SendContext& context,
                                        SendOutcome& stopped) {
  Platform& platform = *context.platform;
  panel.StatusMessage = "Conectando.AGUARDE ...";
  if (!FieldsComplete(panel)) {
    panel.StatusMessage = "Preencha os Campos";
    stopped = SendOutcome::MissingFields;
    return std::nullopt;
  }
  try {
    // The details are saved before the connection test, so they are kept even when the send stops
    // or fails later.
    WriteSenderDetails(panel, context.AppDir);
  } catch (...) {
    panel.StatusMessage = "ERROR";  // the error itself is reported by the caller
    throw;
  }
  if (!platform.InternetConnected()) {
    panel.StatusMessage = W("No Conected.Não conectado.");
    stopped = SendOutcome::NotConnected;
    return std::nullopt;
  }
  Recipients recipients;
  const bool collected = CollectRecipients(panel, context.AppDir, platform, recipients);
  // Notices are handed over before the result is tested, so a damaged group file is reported even
  // when the user declines to go on.
  panel.Notices.insert(panel.Notices.end(), recipients.Notices.begin(), recipients.Notices.end());
  if (!collected) {
    stopped = SendOutcome::Stopped;
    return std::nullopt;
  }
  if (recipients.Addresses.empty()) {
    panel.StatusMessage = "ERROR";
    if (context.ShowStatus) context.ShowStatus();
    platform.ShowMessage(
        W("Endereço de emial não encontrado.\r\nEmial address not found.\r\n"
          "Emial se dirigen no encontrado."));
    stopped = SendOutcome::NoAddress;
    return std::nullopt;
  }

  // An address goes into the SMTP commands and the headers as it is: one with
  // a control byte, a blank or an 8-bit byte is refused before anything is sent.
  std::vector<std::string> addresses{panel.SenderAddress};
  addresses.insert(addresses.end(), recipients.Addresses.begin(), recipients.Addresses.end());
  for (const std::string& address : addresses) {
    if (IsPlainAddress(address)) continue;
    panel.StatusMessage = AddressFaultMessage(address);
    if (context.ShowStatus) context.ShowStatus();
    platform.ShowMessage(panel.StatusMessage);
    stopped = SendOutcome::BadAddress;
    return std::nullopt;
  }

  // Set after the last early return, so a stopped send leaves the flag alone and does not advance
  // the counter.
  panel.SendingFlag = true;
  PreparedSend send;
  MailMessageParts& parts = send.Parts;
  parts.SenderAddress = panel.SenderAddress;
  // Name, subject and body switch together, because the message declares one character set for all
  // of them.
  if (panel.MessageUtf8) {
    parts.Utf8 = true;
    parts.SenderName = panel.MessageUtf8->SenderName;
    parts.Subject = panel.MessageUtf8->Subject;
    parts.BodyLines = panel.MessageUtf8->BodyLines;
  } else {
    parts.SenderName = panel.SenderName;
    parts.Subject = panel.Subject;
    parts.BodyLines = panel.BodyLines;
  }
  parts.Date = context.Date != 0 ? context.Date : std::time(nullptr);
  send.AttachmentPaths = panel.Attachments;

  send.ServerField = panel.SmtpServer;
  SmtpJob& job = send.Job;
  job.Login = panel.SmtpLogin;
  job.Password = panel.SmtpPassword;
  job.EnvelopeFrom = panel.SenderAddress;
  // Duplicates are removed from the envelope alone; the log lines still show an address under
  // every group that listed it.
  job.Recipients = Envelope(recipients.Addresses);
  job.ConnectTimeoutSeconds = context.ConnectTimeoutSeconds;
  job.StallTimeoutSeconds = context.StallTimeoutSeconds;
  job.AllowClearLogin = panel.AllowClearLogin;
  job.CaFile = context.CaFile;
  try {
    job.TrustedKey =
        TrustedServerKey(context.AppDir, ServerTrustName(ParseSmtpServer(send.ServerField)));
  } catch (const SmtpError&) {
    // A server field that is no server fails with its number when sending.
  }
  // The record is composed now, so changes made to the panel during the transfer do not reach the
  // log.
  send.LogLines = LogRecordLines(context.Stamp, recipients.LogLines, panel);

  panel.StatusMessage = "Conecatando....";
  if (context.ShowStatus) context.ShowStatus();
  return send;
}

void TransferMail(PreparedSend& send, const std::atomic<bool>* cancel,
                  std::function<void()> onSending) {
  // Files are read at transfer time, not when the send was prepared, and before BuildMailMessage,
  // which takes them from Parts. A failure here or in the building ends the attempt before
  // SendSmtp is called.
  send.Parts.Attachments = ReadAttachments(send.AttachmentPaths);
  send.Job.Message = BuildMailMessage(send.Parts);
  send.Job.Cancel = cancel;
  send.Job.OnSending = std::move(onSending);
  // The server field is read here so that a bad one takes its number like any
  // other failure of the exchange.
  send.Job.Server = ParseSmtpServer(send.ServerField);
  try {
    SendSmtp(send.Job);
  } catch (const SmtpUntrustedCertificate& untrusted) {
    // FinishSend receives just the error text, so the server and certificate are kept in the
    // PreparedSend before the exception moves on.
    send.Untrusted.emplace(untrusted.Server(), untrusted.Certificate());
    throw;
  }
}

SendOutcome FinishSend(MailPanel& panel, const SendContext& context, const PreparedSend& send,
                       const std::optional<std::string>& error, bool cancelled) {
  if (error) {
    // With the counter at 3 the text starts with "3-", and the next attempt is number 4.
    panel.StatusMessage = std::to_string(panel.SendCounter) + "-" + *error;
    if (!cancelled) context.platform->Beep();
    FinishAttempt(panel);
    return cancelled ? SendOutcome::Cancelled : SendOutcome::Failed;
  }
  panel.StatusMessage = std::to_string(panel.SendCounter) + "- Concluded operation.OK";
  context.platform->Beep();
  FinishAttempt(panel);
  // Comes last because it throws when the log cannot be written: the mail has already gone out, so
  // the status, counter and flag must be settled by then.
  AppendLogRecord(context.AppDir, send.LogLines);
  return SendOutcome::Sent;
}

SendOutcome SendMessage(MailPanel& panel, const SendContext& context) {
  // PrepareSend overwrites this before each of its empty returns.
  SendOutcome stopped = SendOutcome::Stopped;
  std::optional<PreparedSend> send = PrepareSend(panel, context, stopped);
  if (!send) return stopped;
  try {
    // The lambda holds panel and context by reference, so it must not be called after this
    // function returns.
    TransferMail(*send, nullptr, [&] {
      panel.StatusMessage = "Enviando...";
      if (context.ShowStatus) context.ShowStatus();
    });
  } catch (const SmtpCancelled& cancelled) {
    // Caught ahead of the general handler, so a cancelled attempt ends as Cancelled and without a
    // beep, not as Failed.
    return FinishSend(panel, context, *send, cancelled.what(), true);
  } catch (const std::exception& error) {
    return FinishSend(panel, context, *send, error.what());
  }
  // Kept outside the try block: an error from writing the log would otherwise be caught above and
  // finish the same attempt twice, reporting a delivered mail as failed.
  return FinishSend(panel, context, *send, std::nullopt);
}

}  // namespace lumeira
