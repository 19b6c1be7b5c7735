#pragma once
// The input of a play, step by step: the built-in player (--bot), a recording played back
// (--replay FILE) or the live pointer, and the recording of whatever was played
// (--record FILE). The headless runner and the window's step hook both take their input
// here, so a recording made in one plays back in the other.
//
// A recording names its level, seed and screen (engine/input/Recording.h). A replay of
// another level or seed is refused; pointer positions are carried from the recorded
// screen's pixels to the current screen's (Screen::Size() at each step), so a window of
// another size with the same proportions plays the same game.
#include <cstdint>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/bot/BotPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Recording.h"

namespace engine {
class Scene;
}

namespace app {

class PlayInput {
 public:
  // Reads the replay, when one is asked for; check Error() before playing.
  explicit PlayInput(const Options& options);

  // Empty, or why the play cannot start (the replay could not be read, or is of another
  // level or seed).
  const std::string& Error() const { return error_; }

  // The replay's header, when there is a replay.
  const engine::RecordingHeader* Replayed() const { return replay_ ? &replay_->header : nullptr; }

  // `options` with what the command line left out taken from the replay: its seed, and its
  // level when it is a level's number. False, with Error(), when the level cannot be
  // taken from it (a level file's recording needs --level-file).
  bool FillFromReplay(Options& options);

  // Starts the play of `level` (LevelIdentity text) with `seed`. False, with Error(), when
  // a replay is of another level or seed.
  bool Begin(const std::string& level, std::uint64_t seed);

  // The input of step `step` (from 1): the bot's, the recording's, or `live`.
  engine::PointerFrame Next(std::int64_t step, const engine::PointerFrame& live, engine::Scene& scene);

  // Writes the recording, when one is asked for; false, with the reason in `why`, when it
  // cannot be written.
  bool SaveRecording(std::string* why) const;

 private:
  bool bot_ = false;
  std::optional<bot::BotPlayer> player_;
  std::optional<engine::Recording> replay_;
  std::string replayPath_;
  std::optional<std::string> recordPath_;
  engine::RecordingHeader recordHeader_;
  engine::InputRecorder recorder_;
  bool warnedProportions_ = false;
  std::string error_;
};

}  // namespace app
