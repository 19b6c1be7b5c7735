/*
 * Chooses one pointer frame for each step, from the bot if there is one, else the loaded
 * recording, else the live pointer, and records the frame it chose. The constructor loads the
 * recording, FillFromReplay lends its seed and level to the options, and Begin compares the final
 * choice with it and creates the bot, so Begin must come before Next. These early steps leave
 * their failures in error_, while SaveRecording reports through its own argument.
 */
#include "app/PlayInput.h"

#include <charconv>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/SafeText.h"
#include "engine/render/Screen.h"

namespace app {
namespace {

std::string Describe(const std::string& level, std::uint64_t seed) {
  const std::string what = level.rfind("md5:", 0) == 0 ? "a level file (" + level + ")" : "level " + level;
  return fmt::format("{} with seed {}", what, seed);
}

}  // namespace

PlayInput::PlayInput(const Options& options) : bot_(options.bot), recordPath_(options.record) {
  if (options.replay) {
    replayPath_ = engine::SafeUtf8(*options.replay);
    std::string why;
    replay_ = engine::Recording::Load(*options.replay, &why);
    if (!replay_) error_ = "--replay: " + why;
  }
}

bool PlayInput::FillFromReplay(Options& options) {
  if (!replay_) return true;
  // A seed or level given by the user is kept even when it differs from the recording; Begin is
  // what refuses the mismatch.
  if (!options.seed) options.seed = replay_->header.seed;
  if (!options.level && !options.levelFile) {
    const std::string& level = replay_->header.level;
    if (level.rfind("md5:", 0) == 0) {
      error_ = fmt::format("--replay: {} is a recording of a level file; give that file with --level-file",
                           replayPath_);
      return false;
    }
    int number = 0;
    const auto [end, problem] = std::from_chars(level.data(), level.data() + level.size(), number);
    // The whole text must be a number: "12" passes, while "12a" stops early, an empty text or one
    // too large for int sets problem, and "0" is below 1.
    if (problem != std::errc() || end != level.data() + level.size() || number < 1) {
      error_ = fmt::format("--replay: {} names level '{}', which is not a level number", replayPath_, level);
      return false;
    }
    options.level = number;
  }
  return true;
}

bool PlayInput::Begin(const std::string& level, std::uint64_t seed) {
  if (replay_ && (replay_->header.level != level || replay_->header.seed != seed)) {
    error_ = fmt::format("--replay: {} is a recording of {}; this run plays {}, which would be another game "
                         "(leave out --level, --level-file and --seed to play the recorded one)",
                         replayPath_, Describe(replay_->header.level, replay_->header.seed), Describe(level, seed));
    return false;
  }
  recordHeader_.level = level;
  recordHeader_.seed = seed;
  if (bot_) player_.emplace(seed);
  return true;
}

engine::PointerFrame PlayInput::Next(std::int64_t step, const engine::PointerFrame& live, engine::Scene& scene) {
  const glm::ivec2 screen = engine::Screen::Size();
  engine::PointerFrame frame = live;
  // The bot takes precedence when a replay is loaded too.
  if (player_) {
    frame = player_->NextFrame(scene);
  } else if (replay_) {
    frame = replay_->input.FrameAt(step);
    if (!warnedProportions_ && !engine::SameProportions(replay_->header.screen, screen)) {
      spdlog::warn("The recording was made on a {}x{} screen and this one is {}x{}: other proportions lay the game "
                   "out otherwise, so the replay may play another game",
                   replay_->header.screen.x, replay_->header.screen.y, screen.x, screen.y);
      warnedProportions_ = true;
    }
    // Converted before recording, so the code below can treat every source as being in this
    // screen's pixels.
    frame.position = engine::RescalePosition(frame.position, replay_->header.screen, screen);
  }
  if (recordPath_) {
    // Positions are kept in the pixels of the screen the recording started on.
    if (step == 1 || recordHeader_.screen == glm::ivec2(0, 0)) recordHeader_.screen = screen;
    // A copy is rescaled because the caller needs the frame in current pixels.
    engine::PointerFrame recorded = frame;
    recorded.position = engine::RescalePosition(frame.position, screen, recordHeader_.screen);
    recorder_.Record(step, recorded);
  }
  return frame;
}

bool PlayInput::SaveRecording(std::string* why) const {
  if (!recordPath_) return true;
  engine::Recording recording{recordHeader_, recorder_.Script()};
  // The size is still zero if no step was recorded, so the current screen stands in.
  if (recording.header.screen == glm::ivec2(0, 0)) recording.header.screen = engine::Screen::Size();
  return recording.Save(*recordPath_, why);
}

}  // namespace app
