#include "mail/ui/mail_send_job.h"

#include <QMetaObject>
#include <exception>

#include "mail/smtp_transport.h"

namespace lumeira {

MailSendJob::MailSendJob(PreparedSend send, QObject* receiver, Sending sending, Done done)
    : send_(std::move(send)),
      receiver_(receiver),
      sending_(std::move(sending)),
      done_(std::move(done)) {}

MailSendJob::~MailSendJob() {
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

void MailSendJob::Start() {
  QObject* receiver = receiver_;
  thread_ = std::thread([this, receiver] {
    std::optional<std::string> error;
    bool cancelled = false;
    try {
      TransferMail(send_, &cancel_, [this, receiver] {
        QMetaObject::invokeMethod(
            receiver, [this] { sending_(); }, Qt::QueuedConnection);
      });
    } catch (const SmtpCancelled& stop) {
      error = stop.what();
      cancelled = true;
    } catch (const std::exception& failure) {
      error = failure.what();
    } catch (...) {
      error = "Unknown error";
    }
    // The receiver owns this job and waits for this thread before it goes, so
    // it is alive here; the call is dropped if it is being destroyed.
    QMetaObject::invokeMethod(
        receiver, [this, error = std::move(error), cancelled] { done_(error, cancelled); },
        Qt::QueuedConnection);
  });
}

void MailSendJob::Cancel() {
  cancel_ = true;
}

const PreparedSend& MailSendJob::Finished() {
  if (thread_.joinable()) thread_.join();
  return send_;
}

}  // namespace lumeira
