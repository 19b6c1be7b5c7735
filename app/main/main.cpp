#include <iostream>
#include <string>
#include <vector>

#include "app/GameFlow.h"
#include "app/GameFolders.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/PlayInput.h"
#include "app/PrefsCommand.h"
#include "app/WindowedRunner.h"
#include "app/gallery/Gallery.h"
#include "engine/art/ArtLibrary.h"
#include "play/PlayScene.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "prefs")
    return app::RunPrefsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  const app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitCode;
  }
  const app::Options& options = *parsed.options;
  if (options.headless) return app::RunHeadless(options, std::cout);

  engine::ArtLibrary art;
  if (options.gallery)
    return app::RunWindowed(options, [&](engine::Scene& scene, engine::TextEngine*) { app::BuildGallery(scene, art); });
  // With no level named, the player meets the game: home screen, map, levels.
  if (!options.level && !options.levelFile && !options.bot && !options.replay)
    return app::RunWindowed(options, [&](engine::Scene& scene, engine::TextEngine*) {
      app::GameContext context;
      context.art = &art;
      context.levelsDir = app::FindSettingsFile().parent_path() / "levels";
      app::BuildGame(scene, context);
    });

  // A level played directly: by the player, the bot or a replay, and maybe recorded.
  app::PlayInput input(options, options.seed.value_or(0));
  if (!input.Error().empty()) {
    std::cerr << "chainburst: " << input.Error() << '\n';
    return 2;
  }
  const int status = app::RunWindowed(
      options,
      [&](engine::Scene& scene, engine::TextEngine*) {
        PlaySetup setup;
        setup.level = options.level.value_or(1);
        if (options.levelFile) setup.levelFile = *options.levelFile;
        setup.levelsDir = app::FindSettingsFile().parent_path() / "levels";
        setup.art = &art;
        BuildPlayScene(scene, setup);
      },
      [&input](engine::Scene& scene) {
        return [&input, &scene](std::int64_t step, const engine::PointerFrame& live) {
          return input.Next(step, live, scene);
        };
      });
  if (std::string why; !input.SaveRecording(&why)) {
    std::cerr << "chainburst: --record: " << why << '\n';
    return 2;
  }
  return status;
}
