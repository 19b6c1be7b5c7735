#pragma once

#include "engine/audio/AudioClip.h"
#include "kit/sound/ClipSource.h"
#include "kit/sound/SoundNames.h"

#include <array>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every sound of the game, synthesized by name. A clip is made on its first request and
// kept, so start-up pays only for the sounds it plays. Prefetch() makes sounds on a
// worker thread ahead of their first request; the result is the same to the sample.
// One bank belongs to one thread (the game's); only the synthesis runs elsewhere.
class SoundBank : public ClipSource {
public:
    // Effects, the click and the music (SoundNames): every name Get() knows.
    static std::vector<std::string_view> Names();
    static bool Has(std::string_view name);
    static bool IsMusic(std::string_view name);

    // The loudness the sound is mastered to, in LUFS (engine/audio/Loudness.h; the groups
    // are in SoundMix.h); nothing for an unknown name.
    static std::optional<float> Loudness(std::string_view name);

    // Makes the sound afresh, without the cache; nothing for an unknown name.
    static std::optional<AudioClip> Synthesize(std::string_view name);

    SoundBank() = default;
    // Waits for any prefetch still running.
    ~SoundBank() override = default;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The sound of that name, made now if it was not yet (waiting for its prefetch if one
    // is running). Null, with a logged message, for an unknown name.
    std::shared_ptr<const AudioClip> Get(std::string_view name) override;

    // Starts making the sound on a worker thread unless it is made or on its way.
    // Unknown names are logged and skipped.
    void Prefetch(std::string_view name);

    // Made and waiting (a running prefetch is not ready).
    bool IsReady(std::string_view name) const;

private:
    using SharedClip = std::shared_ptr<const AudioClip>;

    std::map<std::string, std::shared_future<SharedClip>, std::less<>> clips;
};

}  // namespace engine
