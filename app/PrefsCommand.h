#pragma once
// `chainburst prefs ...`: the saved values of the game, read and written through the
// protected preference store exactly as the game does, for players and developers.
//
//   prefs [--data-dir DIR] list                          every key with its decoded value
//   prefs [--data-dir DIR] get KEY --type TYPE [--plain]
//   prefs [--data-dir DIR] set KEY VALUE --type TYPE [--plain]
//   prefs [--data-dir DIR] reset --yes                   deletes every saved value
// TYPE is int, long, float, string, bool or double. --plain reads or writes with the
// encryption off, as the game keeps its cached configuration ("game_config_" + version).
// get of a key with nothing saved says what the game reads instead; list marks rows the
// game does not read as unreadable, with why. Reading a folder with no saved game creates
// nothing there.
#include <ostream>
#include <string>
#include <vector>

namespace app {

// `args` are the words after "prefs". Returns the exit code: 0 done, 1 the value or the
// store could not be read or written, 2 a usage error.
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
