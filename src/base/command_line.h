#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumeira {

// One rule for the command lines of every program of Lumeira: "--name value"
// and "--name=value" mean the same, an option may be given once, a value may
// not be empty, and anything else starting with "-" is an unknown option.
// Everything else is a positional argument, in order.
struct OptionSpec {
  std::string_view Name;  // without the leading "--"
  bool TakesValue = false;
  std::string_view ShortName = {};  // "-h" style alias, without the "-"
};

struct CommandLine {
  std::map<std::string, std::string, std::less<>> Options;  // flags hold ""
  std::vector<std::string> Positional;

  bool Has(std::string_view name) const { return Options.find(name) != Options.end(); }
  std::optional<std::string> Value(std::string_view name) const;
};

// The arguments after the program name. Throws UsageError saying what is wrong.
CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::vector<OptionSpec>& specs);

}  // namespace lumeira
