#include "base/small_file.h"
#include "base/choice_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "base/cp1252.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "display/display_prefs.h"
#include "i18n/language_file.h"
#include "search/saved_slots.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

std::string MessageOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const FileError& error) {
    return Cp1252ToUtf8(error.what());
  }
  return "no error";
}

bool Has(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

TEST(ReadSmallFileLines, SplitsLinesAsTheFilesAreWritten) {
  TempDir dir;
  struct Case {
    const char* content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\ntwo", {"one", "two"}},
      {"\r\n\r\nthird\r", {"", "", "third"}},
      {"a\rb\r\n", {"a\rb"}},
  };
  for (const Case& c : cases) {
    dir.Write("f.txt", c.content);
    EXPECT_EQ(ReadSmallFileLines(dir.File("f.txt")), c.lines) << "'" << c.content << "'";
    EXPECT_EQ(ReadSmallFileLines(dir.File("f.txt")), SplitLines(c.content));
  }
}

TEST(ReadSmallFileLines, StopsAfterTheLinesAskedFor) {
  TempDir dir;
  // Only the first line is wanted: a huge second line is never looked at.
  dir.Write("lang.txt", "2\r\n" + std::string(10'000'000, 'x') + "\r\n");
  EXPECT_EQ(ReadSmallFileLines(dir.File("lang.txt"), {.MaxLines = 1}),
            std::vector<std::string>{"2"});
}

TEST(ReadSmallFileLines, RefusesALineOverTheLimitNamingTheFileAndTheLine) {
  TempDir dir;
  const SmallFileLimits limits{.MaxLineLength = 10};
  // Up to the limit, with or without CR LF, in any piece of the read.
  for (const std::string& fine :
       {std::string(10, 'a') + "\r\n", std::string(10, 'a'), std::string(10, 'a') + "\r"}) {
    dir.Write("g.txt", "x\r\n" + fine);
    EXPECT_EQ(ReadSmallFileLines(dir.File("g.txt"), limits).at(1), std::string(10, 'a'));
  }
  for (const std::string& over :
       {std::string(11, 'a') + "\r\n", std::string(11, 'a'), std::string(3'000'000, 'a')}) {
    dir.Write("g.txt", "x\r\n" + over + "\r\nafter\r\n");
    const std::string message = MessageOf([&] { ReadSmallFileLines(dir.File("g.txt"), limits); });
    EXPECT_TRUE(Has(message, dir.File("g.txt"))) << message;
    EXPECT_TRUE(Has(message, "Linha longa demais")) << message;
    EXPECT_TRUE(Has(message, "linha 2")) << message;

    // Given somewhere to note it, the line reads as empty instead, and the
    // lines after it keep their places, whether it ends in the first piece
    // read or pieces later.
    std::vector<std::size_t> refused;
    SmallFileLimits noting = limits;
    noting.RefusedLines = &refused;
    std::vector<std::string> expected = SplitLines("x\r\n" + over + "\r\nafter\r\n");
    expected[1].clear();
    EXPECT_EQ(ReadSmallFileLines(dir.File("g.txt"), noting), expected);
    EXPECT_EQ(refused, std::vector<std::size_t>{2});
  }
  // The default limit takes a long line of the program's and refuses 2 MB.
  dir.Write("g.txt", std::string(4000, 'a') + "\r\n" + std::string(2'000'000, 'b'));
  EXPECT_TRUE(Has(MessageOf([&] { ReadSmallFileLines(dir.File("g.txt")); }), "linha 2"));
}

TEST(ReadSmallFileLines, SaysWhyAFileCannotBeRead) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("English.txt"));
  ::mkfifo(dir.File("pipe.txt").c_str(), 0600);
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {{"English.txt", "é uma pasta"},
                        {"pipe.txt", "não é um arquivo comum"},
                        {"missing.txt", nullptr}};
  for (const Case& c : cases) {
    for (const auto& read :
         std::vector<std::function<void()>>{[&] { ReadSmallFileLines(dir.File(c.name)); },
                                            [&] { ReadFileBytes(dir.File(c.name)); }}) {
      const std::string message = MessageOf(read);
      EXPECT_TRUE(Has(message, dir.File(c.name))) << message;
      if (c.reason != nullptr) {
        EXPECT_TRUE(Has(message, c.reason)) << message;
      }
    }
  }
}

// Every small file of the program is read through the reader: a 2 MB line
// (a damaged or hostile file) is refused at once with the file's name, and a
// folder in its place says so instead of failing somewhere deep.
TEST(SmallFilesOfTheProgram, RefuseAHugeLineOrAFolderNamingTheFile) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("Pesquisa"));
  std::filesystem::create_directories(dir.File("Font"));
  const std::string huge(2'000'000, 'x');
  struct Case {
    const char* file;
    std::function<void(const TempDir&)> read;
    bool folderIsRead;  // a folder pesN.txt is just a free slot
  };
  const Case cases[] = {
      {"English.txt", [](const TempDir& d) { ReadLanguageFile(d.File("English.txt")); }, true},
      {"Font/Mm1_font.txt", [](const TempDir& d) { ReadFontFile(d.File("Font/Mm1_font.txt")); },
       false},
      {"Font/Re1_color.txt", [](const TempDir& d) { ReadColorFile(d.File("Font/Re1_color.txt")); },
       false},
      {"Pesquisa/pes0TL.txt", [](const TempDir& d) { LoadSlotFiles(d.Dir(), 0); }, true},
      {"Pesquisa/pes1.txt", [](const TempDir& d) { ScanSlots(d.Dir()); }, false},
  };
  for (const Case& c : cases) {
    dir.Write("Pesquisa/pes0.txt", "title\r\nstatus\r\n");
    for (const bool folder : {false, true}) {
      if (folder && !c.folderIsRead) continue;
      std::filesystem::remove_all(dir.File(c.file));
      if (folder) {
        std::filesystem::create_directory(dir.File(c.file));
      } else {
        dir.Write(c.file, huge + "\r\n");
      }
      const std::string message = MessageOf([&] { c.read(dir); });
      EXPECT_TRUE(Has(message, dir.File(c.file))) << c.file << ": " << message;
      EXPECT_TRUE(Has(message, folder ? "é uma pasta" : "Linha longa demais")) << message;
    }
    std::filesystem::remove_all(dir.File(c.file));
  }
  // lang.txt and langb.txt: only their first line is ever read.
  dir.Write("lang.txt", "3\r\n" + huge);
  EXPECT_EQ(ReadChoiceFile(dir.File("lang.txt")), 3);
  dir.Write("lang.txt", huge);
  EXPECT_TRUE(Has(MessageOf([&] { ReadChoiceFile(dir.File("lang.txt")); }), "lang.txt"));
}

}  // namespace
}  // namespace lumeira
