#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "looks/art/BallArt.h"
#include "looks/art/Palette.h"
#include "looks/art/SpecialBallArt.h"
#include "tests/support/PixelMeasures.h"

namespace engine {
namespace {

using test::MeanDifference;

// The picture turned by `angle` about its centre, as the renderer turns a rolling body.
Image Turned(const Raster& picture, float angle) {
  Raster out(picture.Width(), picture.Height());
  out.DrawTransformed(picture, picture.Center(), 1, angle);
  return out.ToImage();
}

Color MeanColor(const Raster& r) { return r.Mean({0, 0, static_cast<float>(r.Width()), static_cast<float>(r.Height())}); }

TEST(BallArt, TheSixColoursAreFarApart) {
  for (int a = 0; a < Palette::BALL_COLORS; ++a)
    for (int b = a + 1; b < Palette::BALL_COLORS; ++b) {
      SCOPED_TRACE(std::to_string(a) + " vs " + std::to_string(b));
      const Color x = MeanColor(BallArt::Body(a)), y = MeanColor(BallArt::Body(b));
      const float distance = std::sqrt((x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b));
      EXPECT_GT(distance, 0.2f);
    }
}

TEST(BallArt, BodyMarkingsShowTheTurnButTheGlossHasNoneToShow) {
  // A rolling body must look different when turned, or the ball would seem to slide.
  struct Case {
    const char* name;
    Raster body;
  };
  const Case bodies[] = {{"red", BallArt::Body(0)},        {"purple", BallArt::Body(5)},
                         {"black", BallArt::BlackBody()},  {"hidden", BallArt::HiddenBody()},
                         {"multicolor", SpecialBallArt::MultiColor()}, {"stone", SpecialBallArt::Stone()}};
  for (const Case& c : bodies) {
    SCOPED_TRACE(c.name);
    const Image still = Turned(c.body, 0);
    for (float angle : {std::numbers::pi_v<float> / 2, std::numbers::pi_v<float>}) EXPECT_GT(MeanDifference(still, Turned(c.body, angle)), 2.0);
  }
  // The light sits top left: the gloss is bright there and dark at the bottom right, so a
  // turned gloss would visibly move the light. It is drawn unturned (see BallSpriteTest).
  const Raster gloss = BallArt::Gloss();
  const float side = static_cast<float>(gloss.Width());
  const Color topLeft = gloss.Mean({side * 0.2f, side * 0.2f, side * 0.2f, side * 0.2f});
  const Color bottomRight = gloss.Mean({side * 0.6f, side * 0.6f, side * 0.2f, side * 0.2f});
  EXPECT_GT(topLeft.r, 0.7f);
  EXPECT_LT(bottomRight.r, 0.2f);
  EXPECT_GT(bottomRight.a, 0.2f);
}

TEST(BallArt, EachColourHasItsOwnSymbol) {
  for (int a = 0; a < Palette::BALL_COLORS; ++a)
    for (int b = a + 1; b < Palette::BALL_COLORS; ++b)
      EXPECT_GT(MeanDifference(BallArt::Symbol(Palette::Ball(a).symbol).ToImage(), BallArt::Symbol(Palette::Ball(b).symbol).ToImage()),
                1.0)
          << a << " vs " << b;
}

TEST(BallArt, TimeBombDigitsDifferFromEachOther) {
  for (int a = 0; a <= 9; ++a)
    for (int b = a + 1; b <= 9; ++b)
      EXPECT_GT(MeanDifference(SpecialBallArt::TimeBombDigit(a).ToImage(), SpecialBallArt::TimeBombDigit(b).ToImage()), 0.3)
          << a << " vs " << b;
  // Out-of-range digits show the nearest one instead of garbage.
  EXPECT_EQ(MeanDifference(SpecialBallArt::TimeBombDigit(12).ToImage(), SpecialBallArt::TimeBombDigit(9).ToImage()), 0);
  EXPECT_EQ(MeanDifference(SpecialBallArt::TimeBombDigit(-1).ToImage(), SpecialBallArt::TimeBombDigit(0).ToImage()), 0);
}

TEST(BallArt, ColourChangeBallsCarryTheirColour) {
  for (int a = 0; a < Palette::BALL_COLORS; ++a) {
    const Color painted = MeanColor(SpecialBallArt::ColorChange(a));
    const Color base = Palette::Ball(a).base;
    // Nearer its own colour than any other.
    auto distance = [&](const Color& c) { return std::fabs(painted.r - c.r) + std::fabs(painted.g - c.g) + std::fabs(painted.b - c.b); };
    for (int b = 0; b < Palette::BALL_COLORS; ++b)
      if (b != a) {
        EXPECT_LT(distance(base), distance(Palette::Ball(b).base)) << a << " looks like " << b;
      }
  }
}

}  // namespace
}  // namespace engine
