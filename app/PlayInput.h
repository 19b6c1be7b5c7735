#pragma once
// The input of a play, step by step: the built-in player (--bot), a recording played back
// (--replay FILE) or the live pointer, and the recording of whatever was played
// (--record FILE). The headless runner and the window's step hook both take their input
// here, so a recording made in one plays back in the other.
#include <cstdint>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/bot/BotPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {
class Scene;
}

namespace app {

class PlayInput {
 public:
  // Reads the replay, when one is asked for; check Error() before playing.
  PlayInput(const Options& options, std::uint64_t seed);

  // Empty, or why the play cannot start (the replay could not be read).
  const std::string& Error() const { return error_; }

  // The input of step `step` (from 1): the bot's, the recording's, or `live`.
  engine::PointerFrame Next(std::int64_t step, const engine::PointerFrame& live, engine::Scene& scene);

  // Writes the recording, when one is asked for; false, with the reason in `why`, when it
  // cannot be written.
  bool SaveRecording(std::string* why) const;

 private:
  std::optional<bot::BotPlayer> bot_;
  std::optional<engine::InputScript> replay_;
  std::optional<std::string> recordPath_;
  engine::InputRecorder recorder_;
  std::string error_;
};

}  // namespace app
