#include <gtest/gtest.h>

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
