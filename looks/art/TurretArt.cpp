/*
 * Paints gun parts, a stone totem, arrow buttons and lights on fresh canvases, from back to front,
 * so later layers hide the raw ends of earlier ones. Sizes in world units are turned into pixels
 * by TurretAt and TurretLen, while the sentry is laid out mostly in fractions of its canvas. Most
 * solid parts go through TurretInked, which gives them a common dark outline. A mount and its gun
 * are separate pictures of equal size with the pivot at the centre, so the gun can turn without
 * the mount.
 */
#include "looks/art/TurretArt.h"

#include <cmath>

#include "engine/raster/ArtMath.h"
#include "engine/raster/Paint.h"
#include "engine/raster/Shape.h"

namespace engine {
namespace {

constexpr float TPPU = TurretArt::PIXELS_PER_UNIT;

const Color TURRET_INK = Color::Rgb(0x1C1A26);
const Color GUN_STEEL_LIGHT = Color::Rgb(0xD6DEE8);
const Color GUN_STEEL = Color::Rgb(0x8C98A8);
const Color GUN_STEEL_DARK = Color::Rgb(0x3A4252);
const Color GUN_HAZARD = Color::Rgb(0xE0463C);
const Color GUN_HAZARD_DARK = Color::Rgb(0x7A1C1A);
const Color GUN_BRASS = Color::Rgb(0xF2C04A);
const Color GUN_BRASS_DARK = Color::Rgb(0x8A5A10);

// Rounded rather than cut off, because a float product such as 0.62 * 300 may land just under 186
// and would lose a column of pixels.
Raster TurretCanvas(glm::vec2 size) {
  return Raster(static_cast<int>(std::lround(size.x * TPPU)), static_cast<int>(std::lround(size.y * TPPU)));
}

// Units from the canvas centre (y up) to its pixels.
glm::vec2 TurretAt(const Raster& canvas, float x, float y) { return canvas.Center() + glm::vec2(x, -y) * TPPU; }
// For lengths only: there is no y flip here, so a positive length added to a pixel's y moves it
// down.
float TurretLen(float units) { return units * TPPU; }

// Shades a flat bar as if it were round: dark at both ends and brightest just past the middle, at
// 0.55. Callers pass 0 for both y values because the shading runs from left to right only.
Paint GunBrushed(glm::vec2 from, glm::vec2 to, const Color& light, const Color& dark) {
  return Paint::Linear(from, to, Gradient{{0, dark}, {0.35f, light}, {0.55f, Color::Lerp(light, Color::White(), 0.4f)}, {1, dark}});
}

// Inked like the cannon: a dark rim, then the fill.
void TurretInked(Raster& canvas, const Shape& shape, const Paint& paint, float rim = 4) {
  // The rim is filled first and the shape then covers its middle, leaving `rim` pixels of ink
  // outside. The result is wider than the shape by that much on each side, so the canvas needs the
  // room.
  canvas.Fill(shape.Grow(rim), TURRET_INK);
  canvas.Fill(shape, paint);
}

// The round riveted mount both guns stand on, lit from the top left.
void PaintGunMount(Raster& canvas, float radius, const Color& band, const Color& bandDark) {
  const glm::vec2 c = TurretAt(canvas, 0, 0);
  const float r = TurretLen(radius);
  // The radius of r + 4 matches the mount's inked rim, and the shift of 9 pixels down lets the
  // shadow show below it.
  canvas.Fill(Shape::Disc(c + glm::vec2(0, TurretLen(0.03f)), r + 4), Color::Black().WithAlpha(0.4f), BlendOp::Over, 1, 10);
  TurretInked(canvas, Shape::Disc(c, r), Paint::Linear(c - glm::vec2(r), c + glm::vec2(r), Gradient(GUN_STEEL_LIGHT, GUN_STEEL_DARK)));
  // A warning band round the mount: stripes of the hazard colour on the rim.
  const Shape ring = Shape::Ring(c, r * 0.86f, r * 0.2f);
  canvas.Fill(ring, bandDark);
  // Twelve stripes, 30 degrees apart. Each is 0.26 radians wide, about half the step, so light and
  // dark come out nearly equal. The outer end is turned 0.14 radians further than the inner one,
  // which makes the slant, and the ring trims the straight polygon edges to its curve.
  for (int i = 0; i < 12; ++i) {
    const float a = PI / 6 * static_cast<float>(i);
    canvas.Fill(Shape::Polygon({c + Polar(a, r * 0.7f), c + Polar(a + 0.26f, r * 0.7f), c + Polar(a + 0.4f, r), c + Polar(a + 0.14f, r)})
                    .Intersect(ring),
                band);
  }
  // The steel face reaches 0.74 r, just past the 0.7 r where the stripes begin, so it must be
  // painted after them to hide their inner ends.
  canvas.Fill(Shape::Disc(c, r * 0.74f), Paint::Radial(c + glm::vec2(-r * 0.25f, -r * 0.3f), r * 1.2f,
                                                       Gradient{{0, GUN_STEEL_LIGHT}, {0.55f, GUN_STEEL}, {1, GUN_STEEL_DARK}}));
  // Six rivets, the first at 30 degrees and then one every 60. The light dot sits 1.5 pixels up
  // and to the left of the dark one, in keeping with the light on the mount.
  for (int i = 0; i < 6; ++i) {
    const glm::vec2 at = c + Polar(PI / 3 * static_cast<float>(i) + PI / 6, r * 0.62f);
    canvas.Fill(Shape::Disc(at, r * 0.06f), TURRET_INK);
    canvas.Fill(Shape::Disc(at - glm::vec2(1.5f), r * 0.04f), GUN_STEEL_LIGHT);
  }
}

}  // namespace

Raster TurretArt::TurretMount() {
  Raster canvas = TurretCanvas(glm::vec2(MOUNT_SIZE));
  // A radius of 0.3 is 90 pixels on a canvas 270 wide, which leaves 45 on each side for the rim
  // and the shadow.
  PaintGunMount(canvas, 0.3f, Color::Rgb(0xFFD23C), Color::Rgb(0x2A2A30));
  return canvas;
}

// The barrel starts at the pivot and the housing is painted over its root, so the order matters:
// with the housing first, the tube's cut end would lie on top of it.
Raster TurretArt::TurretGun() {
  Raster canvas = TurretCanvas(glm::vec2(MOUNT_SIZE));
  const glm::vec2 c = TurretAt(canvas, 0, 0);
  // The barrel from the housing down to the muzzle, with a cooling jacket and a flared tip.
  const float half = TurretLen(0.075f);
  const glm::vec2 root = TurretAt(canvas, 0, 0), tip = TurretAt(canvas, 0, MUZZLE_Y);
  // MUZZLE_Y puts the tip 120 pixels below the centre. The tube stops 9 pixels short of that, at
  // 111, and the flare painted later covers its end.
  const Shape tube = Shape::Box({root.x - half, root.y, half * 2, tip.y - root.y - TurretLen(0.03f)}, TurretLen(0.02f));
  TurretInked(canvas, tube, GunBrushed({root.x - half, 0}, {root.x + half, 0}, GUN_STEEL_LIGHT, GUN_STEEL_DARK));
  for (float y : {-0.19f, -0.29f}) {
    const glm::vec2 at = TurretAt(canvas, 0, y);
    canvas.Fill(Shape::Box(Rect::FromCenter(at, {half * 2.4f, TurretLen(0.04f)}), 4).Grow(2), TURRET_INK);
    canvas.Fill(Shape::Box(Rect::FromCenter(at, {half * 2.4f, TurretLen(0.04f)}), 4),
                GunBrushed({at.x - half * 1.25f, 0}, {at.x + half * 1.25f, 0}, GUN_STEEL, GUN_STEEL_DARK));
  }
  // The flare is 0.06 tall and centred 0.03 above MUZZLE_Y, so its lower edge falls on MUZZLE_Y
  // itself. Change one number without the other and the drawn tip no longer agrees with the
  // constant.
  const Rect flare = Rect::FromCenter(TurretAt(canvas, 0, MUZZLE_Y + 0.03f), {half * 2.9f, TurretLen(0.06f)});
  TurretInked(canvas, Shape::Box(flare, TurretLen(0.02f)), GunBrushed({flare.x, 0}, {flare.x + flare.width, 0}, GUN_BRASS, GUN_BRASS_DARK), 3);
  canvas.Fill(Shape::Box(Rect::FromCenter(TurretAt(canvas, 0, MUZZLE_Y + 0.012f), {half * 1.5f, TurretLen(0.022f)}), 3), TURRET_INK);
  // The housing: a rounded block in the hazard red with a dark visor facing the barrel.
  const Rect housing = Rect::FromCenter(c + glm::vec2(0, -TurretLen(0.01f)), {TurretLen(0.34f), TurretLen(0.3f)});
  TurretInked(canvas, Shape::Box(housing, TurretLen(0.1f)),
              Paint::Radial(c + glm::vec2(-TurretLen(0.07f), -TurretLen(0.08f)), TurretLen(0.3f),
                            Gradient{{0, Color::Lerp(GUN_HAZARD, Color::White(), 0.35f)}, {0.6f, GUN_HAZARD}, {1, GUN_HAZARD_DARK}}));
  // The visor is centred 0.085 below the pivot, on the barrel's side, so the housing shows which
  // way it faces.
  const Rect visor = Rect::FromCenter(TurretAt(canvas, 0, -0.085f), {TurretLen(0.22f), TurretLen(0.07f)});
  canvas.Fill(Shape::Box(visor, TurretLen(0.03f)), Paint::Linear(visor.Min(), visor.Max(), Gradient(Color::Rgb(0x3A4A6A), Color::Rgb(0x0A0E1A))));
  canvas.Fill(Shape::Box({visor.x + 5, visor.y + 3, visor.width * 0.4f, visor.height * 0.3f}, 3), Color::White().WithAlpha(0.45f));
  // Its back: a brass hatch with a bolt, and a gloss along the top edge.
  const glm::vec2 hatch = TurretAt(canvas, 0, 0.04f);
  TurretInked(canvas, Shape::Disc(hatch, TurretLen(0.07f)), Paint::Radial(hatch - glm::vec2(TurretLen(0.02f)), TurretLen(0.08f), Gradient(GUN_BRASS, GUN_BRASS_DARK)), 3);
  canvas.Fill(Shape::Disc(hatch, TurretLen(0.022f)), TURRET_INK);
  canvas.Fill(Shape::Box({housing.x + TurretLen(0.06f), housing.y + 4, housing.width - TurretLen(0.12f), TurretLen(0.03f)}, 4),
              Color::White().WithAlpha(0.4f));
  // Added last so that the whole gun casts it; parts painted afterwards would have no shadow.
  canvas.AddShadow({0, TurretLen(0.02f)}, TurretLen(0.025f), Color::Black().WithAlpha(0.4f));
  return canvas;
}

Raster TurretArt::LauncherMount() {
  Raster canvas = TurretCanvas(glm::vec2(MOUNT_SIZE));
  // The same mount as the turret's in violet and a little smaller, 81 pixels in radius against 90.
  PaintGunMount(canvas, 0.27f, Color::Rgb(0x8A5AE0), Color::Rgb(0x2A1A4A));
  return canvas;
}

Raster TurretArt::LauncherTube() {
  Raster canvas = TurretCanvas(glm::vec2(MOUNT_SIZE));
  // A short fat mortar tube tipped towards its target, seen from above: its mouth a dark
  // ring lit from inside, its breech a violet drum with fins.
  const glm::vec2 breech = TurretAt(canvas, 0, 0.03f), mouth = TurretAt(canvas, 0, LAUNCHER_MOUTH_Y);
  const float half = TurretLen(0.1f);
  // `side` mirrors one fin to both sides. The fins come before the tube because their inner edges,
  // at 0.6 of `half`, are meant to vanish under the drum, whose radius is `half`.
  for (float side : {-1.0f, 1.0f})
    TurretInked(canvas,
                Shape::Polygon({breech + glm::vec2(side * half * 0.6f, -TurretLen(0.05f)), breech + glm::vec2(side * half * 1.75f, TurretLen(0.08f)),
                                breech + glm::vec2(side * half * 1.4f, TurretLen(0.13f)), breech + glm::vec2(side * half * 0.6f, TurretLen(0.08f))}),
                Color::Rgb(0x5A3A9A), 3);
  // Tube and breech are joined into one shape to share one outline; inked apart, a dark line would
  // cross the join. The tube widens towards the mouth, from 30 pixels either side of the axis to
  // 34.5.
  const Shape tube = Shape::Polygon({breech + glm::vec2(-half, 0), mouth + glm::vec2(-half * 1.15f, 0), mouth + glm::vec2(half * 1.15f, 0),
                                     breech + glm::vec2(half, 0)})
                         .Union(Shape::Disc(breech, half));
  TurretInked(canvas, tube, GunBrushed({breech.x - half * 1.2f, 0}, {breech.x + half * 1.2f, 0}, Color::Rgb(0xB89AF0), Color::Rgb(0x3A2270)));
  const glm::vec2 band = TurretAt(canvas, 0, -0.1f);
  canvas.Fill(Shape::Box(Rect::FromCenter(band, {half * 2.3f, TurretLen(0.03f)}), 3).Grow(2), TURRET_INK);
  canvas.Fill(Shape::Box(Rect::FromCenter(band, {half * 2.3f, TurretLen(0.03f)}), 3), GunBrushed({band.x - half * 1.15f, 0}, {band.x + half * 1.15f, 0}, GUN_BRASS, GUN_BRASS_DARK));
  const glm::vec2 bore = mouth;
  canvas.Fill(Shape::Ellipse(bore, {half * 1.25f, TurretLen(0.055f)}).Grow(3), TURRET_INK);
  canvas.Fill(Shape::Ellipse(bore, {half * 1.25f, TurretLen(0.055f)}), GunBrushed({bore.x - half * 1.25f, 0}, {bore.x + half * 1.25f, 0}, GUN_BRASS, GUN_BRASS_DARK));
  // The light is squashed to 0.4, close to this ellipse's own proportions of 10.5 to 27 pixels, so
  // it darkens evenly towards the rim.
  canvas.Fill(Shape::Ellipse(bore, {half * 0.9f, TurretLen(0.035f)}), Paint::Radial(bore, half * 0.9f, Gradient(Color::Rgb(0xFF8AE0), Color::Rgb(0x2A0A30)), {1, 0.4f}));
  canvas.Fill(Shape::Disc(breech, TurretLen(0.035f)), TURRET_INK);
  canvas.Fill(Shape::Disc(breech - glm::vec2(1.5f), TurretLen(0.02f)), GUN_BRASS);
  canvas.AddShadow({0, TurretLen(0.02f)}, TurretLen(0.025f), Color::Black().WithAlpha(0.4f));
  return canvas;
}

Raster TurretArt::Sentry() {
  Raster canvas = TurretCanvas(SENTRY_SIZE);
  // Working in fractions of W and H, here 186 and 240 pixels, lets the stone stretch with
  // SENTRY_SIZE. Line widths and rims stay in plain pixels.
  const float W = static_cast<float>(canvas.Width()), H = static_cast<float>(canvas.Height());
  const glm::vec2 c = canvas.Center();
  // The plinth, then a carved stone pillar with a pointed cap, horns of brass and the eye.
  const Rect plinth = Rect::FromCenter({c.x, H * 0.86f}, {W * 0.8f, H * 0.14f});
  canvas.Fill(Shape::Ellipse({c.x, H * 0.92f}, {W * 0.42f, H * 0.06f}), Color::Black().WithAlpha(0.35f), BlendOp::Over, 1, 8);
  TurretInked(canvas, Shape::Box(plinth, H * 0.04f), Paint::Linear(plinth.Min(), plinth.Max(), Gradient(Color::Rgb(0x9A8C80), Color::Rgb(0x4A3E38))));
  // The horns are painted before the pillar, which then covers their roots: at 0.3 H its edge is
  // about 0.265 W from the middle, just beyond the root's 0.26 W.
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec2 root{c.x + side * W * 0.26f, H * 0.3f};
    TurretInked(canvas, Shape::Polygon({root, root + glm::vec2(side * W * 0.2f, -H * 0.2f), root + glm::vec2(side * W * 0.04f, H * 0.08f)}),
                Paint::Linear(root, root + glm::vec2(side * W * 0.2f, -H * 0.2f), Gradient(GUN_BRASS_DARK, GUN_BRASS)), 3);
  }
  // The foot ends at 0.82 H, below the plinth's top at 0.79 H, so the pillar overlaps the plinth
  // and no gap opens between them.
  const Shape pillar = Shape::Polygon({{c.x - W * 0.3f, H * 0.82f}, {c.x - W * 0.26f, H * 0.22f}, {c.x, H * 0.06f}, {c.x + W * 0.26f, H * 0.22f},
                                       {c.x + W * 0.3f, H * 0.82f}});
  TurretInked(canvas, pillar, Paint::Linear({c.x - W * 0.3f, 0}, {c.x + W * 0.3f, 0},
                                            Gradient{{0, Color::Rgb(0x6A7AA0)}, {0.4f, Color::Rgb(0x9AAAD0)}, {1, Color::Rgb(0x2E3858)}}));
  // Carved grooves across the stone, and a glowing rune under the eye.
  for (float y : {0.56f, 0.7f})
    canvas.Fill(Shape::Line({c.x - W * 0.26f, H * y}, {c.x + W * 0.26f, H * y}, 4), Color::Rgb(0x1E2640).WithAlpha(0.7f));
  canvas.Fill(Shape::Polyline({{c.x - W * 0.1f, H * 0.6f}, {c.x, H * 0.66f}, {c.x + W * 0.1f, H * 0.6f}}, 5), Color::Rgb(0x7AF0FF));
  // The eye is placed in world units, not fractions, to agree with SENTRY_EYE. Its y is negated
  // because pixels run downwards: 0.12 becomes 36 pixels above the centre, at 84 of 240.
  const glm::vec2 eye = c + glm::vec2(SENTRY_EYE.x, -SENTRY_EYE.y) * TPPU;
  const float r = W * 0.17f;
  TurretInked(canvas, Shape::Disc(eye, r), Paint::Linear(eye - glm::vec2(r), eye + glm::vec2(r), Gradient(GUN_BRASS, GUN_BRASS_DARK)), 3);
  canvas.Fill(Shape::Disc(eye, r * 0.74f), Paint::Radial(eye, r * 0.74f, Gradient{{0, Color::White()}, {0.35f, Color::Rgb(0x7AF0FF)}, {1, Color::Rgb(0x0A4A70)}}));
  canvas.Fill(Shape::Disc(eye + glm::vec2(-r * 0.28f, -r * 0.28f), r * 0.16f), Color::White().WithAlpha(0.85f));
  canvas.Fill(Shape::Line({c.x - W * 0.18f, H * 0.2f}, {c.x - W * 0.05f, H * 0.12f}, 4), Color::White().WithAlpha(0.35f));
  return canvas;
}

Raster TurretArt::Button(bool right) {
  Raster canvas = TurretCanvas(glm::vec2(BUTTON_SIZE));
  const glm::vec2 c = TurretAt(canvas, 0, 0);
  const float r = TurretLen(BUTTON_RADIUS);
  const Color face = Color::Rgb(0x2EA8FF), faceDark = Color::Rgb(0x0A3E8A);
  // A raised round pad: its side under the face, so it reads as something to press.
  canvas.Fill(Shape::Disc(c + glm::vec2(0, TurretLen(0.04f)), r), Color::Black().WithAlpha(0.45f), BlendOp::Over, 1, 10);
  // The same disc as the pad above it but 7.5 pixels lower, so only a crescent of it stays visible
  // below.
  TurretInked(canvas, Shape::Disc(c + glm::vec2(0, TurretLen(0.025f)), r * 0.96f), faceDark);
  // At 0.96 r plus the 4 pixel rim the pad reaches 104.8 pixels, just inside the 105 of
  // BUTTON_RADIUS. A thicker rim would push it past that reach.
  TurretInked(canvas, Shape::Disc(c, r * 0.96f), Paint::Linear(c - glm::vec2(0, r), c + glm::vec2(0, r), Gradient(Color::White(), Color::Rgb(0x9AB0C8))));
  canvas.Fill(Shape::Disc(c, r * 0.82f), Paint::Radial(c + glm::vec2(-r * 0.2f, -r * 0.35f), r * 1.2f,
                                                       Gradient{{0, Color::Lerp(face, Color::White(), 0.45f)}, {0.5f, face}, {1, faceDark}}));
  // The arrow, white on the face with a dark rim, pointing the way it moves the aim.
  const float s = right ? 1.0f : -1.0f;
  // Multiplying each x by `s` mirrors the arrow: its tip lies at 0.52 r on the chosen side and its
  // tail at 0.44 r on the other.
  const Shape arrow = Shape::Polygon({c + glm::vec2(s * r * 0.52f, 0), c + glm::vec2(s * r * 0.02f, -r * 0.44f), c + glm::vec2(s * r * 0.02f, -r * 0.18f),
                                      c + glm::vec2(-s * r * 0.44f, -r * 0.18f), c + glm::vec2(-s * r * 0.44f, r * 0.18f),
                                      c + glm::vec2(s * r * 0.02f, r * 0.18f), c + glm::vec2(s * r * 0.02f, r * 0.44f)});
  canvas.Fill(arrow.Grow(5).Translated({0, 3}), faceDark.WithAlpha(0.8f));
  canvas.Fill(arrow, Color::White());
  // The gloss does not use `s`, so both buttons are lit from the upper left.
  canvas.Fill(Shape::Arc(c, r * 0.7f, TurretLen(0.025f), PI * 1.1f, PI * 1.45f), Color::White().WithAlpha(0.55f));
  return canvas;
}

Raster TurretArt::Flash() {
  Raster canvas = TurretCanvas(glm::vec2(FLASH_SIZE));
  const float S = static_cast<float>(canvas.Width());
  // It bursts downwards from the top middle, where the muzzle is.
  const glm::vec2 at{S / 2, S * 0.12f};
  canvas.Fill(Shape::Disc(at + glm::vec2(0, S * 0.22f), S * 0.3f), Paint::Radial(at + glm::vec2(0, S * 0.22f), S * 0.3f,
                                                                                 Gradient(Color::Rgb(0xFF9A2A, 0.8f), Color::Rgb(0xFF4A10, 0))),
              BlendOp::Over, 1, 4);
  // Five rays fan out around straight down, 0.42 radians or about 24 degrees apart. The middle one
  // reaches 0.8 S; starting at 0.12 S, it ends at 0.92 S, still on the canvas.
  for (int i = 0; i < 5; ++i) {
    const float a = PI / 2 + (static_cast<float>(i) - 2) * 0.42f;
    const float reach = S * (i == 2 ? 0.8f : 0.5f);
    canvas.Fill(Shape::Polygon({at + Polar(a - 0.12f, S * 0.06f), at + Polar(a, reach), at + Polar(a + 0.12f, S * 0.06f)}), Color::Rgb(0xFFD24A),
                BlendOp::Over, 1, 2);
  }
  // Painted last, to cover the blunt inner ends of the rays.
  canvas.Fill(Shape::Disc(at + glm::vec2(0, S * 0.1f), S * 0.12f), Color::White(), BlendOp::Over, 1, 4);
  return canvas;
}

Raster TurretArt::Glow(const Color& color) {
  Raster canvas = TurretCanvas(glm::vec2(GLOW_SIZE));
  const glm::vec2 c = canvas.Center();
  const float r = static_cast<float>(canvas.Width()) / 2;
  // The fade to 0 at r leaves no visible edge when the light is added over a scene. The outer
  // stops set their own alpha, so the alpha of `color` counts only at the 0.2 stop.
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c, r, Gradient{{0, Color::White()}, {0.2f, color}, {0.55f, color.WithAlpha(0.35f)}, {1, color.WithAlpha(0)}}));
  return canvas;
}

}  // namespace engine
