/*
 * Checks the files that keep a pane's zoom step and the arithmetic that applies a step to a font
 * size. Steps go through WriteZoomFile and ReadZoomFile at the path ZoomFilePath gives for the
 * pane. Reading tolerates a missing or unreadable file by returning no value, whereas a failed
 * write throws an error.
 */
#include "display/zoom_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

TEST(ZoomFiles, StepsSurviveAWriteAndReadAndStayInRange) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.Dir() + "Font");
  const std::string appDir = dir.Dir();
  const std::string path = ZoomFilePath(appDir, ZoomPane::Reading);
  EXPECT_EQ(path, appDir + "Font/Mm1_zoom.txt");
  EXPECT_EQ(ReadZoomFile(path), std::nullopt);  // never zoomed

  WriteZoomFile(path, 3);
  EXPECT_EQ(ReadZoomFile(path), 3);
  WriteZoomFile(ZoomFilePath(appDir, ZoomPane::Commentary), -2);
  EXPECT_EQ(ReadZoomFile(ZoomFilePath(appDir, ZoomPane::Commentary)), -2);
  EXPECT_EQ(ReadZoomFile(path), 3);  // each pane its own file

  struct Case {
    const char* Content;
    std::optional<int> Steps;
  };
  // Blanks around the number are ignored and a step out of range is pulled to the nearest limit,
  // but trailing letters reject the whole line: 2x is not read as 2.
  const Case cases[] = {
      {"4\r\n", 4},
      {" -1 \r\n", -1},
      {"99\r\n", kMaxZoomStep},
      {"-40", kMinZoomStep},
      {"", std::nullopt},
      {"big\r\n", std::nullopt},
      {"2x\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so the content is on disk before the
    // read below.
    std::ofstream(path, std::ios::binary) << c.Content;
    EXPECT_EQ(ReadZoomFile(path), c.Steps) << c.Content;
  }
}

TEST(ZoomFiles, AWriteToAMissingFolderSaysWhichFile) {
  testing::TempDir dir;
  const std::string path = ZoomFilePath(dir.Dir() + "gone/", ZoomPane::Parallel);
  try {
    WriteZoomFile(path, 1);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(std::string(error.what()).find("Par_zoom.txt"), std::string::npos) << error.what();
  }
}

TEST(ZoomFiles, AStepIsATenthAndSizesStayWhole) {
  // Results are rounded to whole sizes: 19 times 1.1 is 20.9, giving 21, and 19 times 0.9 is 17.1,
  // giving 17.
  EXPECT_EQ(ZoomedSize(19, 0), 19);
  EXPECT_EQ(ZoomedSize(19, 1), 21);
  EXPECT_EQ(ZoomedSize(19, -1), 17);
  EXPECT_EQ(ZoomedSize(10, 3), 13);
  // Even the lowest step must not shrink a size to 0.
  EXPECT_EQ(ZoomedSize(1, kMinZoomStep), 1);
  EXPECT_EQ(ZoomedSize(19, 100), ZoomedSize(19, kMaxZoomStep));
}

}  // namespace
}  // namespace lumeira
