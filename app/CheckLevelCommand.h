#pragma once
// `chainburst --check-level FILE [FILE...]`: loads each level file as the game does and
// checks its paths' shapes (LevelShapeCheck), for the level tools, which run it on every
// level they make. No window, no sound, no saved game. Prints one line per fault,
// `FILE: fault` (a file that does not load has the loader's message as its fault), or
// `FILE: ok` for a clean file.
#include <ostream>
#include <string>
#include <vector>

namespace app {

// Returns the exit status: 0 when every file is clean, 1 when any has a fault.
int RunCheckLevel(const std::vector<std::string>& files, std::ostream& out);

}  // namespace app
