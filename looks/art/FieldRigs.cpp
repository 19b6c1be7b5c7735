/*
 * Poses and paints the animated fixtures of the field. Each rig's PoseOf turns an animation name
 * and a time into a pose, the shared PoseFor picks which track supplies it, and Draw lays the
 * sprites out from that pose with glowing parts added as light. Times arrive unwrapped, so each
 * PoseOf decides whether an animation repeats or holds its end. Sprites are handed in at
 * construction and kept by the rig, so drawing paints no new art.
 */
#include "looks/art/FieldRigs.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/raster/ArtMath.h"
#include "looks/art/TurretArt.h"

namespace engine {
namespace {

// Negative times count as 0, so the result is never negative.
float FieldWrap(float time, float length) { return std::fmod(std::max(0.0f, time), length); }
// Stays at 1 once the animation is over, so one-shot animations hold their last pose.
float FieldShare(float time, float length) { return std::clamp(time / length, 0.0f, 1.0f); }

// Fast out, slow home: the shape of every kick.
float FieldKick(float u, float peakAt) { return u < peakAt ? u / peakAt : std::pow(1 - (u - peakAt) / (1 - peakAt), 2.0f); }

// Puts the blend mode back afterwards, so the sprites drawn next are not added as light.
void DrawFieldLight(Painter& painter, const Sprite& sprite, const glm::mat3& model, float alpha) {
  if (alpha <= 0) return;
  const BlendMode previous = painter.Blend();
  painter.SetBlend(BlendMode::Additive);
  painter.DrawSprite(sprite, model, Color::White().WithAlpha(std::min(1.0f, alpha)));
  painter.SetBlend(previous);
}

}  // namespace

// Tracks are not mixed: the last started one with a known name replaces the whole pose. The empty
// name matches no animation and so yields the rest pose. TrackTime is passed on as it is because
// the launcher needs to tell its first pass from later ones.
FieldPose FieldRig::PoseFor(const Skeleton& skeleton) const {
  FieldPose pose = PoseOf({}, 0);
  for (int track : skeleton.ActiveTracks()) {
    const TrackEntryPtr entry = skeleton.Current(track);
    if (entry && entry->HasStarted() && LengthOf(entry->Name())) pose = PoseOf(entry->Name(), entry->TrackTime());
  }
  return pose;
}

// Cancels the object's own rotation, given in degrees, so the mount stands still while the part on
// it turns.
void FieldRig::DrawUpright(Painter& painter, const Skeleton& skeleton, const Sprite& mount) {
  painter.DrawSprite(mount, Rotate2D(-glm::radians(skeleton.Object().RotationZ())));
}

TurretRig::TurretRig(Sprite mount, Sprite gun, Sprite flash, Sprite light)
    : FieldRig({{"shoot", SHOOT_LENGTH}, {"idle", IDLE_LENGTH}}),
      mount_(std::move(mount)), gun_(std::move(gun)), flash_(std::move(flash)), light_(std::move(light)) {}

FieldPose TurretRig::PoseOf(std::string_view name, float time) const {
  FieldPose pose;
  if (name == "shoot") {
    const float u = FieldShare(time, SHOOT_LENGTH);
    pose.kick = 0.07f * FieldKick(u, 0.12f);
    // Full for the first 15 percent, then out at u = 0.55.
    pose.flash = u < 0.15f ? 1 : std::max(0.0f, 1 - (u - 0.15f) * 2.5f);
    pose.light = 1;
  } else if (name == "idle") {
    // Blinks twice a pass, so a player sees it is live.
    const float u = FieldWrap(time, IDLE_LENGTH) / IDLE_LENGTH;
    // Lit from 0 to 0.12 and from 0.25 to 0.37 of the pass, and dim otherwise rather than dark.
    pose.light = (u < 0.12f || (u > 0.25f && u < 0.37f)) ? 1 : 0.15f;
  }
  return pose;
}

void TurretRig::Draw(Painter& painter, const Skeleton& skeleton) {
  const FieldPose pose = PoseFor(skeleton);
  DrawUpright(painter, skeleton, mount_);
  // The lights are placed through this matrix too, so they move with the gun when it kicks.
  const glm::mat3 gun = Translate2D({0, pose.kick});
  painter.DrawSprite(gun_, gun);
  DrawFieldLight(painter, light_, gun * Translate2D({0, 0.04f}) * Scale2D(glm::vec2(0.4f)), pose.light);
  // The burst grows from 1 to 1.5 times its size as it fades.
  DrawFieldLight(painter, flash_, gun * Translate2D({0, TurretArt::MUZZLE_Y}) * Scale2D(glm::vec2(1.0f + 0.5f * (1 - pose.flash))), pose.flash);
}

LauncherRig::LauncherRig(Sprite mount, Sprite tube, Sprite light)
    : FieldRig({{"charge", CHARGE_LENGTH}}), mount_(std::move(mount)), tube_(std::move(tube)), light_(std::move(light)) {}

FieldPose LauncherRig::PoseOf(std::string_view name, float time) const {
  FieldPose pose;
  if (name != "charge") return pose;
  const float u = FieldWrap(time, CHARGE_LENGTH) / CHARGE_LENGTH;
  // The light swells over the pass and is spent at its end, as the launcher fires.
  pose.flash = std::pow(u, 3.0f);
  // The recoil plays at the start of each pass except the first, when no charge has been completed
  // yet. Dividing by 0.2 stretches the first fifth of the pass over the whole kick.
  if (time >= CHARGE_LENGTH && u < 0.2f) {
    pose.kick = 0.05f * FieldKick(u / 0.2f, 0.2f);
    pose.scale = 1 + 0.06f * FieldKick(u / 0.2f, 0.2f);
  }
  return pose;
}

void LauncherRig::Draw(Painter& painter, const Skeleton& skeleton) {
  const FieldPose pose = PoseFor(skeleton);
  DrawUpright(painter, skeleton, mount_);
  const glm::mat3 tube = Translate2D({0, pose.kick}) * Scale2D(glm::vec2(pose.scale));
  painter.DrawSprite(tube_, tube);
  DrawFieldLight(painter, light_, tube * Translate2D({0, TurretArt::LAUNCHER_MOUTH_Y}) * Scale2D(glm::vec2(0.4f + 0.5f * pose.flash)), pose.flash);
}

SentryRig::SentryRig(Sprite totem, Sprite eye)
    : FieldRig({{"idle", IDLE_LENGTH}, {"shoot", SHOOT_LENGTH}, {"shoott", SHOOT_LENGTH}, {"shootp", SHOOT_LENGTH}, {"caution", CAUTION_LENGTH}}),
      totem_(std::move(totem)), eye_(std::move(eye)) {}

FieldPose SentryRig::PoseOf(std::string_view name, float time) const {
  FieldPose pose;
  pose.flash = 0.35f;  // the eye glows even at rest
  if (name == "idle") {
    const float a = 2 * PI * FieldWrap(time, IDLE_LENGTH) / IDLE_LENGTH;
    pose.offset = {0, 0.015f * std::sin(a)};
    pose.flash = 0.3f + 0.15f * std::sin(a);
  } else if (name == "shoot" || name == "shoott" || name == "shootp") {
    // The two side shots share the plain shot's motion and differ only in which way they lean.
    const float side = name == "shoott" ? -1.0f : name == "shootp" ? 1.0f : 0.0f;
    const float u = FieldShare(time, SHOOT_LENGTH);
    // At the peak, 30 percent in, the eye is at 1, the scale at 1.08 and a side shot's lean at
    // 0.18 radians.
    const float k = FieldKick(u, 0.3f);
    pose.flash = 0.35f + 0.65f * k;
    pose.scale = 1 + 0.08f * k;
    pose.lean = side * 0.18f * k;
  } else if (name == "caution") {
    const float u = FieldWrap(time, CAUTION_LENGTH) / CAUTION_LENGTH;
    // Starts halfway to red and makes one full swing a pass, so the colour repeats without a jump.
    pose.tint = Color::Lerp(Color::White(), Color::Rgb(0xFF6A5A), 0.5f + 0.5f * std::sin(u * 2 * PI));
    pose.offset = {0.012f * std::sin(time * 60), 0};
    pose.flash = 0.6f;
  }
  return pose;
}

void SentryRig::Draw(Painter& painter, const Skeleton& skeleton) {
  const FieldPose pose = PoseFor(skeleton);
  // Leans and grows from its foot, so it stays on the ground.
  const float foot = -TurretArt::SENTRY_SIZE.y * 0.42f;
  // Read from the right: the foot moves to the origin, the totem is scaled and turned there, then
  // goes back with the pose's offset.
  const glm::mat3 body = Translate2D(pose.offset + glm::vec2(0, foot)) * Rotate2D(pose.lean) * Scale2D(glm::vec2(pose.scale)) *
                         Translate2D({0, -foot});
  painter.DrawSprite(totem_, body, pose.tint);
  DrawFieldLight(painter, eye_, body * Translate2D(TurretArt::SENTRY_EYE) * Scale2D(glm::vec2(0.5f + 0.5f * pose.flash)), pose.flash);
}

SwapButtonRig::SwapButtonRig(Sprite pad, Sprite ring)
    : FieldRig({{"idle", IDLE_LENGTH}, {"down", DOWN_LENGTH}, {"up", UP_LENGTH}}), pad_(std::move(pad)), ring_(std::move(ring)) {}

FieldPose SwapButtonRig::PoseOf(std::string_view name, float time) const {
  FieldPose pose;
  if (name == "idle") {
    pose.light = 0.5f + 0.5f * std::sin(2 * PI * FieldWrap(time, IDLE_LENGTH) / IDLE_LENGTH);
  } else if (name == "down") {
    const float u = FieldShare(time, DOWN_LENGTH);
    // Ends at PRESSED_SCALE and holds there for as long as the animation stays on.
    pose.scale = 1 - (1 - PRESSED_SCALE) * u;
    pose.tint = Color::Lerp(Color::White(), Color::Rgb(0xA8A8B8), u);
  } else if (name == "up") {
    // Springs back past its size and settles.
    const float u = FieldShare(time, UP_LENGTH);
    // Starts at PRESSED_SCALE, where "down" ended. The cosine crosses zero at u = 1/3 and turns
    // negative, so the pad grows past 1; at u = 2/3 it exceeds its size by a third of the press
    // depth, and it ends at exactly 1.
    pose.scale = 1 - (1 - PRESSED_SCALE) * std::cos(u * PI * 1.5f) * (1 - u);
    pose.light = 1 - u;
  }
  return pose;
}

void SwapButtonRig::Draw(Painter& painter, const Skeleton& skeleton) {
  const FieldPose pose = PoseFor(skeleton);
  const glm::mat3 pad = Scale2D(glm::vec2(pose.scale));
  // Drawn before the pad so that it glows from behind, and left out of the pad's scale so that the
  // ring keeps its size during a press.
  DrawFieldLight(painter, ring_, Scale2D(glm::vec2(TurretArt::BUTTON_RADIUS * 2.6f / TurretArt::GLOW_SIZE)), 0.45f * pose.light);
  painter.DrawSprite(pad_, pad, pose.tint);
}

}  // namespace engine
