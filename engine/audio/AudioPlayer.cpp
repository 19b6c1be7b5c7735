/*
 * Holds the player's volume, mute, clip and loop settings and turns requests into calls on the
 * backend's hooks. Volume and mute are stored before their hook runs, so EffectiveVolume() is
 * already current there, and null or empty clips never reach StartOneShot() or StartTrack().
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

namespace engine {

AudioPlayer::AudioPlayer(std::string name) : name(std::move(name)) {}

void AudioPlayer::SetVolume(float newVolume) {
    // The negated comparison also maps NaN to 0.
    volume = !(newVolume > 0.0f) ? 0.0f : std::min(newVolume, 1.0f);
    OnVolumeChanged();
}

void AudioPlayer::SetMute(bool newMuted) {
    muted = newMuted;
    OnMuteChanged();
}

void AudioPlayer::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot) {
    if (oneShot && !oneShot->IsEmpty()) {
        StartOneShot(oneShot);
    }
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> newClip) {
    // The old track stops while clip still owns its sound.
    if (IsPlaying()) {
        StopTrack();
    }
    clip = std::move(newClip);
}

void AudioPlayer::SetLoop(bool newLoop) { loop = newLoop; }

void AudioPlayer::Play() {
    if (clip && !clip->IsEmpty()) {
        StartTrack(clip, loop);
    }
}

void AudioPlayer::Stop() { StopTrack(); }

}  // namespace engine
