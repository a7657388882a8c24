/*
 * Drives the listing, naming, saving, opening and deleting of notes against a real temporary
 * folder. The calls share one NotesState, which holds the list, the selection and the name of the
 * open note, while FakePanel stands in for the editor and ScriptedPlatform answers prompts from
 * queues and records what was shown. The tests then check that the files, the state and the panel
 * agree. The list is only as fresh as its last refresh, so a note written straight to disk has to
 * be listed before it can be selected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "notes/note_limit.h"
#include "notes/note_search.h"
#include "notes/notes_store.h"
#include "notes/rtf_reader.h"
#include "notes/rtf_writer.h"
#include "support/scripted_platform.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using Kind = ScriptedPlatform::Kind;

// The editor and list of the notes view, kept as plain values.
class FakePanel : public NotesPanel {
 public:
  std::string Text;  // UTF-8
  // Tests set this to stand for typing; loading or clearing the editor resets it, since neither
  // leaves anything unsaved.
  bool Modified = false;
  // Counts only the notifications that report a refresh, while ListChanges counts every
  // notification.
  int Refreshes = 0;
  int ListChanges = 0;

  bool EditorModified() const override { return Modified; }
  bool EditorEmpty() const override { return Text.empty(); }
  NoteDocument EditorContent() const override {
    NoteDocument note;
    note.Append(Text, CharFormat{});
    return note;
  }
  // Keeps the text and drops its formats, which is enough here because the tests compare plain
  // text only.
  void LoadEditor(const NoteDocument& note) override {
    Text = note.PlainText();
    Modified = false;
  }
  void ClearEditor() override {
    Text.clear();
    Modified = false;
  }
  void SetEditorModified(bool modified) override { Modified = modified; }
  void NoteListChanged(bool refreshed) override {
    ++ListChanges;
    if (refreshed) ++Refreshes;
  }
};

class NotesStoreTest : public ::testing::Test {
 protected:
  // Must be declared before notes, whose initializer takes its path: members are constructed in
  // the order of declaration.
  testing::TempDir dir;
  NotesState notes = MakeNotesState(dir.Dir());
  FakePanel panel;
  ScriptedPlatform platform;

  // Writes the file directly, past SaveNote, the list and the editor, just as another program
  // would. The folder is created first because MakeNotesState does not create it.
  void WriteNote(const std::string& name, const std::string& text) {
    CreateFolders(notes.Folder);
    NoteDocument note;
    note.Append(text, CharFormat{});
    WriteFileAtomic(NotePath(notes, name), WriteRtf(note));
  }
  // Reads from disk, so it shows what was really saved, whatever the panel holds.
  std::string NoteText(const std::string& name) {
    return ReadRtf(ReadFileBytes(NotePath(notes, name))).PlainText();
  }
  // Refreshes the list, then selects the note by its index without opening it. That refresh adds
  // to panel.Refreshes, so tests that count refreshes take their starting number after this call.
  // For a name that is not listed, the ASSERT leaves only this helper, not the test that called
  // it.
  void Select(const std::string& name) {
    RefreshNoteList(notes, panel);
    auto it = std::find(notes.ListedNotes.begin(), notes.ListedNotes.end(), name);
    ASSERT_NE(it, notes.ListedNotes.end());
    notes.SelectedNote = static_cast<int>(it - notes.ListedNotes.begin());
  }
};

TEST_F(NotesStoreTest, ListsRtfFilesByNameBeforeTheLastDot) {
  EXPECT_FALSE(std::filesystem::exists(notes.Folder));
  RefreshNoteList(notes, panel);
  EXPECT_TRUE(std::filesystem::is_directory(notes.Folder)) << "refresh creates the folder";
  EXPECT_EQ(notes.SelectedNote, -1);

  WriteNote("x.y", "dotted");
  WriteNote(" a ", "blanks kept");
  WriteNote(W("oração"), "accented");
  dir.Write("Anotacoes_Biblia/other.txt", "not a note");
  // A folder must not be listed as a note, even when its name ends in .rtf.
  std::filesystem::create_directory(notes.Folder + "folder.rtf");
  RefreshNoteList(notes, panel);
  EXPECT_EQ(notes.ListedNotes, (std::vector<std::string>{" a ", W("oração"), "x.y"}));
  // With notes to show, the refresh moves the selection from -1 to the first one.
  EXPECT_EQ(notes.SelectedNote, 0);
  EXPECT_EQ(panel.Refreshes, 2);
  EXPECT_TRUE(std::filesystem::exists(notes.Folder + "x.y.rtf"));

  Select("x.y");
  OpenSelectedNote(notes, panel, platform, {});
  EXPECT_EQ(panel.Text, "dotted");
  EXPECT_EQ(notes.CurrentNoteName, "x.y");
}

TEST_F(NotesStoreTest, NameChecks) {
  // Blanks around a name are allowed and belong to it, but a name of blanks alone is Blank. A
  // forbidden character decides first: " ? " is Forbidden in spite of its blanks. A colon is
  // accepted.
  const struct {
    const char* Name;
    NoteNameCheck Expected;
  } cases[] = {
      {"ok", NoteNameCheck::Good},         {" a ", NoteNameCheck::Good},
      {"a:b", NoteNameCheck::Good},        {"", NoteNameCheck::Blank},
      {"   ", NoteNameCheck::Blank},       {"a\\b", NoteNameCheck::Forbidden},
      {"a/b", NoteNameCheck::Forbidden},   {"*", NoteNameCheck::Forbidden},
      {"fine?", NoteNameCheck::Forbidden}, {"<x", NoteNameCheck::Forbidden},
      {"x>", NoteNameCheck::Forbidden},    {"a|b", NoteNameCheck::Forbidden},
      {"\"q\"", NoteNameCheck::Forbidden}, {" ? ", NoteNameCheck::Forbidden},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckNoteName(c.Name), c.Expected) << c.Name;
}

TEST_F(NotesStoreTest, SaveRefusesBadNamesAndEmptyNotes) {
  panel.Text = "text";
  // One answer for each of the three saves. Only the forbidden name brings a warning; the two
  // blank ones end the save silently, which is why a single warning is expected.
  platform.InputAnswers = {std::string("a*b"), std::string("   "), std::string("")};
  SaveNote(notes, panel, platform);
  SaveNote(notes, panel, platform);
  SaveNote(notes, panel, platform);
  EXPECT_EQ(platform.TextsOf(Kind::Warning), (std::vector<std::string>{"No Use \\ / * ? < > | "}));
  EXPECT_TRUE(ListNotes(notes).empty());

  panel.Text.clear();
  // The name is a good one this time, so the empty text alone must stop the save.
  platform.InputAnswers = {std::string("name")};
  SaveNote(notes, panel, platform);
  EXPECT_TRUE(ListNotes(notes).empty()) << "an empty note is never saved";
}

TEST_F(NotesStoreTest, SaveUnderANewNameAndAgainUnderTheCurrentOne) {
  panel.Text = "first";
  panel.Modified = true;
  platform.InputAnswers = {std::string(" a ")};
  SaveNote(notes, panel, platform);
  // Found under the name with both blanks, so saving does not trim what was typed.
  EXPECT_EQ(NoteText(" a "), "first");
  EXPECT_FALSE(panel.Modified);
  EXPECT_EQ(notes.CurrentNoteName, " a ");
  EXPECT_EQ(notes.ListedNotes, (std::vector<std::string>{" a "}));
  EXPECT_EQ(panel.Refreshes, 2) << "a new name refreshes the list twice";

  // The current name again: replaced without a question.
  panel.Text = "second";
  platform.InputAnswers = {std::string(" a ")};
  SaveNote(notes, panel, platform);
  EXPECT_EQ(NoteText(" a "), "second");
  EXPECT_TRUE(platform.TextsOf(Kind::Question).empty());
  // Saving again under the current name refreshes once, from 2 to 3, because the list gains no new
  // name.
  EXPECT_EQ(panel.Refreshes, 3);
}

TEST_F(NotesStoreTest, SavingOverAnotherNoteAsksFirst) {
  WriteNote("other", "kept");
  panel.Text = "new";
  platform.InputAnswers = {std::string("other"), std::string("other")};
  // The first save is answered No, the second Yes.
  platform.YesNoAnswers = {false, true};
  SaveNote(notes, panel, platform);
  EXPECT_EQ(NoteText("other"), "kept");
  // Refusing to replace the file must not make the editor take over its name.
  EXPECT_EQ(notes.CurrentNoteName, "");
  SaveNote(notes, panel, platform);
  EXPECT_EQ(NoteText("other"), "new");
  EXPECT_EQ(notes.CurrentNoteName, "other");
  EXPECT_EQ(platform.TextsOf(Kind::Question).at(0),
            W("other já existe.Deseja substituir - already exists.You wants to substitute ?"));
}

// The editor's note is saved over its file without a question only while that
// file is as the editor read or last wrote it: a change by another program
// since, or a text that never came from the file (a draft restored under the
// note's name), asks first, and No keeps the file.
TEST_F(NotesStoreTest, SavingOverAFileChangedSinceItWasReadAsksFirst) {
  WriteNote("nota A", "A as opened");
  Select("nota A");
  OpenSelectedNote(notes, panel, platform, {});
  // Rewrites the file after the editor has read it, so it no longer matches what was opened.
  WriteNote("nota A", "A changed by another program");
  panel.Text = "edited here";
  platform.InputAnswers = {std::string("nota A"), std::string("nota A")};
  platform.YesNoAnswers = {false, true};
  SaveNote(notes, panel, platform);
  EXPECT_EQ(NoteText("nota A"), "A changed by another program");
  ASSERT_EQ(platform.TextsOf(Kind::Question).size(), 1u);
  // This question says that the note was changed, unlike the general one about a name that already
  // exists.
  EXPECT_NE(platform.TextsOf(Kind::Question)[0].find("nota A foi alterada"), std::string::npos);
  SaveNote(notes, panel, platform);
  EXPECT_EQ(NoteText("nota A"), "edited here");
  // Saved by us, it is ours again: the next save asks nothing.
  platform.InputAnswers = {std::string("nota A")};
  SaveNote(notes, panel, platform);
  // Still the two questions of the first two saves; the third added none.
  EXPECT_EQ(platform.TextsOf(Kind::Question).size(), 2u);

  // A restored draft carries the name, not the file.
  notes.CurrentNoteName = "nota A";
  // Without a stamp nothing ties the editor's text to the file, so a matching name is not enough
  // to overwrite it. The question is then the general one, as for any other existing note.
  notes.CurrentNoteStamp.reset();
  panel.Text = "draft text";
  platform.InputAnswers = {std::string("nota A")};
  SaveNote(notes, panel, platform);  // the queue answers No
  EXPECT_EQ(NoteText("nota A"), "edited here");
  EXPECT_EQ(platform.TextsOf(Kind::Question).back(),
            W("nota A já existe.Deseja substituir - already exists.You wants to substitute ?"));
}

TEST_F(NotesStoreTest, CancelSavesTheCurrentNoteAgainOrNothing) {
  // InputAnswers stays empty throughout this test, and the prompt then counts as cancelled.
  panel.Text = "orphan";
  SaveNote(notes, panel, platform);  // cancelled, no current note
  EXPECT_TRUE(ListNotes(notes).empty());

  WriteNote("open", "old");
  Select("open");
  OpenSelectedNote(notes, panel, platform, {});
  panel.Text = "edited";
  panel.Modified = true;
  SaveNote(notes, panel, platform);  // cancelled with a current note
  EXPECT_EQ(NoteText("open"), "edited");
  EXPECT_FALSE(panel.Modified);
}

// A name the file system refuses fails the save as an error for the window to
// show; the editor keeps its text and its modified flag.
TEST_F(NotesStoreTest, AFailedSaveKeepsTheEditorState) {
  WriteNote("n", "old");
  Select("n");
  OpenSelectedNote(notes, panel, platform, {});
  panel.Text = "new";
  panel.Modified = true;
  // The name holds no forbidden character, but 300 bytes exceed the 255 that common file systems
  // allow, so the failure comes from writing the file and not from the name check.
  platform.InputAnswers = {std::string(300, 'x')};
  EXPECT_THROW(SaveNote(notes, panel, platform), FileError);
  EXPECT_EQ(NoteText("n"), "old");
  EXPECT_TRUE(panel.Modified);
  EXPECT_EQ(panel.Text, "new");
  // The open note keeps its name, so a later save can still go to "n".
  EXPECT_EQ(notes.CurrentNoteName, "n");
}

TEST_F(NotesStoreTest, OpenAsksOverUnsavedChangesAndRefreshesForAVanishedFile) {
  WriteNote("a", "note a");
  WriteNote("b", "note b");
  Select("a");
  panel.Text = "unsaved";
  panel.Modified = true;
  // Yes means going back to save first, so nothing is opened; No gives up the edits and opens the
  // selected note.
  platform.YesNoAnswers = {true, false};
  OpenSelectedNote(notes, panel, platform, {"save first?"});
  EXPECT_EQ(panel.Text, "unsaved") << "Yes keeps the edits";
  OpenSelectedNote(notes, panel, platform, {"save first?"});
  EXPECT_EQ(panel.Text, "note a");
  EXPECT_FALSE(panel.Modified);
  EXPECT_EQ(platform.TextsOf(Kind::Question),
            (std::vector<std::string>{"save first?", "save first?"}));

  Select("b");
  std::filesystem::remove(NotePath(notes, "b"));
  // Taken after the refresh inside Select, so the one extra refresh expected below can only come
  // from the failed open.
  const int refreshes = panel.Refreshes;
  OpenSelectedNote(notes, panel, platform, {"save first?"});
  EXPECT_EQ(panel.Text, "note a");
  EXPECT_EQ(panel.Refreshes, refreshes + 1);
  EXPECT_EQ(notes.ListedNotes, (std::vector<std::string>{"a"}));
  // "b" was selected but never loaded, so the name still belongs to the text in the editor.
  EXPECT_EQ(notes.CurrentNoteName, "a");
}

// A note over the editor's limit, by its text or by the size of its file, is
// not opened: the reader is told, the editor keeps what it had, and the notes
// search passes the file over unread. One at the limit opens.
TEST_F(NotesStoreTest, ANoteOverTheLimitIsNotOpened) {
  // This note has exactly 1,000,000 characters and the next one 1,000,001. In UTF-8 both take
  // 1,000,001 bytes, because é needs two, so a limit counted in bytes would wrongly refuse the
  // first.
  WriteNote("at limit", std::string(999'999, 'a') + W("é"));
  WriteNote("over", std::string(1'000'000, 'a') + "b");
  CreateFolders(notes.Folder);
  {
    // Sparse: as large as a file of that size is to the program, at no cost.
    std::ofstream huge(NotePath(notes, "huge"), std::ios::binary);
    huge << "{\\rtf1 amor ";
    // Writing one byte at this offset makes the file one byte larger than kLargestNoteFile. The
    // end of the block closes the stream, so the whole file is in place before anything opens it.
    huge.seekp(static_cast<std::streamoff>(kLargestNoteFile));
    huge << "}";
  }
  panel.Text = "kept";
  for (const char* name : {"over", "huge"}) {
    Select(name);
    // Drops the records of the previous round, so the single message expected below belongs to
    // this note.
    platform.ClearRecords();
    OpenSelectedNote(notes, panel, platform, {});
    EXPECT_EQ(panel.Text, "kept") << name;
    EXPECT_EQ(notes.CurrentNoteName, "") << name;
    ASSERT_EQ(platform.TextsOf(Kind::Message).size(), 1u) << name;
    EXPECT_EQ(platform.TextsOf(Kind::Message)[0], NoteTooLargeMessage(std::string(name) + ".rtf"));
  }
  Select("at limit");
  OpenSelectedNote(notes, panel, platform, {});
  EXPECT_EQ(panel.Text.size(), 1'000'001u);  // 999,999 letters and a two-byte é
  EXPECT_EQ(notes.CurrentNoteName, "at limit");

  EXPECT_EQ(NotesContaining(notes, "amor"), std::vector<std::string>{});
  // The text limit applies to opening, not to searching: the file of "over" is small enough to be
  // read, and its last four letters match. "huge" does contain "amor" but is ruled out by its
  // size.
  EXPECT_EQ(NotesContaining(notes, "aaab"), std::vector<std::string>{"over"});
}

// A damaged note opens with what could be read of it, and the reader is told.
TEST_F(NotesStoreTest, ADamagedNoteOpensWithAWarning) {
  WriteNote("whole", "whole text");
  CreateFolders(notes.Folder);
  // The inner group is closed but the outer one is not, which marks the note as damaged although
  // all of its text can be read.
  dir.Write("Anotacoes_Biblia/cut.rtf", "{\\rtf1\\ansi {\\b cut} short");
  Select("cut");
  OpenSelectedNote(notes, panel, platform, {});
  EXPECT_EQ(panel.Text, "cut short");
  ASSERT_EQ(platform.TextsOf(Kind::Warning).size(), 1u);
  EXPECT_TRUE(platform.TextsOf(Kind::Warning)[0].find("cut.rtf") != std::string::npos);
  platform.ClearRecords();
  Select("whole");
  OpenSelectedNote(notes, panel, platform, {});
  EXPECT_EQ(panel.Text, "whole text");
  // Holds only because the records were cleared after the damaged note; a whole one opens without
  // any message.
  EXPECT_TRUE(platform.Records.empty());
}

TEST_F(NotesStoreTest, DeleteSelectsTheNextItemOrTheNewLast) {
  WriteNote("a", "1");
  WriteNote("b", "2");
  WriteNote("c", "3");
  Select("c");
  platform.YesNoAnswers = {false, true, true};
  DeleteSelectedNote(notes, panel, platform);
  EXPECT_EQ(notes.ListedNotes.size(), 3u) << "No keeps the note";
  DeleteSelectedNote(notes, panel, platform);
  EXPECT_EQ(notes.ListedNotes, (std::vector<std::string>{"a", "b"}));
  // The deleted note was the last, at index 2, so the selection falls back to the new last index,
  // 1.
  EXPECT_EQ(notes.SelectedNote, 1);
  EXPECT_FALSE(FileExists(NotePath(notes, "c")));
  EXPECT_EQ(platform.TextsOf(Kind::Question).back(), "Deseja excluir - Wants to exclude c ?");

  notes.SelectedNote = 0;
  DeleteSelectedNote(notes, panel, platform);
  EXPECT_EQ(notes.ListedNotes, (std::vector<std::string>{"b"}));
  // The index stays 0 and now means "b", which moved up into the place of "a".
  EXPECT_EQ(notes.SelectedNote, 0);
}

TEST_F(NotesStoreTest, DeletingTheOnlyNoteLeavesNothingSelected) {
  WriteNote("only", "x");
  Select("only");
  // Name and text are set by hand, as if the note were open, to show that deleting its file leaves
  // the editor alone.
  notes.CurrentNoteName = "only";
  panel.Text = "x";
  const int refreshes = panel.Refreshes;
  platform.YesNoAnswers = {true};
  DeleteSelectedNote(notes, panel, platform);
  EXPECT_TRUE(notes.ListedNotes.empty());
  EXPECT_EQ(notes.SelectedNote, -1);
  EXPECT_EQ(notes.CurrentNoteName, "only") << "the editor and its name stay";
  EXPECT_EQ(panel.Text, "x");
  EXPECT_EQ(panel.Refreshes, refreshes) << "no refresh, no new count";

  DeleteSelectedNote(notes, panel, platform);  // nothing selected: nothing asked
  EXPECT_EQ(platform.TextsOf(Kind::Question).size(), 1u);
}

// A note that cannot be deleted (a folder made immutable, which stops even
// root) is reported by its file name and stays listed.
TEST_F(NotesStoreTest, AFailedDeletionIsReportedAndTheNoteStays) {
  WriteNote("a", "1");
  WriteNote("b", "2");
  Select("b");
  // An immutable folder does not let its entries be removed. Setting the flag takes rights and a
  // file system that support it, so the test is skipped where the command fails.
  if (std::system(("chattr +i '" + notes.Folder + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "chattr +i is not possible here";
  }
  platform.YesNoAnswers = {true};
  std::string message;
  // The error is caught here so that the flag is taken off again before the checks; while it is
  // set, the temporary folder could not be cleaned up.
  try {
    DeleteSelectedNote(notes, panel, platform);
  } catch (const FileError& error) {
    message = error.what();
  }
  (void)std::system(("chattr -i '" + notes.Folder + "'").c_str());
  EXPECT_NE(message.find("b.rtf"), std::string::npos) << message;
  // The entry and the selection are unchanged, so a note may leave the list only once its file is
  // gone.
  EXPECT_EQ(notes.ListedNotes, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(notes.SelectedNote, 1);
  EXPECT_EQ(NoteText("b"), "2");
}

TEST_F(NotesStoreTest, NewDocumentAsksOnlyAboutChanges) {
  panel.Text = "draft";
  panel.Modified = true;
  notes.CurrentNoteName = "draft";
  // As when opening a note, Yes keeps the edits and No gives them up.
  platform.YesNoAnswers = {true, false};
  NewNote(notes, panel, platform);
  EXPECT_EQ(panel.Text, "draft") << "Yes keeps the text and the name";
  EXPECT_EQ(notes.CurrentNoteName, "draft");
  NewNote(notes, panel, platform);
  EXPECT_EQ(panel.Text, "");
  EXPECT_FALSE(panel.Modified);
  EXPECT_EQ(notes.CurrentNoteName, "");

  // Modified is still false after the last call, so text and a name alone bring no question and
  // the count below stays at 2.
  panel.Text = "saved";
  notes.CurrentNoteName = "saved";
  NewNote(notes, panel, platform);
  EXPECT_EQ(panel.Text, "");
  EXPECT_EQ(notes.CurrentNoteName, "");
  EXPECT_EQ(platform.TextsOf(Kind::Question).size(), 2u);
}

TEST(NotesCount, JoinsTheLanguageLinesAroundTheCount) {
  // The function puts ". " between the first text and the count, while the last text brings its
  // own leading blank.
  EXPECT_EQ(NotesCountText("Notas", 3, " arquivos"), "Notas. 3 arquivos");
}

}  // namespace
}  // namespace lumeira
