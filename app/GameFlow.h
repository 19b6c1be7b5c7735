#pragma once
// The whole game in one scene: the surviving service object (music, sound, the scene
// loader, the screen fader), the three scenes by index (0 home, 1 map, 2 play) and the
// first of them loaded. The play scene plays the stored current level from the levels
// folder; the map shows one button per level file there.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/OnlineSetup.h"

class PlayTrace;

namespace engine {
class ArtLibrary;
class GameObject;
class Scene;
}  // namespace engine

namespace app {

struct GameContext {
  engine::ArtLibrary* art = nullptr;  // must outlive the scene
  std::filesystem::path levelsDir = "assets/levels";
  // The object that survives scene loads (the runner's "Audio", carrying Music and
  // Sound). Null: the scene's object named "Audio", or a new one.
  engine::GameObject* persistent = nullptr;
  // Ends the application (the quit dialog's yes). Empty: the platform's quit event.
  std::function<void()> quit;
  // Start in the play scene on this level rather than on the home screen, as a level
  // button on the map does: it becomes the stored current level. Replay, Try Again and
  // the way back to the map then work as after a start from the map.
  std::optional<int> startLevel;
  // Every play of the play scene plays this file rather than the current level's own; with
  // it the game starts in the play scene too.
  std::optional<std::filesystem::path> levelFile;
  // Where every play writes its events; null: nowhere. Must outlive the scene.
  PlayTrace* trace = nullptr;
  // Adverts that complete at once (the bot, a replay), not the game's own.
  bool instantAdverts = false;
  // The remote configuration, the outside links (the store page, the social page) and the
  // picture cache; absent: none of them.
  std::optional<OnlineSetup> online;
};

// Installs the scene loader with the three scenes and loads the home screen (or the play
// scene, as the context asks). Call it once, before the scene's first step; the scene
// must have no other loader.
void BuildGame(engine::Scene& scene, const GameContext& context);

}  // namespace app
