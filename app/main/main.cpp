/*
 * Reads the command line and hands the run to one mode, whose result becomes the exit code. The
 * prefs and analytics commands are matched on the first argument, before the options are parsed,
 * and get the remaining arguments as they are. After parsing, the order of the tests decides:
 * level check, headless run, gallery, the whole game, then a single level.
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/GameFlow.h"
#include "app/FriendsFile.h"
#include "app/GameFolders.h"
#include "app/HeadlessRunner.h"
#include "app/OnlineSetup.h"
#include "app/Options.h"
#include "app/AnalyticsCommand.h"
#include "app/CheckLevelCommand.h"
#include "app/PrefsCommand.h"
#include "app/WindowedLevel.h"
#include "app/WindowedRunner.h"
#include "app/gallery/Gallery.h"
#include "looks/art/ArtLibrary.h"

int main(int argc, char** argv) {
  // Standard output carries only what a caller reads (a headless run's result line, the
  // prefs command's values); every log line goes to standard error.
  spdlog::set_default_logger(spdlog::stderr_color_mt("chainburst"));
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "prefs")
    return app::RunPrefsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  if (!args.empty() && args.front() == "analytics")
    return app::RunAnalyticsCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
  const app::ParseResult parsed = app::ParseOptions(args);
  // No options means the run ends here: with exit code 0 the text is a normal result for standard
  // output, otherwise it is an error.
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitCode;
  }
  const app::Options& options = *parsed.options;
  if (!options.checkLevel.empty()) return app::RunCheckLevel(options.checkLevel, std::cout);
  // Read ahead of the headless branch, so a friends file that cannot be read ends that run too,
  // with exit code 2.
  std::optional<app::FriendsData> friends;
  if (options.friendsFile) {
    std::string error;
    friends = app::ReadFriendsFile(*options.friendsFile, error);
    if (!friends) {
      std::cerr << "chainburst: --friends-file: " << error << '\n';
      return 2;
    }
  }
  if (options.headless) return app::RunHeadless(options, std::cout);

  // Declared outside the scene-building lambdas, which capture it by reference, so that it
  // outlives the windowed run.
  engine::ArtLibrary art;
  if (options.gallery)
    return app::RunWindowed(options, [&](engine::Scene& scene, engine::TextEngine*) { app::BuildGallery(scene, art); });
  // With no level named, the player meets the game: home screen, map, levels.
  if (!options.level && !options.levelFile && !options.bot && !options.replay)
    return app::RunWindowed(options, [&](engine::Scene& scene, engine::TextEngine*) {
      app::GameContext context;
      context.art = &art;
      context.levelsDir = app::FindSettingsFile().parent_path() / "levels";
      context.online = app::OnlineSetupForRun(options.configUrl);
      if (friends) app::ApplyFriends(*friends);
      app::BuildGame(scene, context);
    });
  // Reached when a level, level file, bot or replay was asked for; the friends pointer is null
  // when no file was given.
  return app::PlayLevelInWindow(options, art, friends ? &*friends : nullptr);
}
