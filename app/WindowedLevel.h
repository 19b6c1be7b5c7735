#pragma once
// A level played directly in the window (--level, --level-file, --bot, --replay): by the
// player, the bot or a replay, maybe recorded and traced, inside the whole game so that it
// leads on as a level started from the map does.
#include "app/Options.h"

namespace engine {
class ArtLibrary;
}  // namespace engine

namespace app {

struct FriendsData;

// The process's exit status: 0 on a clean exit, 1 when the level file cannot be read or no
// window opens, 2 for a replay that does not fit or a recording or trace that could not be
// written. `friends` (when given) fill the friends layer.
int PlayLevelInWindow(const Options& given, engine::ArtLibrary& art, const FriendsData* friends = nullptr);

}  // namespace app
