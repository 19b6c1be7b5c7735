/*
 * Checks how a canvas sizes itself to the screen, what it draws and in which order. A recording
 * renderer keeps the drawn batches, and the tests read positions, colours and clips from them
 * instead of looking at pixels. Images get different red values, which makes a list of reds a
 * record of the drawing order. Canvas coordinates are centred with y pointing up, while screen
 * pixels start at the top left with y pointing down, so many expected numbers are a centre plus or
 * minus units times scale. The last tests cover several canvases together: nesting, layers and
 * sorting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SceneRenderer.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

class CanvasTest : public UiFixture {
 protected:
  // The red channel of each batch tells which image drew it.
  std::vector<float> DrawnReds(RecordingRenderer& renderer) {
    // Clearing first lets a test pass the same renderer again without seeing the batches of its
    // earlier draw.
    renderer.Clear();
    Painter painter(renderer);
    canvas->Draw(painter);
    std::vector<float> reds;
    for (const auto& batch : renderer.batches) reds.push_back(batch.vertices.front().color.r);
    return reds;
  }
};

// One row of the scaling table; name is printed with a failing check to tell which row it was.
struct ScaleCase {
  std::string name;
  CanvasScaleMode mode;
  float match;
  glm::ivec2 screen;
  float scale;     // expected pixels per UI unit
  glm::vec2 size;  // expected canvas size
};

TEST_F(CanvasTest, ScalesToTheScreenByItsMode) {
  // The expected values follow from a 360 by 640 reference. On 1536 by 2048 the ratios are 4.27
  // for width and 3.2 for height; fitting takes the smaller, so the canvas is 1536 / 3.2 = 480
  // wide and 640 high. A match of 0 uses the width ratio and 1 the height ratio. A match of 0.5
  // gives their geometric mean, on 1080 by 2400 the root of 3 * 3.75, about 3.35.
  const ScaleCase cases[] = {
      {"fit, design phone", CanvasScaleMode::FitReference, 0, {720, 1280}, 2, {360, 640}},
      {"fit, tall phone", CanvasScaleMode::FitReference, 0, {1080, 2400}, 3, {360, 800}},
      {"fit, tablet", CanvasScaleMode::FitReference, 0, {1536, 2048}, 3.2f, {480, 640}},
      {"width, design phone", CanvasScaleMode::MatchWidthOrHeight, 0, {720, 1280}, 2, {360, 640}},
      {"width, tall phone", CanvasScaleMode::MatchWidthOrHeight, 0, {1080, 2400}, 3, {360, 800}},
      {"width, tablet", CanvasScaleMode::MatchWidthOrHeight, 0, {1536, 2048}, 1536 / 360.0f, {360, 480}},
      {"height, tall phone", CanvasScaleMode::MatchWidthOrHeight, 1, {1080, 2400}, 3.75f, {288, 640}},
      {"height, tablet", CanvasScaleMode::MatchWidthOrHeight, 1, {1536, 2048}, 3.2f, {480, 640}},
      {"half way, tall phone", CanvasScaleMode::MatchWidthOrHeight, 0.5f, {1080, 2400}, std::sqrt(3 * 3.75f),
       {1080 / std::sqrt(3 * 3.75f), 2400 / std::sqrt(3 * 3.75f)}},
  };
  for (const auto& c : cases) {
    canvas->scaleMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    // Mode, match and screen size change with no scene step in between, so scale and size have to
    // follow at once.
    Screen::SetSize(c.screen);
    EXPECT_NEAR(canvas->Scale(), c.scale, 1e-4f) << c.name;
    EXPECT_NEAR(canvas->Size().x, c.size.x, 1e-2f) << c.name;
    EXPECT_NEAR(canvas->Size().y, c.size.y, 1e-2f) << c.name;
    // The canvas is centred: its top-left corner is the screen's top-left pixel.
    const glm::vec2 topLeft = canvas->CanvasToScreen({-c.size.x / 2, c.size.y / 2});
    EXPECT_NEAR(topLeft.x, 0, 1e-2f) << c.name;
    EXPECT_NEAR(topLeft.y, 0, 1e-2f) << c.name;
    // Converting a pixel to the canvas and back must return the same pixel, which ties the two
    // conversions to each other.
    const glm::vec2 back = canvas->ScreenToCanvas({100, 200});
    EXPECT_NEAR(canvas->CanvasToScreen(back).x, 100, 1e-3f) << c.name;
    EXPECT_NEAR(canvas->CanvasToScreen(back).y, 200, 1e-3f) << c.name;
  }
}

TEST_F(CanvasTest, ManualModeUsesTheGamesScaleAndSize) {
  canvas->scaleMode = CanvasScaleMode::Manual;
  canvas->manualScale = 2.5f;
  // A height of 0 means that it is taken from the screen: 2400 / 2.5 = 960. The width stays at the
  // given 300, although the screen would hold 1080 / 2.5 = 432 units.
  canvas->manualSize = {300, 0};
  Screen::SetSize({1080, 2400});
  EXPECT_FLOAT_EQ(canvas->Scale(), 2.5f);
  EXPECT_FLOAT_EQ(canvas->Size().x, 300);
  EXPECT_FLOAT_EQ(canvas->Size().y, 960);
  // A node pinned to the canvas's left edge sits 150 units left of the centre.
  RectTransform& edge = MakeNode("edge", canvas->Object(), {10, 10}, {0, 0}, {0, 0.5f});
  // The screen centre is 540 and 150 units are 375 pixels, so the node's centre lies at 165,
  // inside the screen's left edge.
  EXPECT_FLOAT_EQ(edge.ScreenRect().Center().x, 540 - 150 * 2.5f);
}

TEST_F(CanvasTest, DrawsInHierarchyOrderSkippingWhatIsNotShown) {
  UiImage& a = MakeImage("a", canvas->Object(), {10, 10}, {0, 0}, {0.1f, 1, 1, 1});
  MakeImage("a child", a.Object(), {10, 10}, {0, 0}, {0.2f, 1, 1, 1});
  MakeImage("b", canvas->Object(), {10, 10}, {0, 0}, {0.3f, 1, 1, 1});
  UiImage& inactive = MakeImage("inactive", canvas->Object(), {10, 10}, {0, 0}, {0.4f, 1, 1, 1});
  MakeImage("under inactive", inactive.Object(), {10, 10}, {0, 0}, {0.45f, 1, 1, 1});
  // An inactive object takes its children with it, so neither 0.4 nor 0.45 may show up in the
  // list.
  inactive.Object().SetActive(false);
  MakeImage("hidden", canvas->Object(), {10, 10}, {0, 0}, {0.5f, 1, 1, 1}).visible = false;
  MakeImage("disabled", canvas->Object(), {10, 10}, {0, 0}, {0.6f, 1, 1, 1}).SetEnabled(false);
  UiImage& doomed = MakeImage("doomed", canvas->Object(), {10, 10}, {0, 0}, {0.7f, 1, 1, 1});
  // Nothing steps the scene before the drawing, so an object marked for destruction has to be
  // skipped already.
  scene.Destroy(doomed.Object());
  // Sorting orders do not reorder graphics inside a canvas.
  UiImage& last = MakeImage("last", canvas->Object(), {10, 10}, {0, 0}, {0.8f, 1, 1, 1});
  // If the order counted inside a canvas, -5 would put 0.8 first; the list expects it after 0.3,
  // its place in the hierarchy.
  last.sortingOrder = -5;
  // A hidden graphic hides only itself, not the objects below it.
  UiImage& off = MakeImage("off", canvas->Object(), {10, 10}, {0, 0}, {0.9f, 1, 1, 1});
  off.visible = false;
  MakeImage("under hidden image", off.Object(), {10, 10}, {0, 0}, {0.95f, 1, 1, 1});

  RecordingRenderer renderer;
  const std::vector<float> reds = DrawnReds(renderer);
  // Parents come before their children and siblings follow in order of creation. 0.95 is there
  // while its parent's 0.9 is not.
  const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.8f, 0.95f};
  ASSERT_EQ(reds.size(), expected.size());
  for (std::size_t i = 0; i < reds.size(); ++i) EXPECT_FLOAT_EQ(reds[i], expected[i]) << i;

  // Unlike a hidden image, a hidden canvas draws nothing of its content.
  canvas->visible = false;
  EXPECT_TRUE(DrawnReds(renderer).empty());
}

TEST_F(CanvasTest, GroupsMultiplyTheAlphaOfEverythingBelowThem) {
  RectTransform& panel = MakeNode("panel", canvas->Object(), {100, 100});
  panel.Object().AddComponent<UiGroup>().alpha = 0.5f;
  RectTransform& inner = MakeNode("inner", panel.Object(), {100, 100});
  inner.Object().AddComponent<UiGroup>().alpha = 0.5f;
  UiImage& image = MakeImage("image", inner.Object(), {10, 10}, {0, 0}, {1, 1, 1, 0.8f});
  image.animatedTint = {1, 1, 1, 0.5f};
  // Drawn after the panel, this sibling shows that the groups' alpha ends with their subtree.
  MakeImage("outside", canvas->Object(), {10, 10});

  RecordingRenderer renderer;
  Painter painter(renderer);
  canvas->Draw(painter);
  ASSERT_EQ(renderer.batches.size(), 2u);
  // Two groups, the image's own alpha and its animated tint multiply to 0.1. No factor may replace
  // another or be applied twice.
  EXPECT_FLOAT_EQ(renderer.batches[0].vertices[0].color.a, 0.5f * 0.5f * 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(renderer.batches[1].vertices[0].color.a, 1.0f);
}

TEST_F(CanvasTest, PlacesGraphicsInScreenPixelsForTheOutputSize) {
  MakeImage("box", canvas->Object(), {100, 50}, {10, 20});
  // The renderer gets its own output size and Screen is left as it was, so the canvas has to scale
  // for the target it draws to.
  RecordingRenderer renderer({1080, 2400});
  Painter painter(renderer);
  canvas->Draw(painter);
  ASSERT_EQ(renderer.batches.size(), 1u);
  const Rect box = RecordingRenderer::Box(renderer.batches[0]);
  // Three pixels per unit, the canvas centre at (540, 1200).
  EXPECT_FLOAT_EQ(box.x, 540 - 40 * 3);
  // The top edge is at 20 + 25 = 45 units above the centre. Pixel y grows downwards, so it is
  // subtracted and gives 1065.
  EXPECT_FLOAT_EQ(box.y, 1200 - 45 * 3);
  EXPECT_FLOAT_EQ(box.width, 300);
  EXPECT_FLOAT_EQ(box.height, 150);
}

TEST_F(CanvasTest, ClipsTheContentOfAClippingNodeAndRestoresTheClip) {
  // Its position is 50 units right of the canvas centre, so the viewport reaches from x = 0 to
  // 100. The images inside are 300 wide, wider than the clips around them.
  RectTransform& viewport = MakeNode("viewport", canvas->Object(), {100, 100}, {50, 0});
  viewport.Object().AddComponent<UiClip>();
  MakeImage("in view", viewport.Object(), {300, 10});
  RectTransform& inner = MakeNode("inner clip", viewport.Object(), {100, 100}, {50, 0});
  inner.Object().AddComponent<UiClip>();
  MakeImage("in both", inner.Object(), {300, 10});
  // A clip of zero width leaves no area, so its image must produce no batch at all instead of one
  // without a clip.
  RectTransform& gone = MakeNode("gone clip", viewport.Object(), {0, 10});
  gone.Object().AddComponent<UiClip>();
  MakeImage("inside an empty clip", gone.Object(), {10, 10});
  MakeImage("after", canvas->Object(), {10, 10});
  // The last thing drawn is clipped on purpose of the check at the end: a clip that isn't removed
  // after the final node would still be set then.
  RectTransform& tail = MakeNode("tail clip", canvas->Object(), {20, 20});
  tail.Object().AddComponent<UiClip>();
  MakeImage("drawn last", tail.Object(), {10, 10});

  RecordingRenderer renderer;
  Painter painter(renderer);
  canvas->Draw(painter);
  ASSERT_EQ(renderer.batches.size(), 4u) << "nothing inside an empty clip is drawn";
  // The viewport spans canvas x 0..100, y -50..50: pixels 360..560 by 540..740.
  ASSERT_TRUE(renderer.batches[0].clip.has_value());
  EXPECT_EQ(renderer.batches[0].clip->x, 360);
  EXPECT_EQ(renderer.batches[0].clip->y, 540);
  EXPECT_EQ(renderer.batches[0].clip->width, 200);
  EXPECT_EQ(renderer.batches[0].clip->height, 200);
  // The inner clip (canvas x 50..150) meets the outer one in x 50..100.
  ASSERT_TRUE(renderer.batches[1].clip.has_value());
  // The overlap starts at 50 units, which is pixel 360 + 50 * 2 = 460, and is 50 units or 100
  // pixels wide.
  EXPECT_EQ(renderer.batches[1].clip->x, 460);
  EXPECT_EQ(renderer.batches[1].clip->width, 100);
  EXPECT_FALSE(renderer.batches[2].clip.has_value()) << "a graphic outside the viewport is not clipped";
  EXPECT_TRUE(renderer.batches[3].clip.has_value());
  EXPECT_FALSE(renderer.CurrentClip().has_value()) << "the canvas leaves no clip behind";
}

TEST_F(CanvasTest, TheSceneRendererDrawsEachCanvasOnceInScreenSpace) {
  MakeImage("root image", canvas->Object(), {10, 10}, {0, 0}, {0.1f, 1, 1, 1});
  // This canvas doesn't override sorting and is drawn as part of its parent. The one named layer
  // does and is drawn on its own. Three reds in total show that neither is drawn twice, once by
  // its parent and once by the scene renderer.
  Canvas& nested = MakeCanvas("nested", &canvas->Object());
  RectTransform::Of(nested.Object()).Stretch();
  MakeImage("nested image", nested.Object(), {10, 10}, {0, 0}, {0.2f, 1, 1, 1});
  Canvas& layer = MakeCanvas("layer", &canvas->Object());
  layer.overrideSorting = true;
  RectTransform::Of(layer.Object()).Stretch();
  MakeImage("layer image", layer.Object(), {10, 10}, {0, 0}, {0.3f, 1, 1, 1});

  RecordingRenderer renderer;
  Painter painter(renderer);
  SceneRenderer sceneRenderer;
  sceneRenderer.Draw(scene, OrthoView{}, painter);
  std::vector<float> reds;
  for (const auto& batch : renderer.batches) reds.push_back(batch.vertices.front().color.r);
  EXPECT_EQ(reds, (std::vector<float>{0.1f, 0.2f, 0.3f}));
  // In screen pixels: the design canvas's centre is the screen's.
  EXPECT_FLOAT_EQ(RecordingRenderer::Box(renderer.batches[0]).Center().x, 360);
}

TEST_F(CanvasTest, LayersAreOrderedBySortingOrderThenCreation) {
  Canvas& top = MakeCanvas("top", nullptr, 5);
  Canvas& sameAsFirst = MakeCanvas("same as first", nullptr, 0);
  Canvas& nested = MakeCanvas("nested layer", &sameAsFirst.Object(), 3);
  // The flag makes a nested canvas a layer of its own, sorted by its order 3 among the root
  // canvases.
  nested.overrideSorting = true;
  // Without the flag its order 9 has no effect; it stays inside its parent and is missing from the
  // layers.
  Canvas& nestedInPlace = MakeCanvas("nested in place", &sameAsFirst.Object(), 9);
  Canvas& hidden = MakeCanvas("hidden", nullptr, 7);
  hidden.visible = false;
  // Its own flags would make it a layer, but the hidden canvas above it removes it too.
  Canvas& belowHidden = MakeCanvas("below hidden", &hidden.Object(), 8);
  belowHidden.overrideSorting = true;

  const auto layers = scene.System<CanvasRegistry>().Layers();
  // The first two share order 0, so the older one, made by the fixture, comes first; 3 and 5
  // follow.
  EXPECT_EQ(layers, (std::vector<Canvas*>{canvas, &sameAsFirst, &nested, &top}));
  EXPECT_FALSE(nestedInPlace.DrawsItself());

  top.SetEnabled(false);
  EXPECT_EQ(scene.System<CanvasRegistry>().Layers(), (std::vector<Canvas*>{canvas, &sameAsFirst, &nested}));
}

TEST_F(CanvasTest, ARootCanvasScalesItsObjectToWorldUnits) {
  // At 0.01 a canvas 360 units wide measures 3.6 world units. The nested canvas keeps a scale of
  // 1, since it inherits its root's and a second 0.01 would shrink it again.
  EXPECT_EQ(canvas->Object().LocalScale(), glm::vec3(0.01f));
  Canvas& nested = MakeCanvas("nested", &canvas->Object());
  EXPECT_EQ(nested.Object().LocalScale(), glm::vec3(1.0f));
  EXPECT_EQ(&nested.Root(), canvas);
}

}  // namespace
}  // namespace engine::test
