#include "navigation/passage_history.h"

#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

PassageRef P(int bookIndex, const char* numbers, bool oneChapter = false) {
  return {bookIndex, numbers, oneChapter};
}

// What the history says after one action: the passage it opened (nullptr for
// none), then where Back and Forward can go.
struct Step {
  char Action;  // 'r' record, 'l' leave, 'b' back, 'f' forward
  PassageRef Passage;
  const char* Opened;
  bool CanBack;
  bool CanForward;
};

void RunSteps(PassageHistory& history, const std::vector<Step>& steps) {
  const BookTables& books = BookTablesFor(Edition::Portuguese);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    std::optional<PassageRef> opened;
    switch (step.Action) {
      case 'r':
        history.Record(step.Passage);
        break;
      case 'l':
        history.LeaveCurrent();
        break;
      case 'b':
        opened = history.GoBack();
        break;
      case 'f':
        opened = history.GoForward();
        break;
    }
    const std::string expected = step.Opened ? W(step.Opened) : "-";
    EXPECT_EQ(opened ? PassageReferenceText(*opened, books) : "-", expected) << "step " << i;
    EXPECT_EQ(history.CanGoBack(), step.CanBack) << "step " << i;
    EXPECT_EQ(history.CanGoForward(), step.CanForward) << "step " << i;
  }
}

TEST(PassageHistoryTest, BackAndForwardAsABrowserDoes) {
  PassageHistory history;
  RunSteps(history, {
                        {'b', {}, nullptr, false, false},  // nothing yet
                        {'r', P(42, "3.16", true), nullptr, false, false},
                        {'r', P(42, "3.16", true), nullptr, false, false},  // the same: one entry
                        {'r', P(18, "23"), nullptr, true, false},
                        {'r', P(18, "24"), nullptr, true, false},
                        {'b', {}, "Salmos 23", true, true},
                        {'b', {}, "João 3.16", false, true},
                        {'b', {}, nullptr, false, true},  // the oldest
                        {'f', {}, "Salmos 23", true, true},
                        {'f', {}, "Salmos 24", true, false},
                        {'f', {}, nullptr, true, false},
                        {'b', {}, "Salmos 23", true, true},
                        // A new passage after a step back: the steps ahead go.
                        {'r', P(0, "1"), nullptr, true, false},
                        {'b', {}, "Salmos 23", true, true},
                        {'b', {}, "João 3.16", false, true},
                        // Search results over a passage: Back returns to it.
                        {'l', {}, nullptr, true, true},
                        {'b', {}, "João 3.16", false, true},
                        {'l', {}, nullptr, true, true},
                        {'f', {}, "Salmos 23", true, true},
                    });
  ASSERT_EQ(history.Entries().size(), 3u);
  EXPECT_EQ(history.Shown(), std::optional<std::size_t>(1));
  EXPECT_EQ(history.Recent(2), (std::vector<std::size_t>{2, 1}));
}

TEST(PassageHistoryTest, KeepsTheNewestEntries) {
  PassageHistory history;
  for (int i = 0; i < static_cast<int>(PassageHistory::kLimit) + 5; ++i) {
    history.Record(P(i % kBookCount, std::to_string(i + 1).c_str()));
  }
  ASSERT_EQ(history.Entries().size(), PassageHistory::kLimit);
  EXPECT_EQ(history.Entries().front().Numbers, "6");
  EXPECT_EQ(history.Recent(30).size(), 30u);
  EXPECT_EQ(history.Recent(30).front(), PassageHistory::kLimit - 1);
}

TEST(PassageHistoryTest, TheFileBringsItBackAwayFromItsCurrentPassage) {
  testing::TempDir dir;
  const ProgramPaths paths = PortablePaths(dir.Dir());
  PassageHistory history;
  history.Record(P(42, "3.16", true));
  history.Record(P(8, "2.1-10"));
  history.Record(P(18, "23"));
  history.GoBack();  // I Samuel 2.1-10 is read when the program closes
  WritePassageHistory(PassageHistoryPath(paths), history);
  EXPECT_EQ(ReadFileBytes(dir.File("historico.txt")),
            "43\t3.16\tc\r\n9\t2.1-10\tr\t*\r\n19\t23\tr\r\n");

  // The next start shows Psalm 1: Back opens what was read last, Forward what
  // came after it.
  PassageHistory again = ReadPassageHistory(PassageHistoryPath(paths));
  EXPECT_EQ(again.Entries(), history.Entries());
  EXPECT_FALSE(again.Shown());
  PassageHistory forward = again;
  EXPECT_EQ(again.GoBack(), P(8, "2.1-10"));
  EXPECT_EQ(again.GoBack(), P(42, "3.16", true));
  EXPECT_EQ(forward.GoForward(), P(18, "23"));
}

// Every entry the reader can type comes back at the next start: a list that
// goes on into other books, and a very long one.
TEST(PassageHistoryTest, EveryTypedEntryComesBack) {
  testing::TempDir dir;
  std::string longList = "1.1";
  while (longList.size() < 10000) longList += "; sl " + std::to_string(longList.size() % 150 + 1);
  const std::vector<PassageRef> typed = {
      PassageFromLookup("jo 3.16; 3.18; sl 23", 42, 3, true),
      PassageFromLookup("gn " + longList, 0, 1, true),
      PassageFromLookup("jo 3:16, 18", 42, 3, true),
  };
  EXPECT_EQ(typed[0].Numbers, "3.16; 3.18; sl 23");
  PassageHistory history;
  for (const PassageRef& passage : typed) history.Record(passage);
  WritePassageHistory(dir.File("historico.txt"), history);
  EXPECT_EQ(ReadPassageHistory(dir.File("historico.txt")).Entries(), typed);
}

TEST(PassageHistoryTest, DamagedLinesArePassedOverAndNoFileIsNoHistory) {
  testing::TempDir dir;
  EXPECT_TRUE(ReadPassageHistory(dir.File("historico.txt")).Entries().empty());
  dir.Write("historico.txt",
            "43\t3.16\tc\r\n"
            "0\t1\tc\r\n"            // no book 0
            "67\t1\tc\r\n"           // nor 67
            "19\tdrop table\tr\r\n"  // not numbers
            "19\t23\n"               // no kind
            "\r\n"
            "x\r\n"
            "66\t22\tr\r\n");
  const PassageHistory history = ReadPassageHistory(dir.File("historico.txt"));
  EXPECT_EQ(history.Entries(), (std::vector<PassageRef>{P(42, "3.16", true), P(65, "22")}));
  // Without a current mark, Back opens the last one.
  PassageHistory copy = history;
  EXPECT_EQ(copy.GoBack(), P(65, "22"));

  std::filesystem::create_directory(dir.File("folder"));
  EXPECT_THROW(ReadPassageHistory(dir.File("folder")), FileError);
}

// A file with lines that are no entry is copied aside before the next save
// replaces it, and the reader is told where; a good file, or a second read,
// makes no copy.
TEST(PassageHistoryTest, AJunkFileIsKeptAsideAndSaid) {
  testing::TempDir dir;
  const std::string path = dir.File("historico.txt");
  const std::string junk = "43\t3.16\tc\r\nnot a passage\r\n\x01\x02\r\n";
  dir.Write("historico.txt", junk);
  std::string notice;
  EXPECT_EQ(ReadPassageHistory(path, &notice).Entries(),
            (std::vector<PassageRef>{P(42, "3.16", true)}));
  EXPECT_NE(notice.find(W("2 linhas ilegíveis")), std::string::npos) << notice;
  EXPECT_NE(notice.find(path + ".bak"), std::string::npos) << notice;
  EXPECT_EQ(ReadFileBytes(path + ".bak"), junk);

  dir.Write("historico.txt", "43\t3.16\tc\r\nother junk\r\n");
  ReadPassageHistory(path, &notice);
  EXPECT_EQ(ReadFileBytes(path + ".bak"), junk) << "the first copy stays";

  dir.Write("historico.txt", "43\t3.16\tc\r\n\r\n");
  notice.clear();
  ReadPassageHistory(path, &notice);
  EXPECT_EQ(notice, "");
}

TEST(PassageRefTest, ReferencesReadInAnyEdition) {
  struct Case {
    const char* Written;  // UTF-8
    Edition Current;
    const char* Shown;  // in the Portuguese names; nullptr: refused
  };
  const Case cases[] = {
      {"jo 3.16", Edition::Portuguese, "João 3.16"},
      {"João 3.16-18", Edition::KingJames, "João 3.16-18"},  // a name of another edition
      {"John 3", Edition::Portuguese, "João 3"},
      {"I Samuel 2.1-10", Edition::Spanish, "I Samuel 2.1-10"},
      {"Jó 3", Edition::KingJames, "Jó 3"},
      {"Éxodo 20.1-17", Edition::Portuguese, "Êxodo 20.1-17"},
      {"  Salmos  ", Edition::Portuguese, "Salmos 1"},  // a book alone: its chapter 1
      {"gn 1-3", Edition::Portuguese, "Gênesis 1-3"},
      {"xyz 1", Edition::Portuguese, nullptr},
      {"jo tres", Edition::Portuguese, nullptr},
      {"jo 3..16", Edition::Portuguese, nullptr},
      {"", Edition::Portuguese, nullptr},
  };
  const BookTables& portuguese = BookTablesFor(Edition::Portuguese);
  for (const Case& c : cases) {
    const auto passage = ParsePassageRef(W(c.Written), BookTablesFor(c.Current));
    if (c.Shown == nullptr) {
      EXPECT_FALSE(passage) << c.Written;
      continue;
    }
    ASSERT_TRUE(passage) << c.Written;
    EXPECT_EQ(PassageReferenceText(*passage, portuguese), W(c.Shown)) << c.Written;
    EXPECT_TRUE(passage->OneChapter) << c.Written;
  }
}

TEST(PassageRefTest, ThePassageALookupShowed) {
  // The reference as the lookup read it, before it became the heading.
  EXPECT_EQ(PassageFromLookup(W("ISAÍAS 11.1-9"), 22, 11, false), P(22, "11.1-9"));
  EXPECT_EQ(PassageFromLookup("I Samuel 3", 8, 3, false), P(8, "3"));
  EXPECT_EQ(PassageFromLookup("  jo 3.16 ", 42, 3, true), P(42, "3.16", true));
  EXPECT_EQ(PassageFromLookup("Salmos", 18, 1, false), P(18, "1"));
}

}  // namespace
}  // namespace lumeira
