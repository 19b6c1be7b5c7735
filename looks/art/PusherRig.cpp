/*
 * Draws a small buggy seen from above out of sprites painted once, with its motion computed from
 * the skeleton's running animation. The first Draw paints the body, both eye states and the tread
 * frames; later calls reuse them. Each Draw turns the active tracks into one Pose and then lays
 * down the exhaust puff, the treads, the hull and the eyes in that order. The painted parts share
 * one canvas size and origin, so they line up without offsets.
 */
#include "looks/art/PusherRig.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/raster/ArtMath.h"
#include "engine/raster/ArtScale.h"

namespace engine {
namespace {

constexpr float PUSHER_PPU = 300;
constexpr int PUSHER_SIDE = static_cast<int>(PusherRig::WORLD_SIZE * PUSHER_PPU);

// Maps world units from the buggy's centre to pixels and flips y, since raster rows run downward.
// On the 210 pixel canvas (0, 0) is at 105, 105 and (0, 0.22) at 105, 39.
glm::vec2 PusherAt(float x, float y) { return glm::vec2(PUSHER_SIDE / 2.0f + x * PUSHER_PPU, PUSHER_SIDE / 2.0f - y * PUSHER_PPU); }
float PusherLen(float units) { return units * PUSHER_PPU; }

const Color BODY = Color::Rgb(0xFFB020);
const Color BODY_DARK = Color::Rgb(0x9A5A00);
const Color STEEL = Color::Rgb(0xB8C0CC);
const Color PUSHER_INK = Color::Rgb(0x2A2030);

}  // namespace

PusherRig::PusherRig() : animations_{{"push", PUSH_LENGTH}, {"idle", IDLE_LENGTH}} {}

const std::vector<RigAnimation>& PusherRig::Animations() const { return animations_; }

Raster PusherRig::Body() {
  Raster canvas(PUSHER_SIDE, PUSHER_SIDE);
  // Shadow, then the hull, the bumper plate in front and a hatch on top.
  canvas.Fill(Shape::Box(Rect::FromCenter(PusherAt(0.01f, -0.03f), {PusherLen(0.5f), PusherLen(0.5f)}), PusherLen(0.12f)), Color::Black().WithAlpha(0.35f),
              BlendOp::Over, 1, 10);
  const Rect hull = Rect::FromCenter(PusherAt(0, -0.02f), {PusherLen(0.36f), PusherLen(0.42f)});
  canvas.Fill(Shape::Box(hull, PusherLen(0.1f)).Grow(3), BODY_DARK);
  canvas.Fill(Shape::Box(hull, PusherLen(0.1f)), Paint::Linear(hull.Min(), hull.Max(), Gradient{{0, Color::Lerp(BODY, Color::White(), 0.35f)},
                                                                                       {0.5f, BODY}, {1, BODY_DARK}}));
  // Warning stripes across the back.
  const Rect back{hull.x + 6, hull.y + hull.height - PusherLen(0.1f), hull.width - 12, PusherLen(0.07f)};
  canvas.Fill(Shape::Box(back, 4), PUSHER_INK);
  for (int i = 0; i < 5; ++i) {
    // Stripes start every 21.3 pixels across a 96 pixel plate. The fifth would run to 101.3, so
    // the intersection below trims it to the plate.
    const float x = back.x + static_cast<float>(i) * back.width / 4.5f;
    canvas.Fill(Shape::Polygon({{x, back.y + back.height}, {x + 8, back.y}, {x + 16, back.y}, {x + 8, back.y + back.height}})
                    .Intersect(Shape::Box(back, 4)),
                Color::Rgb(0xFFE04A));
  }
  const glm::vec2 bumper = PusherAt(0, 0.22f);
  canvas.Fill(Shape::Arc(bumper + glm::vec2(0, PusherLen(0.2f)), PusherLen(0.24f), PusherLen(0.07f), -PI / 2 - 0.9f, -PI / 2 + 0.9f).Grow(2.5f), PUSHER_INK);
  canvas.Fill(Shape::Arc(bumper + glm::vec2(0, PusherLen(0.2f)), PusherLen(0.24f), PusherLen(0.07f), -PI / 2 - 0.9f, -PI / 2 + 0.9f),
              Paint::Linear(bumper - glm::vec2(PusherLen(0.2f), 0), bumper + glm::vec2(PusherLen(0.2f), 0),
                            Gradient{{0, Color::Rgb(0x6A7280)}, {0.45f, Color::White()}, {1, Color::Rgb(0x6A7280)}}));
  canvas.Fill(Shape::Ellipse(PusherAt(-0.06f, 0.06f), {PusherLen(0.07f), PusherLen(0.035f)}), Color::White().WithAlpha(0.5f), BlendOp::Atop, 1, 3);
  canvas.Fill(Shape::Disc(PusherAt(0, -0.06f), PusherLen(0.045f)), STEEL);
  canvas.Fill(Shape::Disc(PusherAt(0, -0.06f), PusherLen(0.025f)), Color::Rgb(0x5A6270));
  return canvas;
}

Raster PusherRig::Treads(int frame) {
  Raster canvas(PUSHER_SIDE, PUSHER_SIDE);
  // Frames are quarter steps of one cleat pitch, 16.5 pixels: frame 1 shifts the cleats by about
  // 4.1. Frame 4 equals frame 0, so the cycle closes without a jump.
  const float phase = static_cast<float>(frame % TREAD_FRAMES) / TREAD_FRAMES;
  for (float side : {-1.0f, 1.0f}) {
    const Rect tread = Rect::FromCenter(PusherAt(side * 0.23f, -0.02f), {PusherLen(0.1f), PusherLen(0.44f)});
    canvas.Fill(Shape::Box(tread, PusherLen(0.04f)).Grow(2), PUSHER_INK);
    canvas.Fill(Shape::Box(tread, PusherLen(0.04f)), Color::Rgb(0x4A4452));
    // Cleats move down the tread as the buggy drives forward.
    const float pitch = PusherLen(0.055f);
    // Starting one pitch above the tread brings a cleat in at the top as the rest move down; the
    // intersection cuts off the parts that stick out.
    for (float y = tread.y - pitch + phase * pitch; y < tread.y + tread.height; y += pitch)
      canvas.Fill(Shape::Box({tread.x + 3, y, tread.width - 6, pitch * 0.45f}, 2).Intersect(Shape::Box(tread, PusherLen(0.04f))),
                  Color::Rgb(0x8A8494));
  }
  return canvas;
}

Raster PusherRig::Eyes(bool closed) {
  Raster canvas(PUSHER_SIDE, PUSHER_SIDE);
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 eye = PusherAt(side * 0.075f, 0.1f);
    if (closed) {
      canvas.Fill(Shape::Arc(eye + glm::vec2(0, -PusherLen(0.02f)), PusherLen(0.04f), 3.5f, 0.3f, PI - 0.3f), PUSHER_INK);
    } else {
      canvas.Fill(Shape::Ellipse(eye, {PusherLen(0.05f), PusherLen(0.06f)}).Grow(2), PUSHER_INK);
      canvas.Fill(Shape::Ellipse(eye, {PusherLen(0.05f), PusherLen(0.06f)}), Color::White());
      canvas.Fill(Shape::Disc(eye + glm::vec2(0, -PusherLen(0.018f)), PusherLen(0.027f)), PUSHER_INK);
      canvas.Fill(Shape::Disc(eye + glm::vec2(-PusherLen(0.01f), -PusherLen(0.03f)), PusherLen(0.01f)), Color::White());
    }
  }
  return canvas;
}

void PusherRig::Paint() {
  const glm::vec2 size(WORLD_SIZE);
  body_ = MakeSprite("pusher/body", Body(), size);
  eyesOpen_ = MakeSprite("pusher/eyes", Eyes(false), size);
  eyesClosed_ = MakeSprite("pusher/eyes-closed", Eyes(true), size);
  // Frames are appended in order, so an index into `treads_` is the pose's tread frame. `painted_`
  // keeps Draw from appending them again.
  for (int f = 0; f < TREAD_FRAMES; ++f) treads_.push_back(MakeSprite("pusher/treads/" + std::to_string(f), Treads(f), size));
  painted_ = true;
}

PusherRig::Pose PusherRig::PoseOf(std::string_view name, float time) const {
  Pose pose;
  // Zero would mean a puff just starting, so "no puff" is the base state, also for a name that
  // matches neither animation.
  pose.exhaust = -1;
  const float t = std::max(0.0f, time);
  if (name == "push") {
    const float u = std::fmod(t, PUSH_LENGTH) / PUSH_LENGTH;
    // The four tread frames run twice per loop, 0.075 seconds each. At 0.36 seconds u is 0.6,
    // which gives 4.8, cut to 4 and wrapped to frame 0.
    pose.treadFrame = static_cast<int>(u * TREAD_FRAMES * 2) % TREAD_FRAMES;
    // Two whole waves fit in a loop, so its end meets its start. The squash runs a quarter wave
    // ahead of the bob.
    pose.bob = 0.012f * std::sin(2 * PI * u * 2);
    pose.squash = 1 + 0.03f * std::sin(2 * PI * u * 2 + PI / 2);
    pose.exhaust = u;
  } else if (name == "idle") {
    const float u = std::fmod(t, IDLE_LENGTH) / IDLE_LENGTH;
    pose.squash = 1 + 0.02f * std::sin(2 * PI * u);
    pose.eyesClosed = u > 0.86f && u < 0.94f;
  }
  return pose;
}

PusherRig::Pose PusherRig::PoseFor(const Skeleton& skeleton) const {
  Pose pose = PoseOf("idle", 0);
  for (int track : skeleton.ActiveTracks()) {
    const TrackEntryPtr entry = skeleton.Current(track);
    // Tracks are not blended: each one that qualifies replaces the whole pose, so the last in the
    // list wins. If none does, the idle pose at time 0 stays.
    if (entry && entry->HasStarted() && LengthOf(entry->Name())) pose = PoseOf(entry->Name(), entry->AnimationTime());
  }
  return pose;
}

void PusherRig::Draw(Painter& painter, const Skeleton& skeleton) {
  if (!painted_) Paint();
  const Pose pose = PoseFor(skeleton);
  // The scale applies first and the shift second, so the bob itself is not scaled. The two factors
  // sum to 2: a hull 3% wider is 3% shorter.
  const glm::mat3 hull = Translate2D({0, pose.bob}) * Scale2D({pose.squash, 2 - pose.squash});
  if (pose.exhaust >= 0) {
    // One puff drifting back from the exhaust and fading.
    const float u = pose.exhaust;
    painter.FillCircle({0.04f + 0.03f * u, -0.24f - 0.12f * u}, 0.035f + 0.05f * u, Color(0.85f, 0.82f, 0.8f, 0.6f * (1 - u)));
  }
  // The identity matrix keeps the treads steady on the ground while the hull rocks above them.
  painter.DrawSprite(treads_[static_cast<std::size_t>(pose.treadFrame)], glm::mat3(1.0f));
  painter.DrawSprite(body_, hull);
  painter.DrawSprite(pose.eyesClosed ? eyesClosed_ : eyesOpen_, hull);
}

}  // namespace engine
