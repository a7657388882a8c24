/*
 * Checks ParseCommandLine against one small option table: accepted spellings must give the same
 * values, flags and positional arguments, and malformed input must throw UsageError.
 */
#include "base/command_line.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace lumeira {
namespace {

// The second field says whether the option needs a value, and the third, where given, is a
// one-letter form, so -h sets "help".
const std::vector<OptionSpec> kSpecs = {
    {"appdir", true}, {"edition", true}, {"exact", false}, {"help", false, "h"}};

TEST(ParseCommandLine, SpacedAndEqualsFormsAreTheSame) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"ref", "--appdir", "/a b", "jo 3.16", "--edition", "2", "--exact"},
           {"ref", "--appdir=/a b", "jo 3.16", "--edition=2", "--exact"}}) {
    const CommandLine line = ParseCommandLine(args, kSpecs);
    EXPECT_EQ(line.Value("appdir"), "/a b");
    EXPECT_EQ(line.Value("edition"), "2");
    EXPECT_TRUE(line.Has("exact"));
    EXPECT_FALSE(line.Has("help"));
    // Positional arguments keep their order even with options between them, and "/a b" is not
    // among them because --appdir consumed it.
    EXPECT_EQ(line.Positional, (std::vector<std::string>{"ref", "jo 3.16"}));
  }
  EXPECT_TRUE(ParseCommandLine({"-h"}, kSpecs).Has("help"));
  // A lone "-" is an argument, as for reading standard input.
  EXPECT_EQ(ParseCommandLine({"-"}, kSpecs).Positional, std::vector<std::string>{"-"});
}

TEST(ParseCommandLine, RefusesWhatItCannotTellApart) {
  const std::vector<std::vector<std::string>> bad = {
      {"--appdir", "a", "--appdir", "b"},  // given twice, whatever the form
      {"--appdir=a", "--appdir", "b"},
      {"--exact", "--exact"},
      {"--appdir"},   // no value
      {"--appdir="},  // an empty value
      {"--appdir", ""},
      {"--exact=yes"},  // a flag takes none
      {"--verbose"},
      {"-x"},
  };
  for (const auto& args : bad) {
    std::string joined;
    // The joined text serves only to show which row failed.
    for (const auto& arg : args) joined += arg + " ";
    EXPECT_THROW(ParseCommandLine(args, kSpecs), UsageError) << joined;
  }
}

}  // namespace
}  // namespace lumeira
