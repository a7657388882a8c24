#pragma once

#include <string>
#include <vector>

#include "mail/mail_panel.h"

namespace lumeira {

// dados.txt keeps the sender's details between runs: name, login, server,
// address, name again, subject. The password is never written.
void WriteSenderDetails(const MailPanel& panel, const std::string& appDir);

// Fills the sender fields from dados.txt when it exists; a missing line reads as
// empty, and the name ends up with line 5.
void ReadSenderDetails(MailPanel& panel, const std::string& appDir);

// The caption clock's date and time texts at the moment of a send.
struct LogStamp {
  std::string DateText;
  std::string TimeText;
};

// The lines of one log record: the stamp, the recipient lines, the server,
// subject and text, a line of 22 hyphens and a line holding one blank.
std::vector<std::string> LogRecordLines(const LogStamp& stamp,
                                        const std::vector<std::string>& recipientLines,
                                        const MailPanel& panel);

// Appends the lines (CR LF each) to log.txt, creating it when missing. Throws
// FileError when it cannot be written.
void AppendLogRecord(const std::string& appDir, const std::vector<std::string>& lines);

}  // namespace lumeira
