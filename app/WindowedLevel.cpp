#include "app/WindowedLevel.h"

#include <iostream>

#include "app/FriendsFile.h"
#include "app/GameFlow.h"
#include "app/GameFolders.h"
#include "app/LevelIdentity.h"
#include "app/OnlineSetup.h"
#include "app/PlayInput.h"
#include "app/TraceFile.h"
#include "app/WindowedRunner.h"
#include "engine/core/Random.h"
#include "engine/core/SafeText.h"
#include "engine/input/Recording.h"
#include "looks/art/ArtLibrary.h"

namespace app {

// A level played directly in the window: by the player, the bot or a replay, maybe
// recorded and traced.
int PlayLevelInWindow(const Options& given, engine::ArtLibrary& art, const FriendsData* friends) {
  PlayInput input(given);
  Options options = given;
  if (!input.Error().empty() || !input.FillFromReplay(options)) {
    std::cerr << "chainburst: " << input.Error() << '\n';
    return 2;
  }
  if (const engine::RecordingHeader* replayed = input.Replayed()) {
    // The window takes the recorded screen's size; a size of other proportions would lay
    // the game out otherwise and play another game.
    if (!options.size) {
      options.size = replayed->screen;
    } else if (!engine::SameProportions(*options.size, replayed->screen)) {
      std::cerr << "chainburst: --replay: the recording was made on a " << replayed->screen.x << "x"
                << replayed->screen.y << " screen; a " << options.size->x << "x" << options.size->y
                << " window has other proportions and would play another game (leave out --size)\n";
      return 2;
    }
  }
  const std::uint64_t seed = options.seed.value_or(engine::Random::SeedFromClock());
  options.seed = seed;
  const LevelIdentity level =
      options.levelFile ? IdentifyLevelFile(*options.levelFile) : IdentifyLevel(options.level.value_or(1));
  if (!level.problem.empty()) {
    std::cerr << "chainburst: " << level.problem << '\n';
    return 1;
  }
  if (!input.Begin(level.text, seed)) {
    std::cerr << "chainburst: " << input.Error() << '\n';
    return 2;
  }
  TraceFile trace;
  if (options.trace && !trace.Open(*options.trace)) {
    std::cerr << "chainburst: --trace: cannot write '" << engine::SafeUtf8(*options.trace) << "'\n";
    return 2;
  }
  int status = RunWindowed(
      options,
      [&](engine::Scene& scene, engine::TextEngine*) {
        // The whole game, started in the level, so that it plays and leads on (Try Again,
        // the map, the settings) as a level started from the map does.
        GameContext context;
        context.art = &art;
        context.levelsDir = FindSettingsFile().parent_path() / "levels";
        context.levelFile = options.levelFile;
        context.startLevel = options.levelFile ? options.level : options.level.value_or(1);
        context.trace = trace.Trace();
        context.instantAdverts = options.bot || options.replay.has_value();
        context.online = OnlineSetupForRun(options.configUrl);
        if (friends) ApplyFriends(*friends);
        BuildGame(scene, context);
      },
      [&input](engine::Scene& scene) {
        return [&input, &scene](std::int64_t step, const engine::PointerFrame& live) {
          return input.Next(step, live, scene);
        };
      });
  if (std::string why; !input.SaveRecording(&why)) {
    std::cerr << "chainburst: --record: " << why << '\n';
    status = 2;
  }
  if (const std::string problem = trace.Close(); !problem.empty()) {
    std::cerr << "chainburst: --trace: could not write '" << engine::SafeUtf8(*options.trace) << "': " << problem
              << '\n';
    status = 2;
  }
  return status;
}

}  // namespace app
