/*
 * Checks which drawables of a scene are drawn, in what order and with what transform, and how
 * sprites become textured corners. Components that log themselves are placed in a scene,
 * SceneRenderer draws it through a Painter, and the tests compare the log or the triangles kept by
 * a capturing renderer. World drawables go first, sorted by depth; screen-space ones follow in
 * plain pixels. The sprite tests follow position, rotation, scale, tint and flipping through to
 * the vertices.
 */
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// Names and transforms grow together, so the same index in both lists belongs to the same draw.
struct DrawLog {
  std::vector<std::string> names;
  std::vector<glm::mat3> transforms;
};

// Logs its name and the painter's transform when drawn.
class Recording : public Drawable {
 public:
  Recording(DrawLog& log, std::string name, int order = 0, bool screen = false, bool byCanvas = false)
      : log_(log), name_(std::move(name)), screen_(screen), byCanvas_(byCanvas) {
    sortingOrder = order;
  }
  void Draw(Painter& painter) override {
    // Logged before any painting, so the transform is the one SceneRenderer set up for this
    // drawable.
    log_.names.push_back(name_);
    log_.transforms.push_back(painter.Transform());
    // Leaves the blend changed on purpose, without restoring it, so a test can see whether the
    // next drawable inherits it.
    if (leaveAdditive) painter.SetBlend(BlendMode::Additive);
    painter.FillRect({0, 0, 1, 1}, Color::White());
  }
  bool ScreenSpace() const override { return screen_; }
  bool DrawnByCanvas() const override { return byCanvas_; }
  bool leaveAdditive = false;

 private:
  DrawLog& log_;
  std::string name_;
  bool screen_, byCanvas_;
};

class SceneRendererTest : public ::testing::Test {
 protected:
  // Creates one object per call, so the order of the calls is the creation order used to break
  // ties.
  Recording& Add(const std::string& name, float z, int order = 0) {
    GameObject& object = scene.CreateObject(name);
    object.SetPosition({0, 0, z});
    return object.AddComponent<Recording>(log, name, order);
  }
  void DrawScene(const OrthoView& view = {}) {
    Painter painter(target);
    renderer.Draw(scene, view, painter);
  }

  // Declared before the scene because the components keep a reference to it; members are destroyed
  // in reverse, so the log outlives them.
  DrawLog log;
  Scene scene;
  test::CaptureRenderer target;
  SceneRenderer renderer;
};

TEST_F(SceneRendererTest, FartherFirstThenSortingOrderThenCreationOrder) {
  // Objects are added out of order on purpose. Depth decides first: z 5, then 0, then -1. Among
  // those at z 0 the sorting order -1, 1, 2 decides, and equal orders keep the order of creation.
  Add("near", -1);
  Add("far", 5);
  Add("mid-order2", 0, 2);
  Add("mid-order1-first", 0, 1);
  Add("mid-order1-second", 0, 1);
  Add("mid-order-1", 0, -1);
  // Two drawables on one object share depth and sorting order, so they must keep the order in
  // which they were added.
  GameObject& pair = scene.CreateObject("pair");
  pair.AddComponent<Recording>(log, "pair-a", 1);
  pair.AddComponent<Recording>(log, "pair-b", 1);
  DrawScene();
  EXPECT_EQ(log.names, (std::vector<std::string>{"far", "mid-order-1", "mid-order1-first", "mid-order1-second",
                                                 "pair-a", "pair-b", "mid-order2", "near"}));
}

TEST_F(SceneRendererTest, WorldZOfAChildComesFromItsParent) {
  GameObject& parent = scene.CreateObject("parent");
  parent.SetPosition({0, 0, 10});
  // The child's own position is left alone, so only the parent's z of 10 can put it behind the
  // origin and have it drawn first.
  GameObject& child = scene.CreateObject("child", &parent);
  child.AddComponent<Recording>(log, "child");
  Add("origin", 0);
  DrawScene();
  EXPECT_EQ(log.names, (std::vector<std::string>{"child", "origin"}));
}

TEST_F(SceneRendererTest, SkipsWhatShouldNotShow) {
  Add("shown", 0);
  // Each object from here on is left out for a different reason, and all share depth and order
  // with the shown one, so any that slips through appears in the log.
  Add("inactive", 0).Object().SetActive(false);
  GameObject& hiddenParent = scene.CreateObject("hidden parent");
  hiddenParent.SetActive(false);
  // The child itself is active; it must be skipped because its parent is not.
  scene.CreateObject("child of inactive", &hiddenParent).AddComponent<Recording>(log, "child of inactive");
  Add("disabled", 0).SetEnabled(false);
  Add("invisible", 0).visible = false;
  scene.Destroy(Add("destroyed", 0).Object());
  // A drawable that a canvas draws itself must not be drawn a second time by the scene.
  scene.CreateObject("in canvas").AddComponent<Recording>(log, "in canvas", 0, false, true);
  DrawScene();
  EXPECT_EQ(log.names, (std::vector<std::string>{"shown"}));
}

TEST_F(SceneRendererTest, ScreenSpaceDrawablesComeLastBySortingOrderThenCreationInPixels) {
  scene.CreateObject("canvas1").AddComponent<Recording>(log, "canvas1", 5, true);
  GameObject& far = scene.CreateObject("canvas2");
  // A depth of 100 would put this first among world drawables; in screen space only the sorting
  // order of -5 counts.
  far.SetPosition({0, 0, 100});
  far.AddComponent<Recording>(log, "canvas2", -5, true);
  scene.CreateObject("canvas3").AddComponent<Recording>(log, "canvas3", 5, true);
  Add("world", 0);
  const OrthoView view{{1, 0}, 3.2f};
  DrawScene(view);
  // An assert rather than an expect, because the transforms are indexed by these four entries
  // below.
  ASSERT_EQ(log.names, (std::vector<std::string>{"world", "canvas2", "canvas1", "canvas3"}));
  const glm::mat3 expectedWorld = view.WorldToPixel({720, 1280});
  EXPECT_EQ(log.transforms[0], expectedWorld);
  // The identity matrix means that coordinates are output pixels, untouched by the camera's view.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(log.transforms[i], glm::mat3(1.0f));
}

TEST_F(SceneRendererTest, ABlendLeftSetByOneDrawableDoesNotLeakToTheNext) {
  // At z 1 this one is drawn before the second, so its additive blend is the state the second one
  // would inherit.
  Add("first", 1).leaveAdditive = true;
  Add("second", 0);
  DrawScene();
  ASSERT_EQ(target.calls.size(), 2u);
  EXPECT_EQ(target.calls[0].blend, BlendMode::Additive);
  EXPECT_EQ(target.calls[1].blend, BlendMode::Alpha);
}

TEST_F(SceneRendererTest, CollectListsTheDrawOrder) {
  Add("b", 0);
  Add("a", 1);
  scene.CreateObject("ui").AddComponent<Recording>(log, "ui", 0, true);
  // Collect gives the same order without drawing: "a" at z 1 comes before "b" at z 0 although it
  // was created later, and the screen drawable goes into its own list.
  const auto lists = SceneRenderer::Collect(scene);
  ASSERT_EQ(lists.world.size(), 2u);
  EXPECT_EQ(&lists.world[0]->Object(), scene.Find("a"));
  EXPECT_EQ(&lists.world[1]->Object(), scene.Find("b"));
  ASSERT_EQ(lists.screen.size(), 1u);
  EXPECT_EQ(&lists.screen[0]->Object(), scene.Find("ui"));
}

class SpriteRendererTest : public ::testing::Test {
 protected:
  // The pixel corners of the one sprite drawn, in the order bottom-left, bottom-right,
  // top-right, top-left of the sprite's own rectangle.
  std::vector<glm::vec2> DrawnCorners() {
    Painter painter(target);
    // Forgets earlier draws so that a test can call this repeatedly. Unless there is exactly one
    // draw, the result is empty and the size check in the caller fails.
    target.calls.clear();
    renderer.Draw(scene, OrthoView{}, painter);
    std::vector<glm::vec2> corners;
    if (target.calls.size() == 1)
      for (const auto& v : target.calls[0].vertices) corners.push_back(v.position);
    return corners;
  }

  Scene scene;
  test::CaptureRenderer target;
  SceneRenderer renderer;
  ImagePtr picture = test::SolidImage(4, 4, Color::White());
};

// A hundredth of a pixel of slack takes up the rounding of the rotation and scale arithmetic.
void ExpectNear(const glm::vec2& a, const glm::vec2& b) {
  EXPECT_NEAR(a.x, b.x, 1e-2f);
  EXPECT_NEAR(a.y, b.y, 1e-2f);
}

TEST_F(SpriteRendererTest, PlacedByPositionRotationAndScale) {
  GameObject& object = scene.CreateObject("ball");
  // The sprite is 1 by 0.5 units with its pivot in the middle, so it spreads evenly around the
  // object's position.
  object.AddComponent<SpriteRenderer>(Sprite{"ball", picture, {0, 0, 1, 1}, {1, 0.5f}, {0.5f, 0.5f}});
  object.SetPosition({1, 0, 0});
  auto corners = DrawnCorners();
  ASSERT_EQ(corners.size(), 4u);
  // 1 x 0.5 units at 200 px per unit, centred on pixel (560, 640).
  ExpectNear(corners[0], {460, 690});
  // Half of 200 by 100 pixels is 100 and 50. Pixel y grows downwards, so the top edge is at 640 -
  // 50 = 590 and the bottom edge at 690.
  ExpectNear(corners[2], {660, 590});

  object.SetRotationZ(90);
  object.SetLocalScale({2, 2, 1});
  corners = DrawnCorners();
  ASSERT_EQ(corners.size(), 4u);
  // Doubled and turned a quarter counter-clockwise: the sprite's right edge now points up.
  ExpectNear(corners[0], {560 + 100, 640 + 200});
  // Worked through: the bottom-right corner is (1, -0.5) units after doubling, a quarter turn
  // makes it (0.5, 1), and that is 100 pixels right and 200 up.
  ExpectNear(corners[1], {560 + 100, 640 - 200});
  ExpectNear(corners[2], {560 - 100, 640 - 200});
}

TEST_F(SpriteRendererTest, TintFlipAndSetSpriteReachTheRenderer) {
  GameObject& object = scene.CreateObject("ball");
  auto& sprite = object.AddComponent<SpriteRenderer>(Sprite{"red", picture});
  sprite.tint = Color(1, 0.5f, 1, 1);
  sprite.animatedTint = Color(1, 1, 0.5f, 0.5f);
  sprite.flipX = true;
  DrawnCorners();
  ASSERT_EQ(target.calls.size(), 1u);
  const auto& first = target.calls[0];
  // The two tints are multiplied channel by channel: 1 x 1, 0.5 x 1, 1 x 0.5 and 1 x 0.5.
  EXPECT_TRUE(test::SameColor(first.vertices[0].color, Color(1, 0.5f, 0.5f, 0.5f), 1e-6f));
  EXPECT_EQ(first.vertices[0].uv, glm::vec2(1, 1));  // bottom-left corner shows the right edge
  EXPECT_EQ(first.vertices[1].uv, glm::vec2(0, 1));

  const ImagePtr black = test::SolidImage(4, 4, Color::Black());
  // The component stays in place and only its picture changes; the next draw must use the new one.
  sprite.SetSprite(Sprite{"black", black});
  DrawnCorners();
  ASSERT_EQ(target.calls.size(), 1u);
  EXPECT_EQ(target.calls[0].image, black);
}

TEST_F(SpriteRendererTest, NoPictureDrawsNothingAndAdditiveIsPassedOn) {
  scene.CreateObject("empty").AddComponent<SpriteRenderer>();
  EXPECT_TRUE(DrawnCorners().empty());
  EXPECT_TRUE(target.calls.empty());
  // The empty sprite is still in the scene, so the single call expected below also shows that it
  // adds nothing.
  scene.CreateObject("glow").AddComponent<SpriteRenderer>(Sprite{"glow", picture}).blend = BlendMode::Additive;
  DrawnCorners();
  ASSERT_EQ(target.calls.size(), 1u);
  EXPECT_EQ(target.calls[0].blend, BlendMode::Additive);
}

}  // namespace
}  // namespace engine
