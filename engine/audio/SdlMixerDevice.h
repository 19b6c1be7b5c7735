#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The open SDL_mixer output, shared by the SDL backend and its players; it closes when
// the last of them lets go. SDL_mixer is one global mixer, so there is at most one device
// at a time: Open() hands out the living one if there is one.
class SdlMixerDevice {
public:
    // Channels per player: the first carries the track, the rest the overlapping one-shots.
    static constexpr int CHANNELS_PER_PLAYER = 9;

    // Opens SDL audio and the mixer in the clip format (no conversion by us). On failure
    // returns null and says why in `error`.
    static std::shared_ptr<SdlMixerDevice> Open(std::string& error);

    ~SdlMixerDevice();
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    // A block of CHANNELS_PER_PLAYER consecutive mixer channels, its one-shot channels
    // grouped under a tag of their own. Returns the first channel, or -1 (logged) when the
    // mixer cannot grow.
    int ReserveChannels();
    void ReleaseChannels(int firstChannel);

    // The mixer chunk playing this clip straight from its samples. The clip is kept alive
    // as long as the device, so the chunk never points at freed memory.
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);

private:
    SdlMixerDevice() = default;

    struct CachedChunk {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    std::unordered_map<const AudioClip*, CachedChunk> chunks;
    std::vector<int> freeBlocks;
    int blocks = 0;
};

}  // namespace engine
