/*
 * Draws shapes, blends, blurs and transforms on small rasters and reads single pixels or the
 * summed alpha to check the result. Glyph shapes are checked for the characters they support, and
 * noise for repeatability and range. The tests share nothing but the alpha sum, which serves as a
 * measure of painted area. Thresholds leave room for partly covered edge pixels and rounding.
 * Pixel y grows downwards, which decides how arcs and rotations are to be read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/raster/Glyphs.h"
#include "engine/raster/Noise.h"
#include "engine/raster/Raster.h"

namespace engine {
namespace {

// A fully covered pixel adds 1, so for opaque paint the sum is the painted area in pixels.
double AlphaSum(const Raster& r) {
  double sum = 0;
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) sum += r.Premultiplied(x, y).a;
  return sum;
}

TEST(Raster, DiscsAreAntiAliasedAndHaveTheirArea) {
  Raster r(64, 64);
  r.Fill(Shape::Disc({32, 32}, 20), Color::White());
  EXPECT_FLOAT_EQ(r.At(32, 32).a, 1);
  EXPECT_FLOAT_EQ(r.At(2, 2).a, 0);
  // The edge pixel straddling the circle is partly covered.
  const float edge = r.At(46, 45).a;  // its centre lies 0.19 inside the circle
  EXPECT_GT(edge, 0.05f);
  EXPECT_LT(edge, 0.95f);
  // The area is about 1256.6, so the tolerance of 8 is roughly 0.6 percent.
  EXPECT_NEAR(AlphaSum(r), std::numbers::pi * 20 * 20, 8);
}

TEST(Raster, ShapesCoverWhatTheySay) {
  struct Case {
    const char* name;
    Shape shape;
    glm::vec2 inside, outside;
  };
  // Each row names one pixel that must be painted and one that must stay clear. The quarter-turned
  // bar, 40 by 6, is painted 18 below its centre but not 18 to the right. The arc from 0 to a
  // quarter turn ends at the bottom, (32, 52), as y grows downwards, and leaves the top clear.
  const Case cases[] = {
      {"ring", Shape::Ring({32, 32}, 20, 6), {52, 32}, {32, 32}},
      {"box", Shape::Box({10, 10, 20, 30}, 4), {20, 38}, {35, 20}},
      {"rotated box", Shape::RotatedBox({32, 32}, {40, 6}, std::numbers::pi_v<float> / 2), {32, 50}, {50, 32}},
      {"line", Shape::Line({5, 5}, {55, 55}, 6), {30, 30}, {30, 45}},
      {"polygon", Shape::Polygon({{10, 10}, {50, 10}, {30, 50}}), {30, 20}, {12, 45}},
      {"star", Shape::Star({32, 32}, 25, 10, 5), {32, 10}, {32 + 20, 32 - 12}},
      {"arc", Shape::Arc({32, 32}, 20, 6, 0, std::numbers::pi_v<float> / 2), {32, 52}, {32, 12}},
      {"union", Shape::Disc({16, 32}, 8).Union(Shape::Disc({48, 32}, 8)), {48, 32}, {32, 32}},
      {"subtract", Shape::Disc({32, 32}, 20).Subtract(Shape::Disc({32, 32}, 10)), {32, 47}, {32, 32}},
      {"intersect", Shape::Disc({26, 32}, 12).Intersect(Shape::Disc({38, 32}, 12)), {32, 32}, {18, 32}},
      {"glyph", Glyphs::Make('7', {32, 32}, 40, 6), {32 - 12, 12 + 1}, {32 - 12, 46}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raster r(64, 64);
    r.Fill(c.shape, Color::White());
    // The limits are not exactly 1 and 0, which allows for a little softness from anti-aliasing.
    EXPECT_GT(r.At(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)).a, 0.9f);
    EXPECT_LT(r.At(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)).a, 0.1f);
  }
}

TEST(Raster, BlendModes) {
  Raster base(8, 8);
  base.Fill(Shape::Box({0, 0, 4, 8}), Color::Rgb(0x0000FF));
  // Atop paints only where something already is and keeps its alpha.
  Raster atop = base;
  // Half red over opaque blue gives a red of 0.5. The right half of the raster is empty and must
  // stay so.
  atop.FillAll(Color::Rgb(0xFF0000).WithAlpha(0.5f), BlendOp::Atop);
  EXPECT_NEAR(atop.At(1, 1).r, 0.5f, 0.01f);
  EXPECT_NEAR(atop.At(1, 1).a, 1, 1e-5);
  EXPECT_EQ(atop.At(6, 1).a, 0);
  // Erase removes, Inside keeps only the masked part.
  Raster erased = base;
  erased.Fill(Shape::Box({0, 0, 2, 8}), Color::White(), BlendOp::Erase);
  EXPECT_NEAR(erased.At(0, 3).a, 0, 1e-5);
  EXPECT_NEAR(erased.At(3, 3).a, 1, 1e-5);
  Raster masked = base;
  // The mask covers rows 0 and 1, so (1, 1) survives and (1, 5) is cleared although it was
  // painted.
  masked.Fill(Shape::Box({0, 0, 8, 2}), Color::White(), BlendOp::Inside);
  EXPECT_NEAR(masked.At(1, 1).a, 1, 1e-5);
  EXPECT_NEAR(masked.At(1, 5).a, 0, 1e-5);
  // Add brightens and never goes past white.
  Raster added(2, 2, Color::Rgb(0x808080));
  // 0x80 + 0xC0 is 320 out of 255, so the sum has to be cut off at 1.
  added.FillAll(Color::Rgb(0xC0C0C0), BlendOp::Add);
  EXPECT_FLOAT_EQ(added.At(0, 0).r, 1);
}

TEST(Raster, BlurSpreadsWithoutLosingPaint) {
  Raster r(64, 64);
  // The disc ends 24 pixels from the border, which leaves the blur room to spread without paint
  // falling off the raster.
  r.Fill(Shape::Disc({32, 32}, 8), Color::White());
  const double before = AlphaSum(r);
  r.Blur(8);
  EXPECT_NEAR(AlphaSum(r), before, before * 0.01);
  EXPECT_LT(r.At(32, 32).a, 1);
  // This pixel is 12 from the centre, 4 beyond the disc's edge, so any alpha here came from the
  // blur.
  EXPECT_GT(r.At(32, 44).a, 0.01f);
}

TEST(Raster, ClearPixelsTakeTheirNeighboursColourInTheImage) {
  // Filtering straight-alpha textures mixes in the colour of clear pixels; black ones
  // would darken every edge.
  Raster r(8, 8);
  r.Fill(Shape::Box({0, 0, 4, 8}), Color::Rgb(0xFF2000));
  const Image image = r.ToImage();
  // Four bytes per pixel, row by row: (3 * 8 + 4) * 4 = 112.
  const std::uint8_t* p = image.Data() + (3 * 8 + 4) * 4;  // the first clear pixel of row 3
  EXPECT_EQ(p[3], 0);
  EXPECT_EQ(p[0], 255);
  // 0x20 is 32: the clear pixel carries the paint's green as well as its red, while its alpha
  // stays 0.
  EXPECT_EQ(p[1], 32);
  EXPECT_EQ(image.At(7, 3).a, 0);
}

TEST(Raster, ResizedKeepsTheContent) {
  // With a single colour, blending between pixels cannot change the value, so the result does not
  // depend on the filter. The two axes are stretched by different factors, 4 and 2.
  Raster r(4, 4, Color::Rgb(0x336699));
  const Raster big = r.Resized(16, 8);
  EXPECT_EQ(big.Width(), 16);
  EXPECT_EQ(big.Height(), 8);
  EXPECT_NEAR(big.At(9, 5).g, 0x66 / 255.0f, 1e-3);
}

TEST(Raster, TransformedDrawingTurnsThePicture) {
  Raster arrow(20, 20);
  arrow.Fill(Shape::Box({8, 0, 4, 10}), Color::White());  // a bar in the upper half
  Raster turned(20, 20);
  // About the centre (10, 10), a point 7 above ends up 7 to the right. The pixel at (10, 3) was
  // inside the bar before the turn and must now be clear.
  turned.DrawTransformed(arrow, {10, 10}, 1, std::numbers::pi_v<float> / 2);
  // A quarter turn clockwise on screen moves the bar to the right half.
  EXPECT_GT(turned.At(15, 10).a, 0.9f);
  EXPECT_LT(turned.At(10, 3).a, 0.1f);
}

TEST(Glyphs, HaveTheDigitsAndTheQuestionMarkOnly) {
  for (char c : std::string("0123456789?")) {
    EXPECT_TRUE(Glyphs::Has(c)) << c;
    EXPECT_FALSE(Glyphs::Make(c, {32, 32}, 40, 6).IsEmpty()) << c;
  }
  // The text includes a space, which counts as having no glyph. An unsupported character gives an
  // empty shape.
  for (char c : std::string("A x!")) {
    EXPECT_FALSE(Glyphs::Has(c)) << c;
    EXPECT_TRUE(Glyphs::Make(c, {32, 32}, 40, 6).IsEmpty()) << c;
  }
}

TEST(Noise, IsRepeatableAndInRange) {
  // Two generators with the same seed must agree exactly; the third has another seed and must
  // differ.
  const Noise a(5), b(5), c(6);
  float differs = 0;
  for (int i = 0; i < 200; ++i) {
    const glm::vec2 p(static_cast<float>(i) * 0.37f, static_cast<float>(i) * 0.11f);
    EXPECT_EQ(a.Fractal(p), b.Fractal(p));
    EXPECT_GE(a.Fractal(p), 0);
    EXPECT_LE(a.Fractal(p), 1);
    differs += std::fabs(a.Value(p) - c.Value(p));
  }
  // Over 200 points this asks for an average difference above 0.05, so a few chance matches do no
  // harm.
  EXPECT_GT(differs, 10);
}

}  // namespace
}  // namespace engine
