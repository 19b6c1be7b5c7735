/*
 * Checks the pictures and sizes that TtfTextEngine makes from a string and a TextStyle, and how
 * Painter scales them when drawing. The fixture creates an engine with the default font search, so
 * those tests need the fonts to be installed; the search tests at the end pass their own folder
 * lists instead. Exact glyph shapes are not compared: the tests rely on size relations, counts of
 * pixels near a colour, and picture identity for the cache.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Painter.h"
#include "engine/render/TtfTextEngine.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class TtfTextEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    text = TtfTextEngine::Create(&error);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use text without
    // a null check.
    ASSERT_TRUE(text) << error;
  }
  // Counts pixels within 0.02 of the given colour. Blended edge pixels mostly fall outside that,
  // so callers compare against a low minimum rather than an exact count.
  static int OpaquePixels(const Image& image, const Color& near) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x)
        if (test::SameColor(image.At(x, y), near, 0.02f)) ++n;
    return n;
  }
  std::unique_ptr<TtfTextEngine> text;
};

TEST_F(TtfTextEngineTest, DrawsTextInItsColourWithAWidthThatGrowsWithTheText) {
  TextStyle style;
  style.size = 40;
  style.color = Color(1, 0.5f, 0, 1);
  const ImagePtr score = text->Render("Score", style);
  ASSERT_TRUE(score);
  EXPECT_GT(score->Width(), 40);
  EXPECT_GE(score->Height(), 40);
  EXPECT_GT(OpaquePixels(*score, style.color), 100);
  float previous = 0;
  // Each string is longer than the one before, so comparing with the previous width is enough to
  // show steady growth.
  for (const std::string s : {"1", "12", "123 456", "123 456 789 000"}) {
    const float width = text->Measure(s, style).x;
    EXPECT_GT(width, previous) << s;
    previous = width;
  }
  // Measure has to agree exactly with the rendered picture, since layout done from measured sizes
  // would otherwise drift from what is drawn.
  EXPECT_EQ(text->Measure("Score", style), glm::vec2(score->Width(), score->Height()));
}

TEST_F(TtfTextEngineTest, BoldAndBiggerTextIsWider) {
  TextStyle regular;
  regular.weight = FontWeight::Regular;
  TextStyle bold = regular;
  bold.weight = FontWeight::Bold;
  TextStyle big = regular;
  big.size = regular.size * 2;
  const float w = text->Measure("Level complete", regular).x;
  EXPECT_GT(text->Measure("Level complete", bold).x, w);
  // Twice the size should give about twice the width; 1.8 leaves room for rounding of glyph
  // widths.
  EXPECT_GT(text->Measure("Level complete", big).x, 1.8f * w);
}

TEST_F(TtfTextEngineTest, OutlineAndShadowSurroundTheText) {
  TextStyle plain;
  plain.size = 32;
  TextStyle outlined = plain;
  outlined.outline = 3;
  outlined.outlineColor = Color(0, 0, 1, 1);
  const ImagePtr a = text->Render("Go", plain);
  const ImagePtr b = text->Render("Go", outlined);
  ASSERT_TRUE(a && b);
  // An outline of 3 adds 3 pixels on each side, so both dimensions grow by 6.
  EXPECT_EQ(b->Width(), a->Width() + 6);
  EXPECT_EQ(b->Height(), a->Height() + 6);
  EXPECT_GT(OpaquePixels(*b, outlined.outlineColor), 50);
  // The plain picture must have no outline colour at all, which shows that the pixels counted in
  // the other one come from the outline.
  EXPECT_EQ(OpaquePixels(*a, outlined.outlineColor), 0);

  TextStyle shadowed = plain;
  // Positive x is right and negative y is up here. The picture grows by the size of the offset, 4
  // wide and 2 high, not by twice that as with an outline.
  shadowed.shadowOffset = {4, -2};
  shadowed.shadowColor = Color(0, 1, 0, 1);
  const ImagePtr c = text->Render("Go", shadowed);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Width(), a->Width() + 4);
  EXPECT_EQ(c->Height(), a->Height() + 2);
  EXPECT_GT(OpaquePixels(*c, shadowed.shadowColor), 20);
  // Up and to the right: the shadow shows in the top rows and right columns only.
  for (int y = 0; y < c->Height(); ++y)
    for (int x = 0; x < 4; ++x) EXPECT_FALSE(test::SameColor(c->At(x, y), shadowed.shadowColor, 0.02f));
}

TEST_F(TtfTextEngineTest, CachesPicturesByTextAndStyleWithinItsBound) {
  TextStyle style;
  const ImagePtr first = text->Render("Combo x3", style);
  // Compares the pointers, not the pixels: a hit hands back the very same picture.
  EXPECT_EQ(text->Render("Combo x3", style), first);
  TextStyle other = style;
  other.color = Color(1, 0, 0, 1);
  EXPECT_NE(text->Render("Combo x3", other), first);
  // These strings are all distinct and share one style, so they alone are enough to fill the cache
  // and push out the earlier entries.
  for (std::size_t i = 0; i < TtfTextEngine::CACHE_LIMIT + 10; ++i) text->Render(std::to_string(i), style);
  EXPECT_EQ(text->CacheSize(), TtfTextEngine::CACHE_LIMIT);
  EXPECT_NE(text->Render("Combo x3", style), first);  // evicted and made again
}

TEST_F(TtfTextEngineTest, HandlesUtf8OddTextAndOddStyles) {
  TextStyle style;
  EXPECT_TRUE(text->Render("Ünïcödé — ☆ 100%", style));
  // The bytes ff and fe never occur in valid UTF-8; such text must still give a picture instead of
  // failing.
  EXPECT_TRUE(text->Render(std::string("bad \xff\xfe bytes"), style));
  EXPECT_EQ(text->Render("", style), nullptr);
  EXPECT_EQ(text->Measure("", style), glm::vec2(0, 0));
  TextStyle zero = style;
  zero.size = 0;
  EXPECT_EQ(text->Render("x", zero), nullptr);
  TextStyle huge = style;
  huge.size = 1e9f;
  const ImagePtr capped = text->Render("x", huge);
  ASSERT_TRUE(capped);
  // The size is capped, not refused. The bound is twice MAX_FONT_SIZE because a line of text can
  // be taller than its font size.
  EXPECT_LE(capped->Height(), 2 * TtfTextEngine::MAX_FONT_SIZE);
}

TEST_F(TtfTextEngineTest, PainterScalesTextToTheHeightAsked) {
  test::CaptureRenderer target;
  Painter painter(target, text.get());
  TextStyle style;
  style.size = 32;
  // The style renders at size 32 while the height asked is 64, so the quad must be twice as large
  // as the picture.
  painter.DrawText("Hello", {100, 100}, 64, style, {0, 0});
  ASSERT_EQ(target.calls.size(), 1u);
  const auto& quad = target.calls[0].vertices;
  // Vertices 0 and 2 differ in y by the full height of the quad; fabs makes the check independent
  // of which one is on top.
  const float height = std::fabs(quad[2].position.y - quad[0].position.y);
  EXPECT_NEAR(height, 2.0f * target.calls[0].image->Height(), 0.01f);
  EXPECT_NEAR(painter.MeasureText("Hello", 64, style), 2.0f * text->Measure("Hello", style).x, 0.01f);
}

TEST(TtfTextEngineSearchTest, NoFontGivesAClearMessage) {
  std::string error;
  // The only folder given does not exist. The message must name the missing font file, the folder
  // searched and the package that provides the font.
  EXPECT_EQ(TtfTextEngine::Create(&error, {"/nonexistent/fonts"}), nullptr);
  EXPECT_NE(error.find("DejaVuSans.ttf"), std::string::npos) << error;
  EXPECT_NE(error.find("/nonexistent/fonts"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST(TtfTextEngineSearchTest, FoldersAreSearchedInOrder) {
  std::string error;
  // The first folder is missing and must be passed over, not end the search. This test needs the
  // DejaVu fonts at the second path.
  auto text = TtfTextEngine::Create(&error, {"/nonexistent/fonts", "/usr/share/fonts/truetype/dejavu"});
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(text->FontPath(FontWeight::Bold), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(text->FontPath(FontWeight::Regular), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

}  // namespace
}  // namespace engine
