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
// (--replay FILE) or nobody; --record FILE writes it down. A recording replayed with the
// same seed plays the same game, event for event.
#include <filesystem>
#include <iosfwd>

#include "app/Options.h"

namespace app {

// Game seconds a headless level may run when --max-seconds is not given.
constexpr double MAX_SECONDS = 1800;

// 0 when the run ended (won, lost or out of time), 1 when the level could not be loaded,
// 2 when the trace or recording cannot be written or the replay cannot be read.
int RunHeadless(const Options& options, std::ostream& out);

// The folder of the level files: assets/levels beside the executable when the game was
// installed with its assets, else under the working folder, else the source tree's.
std::filesystem::path FindLevelsDir();

}  // namespace app
