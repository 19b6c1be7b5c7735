/*
 * Opens SDL audio and the mixer once, lends blocks of channels to players and caches one chunk per
 * clip. Open() finds the living device through a weak pointer, so the last owner to let go shuts
 * the output down. Channels grow by whole blocks, and a returned block waits in `freeBlocks` for
 * the next player instead of shrinking the mixer.
 */
#include "engine/audio/SdlMixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr int CHUNK_FRAMES = 1024;

// Weak, so this record does not itself keep the device open.
std::weak_ptr<SdlMixerDevice>& LivingDevice() {
    static std::weak_ptr<SdlMixerDevice> device;
    return device;
}

}  // namespace

std::shared_ptr<SdlMixerDevice> SdlMixerDevice::Open(std::string& error) {
    if (auto living = LivingDevice().lock()) {
        return living;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts for the hardware, and our raw chunks stay valid.
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, CHUNK_FRAMES, nullptr, 0) != 0) {
        error = Mix_GetError();
        // SDL counts subsystem inits, so a successful one needs its matching quit on this path
        // too.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Drops the mixer's default channels, so its count starts at zero like `blocks`.
    Mix_AllocateChannels(0);
    std::shared_ptr<SdlMixerDevice> device(new SdlMixerDevice());
    LivingDevice() = device;
    return device;
}

SdlMixerDevice::~SdlMixerDevice() {
    // Playback stops before the chunks go; the clips they point into are released after this body,
    // with the members.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks) {
        Mix_FreeChunk(cached.chunk);
    }
    Mix_AllocateChannels(0);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerDevice::ReserveChannels() {
    int first = -1;
    if (!freeBlocks.empty()) {
        first = freeBlocks.back();
        freeBlocks.pop_back();
    } else {
        // With two blocks made, this asks for 27 channels and the new block starts at channel 18.
        const int wanted = (blocks + 1) * CHANNELS_PER_PLAYER;
        if (Mix_AllocateChannels(wanted) < wanted) {
            spdlog::warn("The sound mixer cannot add channels ({}); a player stays silent", Mix_GetError());
            return -1;
        }
        first = blocks * CHANNELS_PER_PLAYER;
        ++blocks;
    }
    // Tags only need to differ between players; the first channel is unique.
    Mix_GroupChannels(first + 1, first + CHANNELS_PER_PLAYER - 1, first + 1);
    return first;
}

void SdlMixerDevice::ReleaseChannels(int firstChannel) {
    if (firstChannel < 0) {
        return;
    }
    for (int channel = firstChannel; channel < firstChannel + CHANNELS_PER_PLAYER; ++channel) {
        Mix_HaltChannel(channel);
        Mix_Volume(channel, MIX_MAX_VOLUME);
    }
    Mix_GroupChannels(firstChannel, firstChannel + CHANNELS_PER_PLAYER - 1, -1);
    freeBlocks.push_back(firstChannel);
}

Mix_Chunk* SdlMixerDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = chunks.find(clip.get()); found != chunks.end()) {
        return found->second.chunk;
    }
    const auto samples = clip->Samples();
    // SDL_mixer only reads a chunk's samples, so handing it the clip's const buffer is safe.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size_bytes()));
    if (!chunk) {
        spdlog::warn("Cannot hand sound '{}' to the mixer: {}", clip->Name(), Mix_GetError());
        return nullptr;
    }
    // Sharing ownership of the clip also keeps its address, the key, from being reused by another
    // clip.
    chunks.emplace(clip.get(), CachedChunk{clip, chunk});
    return chunk;
}

}  // namespace engine
