#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SdlMixerDevice.h"

#include <memory>
#include <string>

namespace engine {

// Sound through SDL_mixer on the default output device. Clips are synthesized PCM handed
// to the mixer as raw chunks; no audio file is read. The backend and its players open and
// close SDL's audio subsystem themselves; let them go before SDL_Quit().
class SdlMixerBackend final : public AudioBackend {
public:
    // Null, with the reason in `error`, when no device can be opened.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);

    std::unique_ptr<AudioPlayer> CreatePlayer(const std::string& name) override;

private:
    explicit SdlMixerBackend(std::shared_ptr<SdlMixerDevice> device);

    std::shared_ptr<SdlMixerDevice> device;
};

}  // namespace engine
