#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace engine {

// One sound source: overlapping one-shots plus one track started with Play(). The state
// (volume, mute, clip, loop) lives here; a backend supplies the sound.
//
// Volume and mute apply at once to everything the player is sounding, one-shots included,
// so a caller can fade a playing track by stepping the volume. A muted player keeps
// taking volume changes and keeps "playing" (time passes), it just makes no sound.
class AudioPlayer {
public:
    explicit AudioPlayer(std::string name);
    virtual ~AudioPlayer() = default;
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    const std::string& Name() const { return name; }

    // Clamped to 0..1; NaN counts as 0.
    void SetVolume(float volume);
    float Volume() const { return volume; }
    void SetMute(bool muted);
    bool IsMuted() const { return muted; }

    // Starts the clip once at the current volume, over whatever the player is already
    // sounding. A null or empty clip is skipped.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);

    // Changing the clip stops the track; the new clip sounds at the next Play().
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    // Read by Play(); a track already sounding keeps the setting it started with.
    void SetLoop(bool loop);
    bool IsLooping() const { return loop; }

    // Starts the clip from its beginning (restarting it if it was playing). Without a clip
    // nothing happens.
    void Play();
    void Stop();
    // True while the track started by Play() sounds: a looped track until Stop(), a
    // single pass until its end. One-shots do not count.
    virtual bool IsPlaying() const = 0;

protected:
    // Volume or mute changed; the backend applies EffectiveVolume() to all its sounds.
    virtual void OnVolumeChanged() = 0;
    virtual void OnMuteChanged() = 0;
    virtual void StartOneShot(const std::shared_ptr<const AudioClip>& clip) = 0;
    virtual void StartTrack(const std::shared_ptr<const AudioClip>& clip, bool looped) = 0;
    virtual void StopTrack() = 0;

    // What the listener hears: 0 while muted.
    float EffectiveVolume() const { return muted ? 0.0f : volume; }

private:
    std::string name;
    float volume = 1.0f;
    bool muted = false;
    bool loop = false;
    std::shared_ptr<const AudioClip> clip;
};

}  // namespace engine
