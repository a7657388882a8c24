#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace lumeira {

// A file going with the message: the name it travels under and its bytes.
struct MailAttachment {
  std::string FileName;  // file system encoding (UTF-8)
  std::string Bytes;
};

// What a message is made of. Texts are Windows-1252, or UTF-8 when Utf8 is
// set (a text the code page cannot hold: Greek, Hebrew ...).
struct MailMessageParts {
  bool Utf8 = false;
  std::string SenderName;     // display name of From
  std::string SenderAddress;  // From, and the one visible To
  std::string Subject;
  std::vector<std::string> BodyLines;
  std::vector<MailAttachment> Attachments;
  std::time_t Date = 0;
  std::string MessageId;  // "<...@...>"; a fresh one when empty
};

// The whole message as it goes to the server, CR LF line ends: From, To (the
// sender alone; recipients travel only in the envelope, so there is no Bcc
// header), Subject, Date, Message-ID, and a MIME body in the parts' character set with every
// attachment as a base64 part. Throws LumeiraError when a header text holds a line
// break or the sender address is not a plain address.
std::string BuildMailMessage(const MailMessageParts& parts);

// A new "<random.time@domain>" for the sender's domain.
std::string NewMessageId(const std::string& senderAddress);

// Date header value, "Tue, 15 Dec 2026 13:13:36 +0000", in local time.
std::string MailDateText(std::time_t when);

}  // namespace lumeira
