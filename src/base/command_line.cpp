/*
 * Sorts arguments into options and positionals by the caller's specs, stopping at the first
 * mistake with a UsageError. Options are stored under their long name, whichever form was typed.
 */
#include "base/command_line.h"

#include "base/errors.h"

namespace lumeira {

std::optional<std::string> CommandLine::Value(std::string_view name) const {
  const auto found = Options.find(name);
  if (found == Options.end()) return std::nullopt;
  return found->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             const std::vector<OptionSpec>& specs) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is too short to be an option and stays positional.
    if (arg.size() < 2 || arg[0] != '-') {
      line.Positional.push_back(arg);
      continue;
    }
    const bool longForm = arg.starts_with("--");
    const std::size_t equals = longForm ? arg.find('=') : std::string::npos;
    // In "--name=value" the sign is at 6, so 6 - 2 = 4 characters from position 2 give "name".
    const std::string name =
        arg.substr(longForm ? 2 : 1, equals == std::string::npos ? std::string::npos : equals - 2);
    const OptionSpec* option = nullptr;
    for (const OptionSpec& candidate : specs) {
      if (longForm ? candidate.Name == name : candidate.ShortName == name) option = &candidate;
    }
    if (option == nullptr) throw UsageError("Unknown option " + arg + ".");
    const std::string key(option->Name);
    // Comparing long names makes a short alias followed by its long form a repeat too.
    if (line.Has(key)) throw UsageError("--" + key + " is given twice.");
    std::string value;
    if (option->TakesValue) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken even if it starts with "-".
        value = args[++i];
      }
      if (value.empty()) throw UsageError("--" + key + " needs a value.");
    } else if (equals != std::string::npos) {
      throw UsageError("--" + key + " takes no value.");
    }
    line.Options.emplace(key, std::move(value));
  }
  return line;
}

}  // namespace lumeira
