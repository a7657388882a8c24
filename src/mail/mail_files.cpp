#include "mail/mail_files.h"

#include <fstream>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"

namespace lumeira {

void WriteSenderDetails(const MailPanel& panel, const std::string& appDir) {
  WriteFileAtomic(appDir + "dados.txt", JoinLinesCrLf({panel.snome, panel.slogin, panel.ssmtp,
                                                       panel.semail, panel.snome, panel.ass}));
}

void ReadSenderDetails(MailPanel& panel, const std::string& appDir) {
  const std::string path = appDir + "dados.txt";
  if (!FileExists(path)) return;
  std::vector<std::string> lines = SplitLines(ReadFileBytes(path));
  lines.resize(6);
  panel.snome = lines[0];
  panel.slogin = lines[1];
  panel.ssmtp = lines[2];
  panel.semail = lines[3];
  panel.snome = lines[4];
  panel.ass = lines[5];
}

std::vector<std::string> LogRecordLines(const LogStamp& stamp,
                                        const std::vector<std::string>& recipientLines,
                                        const MailPanel& panel) {
  std::vector<std::string> lines{stamp.DateText + " :: " + stamp.TimeText};
  lines.insert(lines.end(), recipientLines.begin(), recipientLines.end());
  lines.push_back("SMTP: " + panel.ssmtp);
  lines.push_back("Subject: " + panel.ass);
  lines.push_back("Text:");
  lines.insert(lines.end(), panel.texto.begin(), panel.texto.end());
  lines.push_back(std::string(22, '-'));
  lines.push_back(" ");
  return lines;
}

void AppendLogRecord(const std::string& appDir, const std::vector<std::string>& lines) {
  const std::string path = appDir + "log.txt";
  const std::string bytes = JoinLinesCrLf(lines);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw FileError(path, W("Erro de gravação - Write error: ") + path);
}

}  // namespace lumeira
