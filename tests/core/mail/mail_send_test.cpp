/*
 * Sends mails from a filled-in panel to a local SMTP server and compares what arrived with what
 * the panel, the log and the details file say afterwards. Most tests change a few panel fields,
 * call the fixture's Send(), which wraps SendMessage, and then look at the outcome, the status
 * text, the envelope, log.txt and dados.txt. The panel's counter numbers the sends: a send that
 * gets past the checks uses up its number even if it fails, while one stopped by a check leaves it
 * alone. The cancel test drives PrepareSend, TransferMail and FinishSend itself, in that order.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "mail/address_book.h"
#include "mail/mail_send.h"
#include "mail/smtp_transport.h"
#include "support/scripted_platform.h"
#include "support/smtp_test_server.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::SilentServer;
using testing::SmtpTestServer;
using testing::TempDir;
using Kind = ScriptedPlatform::Kind;

// A program directory, a real SMTP server and a filled-in panel, as a reader
// would have them before pressing "Send".
class MailSend : public ::testing::Test {
 protected:
  // server_ is built in a directory inside dir_, so dir_ has to be declared first; it is then also
  // destroyed last, after the server that works in it.
  MailSend() : server_(dir_.File("server")) {
    std::filesystem::create_directories(dir_.File("Email"));
    platform_.Connected = true;
    panel_.SenderName = "Ana Lima";
    panel_.SenderAddress = "ana@lumeira.test";
    panel_.SmtpLogin = "tester";
    panel_.SmtpPassword = "secret";
    panel_.SmtpServer = "127.0.0.1:" + std::to_string(server_.Port());
    panel_.Subject = "Reading plan";
    panel_.BodyLines = {"Psalm 1", "Psalm 2"};
    panel_.AllowClearLogin = true;  // the test server speaks no TLS
  }

  // Each call builds a new context, while the panel, the platform records and the files carry
  // over. Tests that send twice rely on this for the counter and the attachments.
  SendOutcome Send(const std::string& caFile = "") {
    SendContext context;
    context.AppDir = dir_.Dir();
    context.platform = &platform_;
    context.Stamp = {"Sunday, 3 de March de 2024", "14:05:09"};
    // Copies the status at the moment of the call, since the panel keeps only the latest text; the
    // steps shown during a send could not be checked afterwards otherwise.
    context.ShowStatus = [this] { shownStatus_.push_back(panel_.StatusMessage); };
    context.ConnectTimeoutSeconds = 5;
    context.StallTimeoutSeconds = 5;
    context.CaFile = caFile;
    return SendMessage(panel_, context);
  }

  // A log that was never created reads as empty, so comparing with "" is how the tests say that
  // nothing was logged.
  std::string Log() const {
    return FileExists(dir_.File("log.txt")) ? ReadFileBytes(dir_.File("log.txt")) : "";
  }

  TempDir dir_;
  SmtpTestServer server_;
  ScriptedPlatform platform_;
  MailPanel panel_;
  std::vector<std::string> shownStatus_;
};

TEST_F(MailSend, OneAddressGoesInTheEnvelopeOnlyAndIsLogged) {
  panel_.Recipient = "joe@x.test";
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;

  ASSERT_EQ(server_.Count(), 1);
  // The envelope lists the sender first and then the recipients. The recipient must appear here
  // and nowhere in the headers, whose To line names the sender.
  EXPECT_EQ(server_.Envelope(1), (std::vector<std::string>{"ana@lumeira.test", "joe@x.test"}));
  const std::string message = server_.Message(1);
  const std::string headers = message.substr(0, message.find("\r\n\r\n"));
  EXPECT_NE(headers.find("From: \"Ana Lima\" <ana@lumeira.test>"), std::string::npos);
  EXPECT_NE(headers.find("To: <ana@lumeira.test>"), std::string::npos);
  EXPECT_EQ(headers.find("joe@x.test"), std::string::npos);
  EXPECT_EQ(headers.find("Bcc"), std::string::npos);
  // Messages are counted from 1 and their parts from 0, so this is the text of the first mail.
  // Each body line comes back with its own CRLF, the last one included.
  EXPECT_EQ(server_.PartBytes(1, 0), "Psalm 1\r\nPsalm 2\r\n");

  EXPECT_EQ(panel_.StatusMessage, "1- Concluded operation.OK");
  // Only the two steps on the way are shown through the callback; the final text is left in the
  // panel, where the line above reads it.
  EXPECT_EQ(shownStatus_, (std::vector<std::string>{"Conecatando....", "Enviando..."}));
  // The mail took number 1, so the button already offers 2 for the next one.
  EXPECT_EQ(SendCaption(panel_), "2 - Send");
  EXPECT_EQ(platform_.TextsOf(Kind::Beep).size(), 1u);
  EXPECT_EQ(Log(),
            "Sunday, 3 de March de 2024 :: 14:05:09\r\n"
            "joe@x.test\r\n"
            "SMTP: " +
                panel_.SmtpServer +
                "\r\n"
                "Subject: Reading plan\r\n"
                "Text:\r\n"
                "Psalm 1\r\n"
                "Psalm 2\r\n"
                "----------------------\r\n"
                " \r\n");
  // The sender's name is written twice, as the first and the fifth line, and the password is not
  // among the seven lines.
  EXPECT_EQ(ReadFileBytes(dir_.File("dados.txt")),
            "Ana Lima\r\ntester\r\n" + panel_.SmtpServer +
                "\r\nana@lumeira.test\r\nAna Lima\r\nReading plan\r\n1\r\n");
}

TEST_F(MailSend, AGroupNameSendsToItsCheckedAddressesOnly) {
  // The first line marks the group itself and the first character of each further line marks that
  // address: 1 is checked, 0 is not. The group's own 0 does not matter here, because it is asked
  // for by name.
  dir_.Write("Email/myfriends.txt", "0\r\n1ann@x.test\r\n0bob@x.test\r\n1carl@x.test\r\n");
  panel_.Recipient = "my friends";  // typed with a blank
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  // bob is left out for his 0. The blank in the typed name is dropped to find myfriends.txt, and
  // the log shows the name without it.
  EXPECT_EQ(server_.Envelope(1),
            (std::vector<std::string>{"ana@lumeira.test", "ann@x.test", "carl@x.test"}));
  EXPECT_TRUE(platform_.TextsOf(Kind::Question).empty());  // no "@" question for a group
  EXPECT_NE(Log().find("14:05:09\r\nmyfriends\r\nann@x.test\r\ncarl@x.test\r\nSMTP: "),
            std::string::npos);
}

TEST_F(MailSend, AllCheckedGroups) {
  dir_.Write("Email/a.txt", "1\r\n1ann@x.test\r\n0bob@x.test\r\n");
  dir_.Write("Email/b.txt", "0\r\n1off@x.test\r\n");
  dir_.Write("Email/c.txt", "1\r\n1carl@x.test\r\n1ANN@x.test\r\n");
  // The groups must be read into the panel before the send to all of them. a and c are marked 1; b
  // is marked 0, so its address is skipped although it is checked itself.
  LoadGroups(panel_, dir_.Dir());
  panel_.SendToAllGroups = true;
  panel_.Recipient.clear();
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  // ANN@x.test is ann@x.test again: one copy is enough.
  EXPECT_EQ(server_.Envelope(1),
            (std::vector<std::string>{"ana@lumeira.test", "ann@x.test", "carl@x.test"}));
  EXPECT_NE(Log().find("14:05:09\r\na\r\nann@x.test\r\nc\r\ncarl@x.test\r\nANN@x.test\r\n"),
            std::string::npos);
}

TEST_F(MailSend, OnlyUncheckedGroupsShowError) {
  dir_.Write("Email/b.txt", "0\r\n1off@x.test\r\n");
  LoadGroups(panel_, dir_.Dir());
  panel_.SendToAllGroups = true;
  // This stops before a number is taken: the counter stays at 1, the log stays empty and the
  // server gets nothing.
  EXPECT_EQ(Send(), SendOutcome::NoAddress);
  EXPECT_EQ(panel_.StatusMessage, "ERROR");
  EXPECT_EQ(platform_.TextsOf(Kind::Message),
            (std::vector<std::string>{"Endere\xE7o de emial n\xE3o encontrado.\r\n"
                                      "Emial address not found.\r\n"
                                      "Emial se dirigen no encontrado."}));
  EXPECT_EQ(server_.Count(), 0);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(panel_.SendCounter, 1);
}

TEST_F(MailSend, AttachmentTravelsWithEveryMessageUntilCleared) {
  // The length 18 keeps the NUL inside the string. The line with a lone dot is what ends a message
  // in SMTP, so bytes sent without encoding would be cut off there.
  const std::string bytes("PK\x03\x04\0\xff binary\r\n.\r\n", 18);
  dir_.Write("plan.zip", bytes);
  panel_.Attachments = {dir_.File("plan.zip")};
  panel_.Recipient = "joe@x.test";
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  // Nothing is changed between the two sends: the panel keeps its attachments after a success, and
  // only the clear below drops them.
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  panel_.Attachments.clear();  // "Clear"
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;

  for (int n : {1, 2}) {
    // The dash stands for a part without a file name. The attachment shows its bare name, without
    // the directory it was read from.
    EXPECT_EQ(server_.Parts(n),
              (std::vector<std::string>{"text/plain -", "application/octet-stream plan.zip"}));
    EXPECT_EQ(server_.PartBytes(n, 1), bytes);
  }
  EXPECT_EQ(server_.Parts(3), (std::vector<std::string>{"text/plain -"}));
  EXPECT_EQ(panel_.StatusMessage, "3- Concluded operation.OK");
}

TEST_F(MailSend, FailuresTakeANumberAndLogNothing) {
  panel_.Recipient = "joe@x.test";
  panel_.SmtpPassword = "wrong";
  EXPECT_EQ(Send(), SendOutcome::Failed);
  // A failed send has "1-" directly before the error text, while a finished one has "1- " with a
  // blank.
  EXPECT_TRUE(panel_.StatusMessage.starts_with("1-Login denied")) << panel_.StatusMessage;
  EXPECT_FALSE(panel_.SendingFlag);

  // A closed port: the server's own port once it has gone is free again.
  panel_.SmtpPassword = "secret";
  {
    // The inner block ends the server's life before the send, so the port number is known but
    // nobody listens on it any more.
    TempDir other;
    int closedPort = 0;
    {
      SmtpTestServer gone(other.File("s"));
      closedPort = gone.Port();
    }
    panel_.SmtpServer = "127.0.0.1:" + std::to_string(closedPort);
  }
  EXPECT_EQ(Send(), SendOutcome::Failed);
  EXPECT_TRUE(panel_.StatusMessage.starts_with("2-Couldn't connect")) << panel_.StatusMessage;

  panel_.Attachments = {dir_.File("missing.pdf")};
  // The working server is put back, so the missing file is the one thing left that can fail; its
  // name must show in the status.
  panel_.SmtpServer = "127.0.0.1:" + std::to_string(server_.Port());
  EXPECT_EQ(Send(), SendOutcome::Failed);
  EXPECT_NE(panel_.StatusMessage.find("missing.pdf"), std::string::npos) << panel_.StatusMessage;

  // One beep for each of the three failures. They used up 1, 2 and 3, so the caption offers 4 and
  // the good send below takes it.
  EXPECT_EQ(platform_.TextsOf(Kind::Beep).size(), 3u);
  EXPECT_EQ(SendCaption(panel_), "4 - Send");
  EXPECT_EQ(server_.Count(), 0);
  EXPECT_EQ(Log(), "");

  panel_.Attachments.clear();
  ASSERT_EQ(Send(), SendOutcome::Sent);
  EXPECT_EQ(panel_.StatusMessage, "4- Concluded operation.OK");
}

TEST_F(MailSend, AddressWithoutAtSignAsksAndIsUsedAsTyped) {
  panel_.Recipient = "postmaster";
  // No answer has been queued, and the scripted platform then answers No. The true pushed below
  // makes the second send go on.
  EXPECT_EQ(Send(), SendOutcome::Stopped);  // answered No
  EXPECT_EQ(platform_.TextsOf(Kind::Question),
            (std::vector<std::string>{"No Char \"@\" in name email.Continue ?"}));
  EXPECT_EQ(server_.Count(), 0);
  platform_.YesNoAnswers.push_back(true);
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  // The name reaches the envelope as typed, with no domain added.
  EXPECT_EQ(server_.Envelope(1), (std::vector<std::string>{"ana@lumeira.test", "postmaster"}));
}

TEST_F(MailSend, ChecksBeforeConnecting) {
  panel_.Recipient = "joe@x.test";
  panel_.Subject.clear();
  EXPECT_EQ(Send(), SendOutcome::MissingFields);
  EXPECT_EQ(panel_.StatusMessage, "Preencha os Campos");
  // An empty field stops the send before the sender's details are written, whereas a missing
  // connection is found only after that. Neither one takes a number.
  EXPECT_FALSE(FileExists(dir_.File("dados.txt")));

  panel_.Subject = "Reading plan";
  platform_.Connected = false;
  EXPECT_EQ(Send(), SendOutcome::NotConnected);
  EXPECT_EQ(panel_.StatusMessage, "No Conected.N\xE3o conectado.");
  EXPECT_TRUE(FileExists(dir_.File("dados.txt")));  // written before the check
  EXPECT_EQ(panel_.SendCounter, 1);
  EXPECT_EQ(server_.Count(), 0);
}

// The sender's details cannot be kept: the send stops with the error and the
// status no longer says it is connecting.
TEST_F(MailSend, AFailedWriteOfTheSenderDetailsEndsTheWait) {
  panel_.Recipient = "joe@x.test";
  // A directory that is not empty takes the file's name, so the file can be neither opened for
  // writing nor put in its place, whatever rights the test runs with.
  std::filesystem::create_directories(dir_.File("dados.txt/x"));  // root may write anywhere
  // This error leaves SendMessage as an exception and not as an outcome, so a caller has to catch
  // it; the status must be reset before it gets out.
  EXPECT_THROW(Send(), LumeiraError);
  EXPECT_EQ(panel_.StatusMessage, "ERROR");
  EXPECT_EQ(server_.Count(), 0);
}

// An address with an 8-bit or control byte (a NUL above all) never reaches
// the server: the send stops with a message naming it, and nothing is logged.
TEST_F(MailSend, AddressesThatCannotTravelAreRefusedWithAMessage) {
  // One good and one bad address: the bad one stops the whole group, so ann gets no mail either.
  dir_.Write("Email/mixed.txt", "1\r\n1ann@x.test\r\n1jo\xE3o@x.test\r\n");
  struct Case {
    std::string Sender;
    std::string Recipient;
    std::string Named;
  };
  // In the message a control byte or NUL shows as "?", while an 8-bit byte stays as it is. The
  // length 21 counts 10 + 1 + 10 bytes, to keep the NUL and what follows it.
  const Case cases[] = {
      {"ana@lumeira.test", "jos\xE9@x.test", "jos\xE9@x.test"},
      {"ana@lumeira.test", std::string("joe@x.test\0bob@y.test", 21), "joe@x.test?bob@y.test"},
      {"ana@lumeira.test", "joe\x01@x.test", "joe?@x.test"},
      {"an\xE1@lumeira.test", "joe@x.test", "an\xE1@lumeira.test"},
      {"ana@lumeira.test", "mixed", "jo\xE3o@x.test"},
  };
  for (const Case& c : cases) {
    panel_.SenderAddress = c.Sender;
    panel_.Recipient = c.Recipient;
    // The same platform serves all the cases, so without this the comparison below would also find
    // the messages of the cases before.
    platform_.ClearRecords();
    EXPECT_EQ(Send(), SendOutcome::BadAddress) << c.Named;
    EXPECT_NE(panel_.StatusMessage.find(c.Named), std::string::npos) << panel_.StatusMessage;
    EXPECT_EQ(platform_.TextsOf(Kind::Message), (std::vector<std::string>{panel_.StatusMessage}));
  }
  EXPECT_EQ(server_.Count(), 0);
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(panel_.SendCounter, 1);
}

TEST_F(MailSend, TheLogNeverHoldsANul) {
  panel_.Recipient = "joe@x.test";
  panel_.BodyLines = {std::string("before\0after", 12)};
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  EXPECT_EQ(Log().find('\0'), std::string::npos);
  // The NUL becomes a blank in the log, so the words on both sides of it stay apart and nothing
  // after it is lost.
  EXPECT_NE(Log().find("before after\r\n"), std::string::npos);
}

TEST_F(MailSend, ThePasswordIsWrittenNowhere) {
  dir_.Write("Email/a.txt", "1\r\n1ann@x.test\r\n");
  panel_.Recipient = "a";
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  panel_.SmtpPassword = "wrong";
  // The failed login matters as well, since its error text goes into the status, which is searched
  // for the password further down.
  EXPECT_EQ(Send(), SendOutcome::Failed);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Dir())) {
    // Files directly in the server's directory belong to the test server; the search is for what
    // the send itself leaves behind.
    if (!entry.is_regular_file() || entry.path().parent_path().filename() == "server") continue;
    const std::string content = ReadFileBytes(entry.path().string());
    EXPECT_EQ(content.find("secret"), std::string::npos) << entry.path();
    EXPECT_EQ(content.find("wrong"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(panel_.StatusMessage.find("wrong"), std::string::npos);
  const std::string dados = ReadFileBytes(dir_.File("dados.txt"));
  EXPECT_EQ(SplitLines(dados).size(), 7u);
  EXPECT_EQ(SplitLines(dados)[0], "Ana Lima");
  EXPECT_EQ(SplitLines(dados)[4], "Ana Lima");
}

// The login goes only over TLS unless the reader chose otherwise: STARTTLS or
// implicit TLS are used, and a server offering neither hears no login at all.
TEST(MailSendTls, TheLoginNeverGoesInClearUnlessChosen) {
  struct Case {
    const char* Name;
    std::vector<std::string> ServerOptions;
    const char* Scheme;  // in front of the server field
    bool AllowClear;
    bool Sent;
  };
  // The first two cases succeed without permission for a clear login because TLS is there. The
  // last two differ only in that permission, which decides between a refusal and a send.
  for (const Case& c : std::vector<Case>{
           {"starttls", {"--tls", "starttls"}, "", false, true},
           {"implicit", {"--tls", "implicit"}, "smtps://", false, true},
           {"plain refused", {}, "", false, false},
           {"plain chosen", {}, "", true, true},
       }) {
    TempDir dir;
    SmtpTestServer server(dir.File("server"), c.ServerOptions);
    ScriptedPlatform platform;
    platform.Connected = true;
    MailPanel panel;
    panel.SenderName = "Ana";
    panel.SenderAddress = "ana@lumeira.test";
    panel.SmtpLogin = "tester";
    panel.SmtpPassword = "secret";
    panel.SmtpServer = c.Scheme + std::string("127.0.0.1:") + std::to_string(server.Port());
    panel.Subject = "Hi";
    panel.Recipient = "joe@x.test";
    panel.AllowClearLogin = c.AllowClear;
    SendContext context;
    context.AppDir = dir.Dir();
    context.platform = &platform;
    context.ConnectTimeoutSeconds = 10;
    context.StallTimeoutSeconds = 10;
    // Lets the client check the certificate of the test server, which no public authority has
    // signed.
    context.CaFile = server.CaFile();

    const SendOutcome outcome = SendMessage(panel, context);
    if (c.Sent) {
      EXPECT_EQ(outcome, SendOutcome::Sent) << c.Name << ": " << panel.StatusMessage;
      EXPECT_EQ(server.Count(), 1) << c.Name;
      const bool tls = !c.ServerOptions.empty();
      EXPECT_EQ(server.AuthLog(), tls ? "LOGIN tester tls=True\n" : "LOGIN tester tls=False\n")
          << c.Name;
    } else {
      EXPECT_EQ(outcome, SendOutcome::Failed) << c.Name;
      // The refusal counts as a failed send, so it carries number 1 like any other.
      EXPECT_EQ(panel.StatusMessage, "1-" + NoTlsMessage()) << c.Name;
      EXPECT_EQ(server.AuthLog(), "") << c.Name;  // no login crossed the wire
      EXPECT_EQ(server.Count(), 0) << c.Name;
    }
  }
  EXPECT_TRUE(ParseSmtpServer("smtp.x.test:465").ImplicitTls);
  EXPECT_EQ(ParseSmtpServer("smtps://smtp.x.test").Port, 465);
  EXPECT_FALSE(ParseSmtpServer("smtp://smtp.x.test:587").ImplicitTls);
}

// Text the code page cannot hold goes out in UTF-8 and says so; other text
// stays in Windows-1252.
TEST_F(MailSend, TextOutsideTheCodePageTravelsAsUtf8) {
  panel_.Recipient = "joe@x.test";
  const std::string greek = "\xCE\x93\xCE\xB5\xCE\xB9\xCE\xAC \xCF\x83\xCE\xBF\xCF\x85";  // Greek
  const std::string hebrew = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D";                          // Hebrew
  // The plain fields hold only question marks, as their code page has no such letters. The server
  // must get the texts from MessageUtf8 instead, so a "?" arriving would show that the wrong set
  // was sent.
  panel_.Subject = "??? ???";
  panel_.BodyLines = {"?????", "?????"};
  // Long enough for the subject to take several encoded words.
  const std::string subject =
      greek + " " + greek + " " + greek + " " + greek + " " + greek + " " + greek;
  panel_.MessageUtf8 = MailPanel::Utf8Texts{"Ana Lima", subject, {greek, hebrew + " ok"}};
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  EXPECT_EQ(server_.Subject(1), subject);
  EXPECT_EQ(server_.PartBytes(1, 0), greek + "\r\n" + hebrew + " ok\r\n");
  EXPECT_NE(server_.Message(1).find("charset=utf-8"), std::string::npos);

  // Without the UTF-8 texts the plain fields count again, and the mail goes back to Windows-1252.
  panel_.MessageUtf8.reset();
  panel_.Subject = "Ol\xE1";
  panel_.BodyLines = {"Jo\xE3o"};
  ASSERT_EQ(Send(), SendOutcome::Sent) << panel_.StatusMessage;
  // The server gives subjects back decoded, in UTF-8, so the single byte E1 returns as two. Part
  // bytes come back as they were sent, which is why E3 is unchanged below.
  EXPECT_EQ(server_.Subject(2), "Ol\xC3\xA1");
  EXPECT_EQ(server_.PartBytes(2, 0), "Jo\xE3o\r\n");
  EXPECT_NE(server_.Message(2).find("charset=windows-1252"), std::string::npos);
}

// A send to a server that never answers ends when cancelled, long before any
// time-out, and takes its number without a log record.
TEST_F(MailSend, ACancelledSendEndsAndIsNotLogged) {
  SilentServer silent;
  panel_.Recipient = "joe@x.test";
  panel_.SmtpServer = "127.0.0.1:" + std::to_string(silent.Port());
  SendContext context;
  context.AppDir = dir_.Dir();
  context.platform = &platform_;
  // With 300 seconds for both limits, only the cancel can end the transfer within the 30 seconds
  // allowed below.
  context.ConnectTimeoutSeconds = 300;
  context.StallTimeoutSeconds = 300;
  SendOutcome stopped{};
  auto send = PrepareSend(panel_, context, stopped);
  ASSERT_TRUE(send);
  EXPECT_TRUE(panel_.SendingFlag);
  EXPECT_EQ(panel_.StatusMessage, "Conecatando....");

  std::atomic<bool> cancel{false};
  // The thread uses send and cancel by reference. Both are declared before the future, whose
  // destructor waits for the thread, so they outlive it even if the test returns early.
  auto transfer = std::async(std::launch::async, [&] { TransferMail(*send, &cancel, {}); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  // Shows that the transfer was still waiting, and had not failed by itself, when cancel is set. A
  // fatal check here would return without setting it and then wait for the time-out.
  EXPECT_EQ(transfer.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  cancel = true;
  ASSERT_EQ(transfer.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  // get() throws again, on this thread, what ended the transfer on the other one.
  EXPECT_THROW(transfer.get(), SmtpCancelled);

  // TransferMail is not given the panel, so the result is entered here: the flag is cleared, the
  // status gets number 1 and the counter moves on to 2.
  EXPECT_EQ(FinishSend(panel_, context, *send, CancelledMessage(), true), SendOutcome::Cancelled);
  EXPECT_EQ(panel_.StatusMessage, "1-" + CancelledMessage());
  EXPECT_FALSE(panel_.SendingFlag);
  EXPECT_EQ(SendCaption(panel_), "2 - Send");
  EXPECT_EQ(Log(), "");
}

TEST(MailSenderDetails, ReadBackIntoTheFields) {
  TempDir dir;
  MailPanel panel;
  ReadSenderDetails(panel, dir.Dir());  // no file: nothing changes
  EXPECT_EQ(panel.SenderName, "");
  // The first and the fifth line both hold a name and the fifth wins. The file ends there, so the
  // subject stays empty.
  dir.Write("dados.txt", "Old Name\r\nlogin\r\nsmtp.x\r\nme@x\r\nNew Name\r\n");
  // The file has no password, so reading it must leave the one already in the panel alone.
  panel.SmtpPassword = "kept";
  ReadSenderDetails(panel, dir.Dir());
  EXPECT_EQ(panel.SenderName, "New Name");
  EXPECT_EQ(panel.SmtpLogin, "login");
  EXPECT_EQ(panel.SmtpServer, "smtp.x");
  EXPECT_EQ(panel.SenderAddress, "me@x");
  EXPECT_EQ(panel.Subject, "");
  EXPECT_EQ(panel.SmtpPassword, "kept");
}

}  // namespace
}  // namespace lumeira
