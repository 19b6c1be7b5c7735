#pragma once
// What every boss shooter shares: the boss picture it plays (`boss`, taken from its own
// object or children on the first frame when the builder did not set it), its cycle, run
// as a routine from the first frame until the object goes, and the projectiles it makes
// at offsets from its own position. An empty template name makes nothing.
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "kit/sound/Sound.h"

class BossShooter : public engine::Component {
 public:
  static constexpr int TRACK = 1;
  static constexpr float VOLUME = 0.5f;

  engine::Ref<engine::Skeleton> boss;

  void Start() override;

 protected:
  virtual engine::Routine Cycle() = 0;

  // `name` once on track 1, then "idle" looped.
  void PlayOnce(std::string_view name);
  void PlayLooped(std::string_view name);
  // A copy of `templateName` at the offset, unrotated; removed `life` seconds later when
  // `life` is positive. Null when nothing was made.
  engine::GameObject* Create(const std::string& templateName, const glm::vec3& offset, float life = 0);
  // The boss stands left of the cannon (a smaller x); not without a cannon.
  bool LeftOfCannon() const;
  static void PlaySound(Sound::Others sound) { Sound::Play(sound, VOLUME); }
};
