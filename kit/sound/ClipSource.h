#pragma once
// Where Sound and Music get a clip they have not been handed: a sound of SoundNames by its
// name. The game's sound bank is one; the players know only this, so they sit below the
// game's sounds and tests can hand them any clips.
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

class ClipSource {
 public:
  virtual ~ClipSource() = default;
  // The clip of that name, or null when the source has none.
  virtual std::shared_ptr<const engine::AudioClip> Get(std::string_view name) = 0;
};
