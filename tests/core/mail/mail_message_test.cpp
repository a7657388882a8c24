/*
 * Checks how a mail is turned into bytes before it is sent: the body and header encoders alone,
 * then whole messages from BuildMailMessage. The message tests fill a MailMessageParts, cut the
 * headers off at the first empty line and look at them there. The rest covers the date, the
 * message id and the server field. Addresses and server fields that cannot be used are expected to
 * throw.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "mail/mail_encoding.h"
#include "mail/mail_message.h"
#include "mail/smtp_transport.h"

namespace lumeira {
namespace {

TEST(MailMessage, QuotedPrintable) {
  struct Case {
    std::string In, Out;
  };
  const std::string longLine(80, 'a');
  // An encoded line holds at most 76 characters with its soft break: of the 80 letters, 75 and the
  // "=" fill the first line and 5 go to the next.
  const std::vector<Case> cases{
      {"plain text", "plain text"},
      {"a=b", "a=3Db"},
      {"Jo\xE3o", "Jo=E3o"},                                       // Windows-1252 byte
      {"ends with blank \r\nnext", "ends with blank=20\r\nnext"},  // trailing blank kept
      {".\r\n.hidden", "=2E\r\n=2Ehidden"},                        // a dot never opens a line
      {longLine, std::string(75, 'a') + "=\r\n" + std::string(5, 'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedPrintable(c.In), c.Out) << c.In;
}

TEST(MailMessage, Base64) {
  EXPECT_EQ(Base64Lines(""), "");
  EXPECT_EQ(Base64Lines("f"), "Zg==\r\n");
  EXPECT_EQ(Base64Lines("fo"), "Zm8=\r\n");
  EXPECT_EQ(Base64Lines("foobar"), "Zm9vYmFy\r\n");
  const std::string lines = Base64Lines(std::string(100, '\xff'));
  // 57 bytes make 76 characters of Base64, so the 100 bytes break there; the other 43 take 60
  // characters on a second line.
  EXPECT_EQ(lines.find("\r\n"), 76u);
}

TEST(MailMessage, HeaderTextCannotOpenANewHeader) {
  EXPECT_EQ(EncodeHeaderText("Hello"), "Hello");
  EXPECT_EQ(EncodeHeaderText("Ol\xE1 mundo"), "=?windows-1252?Q?Ol=E1_mundo?=");
  const std::string injected = EncodeHeaderText("Hi\r\nBcc: evil@x.com");
  EXPECT_EQ(injected.find("\r\nBcc"), std::string::npos);
  // Line breaks may remain, but a blank must follow each one, so that the rest still belongs to
  // the same header.
  for (std::size_t at = 0; (at = injected.find("\r\n", at)) != std::string::npos; at += 2) {
    EXPECT_EQ(injected[at + 2], ' ');  // only folded continuation lines
  }
}

// Every header line keeps to the 998 characters of RFC 5322, and to 78 where
// the text has blanks to fold at; unfolded, each header gives back its text.
TEST(MailMessage, LongHeadersAreFoldedWithinTheLineLimit) {
  std::string words;
  while (words.size() < 1500) words += "Reading plan ";
  words.pop_back();
  const std::string oneWord(1500, 'a');
  const std::string accented = "Ol\xE1 " + words;
  for (const std::string& subject : {words, oneWord, accented}) {
    MailMessageParts parts;
    parts.SenderName = words.substr(0, 300);
    parts.SenderAddress = "ana@x.com";
    parts.Subject = subject;
    parts.BodyLines = {"body"};
    parts.MessageId = "<id@x.com>";
    // The long file name lands in the attachment's own headers, past the first empty line, so only
    // the loop over the whole message measures it.
    parts.Attachments = {{"/tmp/" + std::string(200, 'f') + " " + std::string(40, 'g'), "x"}};
    const std::string message = BuildMailMessage(parts);
    const std::string headers = message.substr(0, message.find("\r\n\r\n") + 2);
    for (std::size_t at = 0, end; (end = message.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
      ASSERT_LE(end - at, kMaxHeaderLine) << message.substr(at, 80);
    }
    std::string unfolded;
    for (std::size_t at = 0, end; (end = headers.find("\r\n", at)) != std::string::npos;
         at = end + 2) {
      const std::string line = headers.substr(at, end - at);
      if (subject == words) EXPECT_LE(line.size(), kFoldedHeaderLine) << line;
      // A line opening with a blank is joined to the one before with that blank kept, so a fold
      // gives back the blank it was made at; other lines start a new header.
      unfolded += (line[0] == ' ' ? "" : "\n") + line;
    }
    if (subject == words) {
      EXPECT_NE(unfolded.find("\nSubject: " + subject + "\n"), std::string::npos);
    } else {
      // A subject with no blank to fold at, or with an 8-bit byte, goes out as encoded words, so
      // only its opening is compared.
      EXPECT_NE(unfolded.find("\nSubject: =?windows-1252?Q?"), std::string::npos);
    }
  }
  EXPECT_EQ(FoldHeader("Subject: short"), "Subject: short\r\n");
}

TEST(MailMessage, HeadersShowOnlyTheSender) {
  MailMessageParts parts;
  parts.SenderName = "Ana \"A\" Lima";
  parts.SenderAddress = "ana@x.com";
  parts.Subject = "Hello";
  parts.BodyLines = {"line 1", "line 2"};
  parts.Date = 0;
  parts.MessageId = "<id@x.com>";
  const std::string message = BuildMailMessage(parts);
  const std::string headers = message.substr(0, message.find("\r\n\r\n") + 2);
  EXPECT_NE(headers.find("From: \"Ana \\\"A\\\" Lima\" <ana@x.com>\r\n"), std::string::npos);
  EXPECT_NE(headers.find("To: <ana@x.com>\r\n"), std::string::npos);
  EXPECT_NE(headers.find("Subject: Hello\r\n"), std::string::npos);
  EXPECT_NE(headers.find("Message-ID: <id@x.com>\r\n"), std::string::npos);
  EXPECT_NE(headers.find("\r\nDate: "), std::string::npos);
  EXPECT_EQ(headers.find("Bcc"), std::string::npos);
  EXPECT_NE(message.find("\r\n\r\nline 1\r\nline 2\r\n"), std::string::npos);

  for (const std::string& address :
       {std::string("ana@x.com>\r\nBcc: <evil@x.com"), std::string("jo\xE3o@x.com"),
        std::string("ana@x.com\0bob@y.com", 19), std::string("ana\x01@x.com"),
        std::string(300, 'a') + "@x.com"}) {
    parts.SenderAddress = address;
    EXPECT_THROW(BuildMailMessage(parts), LumeiraError) << address;
  }
}

TEST(MailMessage, DateHeaderIsRfc5322) {
  // The expected text ends in +0000, so the zone is set here and not taken from the machine.
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(MailDateText(1709474709), "Sun, 3 Mar 2024 14:05:09 +0000");
  EXPECT_NE(NewMessageId("ana@x.com"), NewMessageId("ana@x.com"));
  EXPECT_TRUE(NewMessageId("ana@x.com").ends_with("@x.com>"));
}

TEST(MailMessage, ServerField) {
  struct Case {
    std::string Field, Host;
    int Port;
  };
  for (const Case& c : std::vector<Case>{{"smtp.x.com", "smtp.x.com", 25},
                                         {"smtp.x.com:587", "smtp.x.com", 587},
                                         {"127.0.0.1:2525", "127.0.0.1", 2525}}) {
    const SmtpServer server = ParseSmtpServer(c.Field);
    EXPECT_EQ(server.Host, c.Host) << c.Field;
    EXPECT_EQ(server.Port, c.Port) << c.Field;
  }
  // 99999 is above the largest port, 65535; the others hold a user part, a path, a second colon or
  // a blank, or nothing at all.
  for (const char* field :
       {"", "x.com:99999", "user@evil.com", "x.com/path", "x.com:25:1", "a b"}) {
    EXPECT_THROW(ParseSmtpServer(field), SmtpError) << field;
  }
}

}  // namespace
}  // namespace lumeira
