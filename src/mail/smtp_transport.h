#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"

namespace lumeira {

// A refusal or failure reported by the SMTP server or the network.
class SmtpError : public LumeiraError {
 public:
  using LumeiraError::LumeiraError;
};

// Where the server field points: "host" means port 25, "host:port" that port.
struct SmtpServer {
  std::string Host;
  int Port = 25;
};

// Reads the server field. Throws SmtpError when it is not a plain host name or
// address (a text that would make the server address mean something else).
SmtpServer ParseSmtpServer(const std::string& field);

// One message to hand over: log in with LOGIN, switch to TLS when the server
// offers STARTTLS, give the envelope and the message, and disconnect.
struct SmtpJob {
  SmtpServer Server;
  std::string Login;
  std::string Password;
  std::string EnvelopeFrom;
  std::vector<std::string> Recipients;
  std::string Message;  // whole message, CR LF line ends
  long ConnectTimeoutSeconds = 30;
  long StallTimeoutSeconds = 60;  // the send gives up when nothing moves this long
  // Called once, when the server has taken the envelope and the message starts.
  std::function<void()> OnSending;
};

// Sends the job; throws SmtpError with a readable message on any failure.
void SendSmtp(const SmtpJob& job);

}  // namespace lumeira
