/*
 * Keeps the note being written as two files, an RTF for its content and a text file for its name.
 * The RTF decides whether there is a draft: without it nothing is read, while a missing name file
 * only leaves NoteName empty.
 */
#include "notes/note_draft.h"

#include <cstdio>

#include "base/file_io.h"
#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"

namespace lumeira {

// The folder must end with its separator, because the file name is appended directly.
std::string DraftNotePath(const std::string& userDataDir) {
  return userDataDir + "Anotacao_rascunho.rtf";
}

std::string DraftNamePath(const std::string& userDataDir) {
  return userDataDir + "Anotacao_rascunho.txt";
}

void WriteNoteDraft(const std::string& userDataDir, const NoteDraft& draft) {
  const std::string rtf = WriteRtf(draft.Note);
  const std::string name = draft.NoteName + "\r\n";
  WriteFilesAtomic({{DraftNotePath(userDataDir), {rtf}}, {DraftNamePath(userDataDir), {name}}});
}

std::optional<NoteDraft> ReadNoteDraft(const std::string& userDataDir) {
  const std::string notePath = DraftNotePath(userDataDir);
  if (!FileExists(notePath)) return std::nullopt;
  NoteDraft draft;
  draft.Note = ReadRtf(ReadFileBytes(notePath));
  const std::string namePath = DraftNamePath(userDataDir);
  if (FileExists(namePath)) {
    const std::vector<std::string> lines = SplitLines(ReadFileBytes(namePath));
    // Only the first line is the name; the writer ends it with "\r\n".
    if (!lines.empty()) draft.NoteName = lines.front();
  }
  return draft;
}

void RemoveNoteDraft(const std::string& userDataDir) {
  std::remove(DraftNotePath(userDataDir).c_str());
  std::remove(DraftNamePath(userDataDir).c_str());
}

}  // namespace lumeira
