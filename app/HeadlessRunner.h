#pragma once
// Runs the game with no window: input comes from a script or nobody, nothing is drawn,
// and frames are stepped as fast as the machine allows. The run ends with one JSON line
// of results on standard output.
//
// With --level N or --level-file PATH it plays that level with no input until the level
// ends (with no player to take the continue offer at the fifth ball in the hole, the
// level is given up then), --max-seconds of game time pass (default MAX_SECONDS) or
// --frames steps are taken; the result line then carries level, won, stars, score, game_seconds and seed,
// and --trace FILE writes the play's events (docs/trace.md). Without a level it steps an
// empty scene for --frames steps (default 60).
//
// The input of every step comes from the built-in player (--bot), a recording
// (--replay FILE) or nobody; --record FILE writes it down. A replay plays the level and
// seed it names (a replay naming others is refused) on the screen size it was recorded
// on, and so the same game, event for event.
#include <filesystem>
#include <iosfwd>

#include "app/Options.h"

namespace app {

// Game seconds a headless level may run when --max-seconds is not given.
constexpr double MAX_SECONDS = 1800;

// Exit status of a run whose saved game could not be written at its end.
constexpr int SAVE_FAILED = 3;

// 0 when the run ended (won, lost or out of time); 1 when the level could not be loaded or
// the saved game could not be opened (--data-dir in use by another running game, among
// others); 2 when the trace or recording could not be written or the replay cannot be
// read or is of another level or seed; SAVE_FAILED when the saved game could not be
// written. Messages go to standard error; `out` gets only the result line.
int RunHeadless(const Options& options, std::ostream& out);

// The folder of the level files: assets/levels beside the executable when the game was
// installed with its assets, else under the working folder, else the source tree's.
std::filesystem::path FindLevelsDir();

}  // namespace app
