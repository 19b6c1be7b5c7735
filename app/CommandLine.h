#pragma once
// The command line of a `chainburst` subcommand (prefs, analytics): the arguments parsed into
// `cli`; a request for help prints it (status 0), a mistake says what it is and prints the
// help (status 2). Nothing when the command goes on.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace app {

inline std::optional<int> ParseCommand(CLI::App& cli, const std::vector<std::string>& args, std::string_view name,
                                       std::ostream& out, std::ostream& err) {
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "chainburst " << name << ": " << e.what() << "\n\n" << cli.help();
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
