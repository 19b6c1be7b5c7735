#include "app/HeadlessRunner.h"

#include "app/GameServices.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "app/PlayInput.h"
#include "engine/input/Input.h"
#include "frontend/Settings.h"
#include "play/MainController.h"
#include "play/PlayScene.h"
#include "play/PlayTrace.h"
#include "play/VideoBack.h"

namespace app {
namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

int RunEmptyScene(const Options& options, std::uint64_t seed, std::ostream& out) {
  engine::Scene scene("Headless");
  const std::int64_t frames = options.frames.value_or(60);
  for (std::int64_t i = 0; i < frames; ++i) {
    engine::Input::BeginStep({});
    scene.Step();
  }
  const nlohmann::json result = {
      {"frames", engine::Time::frameCount},
      {"game_seconds", engine::Time::time},
      {"seed", seed},
  };
  out << result.dump() << '\n';
  return 0;
}

}  // namespace

std::filesystem::path FindLevelsDir() {
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path installed = std::filesystem::path(base) / "assets" / "levels";
    SDL_free(base);
    if (IsFolder(installed)) return installed;
  }
  if (IsFolder("assets/levels")) return "assets/levels";
  return Settings::SourceTreeFile().parent_path() / "levels";
}

int RunHeadless(const Options& options, std::ostream& out) {
  const std::uint64_t seed = options.seed.value_or(engine::Random::SeedFromClock());
  engine::Random::Seed(seed);
  engine::Time::Reset();
  engine::Input::Reset();
  if (!options.level && !options.levelFile) return RunEmptyScene(options, seed, out);

  // The saved game: the player's with --data-dir, else a throwaway one, so a bot or a
  // test never touches a player's progress.
  std::string servicesError;
  auto services = GameServices::Start(options.dataDir, true, servicesError);
  if (!services) {
    std::cerr << "chainburst: " << servicesError << '\n';
    return 1;
  }

  std::ofstream traceFile;
  std::unique_ptr<PlayTrace> trace;
  if (options.trace) {
    traceFile.open(*options.trace, std::ios::trunc);
    if (!traceFile) {
      std::cerr << "chainburst: --trace: cannot write '" << *options.trace << "'\n";
      return 2;
    }
    trace = std::make_unique<PlayTrace>(traceFile);
  }

  PlayInput input(options, seed);
  if (!input.Error().empty()) {
    std::cerr << "chainburst: " << input.Error() << '\n';
    return 2;
  }

  // A headless run keeps no progress: nothing here opens the player's store.
  engine::Scene scene("Play");
  PlaySetup setup;
  setup.level = options.level.value_or(0);
  if (options.levelFile) setup.levelFile = *options.levelFile;
  setup.levelsDir = FindLevelsDir();
  setup.trace = trace.get();
  MainController& main = BuildPlayScene(scene, setup);
  // Nobody is there to take the continue offer: its dialog's Give Up ends the level.
  main.onContinueOffer.Subscribe(main, [] {
    if (VideoBack* offer = VideoBack::instance.Get()) offer->DongOver();
  });

  const double limit = options.maxSeconds.value_or(MAX_SECONDS);
  std::string stop;
  for (;;) {
    if (main.status == MainController::Status::Completed) break;
    if (!main.loadError.empty()) {
      stop = "load_error";
      break;
    }
    if (engine::Time::time + engine::Time::EPSILON >= limit) {
      stop = "time_limit";
      break;
    }
    if (options.frames && engine::Time::frameCount >= *options.frames) {
      stop = "frames";
      break;
    }
    // The same input path a person's touches take, whoever gives the input.
    engine::Input::BeginStep(input.Next(engine::Time::frameCount + 1, {}, scene));
    scene.Step();
  }

  int status = main.loadError.empty() ? 0 : 1;
  if (std::string why; !input.SaveRecording(&why)) {
    std::cerr << "chainburst: --record: " << why << '\n';
    status = 2;
  }

  const bool ended = main.status == MainController::Status::Completed;
  nlohmann::ordered_json result;
  result["level"] = options.levelFile ? nlohmann::ordered_json(*options.levelFile) : nlohmann::ordered_json(setup.level);
  result["won"] = ended && main.isWin;
  result["stars"] = main.numStars;
  result["score"] = main.score;
  result["game_seconds"] = engine::Time::time;
  result["seed"] = seed;
  result["frames"] = engine::Time::frameCount;
  result["reason"] = ended ? main.endReason : stop;
  if (!main.loadError.empty()) result["error"] = main.loadError;
  if (!ended && trace) trace->Write("run_stopped", {{"reason", stop}});
  out << result.dump() << '\n';
  return status;
}

}  // namespace app
