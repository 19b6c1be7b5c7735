/*
 * Maps the base class's playback and volume hooks onto one reserved block of mixer channels. The
 * constructor reserves the block and the destructor returns it while the mixer is still open,
 * because the `device` member is released only after the destructor body. With `firstChannel` at
 * -1 no channel is touched.
 */
#include "engine/audio/SdlMixerPlayer.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <cmath>

namespace engine {

// The parameter is already moved from when the channels are reserved, hence `this->device`;
// `device` must stay declared before `firstChannel`.
SdlMixerPlayer::SdlMixerPlayer(const std::string& name, std::shared_ptr<SdlMixerDevice> device)
    : AudioPlayer(name), device(std::move(device)), firstChannel(this->device->ReserveChannels()) {
    ApplyVolume();
}

SdlMixerPlayer::~SdlMixerPlayer() { device->ReleaseChannels(firstChannel); }

// Only the track counts; one-shots still sounding do not.
bool SdlMixerPlayer::IsPlaying() const { return firstChannel >= 0 && Mix_Playing(firstChannel) != 0; }

void SdlMixerPlayer::OnVolumeChanged() { ApplyVolume(); }

void SdlMixerPlayer::OnMuteChanged() { ApplyVolume(); }

void SdlMixerPlayer::StartOneShot(const std::shared_ptr<const AudioClip>& clip) {
    Mix_Chunk* chunk = device->ChunkFor(clip);
    if (firstChannel < 0 || !chunk) {
        return;
    }
    // The tag ReserveChannels() gave this block's one-shot channels.
    const int tag = firstChannel + 1;
    int channel = Mix_GroupAvailable(tag);
    if (channel < 0) {
        channel = Mix_GroupOldest(tag);
    }
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        spdlog::debug("Sound '{}' on {} did not start: {}", clip->Name(), Name(), Mix_GetError());
    }
}

void SdlMixerPlayer::StartTrack(const std::shared_ptr<const AudioClip>& clip, bool looped) {
    Mix_Chunk* chunk = device->ChunkFor(clip);
    if (firstChannel < 0 || !chunk) {
        return;
    }
    // The mixer counts repeats: 0 plays once, -1 loops until halted.
    if (Mix_PlayChannel(firstChannel, chunk, looped ? -1 : 0) < 0) {
        spdlog::debug("Track '{}' on {} did not start: {}", clip->Name(), Name(), Mix_GetError());
    }
}

void SdlMixerPlayer::StopTrack() {
    if (firstChannel >= 0) {
        Mix_HaltChannel(firstChannel);
    }
}

void SdlMixerPlayer::ApplyVolume() {
    if (firstChannel < 0) {
        return;
    }
    // An effective volume of 0.5 becomes 64 on SDL_mixer's scale of 0 to 128.
    const int level = static_cast<int>(std::lround(EffectiveVolume() * MIX_MAX_VOLUME));
    for (int channel = firstChannel; channel < firstChannel + SdlMixerDevice::CHANNELS_PER_PLAYER; ++channel) {
        Mix_Volume(channel, level);
    }
}

}  // namespace engine
