/*
 * Turns a clip name and a time into a pose, and draws a creature's painted parts in that pose.
 * Each draw picks the clip from the skeleton's tracks, updates the creature's trail, and then
 * layers light, ghosts, shadow, body, mouth, eyes and warning from back to front. The parts are
 * painted once, on the first draw, and shared by every skeleton the rig draws; only the trails are
 * kept per skeleton. Poses are computed afresh from the time, so they hold no state between
 * frames.
 */
#include "looks/art/BossRig.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/raster/ArtMath.h"
#include "engine/raster/ArtScale.h"

namespace engine {
namespace {

// Rises from 0 at t = 0 to 1 at t = 1, overshooting on the way to about 1.12 near t = 0.56, which
// gives the creature its springy pop. Expects t within 0 to 1.
float BossEaseOutBack(float t) {
  const float c1 = 1.9f, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The pose of a shot clip leaning to `side` (-1, 0, 1).
BossRig::Pose ShotPose(float u, float side) {
  BossRig::Pose pose;
  pose.side = side;
  const float at = BossRig::SHOT_AT;
  if (u < at) {
    // Winds up: crouches and draws breath.
    const float w = u / at;
    pose.scale = {1 + 0.08f * w, 1 - 0.1f * w};
    pose.mouth = 0.4f * w;
    // Positive turns are anticlockwise, so the minus sign tips the creature towards the side it
    // fires at. The firing half starts from this same lean, so the turn does not jump.
    pose.turn = -side * 0.12f * w;
  } else {
    // Fires: stretches up, mouth wide, the flash fading as it settles.
    const float f = (u - at) / (1 - at);
    // Is 1 at the moment of firing and falls to 0 by the end. The scale therefore snaps from
    // {1.08, 0.9} to {0.94, 1.1} when the shot leaves, then eases back to {1, 1}.
    const float kick = std::pow(1 - f, 2.0f);
    pose.scale = {1 - 0.06f * kick, 1 + 0.1f * kick};
    pose.mouth = 0.4f + 0.6f * kick;
    pose.flash = kick;
    pose.turn = -side * 0.12f * (1 - f);
    pose.offset = {side * 0.06f * kick, 0.04f * kick};
  }
  return pose;
}

}  // namespace

const std::vector<std::string>& BossRig::ClipNames() {
  static const std::vector<std::string> names{"idle",   "hello",  "trungdan", "die",     "shoot",
                                              "shoott", "shootp", "caution",  "bienmat", "hienra"};
  return names;
}

BossRig::BossRig(std::string family, float worldSize, Looks looks)
    : family_(std::move(family)), worldSize_(worldSize), looks_(std::move(looks)) {
  // Matched to ClipNames by position: a clip added or moved there needs the same change here. The
  // parts are not painted in this constructor, because the family's Body and Mouth cannot be
  // reached through virtual calls until the family itself is constructed.
  const float lengths[] = {IDLE_LENGTH,  HELLO_LENGTH, HIT_LENGTH,     DIE_LENGTH,    SHOOT_LENGTH,
                           SHOOT_LENGTH, SHOOT_LENGTH, CAUTION_LENGTH, VANISH_LENGTH, APPEAR_LENGTH};
  for (std::size_t i = 0; i < ClipNames().size(); ++i) animations_.push_back({ClipNames()[i], lengths[i]});
}

const std::vector<RigAnimation>& BossRig::Animations() const { return animations_; }

Raster BossRig::Canvas() const {
  const int side = static_cast<int>(std::lround(worldSize_ * PIXELS_PER_UNIT));
  return Raster(side, side);
}

// Raster rows run downwards, so y is flipped. At(0.5, 0.5) is 150 pixels right of the centre and
// 150 above it.
glm::vec2 BossRig::At(float x, float y) const {
  const float half = worldSize_ * PIXELS_PER_UNIT / 2;
  return {half + x * PIXELS_PER_UNIT, half - y * PIXELS_PER_UNIT};
}

// The grown ink shape goes down first and the paint covers its middle, leaving a rim `rim` pixels
// wide. Paint that is not opaque would let the ink show through.
void BossRig::Outlined(Raster& canvas, const Shape& shape, const Paint& paint, const Color& ink, float rim) {
  canvas.Fill(shape.Grow(rim), ink);
  canvas.Fill(shape, paint);
}

// The exact comparison works for the poses built here, whose side is exactly -1, 0 or 1. Side
// shots leave at the mouth's height.
glm::vec2 BossRig::ShotPoint(float side) const {
  if (side == 0) return looks_.mouthAt;
  return {side * looks_.sideReach, looks_.mouthAt.y};
}

Raster BossRig::EyesPicture(Eyes eyes) const {
  Raster canvas = Canvas();
  const Color ink = Color::Rgb(0x1E1426);
  for (const Eye& eye : looks_.eyes) {
    const glm::vec2 c = At(eye.at.x, eye.at.y);
    const float r = Len(eye.radius);
    switch (eyes) {
      case Eyes::Open:
        canvas.Fill(Shape::Disc(c, r).Grow(r * 0.12f), ink);
        canvas.Fill(Shape::Disc(c, r), looks_.sclera);
        canvas.Fill(Shape::Disc(c + glm::vec2(0, r * 0.12f), r * 0.58f), Paint::Radial(c, r * 0.6f, Gradient(looks_.iris, Color::Lerp(looks_.iris, ink, 0.5f))));
        canvas.Fill(Shape::Disc(c + glm::vec2(0, r * 0.12f), r * 0.28f), ink);
        canvas.Fill(Shape::Disc(c + glm::vec2(-r * 0.25f, -r * 0.22f), r * 0.16f), Color::White());
        // The upper lid, so the eye reads as looking, not staring.
        canvas.Fill(Shape::Disc(c, r).Intersect(Shape::Box({c.x - r * 1.2f, c.y - r * 1.3f, r * 2.4f, r * 0.55f})), looks_.lid);
        break;
      case Eyes::Closed:
        canvas.Fill(Shape::Arc(c + glm::vec2(0, -r * 0.35f), r * 0.9f, r * 0.22f, PI * 0.15f, PI * 0.85f), ink);
        break;
      case Eyes::Hurt: {
        // Squeezed shut: two strokes meeting at the eye's inner corner.
        const float inward = eye.at.x > 0 ? -1.0f : 1.0f;
        const glm::vec2 tip = c + glm::vec2(inward * r * 0.6f, 0);
        const glm::vec2 outer(c.x - inward * r * 0.7f, 0);
        canvas.Fill(Shape::Polyline({{outer.x, c.y - r * 0.6f}, tip, {outer.x, c.y + r * 0.6f}}, r * 0.28f), ink);
        break;
      }
      case Eyes::Dead:
        // Crossed out on a pale disc, so the cross shows whatever the eye's colour.
        canvas.Fill(Shape::Disc(c, r).Grow(r * 0.12f), ink);
        canvas.Fill(Shape::Disc(c, r), Color::Lerp(looks_.sclera, Color::White(), 0.75f));
        canvas.Fill(Shape::Line(c + glm::vec2(-r, -r) * 0.65f, c + glm::vec2(r, r) * 0.65f, r * 0.3f), ink);
        canvas.Fill(Shape::Line(c + glm::vec2(-r, r) * 0.65f, c + glm::vec2(r, -r) * 0.65f, r * 0.3f), ink);
        break;
    }
  }
  return canvas;
}

void BossRig::PaintParts() {
  const glm::vec2 size(worldSize_);
  body_ = MakeSprite(family_ + "/body", Body(), size);
  mouth_ = MakeSprite(family_ + "/mouth", Mouth(), size);
  const char* eyeNames[] = {"/eyes", "/eyes-closed", "/eyes-hurt", "/eyes-dead"};
  // The names follow the order of the Eyes enum, because Draw uses the enum value as the index.
  // This appends, so PaintParts must run only once, which painted_ ensures.
  for (int e = 0; e < 4; ++e) eyes_.push_back(MakeSprite(family_ + eyeNames[e], EyesPicture(static_cast<Eyes>(e)), size));
  Raster glow(128, 128);
  glow.Fill(Shape::Disc({64, 64}, 63), Paint::Radial({64, 64}, 63, Gradient{{0, Color::White()}, {0.35f, Color::White().WithAlpha(0.6f)}, {1, Color::Clear()}}));
  // One world unit in size, so the scale given when drawing it is its width and height in world
  // units.
  glowDisc_ = MakeSprite(family_ + "/glow", glow, glm::vec2(1));
  // The warning badge: a red disc with a white "!", read at a glance over the creature.
  Raster badge(128, 128);
  badge.Fill(Shape::Disc({64, 64}, 62), Color::Rgb(0x3A0A0A));
  badge.Fill(Shape::Disc({64, 64}, 55), Paint::Radial({56, 52}, 60, Gradient(Color::Rgb(0xFF6A50), Color::Rgb(0xD01A14))));
  badge.Fill(Shape::Line({64, 28}, {64, 74}, 16), Color::White());
  badge.Fill(Shape::Disc({64, 95}, 9), Color::White());
  warningBadge_ = MakeSprite(family_ + "/warning", badge, glm::vec2(1));
  painted_ = true;
}

BossRig::Pose BossRig::PoseOf(std::string_view name, float time) const {
  Pose pose;
  const auto length = LengthOf(name);
  if (!length) return pose;
  const float t = std::max(0.0f, time);
  // Negative times count as 0 and times past the end hold the last moment, which is what keeps a
  // finished "bienmat" invisible.
  const float u = Clamp01(t / *length);
  if (name == "idle") {
    // Width and height change in opposite directions, so the creature seems to keep its volume.
    // Whole sine waves make the end of the pass meet its start.
    const float breath = std::sin(2 * PI * u);
    pose.scale = {1 + 0.025f * breath, 1 - 0.025f * breath};
    pose.offset = {0, 0.025f * std::sin(2 * PI * u + PI / 2)};
    pose.eyes = u > 0.86f && u < 0.92f ? Eyes::Closed : Eyes::Open;
  } else if (name == "hello") {
    // The pop is over at u = 0.625, which is 0.75 seconds in, and the rest of the clip is left for
    // the sway and the blink.
    const float pop = std::max(0.0f, BossEaseOutBack(Clamp01(u * 1.6f)));
    pose.scale = {pop, pop};
    pose.offset = {0, -0.5f * std::pow(1 - Clamp01(u * 1.6f), 2.0f)};
    pose.alpha = Clamp01(u * 5);
    pose.mouth = 0.7f * std::sin(PI * Clamp01((u - 0.3f) / 0.5f));
    pose.turn = 0.12f * std::sin(u * 4 * PI) * (1 - u);
    pose.eyes = u > 0.85f && u < 0.93f ? Eyes::Closed : Eyes::Open;
  } else if (name == "trungdan") {
    // Every movement is scaled by this, so the creature is back in place when the clip ends,
    // whatever the phase of the shakes.
    const float fade = 1 - u;
    pose.offset = {0.05f * std::sin(t * 70) * fade, 0.09f * fade * fade};
    pose.scale = {1 + 0.12f * fade * fade, 1 - 0.14f * fade * fade};
    pose.turn = 0.08f * std::sin(t * 50) * fade;
    pose.eyes = u < 0.75f ? Eyes::Hurt : Eyes::Open;
    pose.mouth = 0.5f * fade;
    // Full brightness for the first 0.06 seconds, then a fall to nothing with the rest of the
    // flinch.
    pose.glow = u < 0.12f ? 1 : fade;
  } else if (name == "die") {
    pose.eyes = Eyes::Dead;
    // The stages overlap: fully grey at a third of the clip, tipped over at two thirds, and fading
    // from 0.45 on. Alpha ends at 0.25, so a faint body remains.
    pose.grey = Clamp01(u * 3);
    pose.turn = -0.45f * Clamp01(u * 1.5f);
    pose.offset = {0.04f * std::sin(t * 40) * (1 - Clamp01(u * 2)), -0.35f * u * u};
    pose.scale = glm::vec2(1 - 0.3f * u);
    pose.alpha = 1 - 0.75f * Clamp01((u - 0.45f) / 0.55f);
    pose.mouth = 0.6f;
  } else if (name == "shoot") {
    pose = ShotPose(u, 0);
  } else if (name == "shoott") {
    pose = ShotPose(u, -1);
  } else if (name == "shootp") {
    pose = ShotPose(u, 1);
  } else if (name == "caution") {
    // Starts at 0, peaks halfway and returns to 0, so the loop has no jump. The warning then runs
    // between 0.35 and 1 and does not go out between pulses.
    const float pulse = 0.5f + 0.5f * std::sin(2 * PI * u - PI / 2);
    pose.warning = 0.35f + 0.65f * pulse;
    pose.offset = {0.02f * std::sin(t * 60), 0};
    pose.scale = {1 + 0.04f * pulse, 1 + 0.04f * pulse};
    pose.mouth = 0.3f;
  } else if (name == "bienmat") {
    pose.scale = {1 - 0.9f * u, 1 + 0.6f * u};
    pose.offset = {0, 0.3f * u};
    pose.alpha = 1 - u;
    pose.eyes = Eyes::Closed;
    // Brightest at u of about 0.42 and gone by 0.83, before the creature has quite faded. The max
    // stops rounding in the sine from giving a slightly negative strength.
    pose.puff = std::max(0.0f, std::sin(PI * Clamp01(u * 1.2f)));
    pose.puffSize = 0.6f + 0.9f * u;
  } else if (name == "hienra") {
    const float grow = std::max(0.0f, BossEaseOutBack(u));
    // Width grows from nothing but height from 0.4, so the creature opens out from a thin upright
    // line. The overshoot makes it briefly about 1.12 wide and 1.07 high.
    pose.scale = {grow, 0.4f + 0.6f * grow};
    pose.alpha = Clamp01(u * 2.5f);
    pose.eyes = u < 0.6f ? Eyes::Closed : Eyes::Open;
    pose.puff = 1 - u;
    pose.puffSize = 1.4f - 0.7f * u;
  }
  return pose;
}

BossRig::Pose BossRig::PoseFor(const Skeleton& skeleton) const {
  // The fallback when no track plays a clip of this rig. Each matching track overwrites the one
  // before, so the last one wins.
  Pose pose = PoseOf("idle", 0);
  for (int track : skeleton.ActiveTracks()) {
    const TrackEntryPtr entry = skeleton.Current(track);
    if (entry && entry->HasStarted() && LengthOf(entry->Name())) pose = PoseOf(entry->Name(), entry->AnimationTime());
  }
  return pose;
}

const BossRig::Trail& BossRig::FollowTrail(const Skeleton& skeleton) {
  const std::int64_t frame = Time::frameCount;
  // Drops trails not drawn for more than 60 frames, so skeletons that are gone do not pile up. A
  // creature that returns after such a pause starts with no trail.
  std::erase_if(trails_, [frame](const auto& entry) { return entry.second.frame < frame - 60; });
  Trail& trail = trails_[&skeleton];
  const glm::vec2 now(skeleton.Object().Position());
  // A second draw in the same frame must not advance the trail: the position would equal the last
  // one, and the creature would seem to stand still and lose a point.
  if (trail.frame == frame) return trail;
  // A negative frame marks a new trail, whose last position means nothing yet. Both tests need the
  // old position, so they come before it is overwritten.
  const bool jumped = trail.frame < 0 || glm::length(now - trail.last) > TRAIL_JUMP;
  const bool still = now == trail.last;
  trail.frame = frame;
  trail.last = now;
  if (jumped) {
    trail.points.clear();
  } else if (still) {
    // Standing, the trail catches up with it.
    if (!trail.points.empty()) trail.points.erase(trail.points.begin());
  } else if (trail.points.empty() || glm::length(now - trail.points.back()) >= TRAIL_SPACING) {
    trail.points.push_back(now);
    if (trail.points.size() > TRAIL_LENGTH) trail.points.erase(trail.points.begin());
  }
  return trail;
}

void BossRig::Draw(Painter& painter, const Skeleton& skeleton) {
  if (!painted_) PaintParts();
  const Pose pose = PoseFor(skeleton);
  const Trail& trail = FollowTrail(skeleton);
  // Drawn before the early return below, since the light has to show even while the creature is
  // fully transparent or has no width, as at the start of "hienra".
  if (pose.puff > 0.01f) {
    const BlendMode before = painter.Blend();
    painter.SetBlend(BlendMode::Additive);
    painter.DrawSprite(glowDisc_, Translate2D(pose.offset) * Scale2D(glm::vec2(worldSize_ * 1.3f * pose.puffSize)),
                       looks_.accent.WithAlpha(0.9f * pose.puff));
    painter.DrawSprite(glowDisc_, Translate2D(pose.offset) * Scale2D(glm::vec2(worldSize_ * 0.5f * pose.puffSize)),
                       Color::White().WithAlpha(0.8f * pose.puff));
    painter.SetBlend(before);
  }
  if (pose.alpha <= 0 || pose.scale.x <= 0 || pose.scale.y <= 0) return;
  const float a = pose.alpha;
  // The trail: fading ghosts of the body where it passed, and a streak of light low behind it.
  if (!trail.points.empty()) {
    const BlendMode before = painter.Blend();
    for (std::size_t i = 0; i < trail.points.size(); ++i) {
      // Divided by the full length, not the current count, so a young trail starts faint: with
      // three points the newest has a share of 3/12, and only a full trail reaches 1.
      const float share = static_cast<float>(i + 1) / static_cast<float>(TRAIL_LENGTH);
      // Points are world positions while drawing is relative to the creature, so its current
      // position is subtracted.
      const glm::mat3 at = Translate2D(trail.points[i] - trail.last);
      // Restored on each pass because the glow of the pass before left the blend additive.
      painter.SetBlend(before);
      painter.DrawSprite(body_, at * Scale2D(pose.scale * (0.75f + 0.25f * share)),
                         Color::Lerp(looks_.accent, Color::White(), 0.4f).WithAlpha(0.3f * share * a));
      painter.SetBlend(BlendMode::Additive);
      painter.DrawSprite(glowDisc_, at * Translate2D({0, -worldSize_ * 0.15f}) * Scale2D(glm::vec2(worldSize_ * (0.2f + 0.4f * share))),
                         looks_.accent.WithAlpha(0.7f * share * a));
    }
    painter.SetBlend(before);
  }
  // The creature stands on its shadow, which stays on the ground as it moves.
  painter.DrawSprite(glowDisc_, Translate2D({0, -worldSize_ * 0.36f}) * Scale2D({worldSize_ * 0.75f * pose.scale.x, worldSize_ * 0.16f}),
                     Color::Black().WithAlpha(0.45f * a));
  // Applied from right to left: scale, turn, then offset. Parts drawn through this matrix move
  // with the body, while the ground shadow and the warning badge leave it out and stay level.
  const glm::mat3 body = Translate2D(pose.offset) * Rotate2D(pose.turn) * Scale2D(pose.scale);
  const BlendMode previous = painter.Blend();
  if (pose.warning > 0) {
    painter.SetBlend(BlendMode::Additive);
    painter.DrawSprite(glowDisc_, body * Scale2D(glm::vec2(worldSize_ * 1.2f)), Color::Rgb(0xFF3A2A).WithAlpha(pose.warning * a));
    painter.SetBlend(previous);
  }
  const Color tint = Color::Lerp(Color::White(), Color::Rgb(0x8A8690), pose.grey).WithAlpha(a);
  painter.DrawSprite(body_, body, tint);
  if (pose.mouth > 0.02f) {
    // The mouth opens about its centre, wider as it opens.
    const glm::vec2 m = looks_.mouthAt;
    // Moves the mouth to the origin, scales it and moves it back; scaling alone would pull it
    // towards the creature's centre. At 0.4 open it is 0.82 wide and 0.4 high.
    painter.DrawSprite(mouth_, body * Translate2D(m) * Scale2D({0.7f + 0.3f * pose.mouth, pose.mouth}) * Translate2D(-m), tint);
  }
  // Takes only the alpha, so the eyes keep their colours while the body greys.
  painter.DrawSprite(eyes_[static_cast<std::size_t>(pose.eyes)], body, Color::White().WithAlpha(a));
  if (pose.glow > 0 || pose.flash > 0 || pose.warning > 0) {
    painter.SetBlend(BlendMode::Additive);
    // Adding the body's own picture over itself brightens just its shape and leaves the
    // surroundings alone.
    if (pose.glow > 0) painter.DrawSprite(body_, body, Color::Rgb(0xFFB0A0).WithAlpha(0.8f * pose.glow * a));
    if (pose.warning > 0) painter.DrawSprite(body_, body, Color::Rgb(0xFF4030).WithAlpha(0.55f * pose.warning * a));
    if (pose.flash > 0) {
      // Used inside the body's matrix, so the flash follows the lean and stretch of the shot. Its
      // disc shrinks from 1 unit to 0.5 as it fades.
      const glm::vec2 at = ShotPoint(pose.side);
      painter.DrawSprite(glowDisc_, body * Translate2D(at) * Scale2D(glm::vec2(0.5f + 0.5f * pose.flash)), looks_.accent.WithAlpha(pose.flash * a));
      painter.DrawSprite(glowDisc_, body * Translate2D(at) * Scale2D(glm::vec2(0.25f)), Color::White().WithAlpha(pose.flash * a));
    }
    // Back to the caller's blend, which the badge below is drawn with.
    painter.SetBlend(previous);
  }
  if (pose.warning > 0) {
    // At the creature's upper right, clear of the health bar that levels hang over its head.
    const float badge = worldSize_ * 0.3f * (0.85f + 0.3f * pose.warning);
    painter.DrawSprite(warningBadge_, Translate2D({worldSize_ * 0.45f, worldSize_ * 0.25f}) * Scale2D(glm::vec2(badge)),
                       Color::White().WithAlpha(std::min(1.0f, 0.5f + pose.warning) * a));
  }
}

}  // namespace engine
