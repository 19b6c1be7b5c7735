#pragma once

#include <string>

namespace engine {

// One thing a silent player was asked to do, as NullAudioBackend records it.
struct AudioEvent {
    enum class Kind { ONE_SHOT, PLAY, STOP, VOLUME, MUTE };

    Kind kind = Kind::ONE_SHOT;
    std::string player;
    std::string clip;      // empty for STOP, VOLUME and MUTE
    float volume = 1.0f;   // the player's volume at the time, muted or not
    bool muted = false;    // a muted play was asked for but would not be heard
    bool looped = false;   // PLAY only

    bool operator==(const AudioEvent&) const = default;
};

}  // namespace engine
