#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/raster/ArtMath.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/BackdropArt.h"
#include "looks/art/PathPainter.h"
#include "tests/support/PixelMeasures.h"

namespace engine {
namespace {

const Rect FIELD{-1.8f, -3.2f, 3.6f, 6.4f};

TEST(PathPainter, PaintsTheGrooveWhereThePathRuns) {
  // A path across the upper part of the field (world y up, picture rows down).
  const Raster picture = PathPainter::Paint({{{-1.5f, 2.0f}, {1.5f, 2.0f}}}, FIELD, 200, PathStyle{});
  ASSERT_EQ(picture.Width(), 720);
  ASSERT_EQ(picture.Height(), 1280);
  const int row = static_cast<int>((3.2f - 2.0f) * 200);
  EXPECT_GT(picture.At(360, row).a, 0.99f);
  EXPECT_GT(picture.At(360, row - 60).a, 0.99f);  // still inside: the groove is 0.66 wide
  EXPECT_EQ(picture.At(360, row - 90).a, 0);       // outside the groove and its shadow
  EXPECT_EQ(picture.At(360, 1280 - row).a, 0);     // nothing mirrored into the lower half
  // The bed is darker than the lips beside it.
  const Color bed = picture.At(360, row), lip = picture.At(360, row - 62);
  EXPECT_LT(bed.r + bed.g + bed.b, lip.r + lip.g + lip.b);
  // Sleepers cross the bed: its brightness changes along the path.
  float darkest = 3, lightest = 0;
  for (int x = 200; x < 520; ++x) {
    const Color c = picture.At(x, row);
    darkest = std::min(darkest, c.r + c.g + c.b);
    lightest = std::max(lightest, c.r + c.g + c.b);
  }
  EXPECT_GT(lightest - darkest, 0.1f);
}

// A corner of `opening` radians between two straight legs, the path sampled every 0.05 units
// as the level's waypoints are.
std::vector<glm::vec2> Corner(glm::vec2 at, float opening, glm::vec2& bisector) {
  const glm::vec2 in(std::cos(PI / 2 + opening / 2), std::sin(PI / 2 + opening / 2));
  const glm::vec2 out(std::cos(PI / 2 - opening / 2), std::sin(PI / 2 - opening / 2));
  bisector = glm::normalize(in + out);
  std::vector<glm::vec2> points;
  for (int i = 30; i > 0; --i) points.push_back(at + in * (0.05f * static_cast<float>(i)));
  for (int i = 0; i <= 30; ++i) points.push_back(at + out * (0.05f * static_cast<float>(i)));
  return points;
}

TEST(PathPainter, TightCornersAreFilledRoundWithoutSpikes) {
  const PathStyle style;
  const float half = style.width / 2, roundness = half * 0.3f;  // the painter's filling radius
  auto pixel = [](glm::vec2 w) { return glm::ivec2(std::lround((w.x - FIELD.x) * 200), std::lround((FIELD.y + FIELD.height - w.y) * 200)); };
  for (const float degrees : {40.0f, 60.0f, 90.0f, 120.0f}) {
    SCOPED_TRACE(degrees);
    const float opening = degrees * PI / 180;
    glm::vec2 bisector;
    const glm::vec2 at(0, -0.8f);
    const Raster picture = PathPainter::Paint({Corner(at, opening, bisector)}, FIELD, 200, style);
    // The inner walls of the legs meet at `tip`: a spike of bare ground would point there
    // from beyond it. A ball `roundness` wide rolled round the inside fills part of the way.
    const float sine = std::sin(opening / 2);
    const float tip = half / sine, filled = roundness / sine - roundness;
    const glm::ivec2 notch = pixel(at + bisector * (tip + filled * 0.35f));
    EXPECT_GT(picture.At(notch.x, notch.y).a, 0.99f);
  }
}

// A hairpin: a run along y = 1 and one back along y = 1 - `apart`, joined at the right.
std::vector<glm::vec2> Hairpin(float apart) {
  std::vector<glm::vec2> path;
  for (int i = 0; i <= 30; ++i) path.push_back({-1.2f + 0.08f * static_cast<float>(i), 1.0f});
  for (int i = 0; i <= 30; ++i) path.push_back({1.2f - 0.08f * static_cast<float>(i), 1.0f - apart});
  return path;
}

TEST(PathPainter, AHairpinsRunsShareOneWallWhenCloseAndStayApartOtherwise) {
  const PathStyle style;
  const int column = static_cast<int>(std::lround((1.8f - 0.6f) * 200));  // x = -0.6, far from the turn
  auto between = [](float apart) { return static_cast<int>(std::lround((3.2f - (1.0f - apart / 2)) * 200)); };
  // Grooves 0.66 wide, 0.1 apart: the strip of ground between them becomes wall all along.
  const Raster close = PathPainter::Paint({Hairpin(0.76f)}, FIELD, 200, style);
  const Color wall = close.At(column, between(0.76f));
  EXPECT_GT(wall.a, 0.99f);
  const Color bed = close.At(column, static_cast<int>(std::lround((3.2f - 1.0f) * 200)));
  EXPECT_GT(wall.r + wall.g + wall.b, bed.r + bed.g + bed.b + 0.5f);  // wall, not bed
  // 0.4 apart, the ground between them stays (at most the shadow falls on it).
  const Raster apart = PathPainter::Paint({Hairpin(1.06f)}, FIELD, 200, style);
  EXPECT_LT(apart.At(column, between(1.06f)).a, 0.5f);
}

TEST(PathPainter, NoCrackRunsWhereTheBedsOfTwoRunsMeet) {
  // Runs 0.4 apart share one bed; along the line halfway between them, where the length
  // along the path jumps from one run to the other, the bed is even: no seam of crowded
  // sleepers.
  const Raster picture = PathPainter::Paint({Hairpin(0.4f)}, FIELD, 200, PathStyle{});
  const int row = static_cast<int>(std::lround((3.2f - 0.8f) * 200));
  float darkest = 3, lightest = 0;
  for (int x = static_cast<int>((1.8f - 0.6f) * 200); x < static_cast<int>((1.8f + 0.4f) * 200); ++x) {  // clear of the mouth
    const Color c = picture.At(x, row);
    EXPECT_GT(c.a, 0.99f);
    darkest = std::min(darkest, c.r + c.g + c.b);
    lightest = std::max(lightest, c.r + c.g + c.b);
  }
  EXPECT_LT(lightest - darkest, 0.03f);
}

TEST(PathPainter, TwoPathsAndDegenerateOnesArePaintedSafely) {
  const Raster picture = PathPainter::Paint({{{-1, -2}, {-1, 2}}, {{1, -2}, {1, 2}}, {{0, 0}}, {}}, FIELD, 100, PathStyle{});
  EXPECT_EQ(picture.Width(), 360);
  EXPECT_GT(picture.At(80, 320).a, 0.99f);   // x = -1
  EXPECT_GT(picture.At(280, 320).a, 0.99f);  // x = +1
  EXPECT_EQ(picture.At(180, 320).a, 0);      // the single point paints nothing
  const Raster nothing = PathPainter::Paint({}, FIELD, 100, PathStyle{});
  EXPECT_EQ(nothing.Mean({0, 0, 360, 640}).a, 0);
}

TEST(PathPainter, TheLibrarySpriteCoversTheArea) {
  const Sprite path = ArtLibrary::PaintPath({{{-1, 0}, {1, 0}}}, "ocean");
  EXPECT_EQ(path.size, glm::vec2(3.6f, 6.4f));
  EXPECT_EQ(path.image->Width(), 720);
  const Sprite half = ArtLibrary::PaintPath({{{-1, 0}, {1, 0}}}, "ocean", {-1.8f, -1.6f, 3.6f, 3.2f});
  EXPECT_EQ(half.image->Height(), 640);
}

TEST(Backdrops, ThemesLookDifferentAndUnknownOnesFallBack) {
  const auto& themes = BackdropArt::Themes();
  ASSERT_GE(themes.size(), 4u);
  std::vector<Image> pictures;
  for (const std::string& theme : themes) {
    pictures.push_back(BackdropArt::Backdrop(theme).ToImage());
    EXPECT_EQ(pictures.back().Width(), BackdropArt::WIDTH);
    EXPECT_EQ(pictures.back().Height(), BackdropArt::HEIGHT);
  }
  for (std::size_t a = 0; a < pictures.size(); ++a)
    for (std::size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(test::MeanDifference(pictures[a], pictures[b]), 10) << themes[a] << " vs " << themes[b];
  EXPECT_TRUE(test::SameBytes(BackdropArt::Backdrop("no such theme").ToImage(), pictures[0]));
  EXPECT_FALSE(BackdropArt::IsTheme("no such theme"));
}

}  // namespace
}  // namespace engine
