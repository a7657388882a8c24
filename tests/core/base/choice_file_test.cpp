/*
 * Checks that a choice file reads as 1, 2 or 3, with 1 standing in for other content, and that a
 * written choice reads back.
 */
#include "base/choice_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

TEST(ChoiceFile, ReadsOneTwoOrThreeAndTakesAnythingElseAsOne) {
  TempDir dir;
  struct Case {
    const char* content;
    int value;
  };
  const Case cases[] = {{"2\r\n", 2}, {"  3\r\n", 3}, {"3", 3}, {"4\r\n", 1},
                        {"0\r\n", 1}, {"x\r\n", 1},   {"", 1},  {"-2\r\n", 1}};
  for (const auto& c : cases) {
    dir.Write("lang.txt", c.content);
    EXPECT_EQ(ReadChoiceFile(dir.File("lang.txt")), c.value) << "'" << c.content << "'";
  }
  // Nothing has written langb.txt yet, so this covers an absent file, which also gives 1.
  EXPECT_EQ(ReadChoiceFile(dir.File("langb.txt")), 1);
  WriteChoiceFile(dir.File("langb.txt"), 2);
  EXPECT_EQ(ReadChoiceFile(dir.File("langb.txt")), 2);
}

}  // namespace
}  // namespace lumeira
