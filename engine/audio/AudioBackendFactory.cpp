/*
 * Tries the mixer first and falls back to the silent backend, so callers get an object either way;
 * the error text serves the log.
 */
#include "engine/audio/AudioBackendFactory.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"

#include <spdlog/spdlog.h>

namespace engine {

std::unique_ptr<AudioBackend> OpenAudioBackend() {
    std::string error;
    if (auto mixer = SdlMixerBackend::Open(error)) {
        return mixer;
    }
    spdlog::warn("No sound device ({}); the game runs silent", error);
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
