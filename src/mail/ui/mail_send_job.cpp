/*
 * Runs a mail transfer on the job's worker and turns what it throws into fields of the result:
 * Cancelled marks a stop, Error holds the text.
 */
#include "mail/ui/mail_send_job.h"

#include <exception>

#include "base/message_language.h"
#include "mail/smtp_transport.h"

namespace lumeira {

void StartMailSend(MailSendJob& job, PreparedSend send) {
  job.Start([send = std::move(send)](JobControl<MailSending>& control) mutable {
    MailSent sent;
    try {
      TransferMail(send, control.CancelToken(), [&control] { control.Report(MailSending{}); });
    } catch (const SmtpCancelled& stop) {
      sent.Error = stop.what();
      sent.Cancelled = true;
    } catch (const std::exception& failure) {
      sent.Error = failure.what();
    } catch (...) {
      sent.Error = UnknownErrorMessage();
    }
    // Moved last, because TransferMail works on this object until it returns or throws.
    sent.Send = std::move(send);
    return sent;
  });
}

}  // namespace lumeira
