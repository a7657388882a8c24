#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mail/mail_files.h"
#include "mail/mail_message.h"
#include "mail/mail_panel.h"
#include "mail/smtp_transport.h"
#include "platform/platform.h"

namespace lumeira {

// How a press of "Send" ended.
enum class SendOutcome {
  MissingFields,  // "Preencha os Campos"
  NotConnected,   // "No Conected.Não conectado."
  Stopped,        // nothing to send to, or the "@" question answered No
  NoAddress,      // "ERROR" and the three-language message
  BadAddress,     // an address that cannot travel: the message naming it
  Sent,           // "N- Concluded operation.OK", logged
  Failed,         // "N-" and the error, not logged
  Cancelled,      // "N-" and the cancel text, not logged
};

// Who receives a send: the envelope addresses, and the recipient lines of the
// log record (group names and addresses, or Recipient as typed).
struct Recipients {
  std::vector<std::string> Addresses;
  std::vector<std::string> LogLines;
  std::vector<std::string> Notices;  // over-long lines left out of a group file
};

// Everything a send needs besides the panel.
struct SendContext {
  std::string AppDir;
  Platform* platform = nullptr;
  LogStamp Stamp;  // the caption clock's texts
  // Shows StatusMessage; called before connecting and when the message goes out (by
  // SendMessage; a send on a worker shows these itself).
  std::function<void()> ShowStatus;
  long ConnectTimeoutSeconds = 30;
  long StallTimeoutSeconds = 60;
  std::time_t Date = 0;  // Date header; now when 0
  std::string CaFile;    // certificates to trust; the system's when empty
};

// A send that has passed its checks, ready to go out. It holds copies of
// everything it needs, so the network part can run on a thread of its own
// while the reader goes on using the window.
struct PreparedSend {
  MailMessageParts Parts;  // the attachments not read yet
  std::vector<std::string> AttachmentPaths;
  std::string ServerField;            // ssmtp as typed
  SmtpJob Job;                        // the server and message not filled in yet
  std::vector<std::string> LogLines;  // the record for log.txt
  // When the server's certificate was not trusted: the server ("host:port")
  // and what it showed, for the reader to trust or not.
  std::optional<std::pair<std::string, ServerCertificate>> Untrusted;
};

// The send of the mail panel in three steps. The first and last run on the
// window's thread (they use the panel, the Platform and the files); the
// middle one waits on the network and touches nothing else.
//
// Before the network: the field checks, dados.txt, the connection check and
// the recipients; sets SendingFlag and shows "Conecatando....". Nothing when the
// send stops before the network, with the outcome in `stopped`. Writing
// dados.txt may throw FileError.
std::optional<PreparedSend> PrepareSend(MailPanel& panel, const SendContext& context,
                                        SendOutcome& stopped);
// On the network: reads the attachments, builds the message and hands it to
// the server.
// Throws on any failure (SmtpCancelled when `cancel` stopped it).
void TransferMail(PreparedSend& send, const std::atomic<bool>* cancel,
                  std::function<void()> onSending);
// After the network: the outcome in StatusMessage with the attempt's number, the beep, the
// counter, and on success the log record. `error` is the failure's text, none
// on success. Appending to log.txt may throw FileError.
SendOutcome FinishSend(MailPanel& panel, const SendContext& context, const PreparedSend& send,
                       const std::optional<std::string>& error, bool cancelled = false);

// The whole send on the calling thread: the three steps above. Errors of the
// SMTP exchange (and of reading an attachment) are shown in StatusMessage with the
// attempt's number; they never reach the caller.
SendOutcome SendMessage(MailPanel& panel, const SendContext& context);

// Collects the recipients; false when the reader declined the "@" question or
// there is nothing in Recipient.
bool CollectRecipients(const MailPanel& panel, const std::string& appDir, Platform& platform,
                       Recipients& recipients);

}  // namespace lumeira
