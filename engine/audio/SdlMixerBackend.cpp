/*
 * Opens the shared mixer device and passes it to the players it creates, so each player keeps the
 * sound output open even after the backend is gone.
 */
#include "engine/audio/SdlMixerBackend.h"

#include "engine/audio/SdlMixerPlayer.h"

namespace engine {

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    auto device = SdlMixerDevice::Open(error);
    if (!device) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(std::move(device)));
}

SdlMixerBackend::SdlMixerBackend(std::shared_ptr<SdlMixerDevice> device) : device(std::move(device)) {}

std::unique_ptr<AudioPlayer> SdlMixerBackend::CreatePlayer(const std::string& name) {
    return std::make_unique<SdlMixerPlayer>(name, device);
}

}  // namespace engine
