/*
 * Plays one level, or steps an empty scene, without a window and condenses the outcome into one
 * JSON line. RunHeadless settles the input source first, then seeds the random generator and
 * resets the clock, input and screen, which are global state the scene code shares, before a scene
 * exists. It then opens the trace, identifies the level, opens the saved game and builds the play
 * scene, returning early when one of the first three fails. The loop feeds input and steps the
 * scene until a stop condition holds; afterwards the recording, trace and saved game are written,
 * and a failure there can change the exit status.
 */
#include "app/HeadlessRunner.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/GameServices.h"
#include "app/OnlineServices.h"
#include "app/LevelIdentity.h"
#include "app/PlayInput.h"
#include "app/TraceFile.h"
#include "engine/core/Random.h"
#include "engine/core/SafeText.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "kit/store/Settings.h"
#include "play/dialogs/VideoBack.h"
#include "play/level/MainController.h"
#include "play/level/PlayScene.h"
#include "play/level/PlayTrace.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// The error_code overload does not throw on a file system error, so a missing or unreadable path
// simply counts as no folder.
bool IsFolder(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

// The result line; bytes that are not UTF-8 (in a quoted path, say) never stop it.
void WriteResult(std::ostream& out, const Json& result) {
  out << result.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  out.flush();
}

int RunEmptyScene(const Options& options, std::uint64_t seed, std::ostream& out) {
  engine::Scene scene("Headless");
  const std::int64_t frames = options.frames.value_or(60);
  for (std::int64_t i = 0; i < frames; ++i) {
    engine::Input::BeginStep({});
    scene.Step();
  }
  Json result;
  result["frames"] = engine::Time::frameCount;
  result["game_seconds"] = engine::Time::time;
  result["seed"] = seed;
  WriteResult(out, result);
  return 0;
}

}  // namespace

std::filesystem::path FindLevelsDir() {
  // SDL hands over ownership of the string, so it is copied into a path before SDL_free; a null
  // result skips to the working folder.
  if (char* base = SDL_GetBasePath()) {
    const std::filesystem::path installed = std::filesystem::path(base) / "assets" / "levels";
    SDL_free(base);
    if (IsFolder(installed)) return installed;
  }
  if (IsFolder("assets/levels")) return "assets/levels";
  return Settings::SourceTreeFile().parent_path() / "levels";
}

int RunHeadless(const Options& given, std::ostream& out) {
  // The replay is read first: it supplies the seed and level the command line leaves out.
  PlayInput input(given);
  // FillFromReplay writes the missing seed and level into this copy, so the code below must read
  // `options`, not `given`.
  Options options = given;
  if (!input.Error().empty() || !input.FillFromReplay(options)) {
    std::cerr << "chainburst: " << input.Error() << '\n';
    return 2;
  }
  // Chosen once and reported in the result line, so a run seeded from the clock can be repeated
  // with --seed.
  const std::uint64_t seed = options.seed.value_or(engine::Random::SeedFromClock());
  engine::Random::Seed(seed);
  engine::Time::Reset();
  engine::Input::Reset();
  // A replay plays on the screen it was recorded on, so its positions need no rescaling;
  // anything else on the design screen.
  engine::Screen::SetSize(input.Replayed() ? input.Replayed()->screen
                                           : glm::ivec2(engine::Screen::DESIGN_WIDTH, engine::Screen::DESIGN_HEIGHT));
  // Returns before the trace and the saved game are opened, so a run without a level creates
  // neither.
  if (!options.level && !options.levelFile) return RunEmptyScene(options, seed, out);

  TraceFile trace;
  if (options.trace && !trace.Open(*options.trace)) {
    std::cerr << "chainburst: --trace: cannot write '" << engine::SafeUtf8(*options.trace) << "': " << std::strerror(errno)
              << '\n';
    return 2;
  }

  // ordered_json keeps insertion order, so the order of the assignments is the order of the keys
  // in the printed line.
  Json result;
  result["level"] = options.levelFile ? Json(engine::SafeUtf8(*options.levelFile)) : Json(*options.level);

  const LevelIdentity level = options.levelFile ? IdentifyLevelFile(*options.levelFile) : IdentifyLevel(*options.level);
  if (!level.problem.empty()) {
    // The level file cannot be read at all: report it as the loader would.
    std::cerr << "chainburst: " << level.problem << '\n';
    if (PlayTrace* t = trace.Trace()) t->Write("level_error", {{"message", level.problem}});
    // The same keys as at the end of a played level, with zeros, so a reader of the line can treat
    // both alike.
    result["won"] = false;
    result["stars"] = 0;
    result["score"] = 0;
    result["game_seconds"] = 0.0;
    result["seed"] = seed;
    result["frames"] = 0;
    result["reason"] = "load_error";
    result["error"] = level.problem;
    const std::string traceProblem = trace.Close();
    if (!traceProblem.empty()) std::cerr << "chainburst: --trace: " << traceProblem << '\n';
    WriteResult(out, result);
    return 1;
  }
  if (!input.Begin(level.text, seed)) {
    std::cerr << "chainburst: " << input.Error() << '\n';
    return 2;
  }

  // The saved game: the player's with --data-dir, else a throwaway one, so a bot or a
  // test never touches a player's progress.
  std::string servicesError;
  // Declared before the scene, so at return the scene is destroyed first, while the store is still
  // open.
  auto services = GameServices::Start(options.dataDir, true, servicesError);
  if (!services) {
    std::cerr << "chainburst: " << servicesError << '\n';
    return 1;
  }

  engine::Scene scene("Play");
  OnlineServices::AddTo(scene.CreateObject("Services"), nullptr, true);
  PlaySetup setup;
  setup.level = options.level.value_or(0);
  if (options.levelFile) setup.levelFile = *options.levelFile;
  setup.levelsDir = FindLevelsDir();
  setup.trace = trace.Trace();
  MainController& main = BuildPlayScene(scene, setup);
  // Nobody is there to take the continue offer: its dialog's Give Up ends the level.
  main.onContinueOffer.Subscribe(main, [] {
    if (VideoBack* offer = VideoBack::instance.Get()) offer->DongOver();
  });

  const double limit = options.maxSeconds.value_or(MAX_SECONDS);
  std::string stop;
  for (;;) {
    // Completion is tested first: a level that ends on the very step that reaches a limit reports
    // its own end reason, not the limit.
    if (main.status == MainController::Status::Completed) break;
    if (!main.loadError.empty()) {
      stop = "load_error";
      break;
    }
    // EPSILON keeps a clock that rounding left a hair under the limit from getting one more step.
    if (engine::Time::time + engine::Time::EPSILON >= limit) {
      stop = "time_limit";
      break;
    }
    // Tested before stepping: with --frames 3 the loop stops once frameCount is 3 and starts no
    // fourth step.
    if (options.frames && engine::Time::frameCount >= *options.frames) {
      stop = "frames";
      break;
    }
    // The same input path a person's touches take, whoever gives the input.
    engine::Input::BeginStep(input.Next(engine::Time::frameCount + 1, {}, scene));
    scene.Step();
  }

  // A recording or trace failure below overrides this with 2, while a failed save replaces only 0,
  // so the earlier problem keeps its status.
  int status = main.loadError.empty() ? 0 : 1;
  if (std::string why; !input.SaveRecording(&why)) {
    std::cerr << "chainburst: --record: " << why << '\n';
    status = 2;
  }

  const bool ended = main.status == MainController::Status::Completed;
  result["won"] = ended && main.isWin;
  result["stars"] = main.numStars;
  result["score"] = main.score;
  result["game_seconds"] = engine::Time::time;
  result["seed"] = seed;
  result["frames"] = engine::Time::frameCount;
  // The loop breaks without completion only after setting `stop`, so the reason is filled either
  // way.
  result["reason"] = ended ? main.endReason : stop;
  if (!main.loadError.empty()) result["error"] = engine::SafeUtf8(main.loadError);
  if (PlayTrace* t = trace.Trace(); t && !ended) t->Write("run_stopped", {{"reason", stop}});
  if (const std::string problem = trace.Close(); !problem.empty()) {
    std::cerr << "chainburst: --trace: could not write '" << engine::SafeUtf8(*options.trace) << "': " << problem
              << '\n';
    status = 2;
  }
  // Saved here rather than left to the destructor, which could not pass a failure on to the exit
  // status.
  if (!services->Save()) {
    std::cerr << "chainburst: the saved game in " << engine::SafeUtf8(services->DataFolder().string())
              << " could not be written\n";
    if (status == 0) status = SAVE_FAILED;
  }
  // Printed last and also after a failed write, so statuses 2 and 3 from this point still come
  // with a result line.
  WriteResult(out, result);
  return status;
}

}  // namespace app
