/*
 * Exercises the ten saved-search slots on a real temporary folder. ScanSlots reads the folder into
 * a SavedSlots, a save writes a title, a text and a list file for the slot named by SaveSlot and
 * then updates that same object, and LoadSlotFiles reads a slot back by number. Because a
 * successful save can move SaveSlot on, tests that need a certain slot set it before each save.
 * The rest checks that failed saves leave earlier data intact, and the captions and list text
 * built from slots.
 */
#include "search/saved_slots.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

// The trailing spaces of the title and the leading space of the status are deliberate data: both
// must reach the disk unchanged.
SavedSearch LoveSearch() {
  SavedSearch s;
  s.Title = "love - Velho e Novo Testamento  ";
  s.StatusText = " 3 Ocorr.. em 2 Vers..";
  s.ResultsText = "Busca : love\r\n\r\n1-Jo 3.16 [2]\r\nlove, love\r\n";
  s.Rows = {"1-Jo 3.16 [2]", "2-I Jo 4.8"};
  s.ListPrefixWidth = 2;
  return s;
}

bool Save(const std::string& appDir, SavedSlots& slots, const SavedSearch& s) {
  return SaveSlotFiles(appDir, slots, s.Title, s.StatusText, s.ResultsText, s.Rows,
                       s.ListPrefixWidth);
}

TEST(SlotFiles, SaveWritesTheThreeFilesAndLoadGivesTheSearchBack) {
  TempDir dir;
  SavedSlots slots = ScanSlots(dir.Dir());
  slots.SaveSlot = 4;
  ASSERT_TRUE(Save(dir.Dir(), slots, LoveSearch()));

  // The title file is two lines, title and status; the text file is the results text plus one line
  // end; the list file is the prefix width, the rows, and an empty line.
  EXPECT_EQ(ReadFileBytes(dir.File("Pesquisa/pes4.txt")),
            "love - Velho e Novo Testamento  \r\n 3 Ocorr.. em 2 Vers..\r\n");
  EXPECT_EQ(ReadFileBytes(dir.File("Pesquisa/pes4T.txt")),
            "Busca : love\r\n\r\n1-Jo 3.16 [2]\r\nlove, love\r\n\r\n");
  EXPECT_EQ(ReadFileBytes(dir.File("Pesquisa/pes4TL.txt")),
            "2\r\n1-Jo 3.16 [2]\r\n2-I Jo 4.8\r\n\r\n");
  // Nothing of the save's own working files stays in the folder.
  int files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(dir.File("Pesquisa")))
    ++files;
  EXPECT_EQ(files, 3);

  // The loaded text keeps the line end added on saving, so it equals the file and not the text
  // that was saved.
  const SavedSearch loaded = LoadSlotFiles(dir.Dir(), 4);
  EXPECT_EQ(loaded.StatusText, " 3 Ocorr.. em 2 Vers..");
  EXPECT_EQ(loaded.ListPrefixWidth, 2);
  // The empty line that ends the list file comes back as an empty last row.
  EXPECT_EQ(loaded.Rows, (std::vector<std::string>{"1-Jo 3.16 [2]", "2-I Jo 4.8", ""}));
  EXPECT_EQ(loaded.ResultsText, ReadFileBytes(dir.File("Pesquisa/pes4T.txt")));
}

TEST(SlotFiles, LoadReadsHandEditedFilesAsTheyStand) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("Pesquisa"));
  dir.Write("Pesquisa/pes2.txt", "title\r\n 9 Ocorr.. em 9 Vers..\r\n");
  // Only the width line is taken off: "3" becomes the prefix width and the remaining line the
  // single row.
  dir.Write("Pesquisa/pes2TL.txt", "3\nedited row\n");  // LF only, no empty last line
  dir.Write("Pesquisa/pes2T.txt", std::string("text\0tail", 9));
  const SavedSearch loaded = LoadSlotFiles(dir.Dir(), 2);
  EXPECT_EQ(loaded.StatusText, " 9 Ocorr.. em 9 Vers..");
  EXPECT_EQ(loaded.ListPrefixWidth, 3);
  EXPECT_EQ(loaded.Rows, std::vector<std::string>{"edited row"});
  EXPECT_EQ(loaded.ResultsText, "text");  // up to the first zero byte

  // The text file is the one file a load can do without: the slot still loads, with empty results
  // text.
  std::filesystem::remove(dir.File("Pesquisa/pes2T.txt"));
  EXPECT_EQ(LoadSlotFiles(dir.Dir(), 2).ResultsText, "");
}

TEST(SlotFiles, AMissingOrDamagedFileFailsTheLoadNamingIt) {
  struct Case {
    const char* what;
    const char* title;  // nullptr: file missing
    const char* list;
    const char* namedFile;
  };
  // The text file is present in each case, so the title or list file alone causes the failure. A
  // title file needs its second line, and the width must be a number in range: both "x2" and "0"
  // are refused.
  const Case cases[] = {
      {"no title file", nullptr, "2\r\n\r\n", "pes7.txt"},
      {"title without status", "title only\r\n", "2\r\n\r\n", "pes7.txt"},
      {"no list file", "t\r\ns\r\n", nullptr, "pes7TL.txt"},
      {"empty list file", "t\r\ns\r\n", "", "pes7TL.txt"},
      {"width not a number", "t\r\ns\r\n", "x2\r\nrow\r\n", "pes7TL.txt"},
      {"width out of range", "t\r\ns\r\n", "0\r\nrow\r\n", "pes7TL.txt"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("Pesquisa"));
    if (c.title) dir.Write("Pesquisa/pes7.txt", c.title);
    if (c.list) dir.Write("Pesquisa/pes7TL.txt", c.list);
    dir.Write("Pesquisa/pes7T.txt", "text\r\n");
    try {
      LoadSlotFiles(dir.Dir(), 7);
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const FileError& error) {
      // The error has to carry the full path and also name the file in its message, so that the
      // reader can be told which one is at fault.
      EXPECT_EQ(error.Path(), dir.File(std::string("Pesquisa/") + c.namedFile)) << c.what;
      EXPECT_NE(std::string(error.what()).find(c.namedFile), std::string::npos) << c.what;
    }
  }
}

// Symbolic links planted in the slot folder under names a writer could guess
// (the file's name with an ending, the process id, a count) are never
// followed: what they point to stays as it was.
TEST(SlotFiles, ASaveNeverWritesThroughAPlantedLink) {
  TempDir dir;
  TempDir elsewhere;
  elsewhere.Write("target", "not the program's");
  // The scan also creates the Pesquisa folder, which must exist before links can be planted in it.
  SavedSlots slots = ScanSlots(dir.Dir());
  for (const char* file : {"pes3.txt", "pes3T.txt", "pes3TL.txt"}) {
    const std::string path = dir.File(std::string("Pesquisa/") + file);
    for (const char* ending : {".tmp", ".new", ".old", "~"}) {
      std::filesystem::create_symlink(elsewhere.File("target"), path + ending);
    }
    // With the four fixed endings this makes 604 links for each file, 1812 in all. The process id
    // is this test's own, the same one a writer running here would use.
    for (int i = 0; i < 300; ++i) {
      for (const char* kind : {".new.", ".old."}) {
        std::filesystem::create_symlink(
            elsewhere.File("target"),
            path + kind + std::to_string(::getpid()) + "." + std::to_string(i));
      }
    }
  }
  // The first round creates the three files, the second replaces them, so both ways of writing
  // meet the links.
  for (int save = 0; save < 2; ++save) {
    // Set again for each round because the first save may have moved it to another slot.
    slots.SaveSlot = 3;
    Save(dir.Dir(), slots, LoveSearch());
  }
  EXPECT_EQ(LoadSlotFiles(dir.Dir(), 3).StatusText, LoveSearch().StatusText);
  EXPECT_EQ(ReadFileBytes(elsewhere.File("target")), "not the program's");
}

TEST(SlotFiles, AFailedSaveKeepsTheEarlierSlotWhole) {
  TempDir dir;
  SavedSlots slots = ScanSlots(dir.Dir());
  slots.SaveSlot = 3;
  SavedSearch earlier = LoveSearch();
  earlier.Title = "earlier";
  ASSERT_TRUE(Save(dir.Dir(), slots, earlier));
  const std::string titleBefore = ReadFileBytes(dir.File("Pesquisa/pes3.txt"));

  // The last of the three files cannot be replaced: a folder stands in its way.
  std::filesystem::remove(dir.File("Pesquisa/pes3TL.txt"));
  std::filesystem::create_directory(dir.File("Pesquisa/pes3TL.txt"));
  // A file inside keeps the folder from being removed by a plain delete, so the obstacle stays in
  // place.
  dir.Write("Pesquisa/pes3TL.txt/keep", "x");
  slots.SaveSlot = 3;
  const SavedSlots slotsBefore = slots;
  SavedSearch later = LoveSearch();
  later.Title = "later";
  later.ResultsText = "another text";
  try {
    Save(dir.Dir(), slots, later);
    ADD_FAILURE() << "saved";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Path(), dir.File("Pesquisa/pes3TL.txt"));
    EXPECT_NE(std::string(error.what()).find("pes3TL.txt"), std::string::npos);
  }
  // Title and text could have been replaced, since only the list file is blocked, yet both must
  // still hold the earlier search. The slot titles and SaveSlot must not move either, so that
  // another try writes the same slot.
  EXPECT_EQ(ReadFileBytes(dir.File("Pesquisa/pes3.txt")), titleBefore);
  EXPECT_EQ(ReadFileBytes(dir.File("Pesquisa/pes3T.txt")), earlier.ResultsText + "\r\n");
  EXPECT_EQ(slots.Titles, slotsBefore.Titles);
  EXPECT_EQ(slots.SaveSlot, 3);
  // The folder named pes3TL.txt counts as one entry and its content is not visited, so three
  // entries mean that no working file is left.
  int files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(dir.File("Pesquisa")))
    ++files;
  EXPECT_EQ(files, 3) << "working files left behind";
}

// Which slot the next save writes and which one is current, through saves,
// loads and restarts. Slots already on disk at the first start are listed as
// digits; each step is "s" (a search saved), "lN" (slot N loaded) or "r"
// (the program started again), followed by the save slot and the red slot
// (-1: none) it leaves.
TEST(SlotSequence, SaveSlotAndCurrentSlotFollowSavesLoadsAndRestarts) {
  struct Step {
    const char* action;
    int saveSlot;
    int current;
  };
  struct Case {
    const char* what;
    const char* onDisk;
    std::vector<Step> steps;
  };
  // Saving into a free slot moves the save slot on by one, up to 9, even if the next slot is used;
  // saving over a used slot leaves it. With 01235 on disk the first save fills 4 and moves to 5,
  // and later saves stay on 5 although 6 is free. After a restart the first free slot is the save
  // slot and the one before it is current; with all ten used, both are 0.
  const Case cases[] = {
      {"first run", "", {{"r", 0, -1}}},
      {"saving into 0, 1, 2 then a restart",
       "",
       {{"r", 0, -1}, {"s", 1, 0}, {"s", 2, 1}, {"s", 3, 2}, {"r", 3, 2}}},
      {"all ten in use: slot 0 first, then the loaded one",
       "0123456789",
       {{"r", 0, 0}, {"s", 0, 0}, {"l6", 6, 6}, {"s", 6, 6}, {"r", 0, 0}}},
      {"a free slot between used ones",
       "01235",
       {{"r", 4, 3}, {"s", 5, 4}, {"s", 5, 5}, {"s", 5, 5}}},
      {"slot 9 is the last",
       "012345678",
       {{"r", 9, 8}, {"s", 9, 9}, {"s", 9, 9}, {"l2", 2, 2}, {"s", 2, 2}}},
      {"a load while a slot is free keeps the save slot",
       "012",
       {{"r", 3, 2}, {"l0", 3, 0}, {"s", 4, 3}}},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("Pesquisa"));
    for (const char* d = c.onDisk; *d; ++d) {
      const std::string n(1, *d);
      dir.Write("Pesquisa/pes" + n + ".txt", "title " + n + "\r\n s\r\n");
      // The smallest list file that loads: a width and one empty row. No text file is written,
      // which a load accepts.
      dir.Write("Pesquisa/pes" + n + "TL.txt", "2\r\n\r\n");
    }
    SavedSlots slots;
    int saves = 0;
    for (const Step& step : c.steps) {
      const std::string action = step.action;
      if (action == "r") {
        slots = ScanSlots(dir.Dir());
      } else if (action == "s") {
        SavedSearch search = LoveSearch();
        search.Title = "search " + std::to_string(++saves);
        // Copied before the save, because SaveSlot may already name the next slot when the title
        // is checked.
        const int slot = slots.SaveSlot;
        Save(dir.Dir(), slots, search);
        EXPECT_EQ(slots.Titles[slot], search.Title) << c.what;
      } else {
        const int slot = action[1] - '0';
        LoadSlotFiles(dir.Dir(), slot);
        // Marking the loaded slot as current and choosing it for saving are separate steps: the
        // first happens on each load, the second changes SaveSlot only when no slot is free. With
        // 012 on disk, loading 0 makes 0 current but leaves 3 as the save slot.
        MarkCurrentSlot(slots, slot, slots.Titles[slot]);
        ChooseLoadedSlotForSaving(slots, slot);
      }
      EXPECT_EQ(slots.SaveSlot, step.saveSlot) << c.what << " after " << action;
      EXPECT_EQ(slots.CurrentSlot, step.current) << c.what << " after " << action;
    }
  }
}

TEST(SlotSequence, StartUpTakesTitlesFromTheFirstLineOfEachSlot) {
  TempDir dir;
  EXPECT_FALSE(std::filesystem::exists(dir.File("Pesquisa")));
  std::filesystem::create_directories(dir.File("Pesquisa"));
  dir.Write("Pesquisa/pes1.txt", W("amor - Novo Testamento\r\n 5 Ocorr.. em 4 Vers..\r\n"));
  // A title file alone makes a slot look used; it fails only when loaded.
  const SavedSlots slots = ScanSlots(dir.Dir());
  // The array elements not listed are false, so slot 1 is expected to be the only one in use.
  EXPECT_EQ(slots.InUse, (std::array<bool, kSlotCount>{false, true}));
  EXPECT_EQ(slots.Titles[1], W("amor - Novo Testamento"));
  EXPECT_EQ(slots.SaveSlot, 0);
  // Slot 1 is in use, yet none is current: the first free slot is 0 and no slot comes before it.
  EXPECT_EQ(slots.CurrentSlot, -1);
  EXPECT_THROW(LoadSlotFiles(dir.Dir(), 1), FileError);

  TempDir fresh;
  ScanSlots(fresh.Dir());
  EXPECT_TRUE(std::filesystem::is_directory(fresh.File("Pesquisa")));
}

// Numbers at the end of the line are dropped before the slot is appended, so "Salvar em 0 3" ends
// in a single 4. A line without a number gets a space first, and an empty line gives the bare
// digit.
TEST(SaveBox, CaptionNamesTheSaveSlotInPlaceOfTheLinesNumber) {
  const struct {
    const char* line31;
    int slot;
    const char* caption;
  } cases[] = {
      {"Salvar em 0", 3, "Salvar em 3"},
      {"Save in 0", 0, "Save in 0"},
      {"Guardar en", 9, "Guardar en 9"},
      {"Salvar em 0 3", 4, "Salvar em 4"},
      {"", 2, "2"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveBoxCaption(c.line31, c.slot), c.caption) << c.line31;
}

// An empty last row, as a loaded slot has, still gets its own line end, so the copy then closes
// with an empty line.
TEST(ListCopy, IsALineEndThenEveryRowWithItsLineEnd) {
  EXPECT_EQ(ListCopyText({}), "\r\n");
  EXPECT_EQ(ListCopyText({"1-Jo 3.16", "2-Jo 3.17", ""}), "\r\n1-Jo 3.16\r\n2-Jo 3.17\r\n\r\n");
}

}  // namespace
}  // namespace lumeira
