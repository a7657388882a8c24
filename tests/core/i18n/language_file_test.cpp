/*
 * Checks the reading of interface language files and the choice of a language from locale
 * settings. ReadLanguageFile turns a file into a list of fixed length, so callers can index any
 * line up to kLanguageFileLines without checking how long the file was. LanguageOfLocale takes the
 * three settings as arguments, which lets the tests run without touching the environment.
 */
#include "i18n/language_file.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/temp_dir.h"

namespace lumeira {
namespace {

using testing::TempDir;

TEST(LanguageFile, ReadsEveryLineWithMissingOnesEmpty) {
  TempDir dir;
  dir.Write("English.txt", "&Self Help\r\nHelp\r\n\r\nlast\r\n");
  const auto lines = ReadLanguageFile(dir.File("English.txt"));
  // Four lines are written, yet the list has its full length; the rest are filled with empty
  // strings.
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLanguageFileLines));
  EXPECT_EQ(lines[0], "&Self Help");
  // A blank line keeps its place, otherwise every later text would move up by one index.
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "last");
  EXPECT_EQ(lines[kLanguageFileLines - 1], "");
  EXPECT_THROW(ReadLanguageFile(dir.File("Spanish.txt")), FileError);
  EXPECT_EQ(LanguageFileName(InterfaceLanguage::Portuguese), "Portugues.txt");
  EXPECT_EQ(LanguageFileName(InterfaceLanguage::Spanish), "Spanish.txt");
}

// The first start's language: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty, as the C library takes it.
TEST(SystemLanguage, FollowsTheMessagesLocale) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    InterfaceLanguage expected;
  };
  // The first non-empty setting decides even when it names no supported language: in the last row
  // C gives Portuguese, the default, and en_US.UTF-8 behind it is not tried.
  const Case cases[] = {
      {nullptr, nullptr, "en_US.UTF-8", InterfaceLanguage::English},
      {nullptr, nullptr, "es", InterfaceLanguage::Spanish},
      {nullptr, nullptr, "pt_BR.UTF-8", InterfaceLanguage::Portuguese},
      {nullptr, nullptr, "de_DE.UTF-8", InterfaceLanguage::Portuguese},
      {nullptr, nullptr, "C.UTF-8", InterfaceLanguage::Portuguese},
      {nullptr, nullptr, nullptr, InterfaceLanguage::Portuguese},
      {nullptr, "es_MX.UTF-8", "en_US.UTF-8", InterfaceLanguage::Spanish},
      {"", "", "en_GB", InterfaceLanguage::English},  // empty counts as unset
      {"pt_PT.UTF-8", "en_US.UTF-8", "es_ES.UTF-8", InterfaceLanguage::Portuguese},
      {"C", "en_US.UTF-8", nullptr, InterfaceLanguage::Portuguese},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageOfLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace lumeira
