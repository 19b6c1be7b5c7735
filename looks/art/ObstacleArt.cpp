/*
 * Paints the obstacle pictures in code and lists them in one catalogue. Pieces() ties a library
 * name and a world size to a painter function and its variant, so a caller can walk the list and
 * run paint(variant) without knowing the shapes. A painter sizes its canvas from the same size
 * constant the list uses, then lays fills from back to front, and all but the fuse end with a drop
 * shadow. Positions are fractions of the canvas, with y growing downwards, while outline and line
 * widths are fixed pixels.
 */
#include "looks/art/ObstacleArt.h"

#include <cmath>
#include <numbers>

#include "engine/raster/Paint.h"
#include "engine/raster/Shape.h"
#include "looks/art/Palette.h"

namespace engine {

namespace {

Raster ObstacleCanvas(glm::vec2 size) {
  // Rounds instead of truncating, so a float product that lands just under a whole number does not
  // lose a pixel. A balloon of 0.5 by 0.8 units gives 150 by 240 pixels.
  return Raster(static_cast<int>(std::lround(size.x * ObstacleArt::PIXELS_PER_UNIT)),
                static_cast<int>(std::lround(size.y * ObstacleArt::PIXELS_PER_UNIT)));
}

// World units, used by both Pieces() and the painters, which keeps a listed size and its picture
// in step. All but the balloon must stay square, because those painters take one side S from the
// width and use it in both directions.
constexpr glm::vec2 BALLOON_SIZE{0.5f, 0.8f}, BLOCK_SIZE{0.6f, 0.6f}, SHIELD_SIZE{0.7f, 0.7f}, ICE_BOMB_SIZE{0.8f, 0.8f}, FUSE_SIZE{0.3f, 0.3f};

// A lightning bolt of height `h` centred on `c`.
Shape BombBolt(glm::vec2 c, float h) {
  const float w = h * 0.45f;
  // The corners run round the outline in order: top tip, left side, bottom tip, right side. The
  // two notches lie 0.02 w on opposite sides of the centre line, which makes the zigzag.
  return Shape::Polygon({c + glm::vec2(w * 0.15f, -h / 2), c + glm::vec2(-w * 0.5f, h * 0.08f), c + glm::vec2(-w * 0.02f, h * 0.08f),
                         c + glm::vec2(-w * 0.2f, h / 2), c + glm::vec2(w * 0.5f, -h * 0.1f), c + glm::vec2(w * 0.02f, -h * 0.1f)});
}

}  // namespace

const std::vector<ObstacleArt::Piece>& ObstacleArt::Pieces() {
  // Built once, on the first call; later calls return the same vector.
  static const std::vector<Piece> pieces = [] {
    std::vector<Piece> list;
    // One entry per ball colour, "obstacle/balloon/0" to "obstacle/balloon/5", with the index as
    // the variant. The other pieces keep variant 0 and their painters ignore it; they take an int
    // only to fit the shared function pointer type.
    for (int i = 0; i < Palette::BALL_COLORS; ++i)
      list.push_back({"obstacle/balloon/" + std::to_string(i), BALLOON_SIZE, &ObstacleArt::Balloon, i});
    list.push_back({"obstacle/block", BLOCK_SIZE, &ObstacleArt::Block});
    list.push_back({"obstacle/shield", SHIELD_SIZE, &ObstacleArt::Shield});
    list.push_back({"obstacle/bombblock", BLOCK_SIZE, &ObstacleArt::BombBlock});
    list.push_back({"obstacle/icebomb", ICE_BOMB_SIZE, &ObstacleArt::IceBomb});
    list.push_back({"obstacle/icebomb/fuse", FUSE_SIZE, &ObstacleArt::Fuse});
    return list;
  }();
  return pieces;
}

// Any index is accepted, since Palette::Ball wraps it.
Raster ObstacleArt::Balloon(int colour) {
  constexpr float PI = std::numbers::pi_v<float>;
  Raster canvas = ObstacleCanvas(BALLOON_SIZE);
  const float W = static_cast<float>(canvas.Width()), H = static_cast<float>(canvas.Height());
  const BallColor& ball = Palette::Ball(colour);
  const glm::vec2 c{W / 2, H * 0.32f};
  const glm::vec2 radii{W * 0.4f, H * 0.28f};
  // The string first, swaying down from the knot.
  std::vector<glm::vec2> string;
  for (int i = 0; i <= 12; ++i) {
    const float t = static_cast<float>(i) / 12;
    // t runs from 0 at the knot to 1 at the loose end, through a little more than one sine wave.
    // On the 240 pixel high canvas y goes from 153.6 to 240, so the string starts inside the tie
    // and ends at the lower edge.
    string.push_back({W / 2 + std::sin(t * PI * 2.2f) * W * 0.07f, c.y + radii.y + H * 0.04f + t * H * 0.36f});
  }
  canvas.Fill(Shape::Polyline(string, 4), Color::Rgb(0x5B4636));
  const Shape body = Shape::Ellipse(c, radii);
  const glm::vec2 knot = c + glm::vec2(0, radii.y);
  const Shape tie = Shape::Polygon({knot + glm::vec2(-W * 0.06f, H * 0.05f), knot + glm::vec2(W * 0.06f, H * 0.05f), knot + glm::vec2(0, -H * 0.02f)});
  // Growing the union of body and tie gives one dark rim round both; the fills that follow cover
  // all but its outer 4 pixels.
  canvas.Fill(body.Union(tie).Grow(4), ball.dark);
  canvas.Fill(body, Paint::Radial(c - radii * glm::vec2(0.35f, 0.4f), radii.y * 1.5f,
                                  Gradient{{0, Color::Lerp(ball.light, Color::White(), 0.3f)}, {0.45f, ball.base}, {1, ball.dark}}));
  canvas.Fill(tie, ball.base);
  // A glossy window highlight and a soft rim light on the far side.
  canvas.Fill(Shape::RotatedBox(c + glm::vec2(-radii.x * 0.42f, -radii.y * 0.45f), {radii.x * 0.28f, radii.y * 0.5f}, -0.45f, radii.x * 0.14f),
              Color::White().WithAlpha(0.75f));
  canvas.Fill(Shape::Arc(c, radii.x * 0.82f, 5, PI * 0.05f, PI * 0.45f), Color::White().WithAlpha(0.3f));
  canvas.AddShadow({0, 5}, 6, Color::Black().WithAlpha(0.3f));
  return canvas;
}

Raster ObstacleArt::Block(int) {
  Raster canvas = ObstacleCanvas(BLOCK_SIZE);
  const float S = static_cast<float>(canvas.Width());
  // On the 180 pixel canvas the box spans 14.4 to 165.6, a margin wide enough for the 5 pixel
  // outline.
  const Rect box{S * 0.08f, S * 0.08f, S * 0.84f, S * 0.84f};
  const Shape block = Shape::Box(box, S * 0.08f);
  canvas.Fill(block.Grow(5), Color::Rgb(0x4A2A18));
  canvas.Fill(block, Paint::Linear(box.Min(), box.Max(), Gradient{{0, Color::Rgb(0xE08A55)}, {1, Color::Rgb(0xA4482A)}}));
  // Brick courses: three rows, offset by half a brick.
  const Color mortar = Color::Rgb(0x6B3A22);
  // Starts at 1 because mortar lies between courses; the box's own edges already have the outline.
  for (int row = 1; row < 3; ++row) {
    const float y = box.y + box.height * static_cast<float>(row) / 3;
    canvas.Fill(Shape::Line({box.x, y}, {box.x + box.width, y}, 5), mortar);
  }
  for (int row = 0; row < 3; ++row) {
    const float y0 = box.y + box.height * static_cast<float>(row) / 3, y1 = y0 + box.height / 3;
    // The outer rows have one joint at the half, the middle row two at the quarters, so no joint
    // runs on into the next course.
    for (float f : row % 2 ? std::vector<float>{0.25f, 0.75f} : std::vector<float>{0.5f})
      canvas.Fill(Shape::Line({box.x + box.width * f, y0}, {box.x + box.width * f, y1}, 5), mortar);
  }
  // A crack across: it breaks at the first shot.
  canvas.Fill(Shape::Polyline({{box.x + box.width * 0.18f, box.y + box.height * 0.2f}, {box.x + box.width * 0.42f, box.y + box.height * 0.46f},
                               {box.x + box.width * 0.36f, box.y + box.height * 0.6f}, {box.x + box.width * 0.7f, box.y + box.height * 0.86f}},
                              6),
              Color::Rgb(0x2A140A));
  // The corner radius is half the strip's height, which rounds its ends fully.
  canvas.Fill(Shape::Box({box.x + S * 0.04f, box.y + S * 0.03f, box.width - S * 0.08f, S * 0.06f}, S * 0.03f), Color::White().WithAlpha(0.35f));
  canvas.AddShadow({0, 5}, 6, Color::Black().WithAlpha(0.35f));
  return canvas;
}

Raster ObstacleArt::Shield(int) {
  constexpr float PI = std::numbers::pi_v<float>;
  Raster canvas = ObstacleCanvas(SHIELD_SIZE);
  const float S = static_cast<float>(canvas.Width());
  const glm::vec2 c{S / 2, S / 2};
  const float r = S * 0.42f;
  canvas.Fill(Shape::Disc(c, r + 5), Color::Rgb(0x1E2A3A));
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c - glm::vec2(r * 0.3f), r * 1.5f,
                                                Gradient{{0, Color::Rgb(0xF2F6FA)}, {0.5f, Color::Rgb(0xA9B7C6)}, {1, Color::Rgb(0x55657A)}}));
  const float inner = r * 0.74f;
  canvas.Fill(Shape::Disc(c, inner), Paint::Radial(c - glm::vec2(inner * 0.3f), inner * 1.4f,
                                                    Gradient{{0, Color::Rgb(0x6FB2FF)}, {1, Color::Rgb(0x1C4FA8)}}));
  // A gold star boss in the middle and rivets round the rim.
  canvas.Fill(Shape::Star(c, inner * 0.6f, inner * 0.26f, 5, -PI / 2).Grow(3), Color::Rgb(0x7A4E08));
  canvas.Fill(Shape::Star(c, inner * 0.6f, inner * 0.26f, 5, -PI / 2), Paint::Linear(c - glm::vec2(0, inner * 0.6f), c + glm::vec2(0, inner * 0.6f),
                                                                                     Gradient{{0, Color::Rgb(0xFFF1A0)}, {1, Color::Rgb(0xE0A020)}}));
  for (int i = 0; i < 8; ++i) {
    const float a = PI * 2 * static_cast<float>(i) / 8;
    // 0.87 r is midway between the blue disc's edge at 0.74 r and the rim at r, so the rivets sit
    // centred on the steel band.
    const glm::vec2 at = c + glm::vec2(std::cos(a), std::sin(a)) * (r * 0.87f);
    canvas.Fill(Shape::Disc(at, S * 0.022f), Color::Rgb(0x44505E));
    canvas.Fill(Shape::Disc(at - glm::vec2(1.5f), S * 0.012f), Color::White().WithAlpha(0.8f));
  }
  canvas.Fill(Shape::Arc(c, r * 0.88f, 6, PI * 1.1f, PI * 1.5f), Color::White().WithAlpha(0.5f));
  canvas.AddShadow({0, 5}, 6, Color::Black().WithAlpha(0.35f));
  return canvas;
}

Raster ObstacleArt::BombBlock(int) {
  Raster canvas = ObstacleCanvas(BLOCK_SIZE);
  const float S = static_cast<float>(canvas.Width());
  const Rect box{S * 0.08f, S * 0.08f, S * 0.84f, S * 0.84f};
  const Shape crate = Shape::Box(box, S * 0.06f);
  canvas.Fill(crate.Grow(5), Color::Rgb(0x3A2410));
  canvas.Fill(crate, Paint::Linear(box.Min(), box.Max(), Gradient{{0, Color::Rgb(0xD9A35A)}, {1, Color::Rgb(0x9A6428)}}));
  // Planks and the crate's frame.
  for (int i = 1; i < 4; ++i) {
    const float y = box.y + box.height * static_cast<float>(i) / 4;
    canvas.Fill(Shape::Line({box.x, y}, {box.x + box.width, y}, 3), Color::Rgb(0x7A4C1C));
  }
  // Subtracting an inset box leaves a frame S * 0.07 wide, 12.6 pixels here. It is painted after
  // the plank lines so that it covers their ends.
  canvas.Fill(Shape::Box(box, S * 0.06f).Subtract(Shape::Box({box.x + S * 0.07f, box.y + S * 0.07f, box.width - S * 0.14f, box.height - S * 0.14f})),
              Color::Rgb(0x8A5A24));
  // The bomb: a dark ball with a lightning bolt, its fuse lit.
  const glm::vec2 c{S / 2, S * 0.54f};
  const float r = S * 0.22f;
  // The fuse starts about 0.94 r from the centre, just inside the ball, so the ball painted later
  // hides its root and no gap shows.
  canvas.Fill(Shape::Line(c + glm::vec2(r * 0.5f, -r * 0.8f), c + glm::vec2(r * 0.9f, -r * 1.35f), 6), Color::Rgb(0x3B2A1A));
  canvas.Fill(Shape::Star(c + glm::vec2(r * 0.95f, -r * 1.45f), S * 0.07f, S * 0.03f, 8), Color::Rgb(0xFFD040));
  canvas.Fill(Shape::Disc(c, r + 4), Color::Rgb(0x10141C));
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c - glm::vec2(r * 0.35f), r * 1.4f, Gradient{{0, Color::Rgb(0x5A6478)}, {1, Color::Rgb(0x141820)}}));
  canvas.Fill(BombBolt(c, r * 1.3f).Grow(2), Color::Rgb(0x7A5A00));
  canvas.Fill(BombBolt(c, r * 1.3f), Color::Rgb(0xFFE040));
  canvas.AddShadow({0, 5}, 6, Color::Black().WithAlpha(0.35f));
  return canvas;
}

Raster ObstacleArt::IceBomb(int) {
  constexpr float PI = std::numbers::pi_v<float>;
  Raster canvas = ObstacleCanvas(ICE_BOMB_SIZE);
  const float S = static_cast<float>(canvas.Width());
  // The centre sits below the middle to make room for the cap above the shell.
  const glm::vec2 c{S / 2, S * 0.56f};
  const float r = S * 0.34f;
  // The fuse's cap on top.
  canvas.Fill(Shape::Box({c.x - r * 0.28f, c.y - r * 1.18f, r * 0.56f, r * 0.34f}, 6).Grow(4), Color::Rgb(0x0E2A44));
  canvas.Fill(Shape::Box({c.x - r * 0.28f, c.y - r * 1.18f, r * 0.56f, r * 0.34f}, 6), Color::Rgb(0x8FB8D8));
  // The cap spans y 38 to 66 on the 240 pixel canvas and the shell's top is near 53, so painting
  // the shell afterwards hides the cap's lower edge.
  canvas.Fill(Shape::Disc(c, r + 5), Color::Rgb(0x0E2A44));
  canvas.Fill(Shape::Disc(c, r), Paint::Radial(c - glm::vec2(r * 0.35f), r * 1.5f,
                                                Gradient{{0, Color::Rgb(0xE8FBFF)}, {0.4f, Color::Rgb(0x7FD4FF)}, {1, Color::Rgb(0x1C6AA8)}}));
  // A snowflake frozen into the shell.
  for (int i = 0; i < 6; ++i) {
    // Six arms, 60 degrees apart.
    const float a = PI * static_cast<float>(i) / 3;
    const glm::vec2 d{std::cos(a), std::sin(a)};
    canvas.Fill(Shape::Line(c, c + d * (r * 0.62f), 6), Color::White().WithAlpha(0.85f));
    const glm::vec2 mid = c + d * (r * 0.38f);
    for (float side : {-1.0f, 1.0f}) {
      // Each twig leaves its arm at 45 degrees to either side, pointing outwards.
      const float b = a + side * PI / 4;
      canvas.Fill(Shape::Line(mid, mid + glm::vec2(std::cos(b), std::sin(b)) * (r * 0.18f), 4), Color::White().WithAlpha(0.85f));
    }
  }
  canvas.Fill(Shape::Ellipse(c + glm::vec2(-r * 0.42f, -r * 0.5f), {r * 0.22f, r * 0.12f}), Color::White().WithAlpha(0.6f));
  canvas.AddShadow({0, 6}, 7, Color::Black().WithAlpha(0.35f));
  return canvas;
}

Raster ObstacleArt::Fuse(int) {
  Raster canvas = ObstacleCanvas(FUSE_SIZE);
  const float S = static_cast<float>(canvas.Width());
  const glm::vec2 c{S / 2, S * 0.55f};
  // The layers shrink from 0.42 S to 0.3 S to 0.1 S, so they must be painted largest first or the
  // hot core would be covered.
  canvas.Fill(Shape::Star(c, S * 0.42f, S * 0.18f, 9, 0.2f), Color::Rgb(0xFF6A1A).WithAlpha(0.9f));
  canvas.Fill(Shape::Star(c, S * 0.3f, S * 0.14f, 7), Color::Rgb(0xFFC23A));
  canvas.Fill(Shape::Disc(c, S * 0.1f), Color::Rgb(0xFFFBE0));
  return canvas;
}

}  // namespace engine
