/*
 * Checks the small text files that hold fonts, styles and colours, from single values up to a
 * whole folder. The first tests convert style codes and stored colour numbers; the next writes
 * files and compares their exact bytes, since the layout is one value per line with CR LF. The
 * start-up test then loads a folder of incomplete files and expects each value that cannot be read
 * to be left unset without disturbing the others.
 */
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "display/display_prefs.h"
#include "notes/style_code.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

TEST(StyleCode, AllSixteenBothWays) {
  // The codes are a list, not a bit mask, so they cannot be computed from the flags: the third
  // flag alone is 14, yet the first and third together are 5. Each row is checked in both
  // directions.
  const struct {
    int Code;
    StyleSet Styles;
  } table[] = {
      {1, {false, false, false, false}}, {2, {true, false, false, false}},
      {3, {false, true, false, false}},  {4, {true, true, false, false}},
      {5, {true, false, true, false}},   {6, {false, true, true, false}},
      {7, {true, true, true, false}},    {8, {true, false, false, true}},
      {9, {false, true, false, true}},   {10, {true, true, false, true}},
      {11, {true, false, true, true}},   {12, {false, true, true, true}},
      {13, {true, true, true, true}},    {14, {false, false, true, false}},
      {15, {false, false, false, true}}, {16, {false, false, true, true}},
  };
  for (const auto& row : table) {
    EXPECT_EQ(StyleCode(row.Styles), row.Code);
    EXPECT_EQ(StylesOfCode(row.Code), row.Styles) << row.Code;
  }
  // Codes run from 1 to 16; the values on either side, 0 and 17, give no style set instead of a
  // plain one.
  for (int outside : {0, 17, -1, 100}) EXPECT_FALSE(StylesOfCode(outside)) << outside;
}

TEST(StoredColors, PlainAndSystemColours) {
  // A stored colour has its bytes in the reverse order of RGB: 255 is 0x0000FF and becomes
  // 0xFF0000. The same swap turns 0x123456 into 0x563412 on the way back.
  EXPECT_EQ(RgbOfStoredColor(255), 0xFF0000u) << "red sits in the low byte";
  EXPECT_EQ(RgbOfStoredColor(16711680), 0x0000FFu);
  EXPECT_EQ(StoredColorOfRgb(0x123456), 0x563412);
  // As 32 bits, -16777211 is 0xFF000005: the high byte marks a system colour and the low byte
  // holds its index, 5. White, 0xFFFFFF, has a zero high byte and is a plain colour.
  EXPECT_TRUE(IsSystemColor(-16777211));
  EXPECT_EQ(SystemColorIndex(-16777211), 5);
  EXPECT_FALSE(IsSystemColor(0xFFFFFF));
}

TEST(DisplayPrefs, FilesRoundTripInTheirLayout) {
  testing::TempDir dir;
  CreateFolders(dir.Dir() + "Font");
  const std::string font = FontFilePath(dir.Dir(), PreferenceTarget::ProphecyPane);
  // The flags are written as their code on the fourth line: first and third set gives 5.
  WriteFontFile(font, "Times New Roman", 14, 255, {true, false, true, false});
  EXPECT_EQ(font, dir.Dir() + "Font/Mm2_font.txt");
  EXPECT_EQ(ReadFileBytes(font), "Times New Roman\r\n14\r\n255\r\n5\r\n");
  const FontPreference read = ReadFontFile(font);
  EXPECT_EQ(read.Name, "Times New Roman");
  EXPECT_EQ(read.Size, 14);
  EXPECT_EQ(read.Color, 255);
  EXPECT_EQ(read.Styles, (StyleSet{true, false, true, false}));

  // The notes colour takes two lines, the colour in decimal (0xF0CAA6 is 15780518) and then an
  // index; the other panes' colour files have the colour alone.
  WriteNotesColorFile(NotesColorFilePath(dir.Dir()), 0xF0CAA6, 17);
  EXPECT_EQ(ReadFileBytes(dir.Dir() + "Font/Re1_color.txt"), "15780518\r\n17\r\n");
  WriteColorFile(ColorFilePath(dir.Dir(), PreferenceTarget::Lists), -16777211);
  EXPECT_EQ(ReadFileBytes(dir.Dir() + "Font/Lb1_color.txt"), "-16777211\r\n");
}

// What the start-up block sees: missing, empty, short and hand-written files.
TEST(DisplayPrefs, StartupReadsWhateverLinesThereAre) {
  testing::TempDir dir;
  CreateFolders(dir.Dir() + "Font");
  dir.Write("Font/Mm1_font.txt", "Verdana\r\n");                   // short: name only
  dir.Write("Font/Mm2_font.txt", "");                              // empty
  dir.Write("Font/Mm3_font.txt", "Arial\r\n11\r\n0\r\n17\r\n");    // code 17: styles kept
  dir.Write("Font/Lb1_font.txt", "Courier New\n12\n8388608\n14");  // by hand, LF, 12 points
  dir.Write("Font/Mm1_color.txt", "-16777211\r\n");                // a system colour
  dir.Write("Font/Mm2_color.txt", "");
  dir.Write("Font/Lb1_color.txt", "twelve\r\n");  // not a number
  dir.Write("Font/Re1_color.txt", "65280\r\n");   // colour without index

  const DisplayPreferences prefs = LoadDisplayPreferences(dir.Dir());
  // The enum value doubles as the index into Fonts, so reordering PreferenceTarget would change
  // which file's values each entry is expected to hold.
  const auto& memo1 = prefs.Fonts[static_cast<int>(PreferenceTarget::ReadingPane)];
  EXPECT_EQ(memo1.Name, "Verdana");
  EXPECT_FALSE(memo1.Size || memo1.Color || memo1.Styles);
  const auto& memo2 = prefs.Fonts[static_cast<int>(PreferenceTarget::ProphecyPane)];
  EXPECT_FALSE(memo2.Name || memo2.Size || memo2.Color || memo2.Styles);
  const auto& memo3 = prefs.Fonts[static_cast<int>(PreferenceTarget::FulfilmentPane)];
  EXPECT_EQ(memo3.Size, 11);
  EXPECT_FALSE(memo3.Styles);
  const auto& lists = prefs.Fonts[static_cast<int>(PreferenceTarget::Lists)];
  EXPECT_EQ(lists.Name, "Courier New");
  EXPECT_EQ(lists.Size, 12) << "the cap of 10 belongs to the font button alone";
  EXPECT_EQ(lists.Color, 8388608);
  // Style code 14 is the third flag alone. It is read although the last line has no line end.
  EXPECT_EQ(lists.Styles, (StyleSet{false, false, true, false}));

  // Entries 0 to 3 follow the files Mm1, Mm2, Mm3 and Lb1. The negative system colour is kept as
  // stored, not converted to RGB.
  EXPECT_EQ(prefs.Backgrounds[0], -16777211);
  EXPECT_FALSE(prefs.Backgrounds[1]);
  EXPECT_FALSE(prefs.Backgrounds[2]) << "no file";
  EXPECT_FALSE(prefs.Backgrounds[3]) << "no number";
  EXPECT_EQ(prefs.NotesBackground.Color, 65280);
  EXPECT_FALSE(prefs.NotesBackground.Index);

  // Without even a Font folder, loading still succeeds and leaves the values unset.
  testing::TempDir empty;
  const DisplayPreferences none = LoadDisplayPreferences(empty.Dir());
  EXPECT_FALSE(none.Fonts[0].Name || none.Backgrounds[0] || none.NotesBackground.Color);
}

TEST(DisplayPrefs, ListFontSizeIsCappedAtTen) {
  EXPECT_EQ(CapListFontSize(12), 10);
  EXPECT_EQ(CapListFontSize(10), 10);
  EXPECT_EQ(CapListFontSize(8), 8);
}

}  // namespace
}  // namespace lumeira
