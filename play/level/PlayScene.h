#pragma once
// Builds the play scene of one level: the play-field camera, the template table, the
// shooter, the play-field bound, the level's interface (its header band with the score
// counter, its footer band) and dialogs, the
// level controller with the holder of its chains and the template of a timed level's time
// pickups, and the hole display (the countdown joins at level start on a timed level).
// The windowed game and the headless runner both call it; the level starts on the scene's first step. Sound
// effects go to the Sound on the app's persistent object, when there is one.
#include <filesystem>
#include <optional>

#include "engine/core/Scene.h"

namespace engine {
class ArtLibrary;
}  // namespace engine

class MainController;
class PlayTrace;

struct PlaySetup {
  int level = 1;                                    // plays "Level_" + level ...
  std::optional<std::filesystem::path> levelFile;   // ... or this file
  std::filesystem::path levelsDir = "assets/levels";
  engine::ArtLibrary* art = nullptr;                // null: nothing to draw (headless)
  PlayTrace* trace = nullptr;                       // null: no trace
  bool colliders = true;                            // trigger colliders on the balls
};

MainController& BuildPlayScene(engine::Scene& scene, const PlaySetup& setup);
