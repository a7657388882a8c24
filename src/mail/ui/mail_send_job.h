#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "mail/mail_send.h"

namespace lumeira {

// Runs the network part of a mail send beside the window: the message is
// built and handed to the server on a thread of its own, and `sending` and
// `done` run on the window's thread, delivered through the receiver's event
// queue. Cancel stops the exchange within about a second; a job destroyed while
// running (the window closing) is cancelled and waited for.
class MailSendJob {
 public:
  using Sending = std::function<void()>;
  // The failure's text (none on success), and whether the reader cancelled.
  using Done = std::function<void(const std::optional<std::string>& error, bool cancelled)>;

  MailSendJob(PreparedSend send, QObject* receiver, Sending sending, Done done);
  ~MailSendJob();
  MailSendJob(const MailSendJob&) = delete;
  MailSendJob& operator=(const MailSendJob&) = delete;

  void Start();
  void Cancel();
  // Once `done` has run: waits for the thread to end and gives the send back.
  const PreparedSend& Finished();

 private:
  PreparedSend send_;
  QObject* receiver_;
  Sending sending_;
  Done done_;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace lumeira
