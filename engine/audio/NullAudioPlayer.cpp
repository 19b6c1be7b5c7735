/*
 * Turns playback requests into entries in the shared event list and judges from the shared clock
 * whether a track still plays. StartTrack stores the start time and length that IsPlaying compares
 * later.
 */
#include "engine/audio/NullAudioPlayer.h"

namespace engine {

NullAudioPlayer::NullAudioPlayer(const std::string& name, std::shared_ptr<NullAudioState> state)
    : AudioPlayer(name), state(std::move(state)) {}

bool NullAudioPlayer::IsPlaying() const {
    // Nothing marks the end of a track: a 3 second single pass started at clock 10 counts as
    // playing until the clock reaches 13.
    return trackStarted && (trackLooped || state->seconds - trackStart < trackSeconds);
}

void NullAudioPlayer::OnVolumeChanged() { Record(AudioEvent::Kind::VOLUME, nullptr, false); }

void NullAudioPlayer::OnMuteChanged() { Record(AudioEvent::Kind::MUTE, nullptr, false); }

void NullAudioPlayer::StartOneShot(const std::shared_ptr<const AudioClip>& clip) {
    Record(AudioEvent::Kind::ONE_SHOT, clip.get(), false);
}

void NullAudioPlayer::StartTrack(const std::shared_ptr<const AudioClip>& clip, bool looped) {
    trackStarted = true;
    trackLooped = looped;
    trackStart = state->seconds;
    trackSeconds = clip->Seconds();
    Record(AudioEvent::Kind::PLAY, clip.get(), looped);
}

void NullAudioPlayer::StopTrack() {
    trackStarted = false;
    Record(AudioEvent::Kind::STOP, nullptr, false);
}

void NullAudioPlayer::Record(AudioEvent::Kind kind, const AudioClip* clip, bool looped) {
    // Volume and mute are the values in force at this moment; requests without a clip carry an
    // empty clip name.
    state->events.push_back(AudioEvent{
        .kind = kind,
        .player = Name(),
        .clip = clip ? clip->Name() : std::string(),
        .volume = Volume(),
        .muted = IsMuted(),
        .looped = looped,
    });
}

}  // namespace engine
