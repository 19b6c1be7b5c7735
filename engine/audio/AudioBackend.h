#pragma once

#include "engine/audio/AudioPlayer.h"

#include <memory>
#include <string>

namespace engine {

// Makes players on one output. Players may outlive the backend that made them: the output
// stays open until the last of them is gone.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The name labels the player in logs ("music", "sound").
    virtual std::unique_ptr<AudioPlayer> CreatePlayer(const std::string& name) = 0;
};

}  // namespace engine
