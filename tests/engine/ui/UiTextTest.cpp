/*
 * Draws a text label on a headless canvas and checks where its line lands, how large its picture
 * is made and how it fades. A test sets the label's fields, draws the canvas through a Painter
 * into a recording renderer, then reads the recorded triangles or the requests kept by the stub
 * text engine. Sizes are set in canvas units but boxes are checked in screen pixels, two per unit
 * on the fixture's screen.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

// A 200 x 40 text box in the middle of the design screen (pixels 160..560, 600..680).
// The stub engine makes lines half as wide per letter as they are tall.
class UiTextTest : public UiFixture {
 protected:
  // The base set-up must run first, since it makes the canvas the label hangs from. Four letters
  // at height 20 measure 4 * 20 / 2 = 40 units, so the line covers 80 x 40 pixels.
  void SetUp() override {
    UiFixture::SetUp();
    label = &MakeNode("label", canvas->Object(), {200, 40}).Object().AddComponent<UiText>();
    label->text = "abcd";
    label->height = 20;
  }
  RecordingRenderer& Draw(RecordingRenderer& renderer, TextEngine* text) {
    Painter painter(renderer, text);
    canvas->Draw(painter);
    return renderer;
  }
  // Each call draws into a new renderer, so batch 0 belongs to this draw; at(0) throws if nothing
  // was drawn.
  Rect DrawnBox() {
    RecordingRenderer renderer;
    return RecordingRenderer::Box(Draw(renderer, &engine).batches.at(0));
  }

  StubTextEngine engine;
  UiText* label = nullptr;
};

struct AlignCase {
  std::string name;
  TextAlignH h;
  TextAlignV v;
  glm::vec2 topLeft;  // screen pixels of the 80 x 40 pixel line
};

TEST_F(UiTextTest, AlignsTheLineInsideItsRectangle) {
  // Right bottom puts the line at 560 - 80 = 480 and 680 - 40 = 640; centre middle at 160 + (400 -
  // 80) / 2 = 320 and 600 + (80 - 40) / 2 = 620.
  const AlignCase cases[] = {
      {"left top", TextAlignH::Left, TextAlignV::Top, {160, 600}},
      {"centre middle", TextAlignH::Center, TextAlignV::Middle, {320, 620}},
      {"right bottom", TextAlignH::Right, TextAlignV::Bottom, {480, 640}},
      {"centre top", TextAlignH::Center, TextAlignV::Top, {320, 600}},
      {"left bottom", TextAlignH::Left, TextAlignV::Bottom, {160, 640}},
  };
  for (const auto& c : cases) {
    label->alignH = c.h;
    label->alignV = c.v;
    const Rect box = DrawnBox();
    EXPECT_NEAR(box.x, c.topLeft.x, 0.01f) << c.name;
    EXPECT_NEAR(box.y, c.topLeft.y, 0.01f) << c.name;
    EXPECT_NEAR(box.width, 80, 0.01f) << c.name;
    EXPECT_NEAR(box.height, 40, 0.01f) << c.name;
  }
}

TEST_F(UiTextTest, AutoShrinkFitsLongLinesToTheWidth) {
  label->text = std::string(30, 'x');  // 300 units wide at height 20
  EXPECT_NEAR(DrawnBox().width, 600, 0.01f) << "without shrinking it overflows";
  label->autoShrink = true;
  const Rect box = DrawnBox();
  EXPECT_NEAR(box.width, 400, 0.01f);
  EXPECT_NEAR(box.height, 40 * 200 / 300.0f, 0.01f);
  // Takes the line's width at full height, in canvas units: 300 against a 200 unit box gives
  // 13.33.
  EXPECT_NEAR(label->FittedHeight(300), 20 * 200 / 300.0f, 1e-4f);
  label->text = "ab";
  EXPECT_NEAR(DrawnBox().height, 40, 0.01f) << "short lines keep their height";
}

TEST_F(UiTextTest, MakesThePictureAtItsSizeOnTheScreen) {
  label->style.size = 32;
  label->style.outline = 2;
  label->style.shadowOffset = {2, -2};
  label->color = Color::Rgb(0xFF0000);
  Screen::SetSize({1080, 2400});
  RecordingRenderer renderer({1080, 2400});
  Draw(renderer, &engine);
  ASSERT_EQ(engine.requests.size(), 1u);
  const TextStyle& made = engine.requests[0].style;
  EXPECT_FLOAT_EQ(made.size, 60) << "20 units at 3 pixels per unit";
  // Outline and shadow are given relative to style.size, so they grow by 60 / 32 with the picture:
  // 2 becomes 3.75.
  EXPECT_FLOAT_EQ(made.outline, 2 * 60 / 32.0f);
  EXPECT_FLOAT_EQ(made.shadowOffset.x, 2 * 60 / 32.0f);
  EXPECT_EQ(made.color, Color::Rgb(0xFF0000));
  EXPECT_NEAR(RecordingRenderer::Box(renderer.batches.at(0)).height, 60, 0.01f);
}

TEST_F(UiTextTest, FadesWithItsTintAndGroups) {
  label->tint = {1, 1, 1, 0.5f};
  canvas->Object().AddComponent<UiGroup>().alpha = 0.5f;
  RecordingRenderer renderer;
  EXPECT_FLOAT_EQ(Draw(renderer, &engine).batches.at(0).vertices[0].color.a, 0.25f);
}

TEST_F(UiTextTest, MeasuresWithTheCanvasTextEngine) {
  EXPECT_EQ(label->PreferredWidth(), 0) << "no engine yet";
  RecordingRenderer renderer;
  Draw(renderer, &engine);
  EXPECT_NEAR(label->PreferredWidth(), 40, 1e-4f) << "the engine of the last draw";
  label->height = 40;
  EXPECT_NEAR(label->PreferredWidth(), 80, 1e-4f);
  canvas->SetTextEngine(nullptr);
  EXPECT_EQ(label->PreferredWidth(), 0);
}

TEST_F(UiTextTest, DrawsNothingWithoutAnEngineOrText) {
  RecordingRenderer renderer;
  EXPECT_TRUE(Draw(renderer, nullptr).batches.empty());
  label->text.clear();
  EXPECT_TRUE(Draw(renderer, &engine).batches.empty());
  // Covers both draws: the first had no engine, and the empty text never reached the one given to
  // the second.
  EXPECT_TRUE(engine.requests.empty());
}

}  // namespace
}  // namespace engine::test
