/*
 * Exercises two things: the draft of an unsaved note, kept in a folder as a note and a separate
 * name file, and the word search over saved notes. The draft tests write with WriteNoteDraft, read
 * with ReadNoteDraft and compare whole documents. The search test fills a notes folder through
 * WriteRtf and expects the names of the matching notes back.
 */
#include "notes/note_draft.h"

#include <gtest/gtest.h>
#include <atomic>

#include <filesystem>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "notes/note_search.h"
#include "notes/rtf_writer.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

NoteDocument NoteOf(const std::string& utf8) {
  NoteDocument note;
  note.Append(utf8, CharFormat{});
  return note;
}

TEST(NoteDraft, IsKeptReadBackAndRemoved) {
  testing::TempDir dir;
  EXPECT_FALSE(ReadNoteDraft(dir.Dir()));
  CharFormat bold;
  bold.Bold = true;
  NoteDocument note = NoteOf("Salmo 23: ");
  note.Append("o SENHOR é o meu pastor", bold);
  WriteNoteDraft(dir.Dir(), {W("Estudo de sábado"), note});
  const auto draft = ReadNoteDraft(dir.Dir());
  ASSERT_TRUE(draft);
  EXPECT_EQ(draft->NoteName, W("Estudo de sábado"));
  EXPECT_EQ(draft->Note, note);

  // A newer draft replaces the older one whole.
  WriteNoteDraft(dir.Dir(), {"", NoteOf("outra")});
  EXPECT_EQ(ReadNoteDraft(dir.Dir())->Note, NoteOf("outra"));
  EXPECT_EQ(ReadNoteDraft(dir.Dir())->NoteName, "");

  RemoveNoteDraft(dir.Dir());
  EXPECT_FALSE(ReadNoteDraft(dir.Dir()));
  RemoveNoteDraft(dir.Dir());  // nothing there: no error
}

TEST(NoteDraft, AFailedWriteLeavesTheOlderDraftWhole) {
  testing::TempDir dir;
  WriteNoteDraft(dir.Dir(), {"a", NoteOf("kept")});
  // A folder where the name file belongs: the pair cannot be replaced.
  std::filesystem::remove(DraftNamePath(dir.Dir()));
  // The folder at the name file's path makes the write throw; the last check then shows that the
  // note half was not replaced by "lost" either.
  std::filesystem::create_directory(DraftNamePath(dir.Dir()));
  EXPECT_THROW(WriteNoteDraft(dir.Dir(), {"b", NoteOf("lost")}), FileError);
  // The draft is still returned although its name can no longer be read.
  EXPECT_EQ(ReadNoteDraft(dir.Dir())->Note, NoteOf("kept"));
}

TEST(NotesContaining, FoldsAsTheBibleSearchAndSkipsWhatCannotBeRead) {
  testing::TempDir dir;
  NotesState notes = MakeNotesState(dir.Dir());
  CreateFolders(notes.Folder);
  WriteFileAtomic(NotePath(notes, "a"), WriteRtf(NoteOf("A CORAÇÃO aberto")));
  WriteFileAtomic(NotePath(notes, W("bênção")), WriteRtf(NoteOf("sem a palavra")));
  WriteFileAtomic(NotePath(notes, "c"), WriteRtf(NoteOf("meu coracao")));
  WriteFileAtomic(NotePath(notes, "d"), "not rtf at all {\\");
  // Case and accents are folded, so one word finds both "CORAÇÃO" and "coracao".
  EXPECT_EQ(NotesContaining(notes, W("coração")), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(NotesContaining(notes, "PALAVRA"), (std::vector<std::string>{W("bênção")}));
  EXPECT_TRUE(NotesContaining(notes, "nada").empty());
  // An empty word matches no note, rather than every note.
  EXPECT_TRUE(NotesContaining(notes, "").empty());
  // A cancelled search reads no further note.
  const std::atomic<bool> cancelled{true};
  const std::atomic<bool> going{false};
  EXPECT_TRUE(NotesContaining(notes, W("coração"), &cancelled).empty());
  EXPECT_EQ(NotesContaining(notes, W("coração"), &going), (std::vector<std::string>{"a", "c"}));

  // The result is the offset of the first match: "Meu " fills positions 0 to 3, so it is 4; the
  // second "coração" is not reported.
  EXPECT_EQ(FindWordFolded(W("Meu Coração e o coração"), W("CORACAO")), 4u);
  EXPECT_FALSE(FindWordFolded("abc", "x"));
  EXPECT_FALSE(FindWordFolded("abc", ""));
}

}  // namespace
}  // namespace lumeira
