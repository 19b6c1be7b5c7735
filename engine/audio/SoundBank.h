#pragma once

#include "engine/audio/AudioClip.h"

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
class SoundBank {
public:
    // The effects in the order of the game's effect table (index = effect id).
    static constexpr std::array<std::string_view, 32> EFFECT_NAMES = {
        "Shoot", "Hit", "Explosion", "Match",  // 0-3
        "FireBall", "MoveBack", "Pause", "Win",  // 4-7
        "Fail", "ChangeColor", "Ganchet", "Trungboss",  // 8-11
        "Trungcannon", "cannonxuathien", "trungboss2", "boss2xuathien",  // 12-15
        "trungbossbienhinh", "bossbienhinhban", "chapbanh", "bosstrum",  // 16-19
        "c1", "c2", "c3", "c4",  // 20-23
        "c5", "booter", "bossdie", "banhra",  // 24-27
        "trungcannon", "timer", "Bomtime", "booster",  // 28-31
    };
    static constexpr std::string_view CLICK_NAME = "Click";
    // The music loops in the order of the game's track table, from index 1 (0 is "none").
    static constexpr std::array<std::string_view, 4> MUSIC_NAMES = {"Home", "Main1", "Main2", "Main3"};

    // Effects, the click and the music: every name Get() knows.
    static std::vector<std::string_view> Names();
    static bool Has(std::string_view name);
    static bool IsMusic(std::string_view name);

    // Makes the sound afresh, without the cache; nothing for an unknown name.
    static std::optional<AudioClip> Synthesize(std::string_view name);

    SoundBank() = default;
    // Waits for any prefetch still running.
    ~SoundBank() = default;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The sound of that name, made now if it was not yet (waiting for its prefetch if one
    // is running). Null, with a logged message, for an unknown name.
    std::shared_ptr<const AudioClip> Get(std::string_view name);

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
