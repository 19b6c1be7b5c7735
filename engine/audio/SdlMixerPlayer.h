#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SdlMixerDevice.h"

#include <memory>

namespace engine {

// A player on its own block of mixer channels: the first for the track, the others for
// one-shots. When every one-shot channel is busy, the oldest one-shot gives way.
class SdlMixerPlayer final : public AudioPlayer {
public:
    SdlMixerPlayer(const std::string& name, std::shared_ptr<SdlMixerDevice> device);
    ~SdlMixerPlayer() override;

    bool IsPlaying() const override;

protected:
    void OnVolumeChanged() override;
    void OnMuteChanged() override;
    void StartOneShot(const std::shared_ptr<const AudioClip>& clip) override;
    void StartTrack(const std::shared_ptr<const AudioClip>& clip, bool looped) override;
    void StopTrack() override;

private:
    void ApplyVolume();

    std::shared_ptr<SdlMixerDevice> device;
    int firstChannel = -1;  // -1: the mixer had no channels for us; the player is silent
};

}  // namespace engine
