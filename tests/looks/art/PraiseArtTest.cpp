// The praise pictures and their lettering: every letter the banners use is drawn, text
// is set centred and fits its ribbon, the banners differ, and the bonus figures line up
// (one height, clear padding at the sides for their layout).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/raster/Lettering.h"
#include "looks/art/PraiseArt.h"
#include "tests/support/PixelMeasures.h"

namespace engine {
namespace {

const std::string_view BANNER_TEXTS[] = {"3 HITS!", "4 HITS!", "GOOD JOB!", "GREAT!", "WELL DONE!", "EXCELLENT!", "AWESOME!"};

// Pixels that `shape` covers on a canvas of `size`.
int Covered(const Shape& shape, glm::vec2 size) {
  Raster canvas(static_cast<int>(size.x), static_cast<int>(size.y));
  canvas.Fill(shape, Color::White());
  int n = 0;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) n += canvas.At(x, y).a > 0.5f;
  return n;
}

TEST(Lettering, EveryCharacterOfTheBannersIsDrawnAndUnknownOnesOnlyTakeRoom) {
  for (std::string_view text : BANNER_TEXTS)
    for (char c : text) {
      if (c == ' ') continue;
      SCOPED_TRACE(std::string(1, c));
      EXPECT_GT(Covered(Lettering::Text(std::string(1, c), {50, 50}, 60, 12), {100, 100}), 300);
    }
  EXPECT_EQ(Covered(Lettering::Text("~", {50, 50}, 60, 12), {100, 100}), 0);
  EXPECT_FLOAT_EQ(Lettering::Width("~", 60), Lettering::Width(" ", 60));
}

TEST(Lettering, TextIsCentredAndWidthGrowsWithEachLetter) {
  const Shape text = Lettering::Text("GREAT", {200, 100}, 50, 10);
  const Rect b = text.Bounds();
  EXPECT_NEAR(b.x + b.width / 2, 200, 1);
  EXPECT_NEAR(b.y + b.height / 2, 100, 1);
  EXPECT_NEAR(b.width, Lettering::Width("GREAT", 50) + 10, 1) << "the strokes overhang by half their width";
  EXPECT_GT(Lettering::Width("GREAT!", 50), Lettering::Width("GREAT", 50));
  EXPECT_FLOAT_EQ(Lettering::Width("GREAT", 100), 2 * Lettering::Width("GREAT", 50));
  // Letters keep apart: a word covers more than any one of its letters.
  EXPECT_GT(Covered(text, {400, 200}), Covered(Lettering::Text("G", {200, 100}, 50, 10), {400, 200}) * 4);
}

TEST(PraiseArt, BannersShowTheirLetteringInsideTheCanvasAndDifferFromEachOther) {
  std::vector<Image> banners;
  for (std::string_view text : BANNER_TEXTS) {
    SCOPED_TRACE(std::string(text));
    const Raster banner = PraiseArt::Banner(text, PraiseScheme::Green);
    EXPECT_EQ(banner.Size(), PraiseArt::BANNER_PIXELS);
    EXPECT_GT(banner.At(banner.Width() / 2, banner.Height() / 2).a, 0.95f);
    // Nothing is cut off at the sides: the outer columns are clear.
    for (int y = 0; y < banner.Height(); ++y) {
      EXPECT_LT(banner.At(1, y).a, 0.05f) << y;
      EXPECT_LT(banner.At(banner.Width() - 2, y).a, 0.05f) << y;
    }
    banners.push_back(banner.ToImage());
  }
  for (std::size_t i = 0; i < banners.size(); ++i)
    for (std::size_t j = i + 1; j < banners.size(); ++j) EXPECT_GT(test::MeanDifference(banners[i], banners[j]), 2) << i << " " << j;
  EXPECT_GT(test::MeanDifference(PraiseArt::Banner("GREAT!", PraiseScheme::Orange).ToImage(),
                                 PraiseArt::Banner("GREAT!", PraiseScheme::Blue).ToImage()),
            5)
      << "the schemes colour the same words differently";
}

TEST(PraiseArt, FiguresShareOneHeightAndKeepTheirPaddingClear) {
  const int height = PraiseArt::Glyph('0').Height();
  const int padding = static_cast<int>(PraiseArt::Padding());
  for (char c : std::string("0123456789+s")) {
    SCOPED_TRACE(std::string(1, c));
    const Raster figure = PraiseArt::Glyph(c);
    EXPECT_EQ(figure.Height(), height);
    // Clear at the very sides; the outline reaches to within a few pixels of the padding.
    int nearestLeft = figure.Width();
    for (int y = 0; y < figure.Height(); ++y) {
      EXPECT_LT(figure.At(0, y).a, 0.05f);
      EXPECT_LT(figure.At(figure.Width() - 1, y).a, 0.05f);
      for (int x = 0; x < figure.Width(); ++x)
        if (figure.At(x, y).a > 0.5f) {
          nearestLeft = std::min(nearestLeft, x);
          break;
        }
    }
    EXPECT_LE(nearestLeft, padding);
    EXPECT_GE(nearestLeft, padding / 4);
  }
  EXPECT_LT(test::VisibleShare(PraiseArt::Glyph('s').ToImage()), test::VisibleShare(PraiseArt::Glyph('8').ToImage()))
      << "the seconds' s is the small one";
}

TEST(PraiseArt, TheSparkIsBrightAtItsHeartAndFadesToItsEdge) {
  const Raster spark = PraiseArt::Spark();
  const Color heart = spark.At(spark.Width() / 2, spark.Height() / 2);
  EXPECT_GT(heart.a, 0.95f);
  EXPECT_GT(heart.r + heart.g, 1.8f);
  EXPECT_LT(spark.At(2, 2).a, 0.05f);
}

}  // namespace
}  // namespace engine
