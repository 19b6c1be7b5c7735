/*
 * Paints the body and mouth pictures of five boss creatures; each rig's constructor hands BossRig
 * a name, a size and a block of colours and positions. Shapes are written in rig units with y up,
 * and At and Len turn them into pixels, where y runs down. Later fills cover earlier ones, so the
 * order inside a Body decides what sits behind what. Body and Mouth each fill their own canvas,
 * and neither uses the other's result. The centre a Mouth gives to Maw repeats the point in that
 * rig's constructor, so the two must be moved together.
 */
#include "looks/art/BossRigs.h"

#include <cmath>

#include "engine/raster/ArtMath.h"

namespace engine {
namespace {

constexpr float BOSS_SIZE = 1.7f;  // world units: about three balls across the creature
const Color BOSS_INK = Color::Rgb(0x1E1426);

// A glossy light patch at the top left of a body, kept inside it.
void Sheen(Raster& canvas, const Shape& body, glm::vec2 at, glm::vec2 radii, float strength = 0.45f) {
  canvas.Fill(Shape::Ellipse(at, radii).Intersect(body), Color::White().WithAlpha(strength), BlendOp::Over, 1, radii.y * 0.6f);
}

// A dark open maw with a tongue and teeth, the shape the families share.
void Maw(Raster& canvas, glm::vec2 c, glm::vec2 radii, const Color& inside, const Color& tongue, const Color& teeth, int fangs) {
  const Shape maw = Shape::Ellipse(c, radii);
  canvas.Fill(maw.Grow(4), BOSS_INK);
  canvas.Fill(maw, inside);
  canvas.Fill(Shape::Ellipse(c + glm::vec2(0, radii.y * 0.55f), {radii.x * 0.55f, radii.y * 0.45f}).Intersect(maw), tongue);
  for (int i = 0; i < fangs; ++i) {
    // Spreads the fangs evenly from -0.6 to 0.6 of the horizontal radius: four of them stand at
    // -0.6, -0.2, 0.2 and 0.6. A single fang needs its own case, because fangs - 1 would be zero
    // and the division 0 / 0; it takes 0.5, the middle.
    const float x = c.x - radii.x * 0.6f + radii.x * 1.2f * (fangs == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(fangs - 1));
    const float w = radii.x * 0.16f;
    // The canvas has y downward, so the fangs hang from the top. At 0.6 of the width the ellipse
    // has dropped to 0.8 of its height, and the clip trims the outer fangs' square tops that would
    // otherwise stick out.
    canvas.Fill(Shape::Polygon({{x - w, c.y - radii.y}, {x + w, c.y - radii.y}, {x, c.y - radii.y * 0.25f}}).Intersect(maw.Grow(2)), teeth);
  }
}

// The middle colour is reached at 0.55 of the radius: with the slime's 0.9 that is 0.495 units
// from the gradient's centre, which the callers place up and left like the Sheen.
Paint BodyGradient(glm::vec2 center, float radius, const Color& light, const Color& mid, const Color& dark) {
  return Paint::Radial(center, radius, Gradient{{0, light}, {0.55f, mid}, {1, dark}});
}

}  // namespace

// The jelly blob: a dome with drips along its foot, a crown on top.
SlimeBossRig::SlimeBossRig()
    : BossRig("boss/slime", BOSS_SIZE,
              {{{{-0.2f, 0.12f}, 0.14f}, {{0.2f, 0.12f}, 0.14f}},
               Color::White(), Color::Rgb(0xF0A020), Color::Rgb(0x3E9A2E),
               {0, -0.17f}, 0.45f, Color::Rgb(0x9CFF6A)}) {}

Raster SlimeBossRig::Body() const {
  Raster canvas = Canvas();
  // The ellipse alone narrows to about 0.34 on each side at y -0.44; the box, 0.59 to each side,
  // gives the dome a broad, flat foot.
  Shape body = Shape::Ellipse(At(0, -0.02f), {Len(0.62f), Len(0.5f)}).Union(Shape::Box(
      Rect::FromCenter(At(0, -0.33f), {Len(1.18f), Len(0.22f)}), Len(0.1f)));
  for (int i = 0; i < 5; ++i) {
    // The drips stand at x -0.44, -0.22, 0, 0.22 and 0.44. Odd indices hang 0.03 lower, so the
    // tips alternate between -0.52 and -0.55.
    const float x = -0.44f + 0.22f * static_cast<float>(i);
    body = body.Union(Shape::Ellipse(At(x, -0.44f - 0.03f * static_cast<float>(i % 2)), {Len(0.06f), Len(0.08f)}));
  }
  Outlined(canvas, body, BodyGradient(At(-0.2f, 0.2f), Len(0.9f), Color::Rgb(0xB8F27A), Color::Rgb(0x5CC83C), Color::Rgb(0x2E7A22)), BOSS_INK);
  // Bubbles inside the jelly.
  for (const glm::vec3 b : {glm::vec3(0.35f, -0.2f, 0.05f), glm::vec3(-0.38f, -0.22f, 0.035f), glm::vec3(0.15f, -0.32f, 0.025f)})
    canvas.Fill(Shape::Ring(At(b.x, b.y), Len(b.z), 3), Color::White().WithAlpha(0.5f));
  Sheen(canvas, body, At(-0.28f, 0.3f), {Len(0.18f), Len(0.09f)});
  // The crown.
  std::vector<glm::vec2> crown{At(-0.22f, 0.44f), At(-0.26f, 0.66f), At(-0.12f, 0.55f), At(0, 0.72f), At(0.12f, 0.55f), At(0.26f, 0.66f), At(0.22f, 0.44f)};
  Outlined(canvas, Shape::Polygon(crown), Paint::Linear(At(0, 0.72f), At(0, 0.44f), Gradient(Color::Rgb(0xFFF08A), Color::Rgb(0xE0A010))), BOSS_INK, 4);
  // The jewels sit on the crown's three peaks, so 0.72 and 0.66 repeat heights from its point
  // list. The comparison with 0 is exact because x comes straight from the literals.
  for (const float x : {-0.26f, 0.0f, 0.26f}) canvas.Fill(Shape::Disc(At(x, x == 0 ? 0.72f : 0.66f), Len(0.03f)), Color::Rgb(0xE8304A));
  return canvas;
}

Raster SlimeBossRig::Mouth() const {
  Raster canvas = Canvas();
  Maw(canvas, At(0, -0.17f), {Len(0.24f), Len(0.13f)}, Color::Rgb(0x3A0E1E), Color::Rgb(0xF06A8A), Color::White(), 2);
  return canvas;
}

// The storm cloud: puffs of cloud with two lightning bolts for horns.
StormBossRig::StormBossRig()
    : BossRig("boss/storm", BOSS_SIZE,
              {{{{-0.19f, 0.06f}, 0.12f}, {{0.19f, 0.06f}, 0.12f}},
               Color::Rgb(0xFFFBE0), Color::Rgb(0xFFD21E), Color::Rgb(0x3A2E6A),
               {0, -0.2f}, 0.55f, Color::Rgb(0xFFF27A)}) {}

Raster StormBossRig::Body() const {
  Raster canvas = Canvas();
  // One bolt is described and mirrored by the sign of side. Both go down before the cloud, which
  // hides their roots: (0.22, 0.3) is about 0.28 from the centre of the first puff, whose radius
  // is 0.38.
  for (const float side : {-1.0f, 1.0f}) {
    const std::vector<glm::vec2> bolt{At(side * 0.22f, 0.3f), At(side * 0.44f, 0.62f), At(side * 0.34f, 0.6f),
                                      At(side * 0.5f, 0.8f),  At(side * 0.26f, 0.52f), At(side * 0.36f, 0.54f)};
    Outlined(canvas, Shape::Polygon(bolt), Paint::Linear(At(0, 0.8f), At(0, 0.3f), Gradient(Color::White(), Color::Rgb(0xFFD21E))), BOSS_INK, 4);
  }
  const glm::vec3 puffs[] = {{0, 0.12f, 0.38f}, {-0.38f, -0.02f, 0.3f}, {0.38f, -0.02f, 0.3f}, {-0.2f, -0.22f, 0.3f},
                             {0.2f, -0.22f, 0.3f}, {-0.55f, -0.2f, 0.18f}, {0.55f, -0.2f, 0.18f}};
  Shape cloud;
  for (const glm::vec3& p : puffs) {
    const Shape puff = Shape::Disc(At(p.x, p.y), Len(p.z));
    cloud = cloud.IsEmpty() ? puff : cloud.Union(puff);
  }
  Outlined(canvas, cloud, BodyGradient(At(-0.15f, 0.3f), Len(0.95f), Color::Rgb(0xC8B8F0), Color::Rgb(0x7A62B8), Color::Rgb(0x3E2E70)), BOSS_INK);
  // Rain streaks under the cloud's belly and a spark in it.
  for (int i = 0; i < 4; ++i) {
    // The streaks stand at x -0.3, -0.1, 0.1 and 0.3. They start on the cloud and end below its
    // edge, so painted any earlier they would lose their upper parts.
    const float x = -0.3f + 0.2f * static_cast<float>(i);
    canvas.Fill(Shape::Line(At(x, -0.42f), At(x - 0.05f, -0.56f), 5), Color::Rgb(0x8FD4FF).WithAlpha(0.8f));
  }
  canvas.Fill(Shape::Star(At(0.36f, -0.1f), Len(0.07f), Len(0.02f), 4), Color::Rgb(0xFFF27A));
  Sheen(canvas, cloud, At(-0.15f, 0.36f), {Len(0.2f), Len(0.08f)}, 0.35f);
  // Angry brows over the eyes.
  for (const float side : {-1.0f, 1.0f})
    canvas.Fill(Shape::Line(At(side * 0.31f, 0.25f), At(side * 0.08f, 0.17f), Len(0.05f)), BOSS_INK);
  return canvas;
}

Raster StormBossRig::Mouth() const {
  Raster canvas = Canvas();
  Maw(canvas, At(0, -0.2f), {Len(0.22f), Len(0.11f)}, Color::Rgb(0x1A1238), Color::Rgb(0xFFD21E).WithAlpha(0.7f), Color::White(), 4);
  return canvas;
}

// The imp of the black balls: a dark round body on bat wings, horns and one great eye.
ShadeBossRig::ShadeBossRig()
    : BossRig("boss/shade", BOSS_SIZE,
              {{{{0, 0.1f}, 0.22f}},
               Color::Rgb(0xFFF2E8), Color::Rgb(0xE8202A), Color::Rgb(0x2A1A34),
               {0, -0.24f}, 0.5f, Color::Rgb(0xFF4A6A)}) {}

Raster ShadeBossRig::Body() const {
  Raster canvas = Canvas();
  // Wings and horns come before the body so that it covers the joints: the wing's two inner points
  // lie about 0.34 and 0.38 from the centre, within the body's radius of 0.44.
  for (const float side : {-1.0f, 1.0f}) {
    const std::vector<glm::vec2> wing{At(side * 0.3f, 0.15f),  At(side * 0.62f, 0.42f), At(side * 0.82f, 0.3f),
                                      At(side * 0.8f, -0.02f), At(side * 0.68f, 0.04f), At(side * 0.6f, -0.16f),
                                      At(side * 0.48f, -0.06f), At(side * 0.32f, -0.2f)};
    Outlined(canvas, Shape::Polygon(wing), Paint::Linear(At(0, 0.4f), At(0, -0.2f), Gradient(Color::Rgb(0x6A3A7A), Color::Rgb(0x2A1234))), BOSS_INK, 4);
    // The ribs fan out from one point that the body covers later. The ends at (0.68, 0.04) and
    // (0.48, -0.06) are notches in the wing's outline, so change them along with that list.
    for (const glm::vec2 rib : {glm::vec2(0.8f, 0.28f), glm::vec2(0.68f, 0.04f), glm::vec2(0.48f, -0.06f)})
      canvas.Fill(Shape::Line(At(side * 0.34f, 0.12f), At(side * rib.x, rib.y), 3), Color::Rgb(0x9A6AAA));
    const std::vector<glm::vec2> horn{At(side * 0.16f, 0.38f), At(side * 0.36f, 0.72f), At(side * 0.3f, 0.34f)};
    Outlined(canvas, Shape::Polygon(horn), Paint::Linear(At(0, 0.72f), At(0, 0.34f), Gradient(Color::Rgb(0xFFF0D0), Color::Rgb(0xB89A70))), BOSS_INK, 4);
  }
  const Shape body = Shape::Disc(At(0, 0), Len(0.44f));
  Outlined(canvas, body, BodyGradient(At(-0.15f, 0.18f), Len(0.62f), Color::Rgb(0x5A4A6A), Color::Rgb(0x2A2034), Color::Rgb(0x0E0A14)), BOSS_INK);
  // Little feet and a black ball's sheen.
  for (const float side : {-1.0f, 1.0f}) Outlined(canvas, Shape::Ellipse(At(side * 0.2f, -0.44f), {Len(0.1f), Len(0.05f)}), Color::Rgb(0x2A2034), BOSS_INK, 3);
  Sheen(canvas, body, At(-0.18f, 0.28f), {Len(0.14f), Len(0.07f)}, 0.3f);
  return canvas;
}

Raster ShadeBossRig::Mouth() const {
  Raster canvas = Canvas();
  Maw(canvas, At(0, -0.24f), {Len(0.2f), Len(0.09f)}, Color::Rgb(0x5A0A14), Color::Rgb(0xB02A3A), Color::Rgb(0xFFF2E8), 5);
  return canvas;
}

// The ice crystal: a faceted block with icicles on top and a frosty brow.
FrostBossRig::FrostBossRig()
    : BossRig("boss/frost", BOSS_SIZE,
              {{{{-0.17f, 0.08f}, 0.1f}, {{0.17f, 0.08f}, 0.1f}},
               Color::White(), Color::Rgb(0x1A5AD0), Color::Rgb(0x9AD8F8),
               {0, -0.2f}, 0.5f, Color::Rgb(0x9CF0FF)}) {}

Raster FrostBossRig::Body() const {
  Raster canvas = Canvas();
  // Each row holds the centre x, the height of the tip and half the width of the foot. The first
  // row gives a triangle from x -0.44 to -0.24 at y 0.3, with its tip at (-0.34, 0.58).
  const float spikes[][3] = {{-0.34f, 0.58f, 0.1f}, {-0.14f, 0.74f, 0.11f}, {0.08f, 0.8f, 0.12f}, {0.3f, 0.62f, 0.1f}};
  for (const auto& s : spikes) {
    const std::vector<glm::vec2> spike{At(s[0] - s[2], 0.3f), At(s[0], s[1]), At(s[0] + s[2], 0.3f)};
    Outlined(canvas, Shape::Polygon(spike), Paint::Linear(At(0, s[1]), At(0, 0.3f), Gradient(Color::White(), Color::Rgb(0x7ACCF0))), BOSS_INK, 4);
  }
  const Shape body = Shape::Regular(At(0, 0), Len(0.56f), 6, PI / 6);
  Outlined(canvas, body, Paint::Linear(At(-0.5f, 0.5f), At(0.5f, -0.5f), Gradient{{0, Color::Rgb(0xE8FAFF)}, {0.5f, Color::Rgb(0x8AD0F4)}, {1, Color::Rgb(0x3A8AC8)}}),
           BOSS_INK);
  // The facets: light lines from the heart of the crystal to its corners.
  for (int k = 0; k < 6; ++k) {
    const glm::vec2 corner = Polar(PI / 6 + PI / 3 * static_cast<float>(k), 0.5f);
    canvas.Fill(Shape::Line(At(0, -0.05f), At(corner.x, corner.y), 3).Intersect(body), Color::White().WithAlpha(0.45f));
  }
  Sheen(canvas, body, At(-0.22f, 0.3f), {Len(0.16f), Len(0.08f)}, 0.55f);
  // The frosty brow: a ridge of snow across the eyes.
  canvas.Fill(Shape::Box(Rect::FromCenter(At(0, 0.24f), {Len(0.56f), Len(0.07f)}), Len(0.035f)), Color::White());
  // The snow bar's lower edge is at 0.205, so these small icicles start at 0.21, slightly inside
  // it, and no seam shows.
  for (const float x : {-0.2f, 0.0f, 0.2f}) canvas.Fill(Shape::Polygon({At(x - 0.035f, 0.21f), At(x, 0.14f), At(x + 0.035f, 0.21f)}), Color::White());
  return canvas;
}

Raster FrostBossRig::Mouth() const {
  Raster canvas = Canvas();
  Maw(canvas, At(0, -0.2f), {Len(0.2f), Len(0.1f)}, Color::Rgb(0x0E2A5A), Color::Rgb(0x5AB0F0), Color::Rgb(0xE8FAFF), 3);
  return canvas;
}

// The ghost of the time bombs: a sheet with a wavy hem and a ticking clock on its belly.
GhostBossRig::GhostBossRig()
    : BossRig("boss/ghost", BOSS_SIZE,
              {{{{-0.17f, 0.26f}, 0.11f}, {{0.17f, 0.26f}, 0.11f}},
               Color::Rgb(0x2A1A3A), Color::Rgb(0x5AFFE0), Color::Rgb(0xB8A0E0),
               {0, 0.04f}, 0.5f, Color::Rgb(0x9AFFEA)}) {}

Raster GhostBossRig::Body() const {
  Raster canvas = Canvas();
  // The box is as wide as the disc, 0.9, and its top edge runs through the disc's centre at 0.2,
  // so the round head passes into straight sides without a step. The box ends at -0.5, and the
  // scallops, centred at -0.52 with radius 0.1, bite up to -0.42.
  Shape sheet = Shape::Disc(At(0, 0.2f), Len(0.45f)).Union(Shape::Box(Rect::FromCenter(At(0, -0.15f), {Len(0.9f), Len(0.7f)})));
  // The hem: scallops cut out of the bottom edge.
  for (int i = 0; i < 4; ++i) sheet = sheet.Subtract(Shape::Disc(At(-0.34f + 0.225f * static_cast<float>(i) + 0.1125f, -0.52f), Len(0.1f)));
  // Arms flung out to the sides.
  for (const float side : {-1.0f, 1.0f})
    sheet = sheet.Union(Shape::Polygon({At(side * 0.4f, 0.05f), At(side * 0.68f, -0.08f), At(side * 0.62f, -0.2f), At(side * 0.4f, -0.15f)}));
  Outlined(canvas, sheet, BodyGradient(At(-0.1f, 0.35f), Len(0.95f), Color::Rgb(0xFBF4FF), Color::Rgb(0xD0B8F4), Color::Rgb(0x8A6AC0)), BOSS_INK);
  Sheen(canvas, sheet, At(-0.2f, 0.45f), {Len(0.16f), Len(0.07f)}, 0.6f);
  // The clock: a red dial with two hands, as on a time bomb.
  const glm::vec2 dial = At(0, -0.24f);
  Outlined(canvas, Shape::Disc(dial, Len(0.15f)), Color::Rgb(0xE8403A), BOSS_INK, 4);
  canvas.Fill(Shape::Disc(dial, Len(0.11f)), Color::Rgb(0xFFF6E8));
  for (int k = 0; k < 12; ++k) canvas.Fill(Shape::Disc(dial + Polar(PI / 6 * static_cast<float>(k), Len(0.085f)), 2.5f), BOSS_INK);
  // Minus y is up in pixels, so the long thin hand points to the top and the short thick one to
  // the right: three o'clock. Both end inside the ring of marks at 0.085.
  canvas.Fill(Shape::Line(dial, dial + glm::vec2(0, -Len(0.08f)), 4), BOSS_INK);
  canvas.Fill(Shape::Line(dial, dial + glm::vec2(Len(0.055f), 0), 5), BOSS_INK);
  return canvas;
}

Raster GhostBossRig::Mouth() const {
  Raster canvas = Canvas();
  // With zero fangs the loop in Maw does not run, so the teeth colour goes unused and the mouth is
  // a plain round hole.
  Maw(canvas, At(0, 0.04f), {Len(0.11f), Len(0.1f)}, Color::Rgb(0x2A1A3A), Color::Rgb(0x5AFFE0).WithAlpha(0.6f), Color::White(), 0);
  return canvas;
}

}  // namespace engine
