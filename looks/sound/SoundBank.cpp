/*
 * Turns a sound name into a finished clip and caches it. A name is looked up first among the music
 * themes, which are rendered, and then among the effect recipes, which are synthesized and
 * mastered. Get and Prefetch both store a shared future under the name, so a clip made on the spot
 * and one still being made on a worker look the same to later calls. The map itself is touched
 * only by the calling thread.
 */
#include "looks/sound/SoundBank.h"

#include "engine/audio/EffectMastering.h"
#include "engine/audio/MusicRenderer.h"
#include "looks/sound/BossEffects.h"
#include "looks/sound/MusicThemes.h"
#include "looks/sound/PlayEffects.h"
#include "looks/sound/RewardEffects.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

// Searches the play, boss and reward tables in that order, so the first match wins if a name
// occurs twice. The pointer leads into the table behind a span, not into the span, which is gone
// after the loop.
const synth::EffectRecipe* FindRecipe(std::string_view name) {
    for (const auto& family : {synth::PlayEffects(), synth::BossEffects(), synth::RewardEffects()}) {
        const auto found = std::find_if(family.begin(), family.end(), [name](const auto& recipe) { return recipe.name == name; });
        if (found != family.end()) {
            return &*found;
        }
    }
    return nullptr;
}

// A new theme needs a branch here and its name in SoundNames::MUSIC: IsMusic and Has read that
// list, while Loudness and Synthesize come here.
std::optional<synth::MusicTheme> FindTheme(std::string_view name) {
    if (name == "Home") {
        return synth::HomeTheme();
    }
    if (name == "Main1") {
        return synth::Main1Theme();
    }
    if (name == "Main2") {
        return synth::Main2Theme();
    }
    if (name == "Main3") {
        return synth::Main3Theme();
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string_view> SoundBank::Names() {
    std::vector<std::string_view> names(SoundNames::EFFECTS.begin(), SoundNames::EFFECTS.end());
    names.push_back(SoundNames::CLICK);
    names.insert(names.end(), SoundNames::MUSIC.begin(), SoundNames::MUSIC.end());
    return names;
}

bool SoundBank::Has(std::string_view name) { return IsMusic(name) || FindRecipe(name) != nullptr; }

bool SoundBank::IsMusic(std::string_view name) {
    return std::find(SoundNames::MUSIC.begin(), SoundNames::MUSIC.end(), name) != SoundNames::MUSIC.end();
}

std::optional<float> SoundBank::Loudness(std::string_view name) {
    if (const auto theme = FindTheme(name)) {
        return theme->loudness;
    }
    if (const synth::EffectRecipe* recipe = FindRecipe(name)) {
        return recipe->loudness;
    }
    return std::nullopt;
}

std::optional<AudioClip> SoundBank::Synthesize(std::string_view name) {
    if (const auto theme = FindTheme(name)) {
        return synth::RenderTheme(*theme);
    }
    if (const synth::EffectRecipe* recipe = FindRecipe(name)) {
        return synth::MasterEffect(std::string(name), recipe->make(), recipe->loudness, recipe->room);
    }
    return std::nullopt;
}

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) {
    if (const auto found = clips.find(name); found != clips.end()) {
        // For a clip still being prefetched this blocks until the worker is done.
        return found->second.get();
    }
    auto clip = Synthesize(name);
    if (!clip) {
        spdlog::warn("There is no sound named '{}'", name);
        // Nothing is cached for an unknown name, so each request for it logs again.
        return nullptr;
    }
    // The promise is fulfilled at once, which gives this clip a ready future of the type the map
    // holds for prefetched ones.
    std::promise<SharedClip> made;
    made.set_value(std::make_shared<const AudioClip>(std::move(*clip)));
    return clips.emplace(std::string(name), made.get_future().share()).first->second.get();
}

void SoundBank::Prefetch(std::string_view name) {
    if (clips.find(name) != clips.end()) {
        return;
    }
    if (!Has(name)) {
        spdlog::warn("There is no sound named '{}' to prepare", name);
        return;
    }
    // The name is copied into a string because the caller's view may be gone before the worker
    // reads it. The worker captures nothing else, so it never touches the bank.
    auto making = std::async(std::launch::async, [name = std::string(name)]() -> SharedClip {
        return std::make_shared<const AudioClip>(*Synthesize(name));
    });
    clips.emplace(std::string(name), making.share());
}

bool SoundBank::IsReady(std::string_view name) const {
    const auto found = clips.find(name);
    // A zero wait only polls. It can report ready because Prefetch forces std::launch::async; a
    // deferred task would never start by being polled.
    return found != clips.end() && found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
