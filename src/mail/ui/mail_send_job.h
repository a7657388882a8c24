#pragma once

#include <optional>
#include <string>

#include "mail/mail_send.h"
#include "platform/ui/background_job.h"

namespace lumeira {

// The network part of a mail send runs beside the window: the message is
// built and handed to the server on the job's worker. Cancel stops the
// exchange within about a second; a job destroyed while running (the window
// closing) is cancelled and not waited for.
struct MailSent {
  PreparedSend Send;                 // as the exchange left it, for the log and the counter
  std::optional<std::string> Error;  // the failure's text, none on success
  bool Cancelled = false;            // the reader cancelled
};
// Reported once the server has taken the message's start.
struct MailSending {};

using MailSendJob = BackgroundJob<MailSent, MailSending>;

void StartMailSend(MailSendJob& job, PreparedSend send);

}  // namespace lumeira
