/*
 * Draws a single image through its canvas and inspects the geometry that comes out. One helper
 * records batches, from which the tests take areas, bounding boxes, texture coordinates and
 * colours; the other only counts triangles. Each test changes fields on the image and draws again,
 * with no frame in between, so a change must show in the very next draw. Boxes and areas are in
 * screen pixels, two per canvas unit and with y down.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

// A 100 x 60 image in the middle of the design screen: 200 x 120 pixels from (260, 580).
class UiImageTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    image = &MakeImage("image", canvas->Object(), {100, 60});
  }
  // Returns the shared recorder after clearing it, so a batch reference holds only until the next
  // call. Take what is needed from one drawing before asking for another.
  RecordingRenderer& Draw() {
    renderer.Clear();
    Painter painter(renderer);
    canvas->Draw(painter);
    return renderer;
  }
  // Counts on a renderer of its own and so leaves the recorded batches alone.
  std::size_t Triangles() {
    NullRenderer counter;
    Painter painter(counter);
    canvas->Draw(painter);
    return counter.Triangles();
  }

  UiImage* image = nullptr;
  RecordingRenderer renderer;
};

TEST_F(UiImageTest, FilledImagesCoverTheirShareOfTheRectangle) {
  const float full = 200 * 120;
  image->filled = true;
  // Runs 3 methods, 2 directions and 5 amounts. Direction and shape may change where the fill lies
  // but never how much it covers.
  for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
    for (const bool reverse : {false, true})
      for (const float amount : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image->fillMethod = method;
        image->fillReverse = reverse;
        image->fillAmount = amount;
        float area = 0;
        for (const auto& batch : Draw().batches) area += RecordingRenderer::Area(batch);
        // The whole image is 24000 pixels, so a quarter must cover 6000. The slack is one percent
        // of the whole, 240 pixels.
        EXPECT_NEAR(area, amount * full, 0.01f * full)
            << "method " << static_cast<int>(method) << " reverse " << reverse << " amount " << amount;
      }
  image->fillAmount = 0;
  // No batch at all is expected, not one with zero area.
  EXPECT_TRUE(Draw().batches.empty()) << "an empty gauge draws nothing";
}

TEST_F(UiImageTest, RadialFillsUseFewerTrianglesForLessFill) {
  image->filled = true;
  image->fillMethod = FillMethod::Radial360;
  image->fillAmount = 0.25f;
  const std::size_t quarter = Triangles();
  image->fillAmount = 0.5f;
  const std::size_t half = Triangles();
  image->fillAmount = 1;
  const std::size_t whole = Triangles();
  EXPECT_LT(quarter, half);
  EXPECT_LT(half, whole);
  image->fillAmount = 1.5f;
  // The same count as a full circle shows that the surplus adds no overlapping triangles, which
  // would blend twice on a translucent image.
  EXPECT_EQ(Triangles(), whole) << "amounts past 1 draw a full circle";
}

// A half fill has the same area from either side, so the box is what tells the directions apart.
struct DirectionCase {
  std::string name;
  FillMethod method;
  bool reverse;
  Rect box;  // screen pixels of a half fill
};

TEST_F(UiImageTest, FillsGrowFromTheirStartingSide) {
  // With y down, "bottom up" fills the lower half and its box starts at 580 + 60 = 640. Half a
  // clockwise turn from the top covers the right side, from x = 260 + 100 = 360.
  const DirectionCase cases[] = {
      {"left to right", FillMethod::Horizontal, false, {260, 580, 100, 120}},
      {"right to left", FillMethod::Horizontal, true, {360, 580, 100, 120}},
      {"bottom up", FillMethod::Vertical, false, {260, 640, 200, 60}},
      {"top down", FillMethod::Vertical, true, {260, 580, 200, 60}},
      {"clockwise from the top", FillMethod::Radial360, false, {360, 580, 100, 120}},
      {"counter-clockwise from the top", FillMethod::Radial360, true, {260, 580, 100, 120}},
  };
  image->filled = true;
  image->fillAmount = 0.5f;
  for (const auto& c : cases) {
    image->fillMethod = c.method;
    image->fillReverse = c.reverse;
    // at(0) throws if nothing was drawn, which fails the test instead of reading past the end.
    const Rect box = RecordingRenderer::Box(Draw().batches.at(0));
    EXPECT_NEAR(box.x, c.box.x, 0.01f) << c.name;
    EXPECT_NEAR(box.y, c.box.y, 0.01f) << c.name;
    EXPECT_NEAR(box.width, c.box.width, 0.01f) << c.name;
    EXPECT_NEAR(box.height, c.box.height, 0.01f) << c.name;
  }
}

TEST_F(UiImageTest, AHorizontalFillShowsPartOfTheSpritesRegionOnly) {
  image->sprite.image = std::make_shared<Image>(64, 64);
  // The sprite is the right half of its texture, u from 0.5 to 1. Half of that region is 0.25
  // wide, so a fill shows 0.5..0.75 from the left or 0.75..1 from the right.
  image->sprite.uv = {0.5f, 0, 0.5f, 1};
  image->filled = true;
  image->fillAmount = 0.5f;
  auto uRange = [&] {
    const auto& batch = Draw().batches.at(0);
    // Starts at the opposite ends of the range, so the first vertex replaces both.
    float lo = 1, hi = 0;
    for (const auto& v : batch.vertices) {
      lo = std::min(lo, v.uv.x);
      hi = std::max(hi, v.uv.x);
    }
    return glm::vec2(lo, hi);
  };
  EXPECT_EQ(uRange(), glm::vec2(0.5f, 0.75f));
  image->fillReverse = true;
  EXPECT_EQ(uRange(), glm::vec2(0.75f, 1.0f));
}

TEST_F(UiImageTest, PicturesFillOrFitTheirRectangle) {
  image->sprite.image = std::make_shared<Image>(200, 100);
  const Rect stretched = RecordingRenderer::Box(Draw().batches.at(0));
  EXPECT_FLOAT_EQ(stretched.width, 200);
  EXPECT_FLOAT_EQ(stretched.height, 120);
  // Compares pointers: the batch must refer to the sprite's own image and not to a copy.
  EXPECT_EQ(Draw().batches.at(0).image, image->sprite.image);

  image->preserveAspect = true;
  const Rect fitted = RecordingRenderer::Box(Draw().batches.at(0));
  EXPECT_FLOAT_EQ(fitted.width, 200);
  EXPECT_FLOAT_EQ(fitted.height, 100);
  // A 2:1 picture in 200 x 120 pixels is limited by its width and becomes 200 x 100. The spare 20
  // is split evenly, so the top is 580 + 10 = 590.
  EXPECT_FLOAT_EQ(fitted.y, 590) << "centred in the rectangle";
  // The rectangle is now 80 x 120 pixels. Width limits again, and 80 / 2 gives a height of 40.
  image->GetComponent<RectTransform>()->sizeDelta = {40, 60};
  const Rect narrow = RecordingRenderer::Box(Draw().batches.at(0));
  EXPECT_FLOAT_EQ(narrow.width, 80);
  EXPECT_FLOAT_EQ(narrow.height, 40);
}

TEST_F(UiImageTest, PlainColoursCanHaveRoundedCornersAndFadeOut) {
  EXPECT_EQ(Triangles(), 2u);
  image->cornerRadius = 10;
  // Rounding replaces the plain two-triangle rectangle with finer geometry. The box checks below
  // make sure that the outline still reaches all four sides.
  EXPECT_GT(Triangles(), 8u);
  const Rect rounded = RecordingRenderer::Box(Draw().batches.at(0));
  EXPECT_NEAR(rounded.width, 200, 0.01f);
  EXPECT_NEAR(rounded.height, 120, 0.01f);
  image->tint = {1, 0, 0, 0.5f};
  image->animatedTint = {1, 1, 1, 0.5f};
  // The two tints multiply, so 0.5 * 0.5 leaves an alpha of 0.25, and a zero in either one hides
  // the image.
  EXPECT_FLOAT_EQ(Draw().batches.at(0).vertices[0].color.a, 0.25f);
  image->animatedTint = {1, 1, 1, 0};
  EXPECT_TRUE(Draw().batches.empty()) << "fully transparent images are skipped";
}

}  // namespace
}  // namespace engine::test
