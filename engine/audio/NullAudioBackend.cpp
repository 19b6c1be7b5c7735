/*
 * Hands every player the same shared state, so one clock and one record serve them all.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

NullAudioBackend::NullAudioBackend() : state(std::make_shared<NullAudioState>()) {}

std::unique_ptr<AudioPlayer> NullAudioBackend::CreatePlayer(const std::string& name) {
    return std::make_unique<NullAudioPlayer>(name, state);
}

void NullAudioBackend::Advance(double seconds) {
    // The clock never runs backwards: negative or NaN steps are dropped.
    if (seconds > 0.0) {
        state->seconds += seconds;
    }
}

}  // namespace engine
