/*
 * Turns whatever the skeleton is playing into one pose and paints the cannon from layered sprites
 * in that pose. Draw asks PoseFor, which evaluates each started track through PoseOf and merges
 * the results; the pose then drives the transforms, tints and opacities of the layers. The pose
 * methods are const and depend only on names, times and the default skin, so they can be called
 * without painting. Sprites are made the first time a draw needs them and then kept in the rig,
 * which is why Draw changes the rig.
 */
#include "looks/art/CannonRig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/raster/ArtMath.h"
#include "engine/raster/ArtScale.h"
#include "looks/art/CannonArt.h"

namespace engine {
namespace {

// "ban12" -> {"ban", 12}; a name without a skin number gives skin 0.
std::pair<std::string_view, int> SplitName(std::string_view name) {
  // The returned name part is a view into the caller's characters, so it must not outlive them.
  std::size_t digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
  int skin = 0;
  // On a number too large for an int, from_chars leaves skin as it was, so the result is again 0.
  if (digits < name.size()) std::from_chars(name.data() + digits, name.data() + name.size(), skin);
  return {name.substr(0, digits), skin};
}

// Starts at 0, passes 1 to peak at about 1.1 near t = 0.58, and comes back to exactly 1 at t = 1.
float EaseOutBack(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}

}  // namespace

// The default skin is clamped because PoseOf and PoseFor hand it on unchecked, and SpritesFor
// paints whatever number it gets.
CannonRig::CannonRig(int defaultSkin) : defaultSkin_(std::clamp(defaultSkin, 1, SKINS)) {
  for (int skin = 1; skin <= SKINS; ++skin) {
    const std::string n = std::to_string(skin);
    animations_.push_back({"ban" + n, SHOT_LENGTH});
    animations_.push_back({"idle" + n, IDLE_LENGTH});
    animations_.push_back({"begin" + n, BEGIN_LENGTH});
    animations_.push_back({"dongbang" + n, FROZEN_LENGTH});
    animations_.push_back({"cantshoot" + n, BLOCKED_LENGTH});
  }
}

const std::vector<RigAnimation>& CannonRig::Animations() const { return animations_; }

glm::vec2 CannonRig::MouthOffset() { return {0, CannonArt::MOUTH_Y}; }
glm::vec2 CannonRig::NextBallOffset() { return {0, CannonArt::NEXT_Y}; }

CannonRig::Pose CannonRig::PoseOf(std::string_view name, float time) const {
  Pose pose;
  pose.skin = defaultSkin_;
  // Must come before the name is split: an unknown name keeps the default skin instead of being
  // clamped to skin 1.
  if (!LengthOf(name)) return pose;
  const auto [kind, skin] = SplitName(name);
  pose.skin = std::clamp(skin, 1, SKINS);
  const float t = std::max(0.0f, time);
  if (kind == "ban") {
    // Kicks back fast, eases home; the flash holds full for two frames, then fades as it
    // grows; the loading runs over the rest of the shot.
    const float u = std::clamp(t / SHOT_LENGTH, 0.0f, 1.0f);
    // Peaks at 0.09 when u = 0.15, about 0.05 s in, then falls along a square: at u = 0.575 half
    // the way home is left in time but only a quarter of the recoil, 0.0225.
    pose.recoil = 0.09f * (u < 0.15f ? u / 0.15f : std::pow(1 - (u - 0.15f) / 0.85f, 2.0f));
    // The fade reaches 0 at u = 0.43, just after the bloom stops growing at 1.4 (u = 0.4).
    pose.flash = u < 0.1f ? 1 : std::max(0.0f, 1 - (u - 0.1f) * 3);
    pose.bloom = 0.8f + 0.6f * std::min(1.0f, u * 2.5f);
    pose.scale = 1 + 0.04f * std::sin(u * PI);
    // Past the end load keeps its -1, so an entry held on its last frame does not go on drawing
    // the loading lights.
    if (t < SHOT_LENGTH) pose.load = std::clamp((u - 0.1f) / 0.9f, 0.0f, 1.0f);
  } else if (kind == "idle") {
    // One whole sine per loop, so the end of a pass meets the start of the next without a jump.
    pose.scale = 1 + 0.012f * std::sin(2 * PI * t / IDLE_LENGTH);
  } else if (kind == "begin") {
    // Drops in from above, grows with an overshoot and settles.
    const float u = std::clamp(t / BEGIN_LENGTH, 0.0f, 1.0f);
    // The three parts finish in turn: opacity at 0.4 s, the drop at 0.75 s, the growth at about
    // 0.86 s. The lower bound keeps rounding at the very start from giving a negative, mirrored
    // scale.
    pose.scale = std::max(0.0f, EaseOutBack(std::min(1.0f, u * 1.4f)));
    pose.offset = {0, 0.6f * std::pow(1 - std::min(1.0f, u * 1.6f), 2.0f)};
    pose.tint = Color::White().WithAlpha(std::min(1.0f, u * 3));
  } else if (kind == "dongbang") {
    const float u = std::clamp(t / FROZEN_LENGTH, 0.0f, 1.0f);
    // Ramps up over the first sixth and down over the last. Tint and shiver are both scaled by it,
    // so the cannon enters and leaves the ice without a jump.
    pose.frost = std::min(1.0f, u * 6) * std::min(1.0f, (1 - u) * 6);
    pose.tint = Color::Lerp(Color::White(), Color::Rgb(0x9CCBFF), pose.frost);
    pose.offset = {0.006f * std::sin(t * 90) * pose.frost, 0};
  } else if (kind == "cantshoot") {
    const float u = std::clamp(t / BLOCKED_LENGTH, 0.0f, 1.0f);
    const float fade = 1 - u;
    pose.offset = {0.035f * std::sin(t * 55) * fade, 0};
    // Pulses between 0 and 1 under the fade; at t = 0 it is already 0.5, so the blocked cannon
    // reddens at once.
    const float red = (0.5f + 0.5f * std::sin(t * 30)) * fade;
    pose.tint = Color::Lerp(Color::White(), Color::Rgb(0xFF5A5A), red);
  }
  return pose;
}

// Peaks such as recoil, flash and frost take the largest value, while scale and tint multiply and
// offsets add. That way an idle track layered over a shot does not cancel it.
CannonRig::Pose CannonRig::PoseFor(const Skeleton& skeleton) const {
  Pose pose;
  pose.skin = defaultSkin_;
  // Later tracks are layered over earlier ones; the last playing one names the skin.
  for (int track : skeleton.ActiveTracks()) {
    const TrackEntryPtr entry = skeleton.Current(track);
    if (!entry || !entry->HasStarted()) continue;
    const Pose p = PoseOf(entry->Name(), entry->AnimationTime());
    pose.skin = p.skin;
    pose.recoil = std::max(pose.recoil, p.recoil);
    // Bloom belongs to the flash it came with, so the two are taken from the same track as a pair.
    if (p.flash > pose.flash) {
      pose.flash = p.flash;
      pose.bloom = p.bloom;
    }
    // The largest value also works for "not loading": -1 loses to any real progress.
    pose.load = std::max(pose.load, p.load);
    pose.scale *= p.scale;
    pose.offset += p.offset;
    pose.frost = std::max(pose.frost, p.frost);
    pose.tint = pose.tint * p.tint;
  }
  return pose;
}

// The returned reference stays good when other skins are added later, since a map does not move
// its elements.
const CannonRig::Sprites& CannonRig::SpritesFor(int skin) {
  auto it = sprites_.find(skin);
  if (it != sprites_.end()) return it->second;
  const CannonParts parts = CannonArt::Parts(skin);
  const glm::vec2 size(CannonArt::WORLD_SIZE);
  const std::string prefix = "cannon/" + std::to_string(skin) + "/";
  Sprites s{MakeSprite(prefix + "base", parts.base, size), MakeSprite(prefix + "barrel", parts.barrel, size),
            MakeSprite(prefix + "cap", parts.cap, size)};
  return sprites_.emplace(skin, std::move(s)).first->second;
}

// Name and painter count only on the first call for a slot; after that the stored sprite is
// returned.
const Sprite& CannonRig::Shared(Sprite& slot, const char* name, Raster (*paint)()) {
  if (!slot) slot = MakeSprite(name, paint(), glm::vec2(CannonArt::WORLD_SIZE));
  return slot;
}

// Kept apart from Shared because the flash has its own size and a pivot off the default, from
// which it is scaled.
const Sprite& CannonRig::FlashSprite() {
  if (!flash_)
    flash_ = MakeSprite("cannon/flash", CannonArt::Flash(), {CannonArt::FLASH_WIDTH, CannonArt::FLASH_HEIGHT},
                        {0.5f, CannonArt::FLASH_PIVOT_Y});
  return flash_;
}

// Expects load from 0 to 1 and additive blending already set by Draw. Opacities carry the tint's
// alpha, so the lights fade with the cannon.
void CannonRig::DrawLoading(Painter& painter, const glm::mat3& body, const Pose& pose) {
  constexpr int ARC_POINTS = 24;
  constexpr float RING_RADIUS = 0.215f, RING_WIDTH = 0.045f;
  constexpr int RUNNERS = 3;
  constexpr float RAIL_X = 0.22f;
  const Color light = Color::Rgb(0xBFF4FF).WithAlpha(pose.tint.a);
  // Stays at 1 until load reaches 5/6, then drops to 0 at the end.
  const float fade = std::min(1.0f, (1 - pose.load) * 6);  // out quickly at the end
  painter.PushTransform(body);
  // The ring fills clockwise from the top, round the cup of the next ball.
  const glm::vec2 cup = NextBallOffset();
  // At load 0.5 the sweep is PI, so the arc runs from the top down the right side to the bottom.
  const float sweep = 2 * PI * pose.load;
  if (sweep > 0) {
    std::vector<glm::vec2> arc;
    for (int i = 0; i <= ARC_POINTS; ++i)
      arc.push_back(cup + Polar(PI / 2 - sweep * static_cast<float>(i) / ARC_POINTS, RING_RADIUS));
    // A wide faint line under a narrow bright one gives the ring its halo.
    painter.DrawPolyline(arc, RING_WIDTH * 2.2f, light.WithAlpha(0.3f * fade * light.a));
    painter.DrawPolyline(arc, RING_WIDTH, light.WithAlpha(fade * light.a));
  }
  // Lights race up both flanks from the cup to the chamber, one after another.
  for (int k = 0; k < RUNNERS; ++k) {
    // Runner k sets off at load 0.3k / 1.6 and needs 0.625 of the loading: the three start at 0,
    // 0.19 and 0.375, and the last arrives exactly at load 1.
    const float u = std::clamp(pose.load * 1.6f - 0.3f * static_cast<float>(k), 0.0f, 1.0f);
    if (u <= 0 || u >= 1) continue;
    const float y = cup.y + (MouthOffset().y + 0.3f - cup.y) * u;
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec2 at{side * RAIL_X, y - pose.recoil};
      painter.FillCircle(at, 0.06f, light.WithAlpha(0.35f * fade * light.a));
      painter.FillCircle(at, 0.028f, Color::White().WithAlpha(fade * light.a));
    }
  }
  painter.PopTransform();
}

void CannonRig::Draw(Painter& painter, const Skeleton& skeleton) {
  const Pose pose = PoseFor(skeleton);
  if (pose.scale <= 0 || pose.tint.a <= 0) return;
  const Sprites& s = SpritesFor(pose.skin);
  const glm::mat3 body = Translate2D(pose.offset) * Scale2D(glm::vec2(pose.scale));
  const Color tint = pose.tint;
  // The shadow takes only the alpha, so the blue or red tint does not colour the ground.
  painter.DrawSprite(Shared(shadow_, "cannon/shadow", CannonArt::Shadow), body, Color::White().WithAlpha(tint.a));
  painter.DrawSprite(s.base, body, tint);
  // The recoil is applied inside the body's transform, so it shrinks and grows with the cannon.
  painter.DrawSprite(s.barrel, body * Translate2D({0, -pose.recoil}), tint);
  painter.DrawSprite(s.cap, body, tint);
  if (pose.flash > 0 || pose.load >= 0) {
    const BlendMode previous = painter.Blend();
    painter.SetBlend(BlendMode::Additive);
    if (pose.flash > 0)
      painter.DrawSprite(FlashSprite(), body * Translate2D({0, CannonArt::MUZZLE_Y - pose.recoil}) * Scale2D(glm::vec2(pose.bloom)),
                         Color::White().WithAlpha(pose.flash * tint.a));
    if (pose.load >= 0) DrawLoading(painter, body, pose);
    painter.SetBlend(previous);
  }
  // Comes after the old blend mode is restored, so the ice is laid over the cannon rather than
  // added as light.
  if (pose.frost > 0)
    painter.DrawSprite(Shared(frost_, "cannon/frost", CannonArt::Frost), body, Color::White().WithAlpha(pose.frost * tint.a));
}

}  // namespace engine
