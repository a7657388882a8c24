// A mail server with a certificate that no authority signed: nothing is sent
// until the reader trusts that one certificate, and then only that one is
// accepted for that server.

#include <cstdio>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "mail/server_trust.h"
#include "mail/smtp_transport.h"
#include "support/smtp_test_server.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::SmtpTestServer;
using testing::TempDir;

// What a shell command prints, its last line end taken off.
std::string Output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string text;
  char buffer[512];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) text += buffer;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

SmtpJob JobFor(const SmtpTestServer& server, bool implicitTls) {
  SmtpJob job;
  job.Server = {"127.0.0.1", server.Port(), implicitTls};
  job.Login = "tester";
  job.Password = "secret";
  job.EnvelopeFrom = "ana@lumeira.test";
  job.Recipients = {"joe@lumeira.test"};
  job.Message = "Subject: hi\r\n\r\nhello\r\n";
  job.ConnectTimeoutSeconds = 10;
  job.StallTimeoutSeconds = 10;
  // The system's authorities: the test server signed its certificate itself.
  return job;
}

TEST(ServerTrust, AnUnknownCertificateIsShownAndOnlyTheTrustedOneIsAccepted) {
  for (const bool implicitTls : {false, true}) {
    SCOPED_TRACE(implicitTls ? "implicit TLS" : "STARTTLS");
    TempDir dir;
    SmtpTestServer server(dir.File("server"), {"--tls", implicitTls ? "implicit" : "starttls"});
    const std::string cert = server.CaFile();
    // The fingerprint and the key as openssl itself gives them.
    std::string fingerprint = Output("openssl x509 -noout -fingerprint -sha256 -in " + cert);
    fingerprint = fingerprint.substr(fingerprint.find('=') + 1);
    const std::string key =
        "sha256//" + Output("openssl x509 -pubkey -noout -in " + cert +
                            " | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary"
                            " | base64");

    SmtpJob job = JobFor(server, implicitTls);
    try {
      SendSmtp(job);
      FAIL() << "an unknown certificate was accepted";
    } catch (const SmtpUntrustedCertificate& untrusted) {
      EXPECT_EQ(untrusted.Server(), "127.0.0.1:" + std::to_string(server.Port()));
      EXPECT_EQ(untrusted.Certificate().Fingerprint, fingerprint);
      EXPECT_EQ(untrusted.Certificate().Key, key);
    }
    EXPECT_EQ(server.AuthLog(), "");  // the login never went to the unknown server
    EXPECT_EQ(server.Count(), 0);

    // Another key than the server's: refused as well, still without a login.
    job.TrustedKey = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
    EXPECT_THROW(SendSmtp(job), SmtpUntrustedCertificate);
    EXPECT_EQ(server.AuthLog(), "");

    // The key the reader trusted: the message goes, over TLS.
    job.TrustedKey = key;
    ASSERT_NO_THROW(SendSmtp(job));
    EXPECT_EQ(server.Count(), 1);
    EXPECT_EQ(server.AuthLog(), "LOGIN tester tls=True\n");
  }
}

TEST(ServerTrust, TheFileKeepsOneKeyAServer) {
  TempDir dir;
  const std::string a = "sha256//" + std::string(43, 'A') + "=";
  const std::string b = "sha256//" + std::string(43, 'B') + "=";
  EXPECT_EQ(TrustedServerKey(dir.Dir(), "mail.x.test:587"), "");
  TrustServerKey(dir.Dir(), "mail.x.test:587", a);
  TrustServerKey(dir.Dir(), "127.0.0.1:2525", b);
  TrustServerKey(dir.Dir(), "mail.x.test:587", b);  // the server's new certificate
  EXPECT_EQ(TrustedServerKey(dir.Dir(), "mail.x.test:587"), b);
  EXPECT_EQ(TrustedServerKey(dir.Dir(), "127.0.0.1:2525"), b);
  EXPECT_EQ(TrustedServerKey(dir.Dir(), "mail.x.test:25"), "");
  EXPECT_EQ(ReadFileBytes(dir.File(kTrustedServersFileName)),
            "127.0.0.1:2525 " + b + "\r\nmail.x.test:587 " + b + "\r\n");

  // Lines that are no trust are passed over; they trust nothing.
  WriteFileAtomic(dir.File(kTrustedServersFileName),
                  "junk\r\nmail.y.test:25 sha256//short\r\n mail.x.test:587 " + a + "\r\n" +
                      "mail.z.test:25 " + a + "\r\n");
  EXPECT_EQ(TrustedServerKey(dir.Dir(), "mail.y.test:25"), "");
  EXPECT_EQ(TrustedServerKey(dir.Dir(), "mail.z.test:25"), a);
  EXPECT_THROW(TrustServerKey(dir.Dir(), "a b:25", a), LumeiraError);
  EXPECT_THROW(TrustServerKey(dir.Dir(), "mail.x.test:25", "sha256//x"), LumeiraError);
}

}  // namespace
}  // namespace lumeira
