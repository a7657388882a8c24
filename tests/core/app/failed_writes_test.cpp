// Every place the program writes a file of the reader's, made to fail: on a
// full disk and in a read-only folder. Each failure is reported naming the
// file, the old file stays byte for byte, and no temporary file is left.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/choice_file.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "display/display_prefs.h"
#include "i18n/language_file.h"
#include "mail/group_files.h"
#include "mail/mail_files.h"
#include "notes/pane_menu.h"
#include "notes/rtf_writer.h"
#include "search/saved_slots.h"
#include "support/failing_disk.h"
#include "web/address_history.h"

namespace lumeira {
namespace {

using testing::Contents;
using testing::FailingDisk;
using Files = std::map<std::string, std::string>;

// One row of the table below. The test calls write with round 1 while the disk still works, to
// make the old file, and with round 2 once the disk has been made to fail.
struct WritePlace {
  const char* name;
  const char* namedFile;  // the file the message must name
  // Writes the place's file(s); round makes each write differ from the last.
  std::function<void(const std::string& appDir, int round)> write;
  // A rename or a deletion needs no room: on a full disk it is done, and the
  // files (before the second round) become these.
  std::function<Files(Files)> doneOnAFullDisk = nullptr;
};

// The round number changes the text, so a second note that did get written would differ from the
// first.
NoteDocument NoteOf(int round) {
  NoteDocument note;
  note.Append("estudo " + std::to_string(round) + std::string(3000, 'x'), CharFormat{});
  return note;
}

const WritePlace kPlaces[] = {
    {"note", "Anotacoes_Biblia/estudo.rtf",
     [](const std::string& dir, int round) {
       // On round 2 the folder is already there, so the failure expected is that of the file
       // write, whose message has to name estudo.rtf.
       CreateFolders(dir + "Anotacoes_Biblia");
       WriteFileAtomic(dir + "Anotacoes_Biblia/estudo.rtf", WriteRtf(NoteOf(round)));
     }},
    {"note exported for a word processor", "WORD.rtf",
     [](const std::string& dir, int round) { WriteWordExport(dir, NoteOf(round)); }},
    {"note exported as text", "BNOTAS.txt",
     [](const std::string& dir, int round) {
       WriteTextExport(dir, "texto " + std::to_string(round));
     }},
    {"saved search", "Pesquisa/pes2",
     [](const std::string& dir, int round) {
       SavedSlots slots = ScanSlots(dir);
       // The slot is fixed at 2 in both rounds, so round 2 overwrites the files of round 1 and the
       // name to look for stays pes2.
       slots.SaveSlot = 2;
       SaveSlotFiles(dir, slots, "amor " + std::to_string(round), " 1 Ocorr..",
                     std::string(5000, 'r'), {"1-Jo 3.16"}, 2);
     }},
    {"font preference", "_font.txt",
     [](const std::string& dir, int round) {
       CreateFolders(dir + "Font");
       // The size is 11 on round 1 and 12 on round 2.
       WriteFontFile(FontFilePath(dir, PreferenceTarget::ReadingPane), "Arial", 10 + round, 0, {});
     }},
    {"colour preference", "_color.txt",
     [](const std::string& dir, int round) {
       CreateFolders(dir + "Font");
       // Round 1 stores 0x00FF01 and round 2 stores 0x00FF02, so the two files differ.
       WriteColorFile(ColorFilePath(dir, PreferenceTarget::ReadingPane),
                      StoredColorOfRgb(0x00FF00u + static_cast<std::uint32_t>(round)));
     }},
    {"language choice", "lang.txt",
     [](const std::string& dir, int round) { WriteChoiceFile(dir + "lang.txt", 1 + round % 3); }},
    {"edition choice", "langb.txt",
     [](const std::string& dir, int round) { WriteChoiceFile(dir + "langb.txt", 1 + round % 3); }},
    {"mail group", "Email/amigos.txt",
     [](const std::string& dir, int round) {
       CreateFolders(EmailFolder(dir));
       WriteGroupLines(dir, "amigos", round % 2 == 0, {"0ana" + std::to_string(round) + "@x.org"});
     }},
    {"mail group renamed", "Email/amigos.txt",
     [](const std::string& dir, int round) {
       // Round 1 only creates the group; the rename in round 2 is the step that meets the failing
       // disk.
       if (round == 1) {
         CreateFolders(EmailFolder(dir));
         WriteGroupLines(dir, "amigos", true, {"0ana@x.org"});
       } else {
         RenameGroupFile(dir, "amigos", "colegas");
       }
     },
     [](Files files) {
       // The group keeps its contents under the new name, so the old entry is copied before it is
       // erased.
       files["Email/colegas.txt"] = files["Email/amigos.txt"];
       files.erase("Email/amigos.txt");
       return files;
     }},
    {"mail group deleted", "Email/amigos.txt",
     [](const std::string& dir, int round) {
       // As with the rename, round 1 prepares a group and round 2 removes it.
       if (round == 1) {
         CreateFolders(EmailFolder(dir));
         WriteGroupLines(dir, "amigos", true, {"0ana@x.org"});
       } else {
         DeleteGroupFile(dir, "amigos");
       }
     },
     [](Files files) {
       files.erase("Email/amigos.txt");
       return files;
     }},
    {"mail log", "log.txt",
     [](const std::string& dir, int round) {
       // The record's text is 15000 characters on round 1 and 30000 on round 2, so the append asks
       // for more room than the first record took.
       AppendLogRecord(dir, {"16/12/2026 :: 03:00", "Text:", std::string(round * 15000, 't')});
     }},
    {"sender details", "dados.txt",
     [](const std::string& dir, int round) {
       MailPanel panel;
       panel.SenderName = "Ana " + std::to_string(round);
       WriteSenderDetails(panel, dir);
     }},
    {"address history", "enderecos.txt",
     [](const std::string& dir, int round) {
       // A new address each round, so the second call has something to add to the history.
       RecordOpenedAddress(dir, "www.example.org/" + std::to_string(round));
     }},
};

// Runs each place twice, first on a full disk and then in a read-only folder: write once, take a
// snapshot, break the disk, write again, and compare the folder with the snapshot.
TEST(FailedWrites, EveryPlaceReportsTheFileAndKeepsTheOldOne) {
  for (const bool full : {true, false}) {
    for (const WritePlace& place : kPlaces) {
      SCOPED_TRACE(std::string(place.name) + (full ? " on a full disk" : " in a read-only folder"));
      // A fresh disk for each place, so one filled or locked for the last place does not affect
      // the next.
      FailingDisk disk;
      if (full && !disk.CanFill()) GTEST_SKIP() << "no tmpfs can be mounted here to fill";
      place.write(disk.Dir(), 1);
      // Taken after the first write and before the disk is broken; this is the state a failed
      // write must leave behind.
      const auto before = Contents(disk.Dir());
      if (full) {
        disk.Fill();
      } else if (!disk.MakeReadOnly()) {
        GTEST_SKIP() << "neither a read-only mount nor chattr +i is possible here";
      }
      try {
        place.write(disk.Dir(), 2);
        // Only the full disk excuses a rename or deletion. In a read-only folder these must fail
        // too, so they go on to the failure below.
        if (full && place.doneOnAFullDisk) {
          EXPECT_EQ(Contents(disk.Dir()), place.doneOnAFullDisk(before));
          continue;
        }
        // Reached only when nothing was thrown. It records the failure without leaving the test,
        // so the folder is still compared.
        ADD_FAILURE() << "the write succeeded";
      } catch (const FileError& error) {
        // The name is searched for within the message, so a full path around it is accepted, and
        // _font.txt matches whatever comes before it.
        EXPECT_NE(std::string(error.what()).find(place.namedFile), std::string::npos)
            << error.what();
      }
      // The whole folder is compared, so a changed old file and a leftover temporary one both show
      // up here.
      EXPECT_EQ(Contents(disk.Dir()), before);
    }
  }
}

}  // namespace
}  // namespace lumeira
