#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "mail/mail_files.h"
#include "mail/mail_panel.h"
#include "platform/platform.h"

namespace lumeira {

// How a press of "Send" ended.
enum class SendOutcome {
  MissingFields,  // "Preencha os Campos"
  NotConnected,   // "No Conected.Não conectado."
  Stopped,        // nothing to send to, or the "@" question answered No
  NoAddress,      // "ERROR" and the three-language message
  Sent,           // "N- Concluded operation.OK", logged
  Failed,         // "N-" and the error, not logged
};

// Who receives a send: the envelope addresses, and the recipient lines of the
// log record (group names and addresses, or dest as typed).
struct Recipients {
  std::vector<std::string> Addresses;
  std::vector<std::string> LogLines;
};

// Everything a send needs besides the panel.
struct SendContext {
  std::string AppDir;
  Platform* platform = nullptr;
  LogStamp Stamp;  // the caption clock's texts
  // Shows Memo4 and lets the window repaint; called before connecting and
  // before the message goes out.
  std::function<void()> ShowStatus;
  long ConnectTimeoutSeconds = 30;
  long StallTimeoutSeconds = 60;
  std::time_t Date = 0;  // Date header; now when 0
};

// The send of the mail panel, from the field checks to the log record. Errors
// of the SMTP exchange (and of reading an attachment) are shown in Memo4 with
// the attempt's number; they never reach the caller. Writing dados.txt or
// log.txt may throw FileError.
SendOutcome enviarClick(MailPanel& panel, const SendContext& context);

// Collects the recipients; false when the reader declined the "@" question or
// there is nothing in dest.
bool CollectRecipients(const MailPanel& panel, const std::string& appDir, Platform& platform,
                       Recipients& recipients);

}  // namespace lumeira
