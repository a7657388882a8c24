#include "mail/mail_files.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/small_file.h"
#include "mail/mail_lines.h"

namespace lumeira {

void WriteSenderDetails(const MailPanel& panel, const std::string& appDir) {
  // One value a line: a line break pasted into a field must not move the
  // values after it to other fields.
  WriteFileAtomic(
      appDir + "dados.txt",
      JoinLinesCrLf({OneLine(panel.SenderName), OneLine(panel.SmtpLogin), OneLine(panel.SmtpServer),
                     OneLine(panel.SenderAddress), OneLine(panel.SenderName),
                     OneLine(panel.Subject), panel.AllowClearLogin ? "1" : "0"}));
}

void ReadSenderDetails(MailPanel& panel, const std::string& appDir) {
  const std::string path = appDir + "dados.txt";
  if (!FileExists(path)) return;
  std::vector<std::string> lines = ReadMailFileLines(path, panel.Notices);
  lines.resize(7);
  panel.SenderName = lines[0];
  panel.SmtpLogin = lines[1];
  panel.SmtpServer = lines[2];
  panel.SenderAddress = lines[3];
  panel.SenderName = lines[4];
  panel.Subject = lines[5];
  panel.AllowClearLogin = lines[6] == "1";
}

std::vector<std::string> LogRecordLines(const LogStamp& stamp,
                                        const std::vector<std::string>& recipientLines,
                                        const MailPanel& panel) {
  std::vector<std::string> lines{stamp.DateText + " :: " + stamp.TimeText};
  lines.insert(lines.end(), recipientLines.begin(), recipientLines.end());
  lines.push_back("SMTP: " + panel.SmtpServer);
  lines.push_back("Subject: " + panel.Subject);
  lines.push_back("Text:");
  lines.insert(lines.end(), panel.BodyLines.begin(), panel.BodyLines.end());
  lines.push_back(std::string(22, '-'));
  lines.push_back(" ");
  return lines;
}

void AppendLogRecord(const std::string& appDir, const std::vector<std::string>& lines) {
  const std::string path = appDir + "log.txt";
  // The log is a text file: a control byte pasted into the message (a NUL
  // above all) goes in as a blank.
  std::vector<std::string> clean = lines;
  for (std::string& line : clean) {
    for (char& c : line) {
      if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) c = ' ';
    }
  }
  const std::string bytes = JoinLinesCrLf(clean);
  const auto fail = [&](int error) {
    throw FileError(path, WriteErrorMessage(path, std::strerror(error)));
  };
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) fail(errno);
  // A record goes in whole or not at all: what a failed write (a full disk)
  // left of it is cut off again, so the log ends with the last whole record.
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    const int statError = errno;
    ::close(fd);
    fail(statError);
  }
  int error = 0;
  for (std::size_t done = 0; error == 0 && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  if (error == 0 && ::fdatasync(fd) != 0) error = errno;
  if (error != 0) {
    // Cutting back only shortens the file, which a full disk allows.
    (void)::ftruncate(fd, before.st_size);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) fail(error);
}

}  // namespace lumeira
