#pragma once

#include <atomic>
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

// The send was stopped by the reader.
class SmtpCancelled : public SmtpError {
 public:
  using SmtpError::SmtpError;
};

// The certificate of a server, as the reader can compare it with what the
// server's owner says (the SHA-256 fingerprint, "AB:CD:…") and as a trust in it
// is kept (the public key, as libcurl pins it: "sha256//" and Base64).
struct ServerCertificate {
  std::string Fingerprint;
  std::string Key;
};

// The server's certificate is signed by no authority this computer knows (a
// self-signed one, typically), or is no longer the one the reader trusted.
class SmtpUntrustedCertificate : public SmtpError {
 public:
  SmtpUntrustedCertificate(const std::string& message, std::string server,
                           ServerCertificate certificate)
      : SmtpError(message), server_(std::move(server)), certificate_(std::move(certificate)) {}
  // "host:port", as the trust is kept.
  const std::string& Server() const { return server_; }
  const ServerCertificate& Certificate() const { return certificate_; }

 private:
  std::string server_;
  ServerCertificate certificate_;
};

// Where the server field points: "host" means port 25, "host:port" that port.
// Port 465, or a field starting with "smtps://", means TLS from the first byte
// (implicit TLS); "smtp://" may stand in front of the plain form.
struct SmtpServer {
  std::string Host;
  int Port = 25;
  bool ImplicitTls = false;
};

inline constexpr int kImplicitTlsPort = 465;

// Reads the server field. Throws SmtpError when it is not a plain host name or
// address (a text that would make the server address mean something else).
SmtpServer ParseSmtpServer(const std::string& field);

// "host:port": the name a trusted certificate is kept under.
std::string ServerTrustName(const SmtpServer& server);

// What the reader is told when the server offers no TLS and the login would go
// in clear, and when the reader stopped the send.
std::string NoTlsMessage();
std::string CancelledMessage();

// One message to hand over: TLS first (implicit, or STARTTLS, which the server
// must offer unless the reader allowed a login in clear), log in with LOGIN,
// give the envelope and the message, and disconnect.
struct SmtpJob {
  SmtpServer Server;
  std::string Login;
  std::string Password;
  std::string EnvelopeFrom;
  std::vector<std::string> Recipients;
  std::string Message;  // whole message, CR LF line ends
  long ConnectTimeoutSeconds = 30;
  long StallTimeoutSeconds = 60;  // the send gives up when nothing moves this long
  // Without TLS the password would cross the network readable by anyone on
  // the way: only the reader's explicit choice, meant for a server on their own
  // machine or network, lets a login go in clear (STARTTLS is still used when
  // the server offers it).
  bool AllowClearLogin = false;
  std::string CaFile;  // certificates to trust; the system's when empty
  // The one key the reader trusted for this server ("sha256//…"): when given,
  // the server must show exactly that key, whoever signed its certificate.
  std::string TrustedKey;
  // Set from another thread to stop the send; it ends within about a second.
  const std::atomic<bool>* Cancel = nullptr;
  // Called once, when the server has taken the envelope and the message starts.
  std::function<void()> OnSending;
};

// Sends the job; throws SmtpError with a readable message on any failure,
// SmtpCancelled when the job's Cancel flag stopped it, and
// SmtpUntrustedCertificate, with the certificate the server showed, when the
// certificate is not trusted (nothing was sent then, the login neither).
void SendSmtp(const SmtpJob& job);

}  // namespace lumeira
