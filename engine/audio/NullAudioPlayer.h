#pragma once

#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioPlayer.h"

#include <memory>
#include <vector>

namespace engine {

// What the silent players of one NullAudioBackend share: the record and the clock.
struct NullAudioState {
    std::vector<AudioEvent> events;
    double seconds = 0.0;
};

// A player that makes no sound and writes down every request. A single-pass track
// "ends" when the shared clock passes its length.
class NullAudioPlayer final : public AudioPlayer {
public:
    NullAudioPlayer(const std::string& name, std::shared_ptr<NullAudioState> state);

    bool IsPlaying() const override;

protected:
    void OnVolumeChanged() override;
    void OnMuteChanged() override;
    void StartOneShot(const std::shared_ptr<const AudioClip>& clip) override;
    void StartTrack(const std::shared_ptr<const AudioClip>& clip, bool looped) override;
    void StopTrack() override;

private:
    void Record(AudioEvent::Kind kind, const AudioClip* clip, bool looped);

    std::shared_ptr<NullAudioState> state;
    bool trackStarted = false;
    bool trackLooped = false;
    double trackStart = 0.0;
    double trackSeconds = 0.0;
};

}  // namespace engine
