#include "app/PlayInput.h"

namespace app {

PlayInput::PlayInput(const Options& options, std::uint64_t seed) : recordPath_(options.record) {
  if (options.bot) bot_.emplace(seed);
  if (options.replay) {
    std::string why;
    replay_ = engine::InputScript::Load(*options.replay, &why);
    if (!replay_) error_ = "--replay: " + why;
  }
}

engine::PointerFrame PlayInput::Next(std::int64_t step, const engine::PointerFrame& live, engine::Scene& scene) {
  engine::PointerFrame frame = live;
  if (bot_)
    frame = bot_->NextFrame(scene);
  else if (replay_)
    frame = replay_->FrameAt(step);
  if (recordPath_) recorder_.Record(step, frame);
  return frame;
}

bool PlayInput::SaveRecording(std::string* why) const {
  if (!recordPath_) return true;
  return recorder_.Script().Save(*recordPath_, why);
}

}  // namespace app
