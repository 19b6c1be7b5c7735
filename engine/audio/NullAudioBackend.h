#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/NullAudioPlayer.h"

#include <memory>
#include <vector>

namespace engine {

// Silent output for headless runs, tests and machines without a sound device. Every
// request of its players lands, in order, in one record that tests can read.
class NullAudioBackend final : public AudioBackend {
public:
    NullAudioBackend();

    std::unique_ptr<AudioPlayer> CreatePlayer(const std::string& name) override;

    const std::vector<AudioEvent>& Events() const { return state->events; }
    void ClearEvents() { state->events.clear(); }

    // Moves the silent clock on, so single-pass tracks end as they would on a device.
    void Advance(double seconds);

private:
    std::shared_ptr<NullAudioState> state;
};

}  // namespace engine
