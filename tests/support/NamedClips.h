#pragma once
// Tiny silent clips named like the sounds they stand for, so tests hear by name and nothing
// is synthesized.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "kit/sound/ClipSource.h"

namespace frontendtest {

// A clip of `seconds` of silence, named.
inline std::shared_ptr<const engine::AudioClip> Clip(const std::string& name, float seconds = 0.05f) {
  const auto frames = static_cast<std::size_t>(seconds * engine::AudioClip::SAMPLE_RATE);
  return std::make_shared<const engine::AudioClip>(name, std::vector<std::int16_t>(frames * 2, 0));
}

// A clip source in place of the sound bank: every name gets a clip of that name.
class NamedClips : public ClipSource {
 public:
  std::shared_ptr<const engine::AudioClip> Get(std::string_view name) override { return Clip(std::string(name)); }
};

}  // namespace frontendtest
