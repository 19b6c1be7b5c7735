#pragma once
// The rigs of the scene objects that are not creatures, drawn from the art library's
// turret/, launcher/, sentry and button/ pictures (TurretArt). Local units are world
// units, centred on the object.
//
// - TurretRig: the gun turns with its object while its mount stays upright on the screen.
//   The barrel points down the local -y (the turret turns its up axis away from its
//   target), its muzzle at TurretArt::MUZZLE_Y. "shoot": the gun kicks back and a flash
//   bursts from the muzzle; "idle" (looped): a warning light on the gun blinks.
// - LauncherRig: the same mount under a mortar tube. "charge" (looped, one pass per shot;
//   set the skeleton's timeScale to CHARGE_LENGTH / the launcher's rate): a light swells
//   in the tube's mouth, and each pass after the first begins with the tube's kick.
// - SentryRig: the totem of a boss shooter that stands alone. At rest its eye glows
//   steadily; "idle" (looped) bobs and breathes; "shoot", "shoott" and "shootp" flare the
//   eye and lean it straight, left or right; "caution" (looped) glows red and shakes.
// - SwapButtonRig: the round pad with its arrow (left or right), drawn at
//   TurretArt::BUTTON_RADIUS; "idle" (looped) pulses a ring round it; "down" presses it in
//   (darker, smaller) and holds; "up" springs it back.
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/anim/SkeletonRig.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

// What one moment of a field rig looks like; each rig uses the parts it has.
struct FieldPose {
  float kick = 0;       // world units the gun slides back (towards +y)
  float flash = 0;      // 0 to 1: the muzzle flash, the eye's flare, the tube's light
  float lean = 0;       // radians, anticlockwise
  glm::vec2 offset{0};  // bob and shake
  float scale = 1;
  float light = 0;      // 0 to 1: the turret's warning light, the button's ring
  Color tint = Color::White();
};

// The pose on the skeleton's last track that plays a clip the rig knows.
class FieldRig : public SkeletonRig {
 public:
  const std::vector<RigAnimation>& Animations() const override { return animations_; }
  virtual FieldPose PoseOf(std::string_view name, float time) const = 0;
  FieldPose PoseFor(const Skeleton& skeleton) const;

 protected:
  explicit FieldRig(std::vector<RigAnimation> animations) : animations_(std::move(animations)) {}
  // Draws `mount` upright on the screen whatever the object's turn.
  static void DrawUpright(Painter& painter, const Skeleton& skeleton, const Sprite& mount);

 private:
  std::vector<RigAnimation> animations_;
};

class TurretRig : public FieldRig {
 public:
  static constexpr float SHOOT_LENGTH = 0.35f;
  static constexpr float IDLE_LENGTH = 1.2f;
  TurretRig(Sprite mount, Sprite gun, Sprite flash, Sprite light);
  FieldPose PoseOf(std::string_view name, float time) const override;
  void Draw(Painter& painter, const Skeleton& skeleton) override;

 private:
  Sprite mount_, gun_, flash_, light_;
};

class LauncherRig : public FieldRig {
 public:
  static constexpr float CHARGE_LENGTH = 1;
  LauncherRig(Sprite mount, Sprite tube, Sprite light);
  // `time` is the clip's whole track time, so the first pass does not kick.
  FieldPose PoseOf(std::string_view name, float time) const override;
  void Draw(Painter& painter, const Skeleton& skeleton) override;

 private:
  Sprite mount_, tube_, light_;
};

class SentryRig : public FieldRig {
 public:
  static constexpr float IDLE_LENGTH = 2.0f;
  static constexpr float SHOOT_LENGTH = 0.6f;
  static constexpr float CAUTION_LENGTH = 0.5f;
  SentryRig(Sprite totem, Sprite eye);
  FieldPose PoseOf(std::string_view name, float time) const override;
  void Draw(Painter& painter, const Skeleton& skeleton) override;

 private:
  Sprite totem_, eye_;
};

class SwapButtonRig : public FieldRig {
 public:
  static constexpr float IDLE_LENGTH = 1.4f;
  static constexpr float DOWN_LENGTH = 0.08f;
  static constexpr float UP_LENGTH = 0.25f;
  static constexpr float PRESSED_SCALE = 0.9f;
  SwapButtonRig(Sprite pad, Sprite ring);
  FieldPose PoseOf(std::string_view name, float time) const override;
  void Draw(Painter& painter, const Skeleton& skeleton) override;

 private:
  Sprite pad_, ring_;
};

}  // namespace engine
