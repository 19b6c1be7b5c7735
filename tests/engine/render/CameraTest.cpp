/*
 * Checks the mapping between world units and output pixels, first on a bare view and then through
 * a camera component in a scene. A view is a centre and a half-height: the output's height sets
 * the pixels per unit, and the width shown follows from the shape. World y points up while screen
 * y points down, so the mapping flips that axis. The camera tests add where the centre comes from,
 * the shared screen size, and which camera is chosen as the main one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct ScreenShape {
  const char* name;
  glm::ivec2 size;
  float pixelsPerUnit;  // for a half-height of 3.2
  float visibleWidth;   // world units shown across
};

const ScreenShape SHAPES[] = {
    {"design 720x1280", {720, 1280}, 200.0f, 3.6f},
    {"tall phone 1080x2400", {1080, 2400}, 375.0f, 2.88f},
    {"16:9 1080x1920", {1080, 1920}, 300.0f, 3.6f},
    {"tablet 1536x2048", {1536, 2048}, 320.0f, 4.8f},
};

TEST(OrthoViewTest, ScaleAndVisibleAreaFollowTheOutputShape) {
  const OrthoView view{{0, 0}, 3.2f};
  for (const auto& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    EXPECT_FLOAT_EQ(view.PixelsPerUnit(shape.size), shape.pixelsPerUnit);
    const Rect visible = view.VisibleWorld(shape.size);
    // The height shown is the same on all four shapes; only the width varies.
    EXPECT_FLOAT_EQ(visible.height, 6.4f);
    EXPECT_NEAR(visible.width, shape.visibleWidth, 1e-5f);
    EXPECT_NEAR(visible.Center().x, 0, 1e-6f);
    // The visible area's corners land on the output's corners.
    const glm::vec2 topLeft = view.WorldToScreen({visible.x, visible.y + visible.height}, shape.size);
    // The rectangle's y is its lower edge in the world, so this corner goes to the largest screen
    // y.
    const glm::vec2 bottomRight = view.WorldToScreen({visible.x + visible.width, visible.y}, shape.size);
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0, 1e-3f);
    EXPECT_NEAR(bottomRight.x, shape.size.x, 1e-3f);
    EXPECT_NEAR(bottomRight.y, shape.size.y, 1e-3f);
  }
}

TEST(OrthoViewTest, WorldPointsLandWhereTheDesignSays) {
  const OrthoView view{{0, 0}, 3.2f};
  // At 200 pixels per unit, one unit to the right is 360 + 200 = 560, and one unit up is 640 - 200
  // = 440.
  const glm::ivec2 design{720, 1280};
  const struct {
    glm::vec2 world, screen;
  } cases[] = {
      {{0, 0}, {360, 640}},     // centre
      {{1, 0}, {560, 640}},     // right is +x
      {{0, 1}, {360, 440}},     // up in the world is up on the screen (smaller y)
      {{-1.8f, 3.2f}, {0, 0}},  // top-left corner
  };
  for (const auto& c : cases) {
    const glm::vec2 s = view.WorldToScreen(c.world, design);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
  }
}

TEST(OrthoViewTest, ScreenToWorldUndoesWorldToScreenOnEveryShape) {
  // Two of the views are off centre and the sizes differ, so an error in the offset or the scale
  // cannot cancel out at the origin. Some points lie outside the visible area, where the mapping
  // must hold as well.
  const OrthoView views[] = {{{0, 0}, 3.2f}, {{2.5f, -1.25f}, 4.0f}, {{-3, 7}, 1.5f}};
  const glm::vec2 points[] = {{0, 0}, {1, 0}, {-1.8f, 3.2f}, {0.37f, -2.9f}, {12.5f, 40}};
  for (const auto& view : views)
    for (const auto& shape : SHAPES)
      for (const auto& p : points) {
        const glm::vec2 back = view.ScreenToWorld(view.WorldToScreen(p, shape.size), shape.size);
        EXPECT_NEAR(back.x, p.x, 1e-4f) << shape.name;
        EXPECT_NEAR(back.y, p.y, 1e-4f) << shape.name;
      }
}

TEST(OrthoViewTest, MatrixAgreesWithWorldToScreen) {
  const OrthoView view{{1.5f, -0.5f}, 2.0f};
  const glm::ivec2 output{1080, 2400};
  const glm::mat3 m = view.WorldToPixel(output);
  for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(3, 1), glm::vec2(-2, 4)}) {
    // The third component is 1 so that the matrix's translation applies. For (3, 1) the scale is
    // 2400 / 4 = 600, which gives x = 540 + 1.5 * 600 = 1440 and y = 1200 - 1.5 * 600 = 300.
    const glm::vec3 viaMatrix = m * glm::vec3(p, 1);
    const glm::vec2 direct = view.WorldToScreen(p, output);
    EXPECT_NEAR(viaMatrix.x, direct.x, 1e-3f);
    EXPECT_NEAR(viaMatrix.y, direct.y, 1e-3f);
  }
}

// An output without height, or a half-height of zero or less, gives a scale of 0. Dividing by that
// would yield infinities or NaN, so the way back to the world answers with the view's centre
// instead.
TEST(OrthoViewTest, DegenerateViewsGiveFiniteAnswers) {
  const struct {
    OrthoView view;
    glm::ivec2 output;
  } cases[] = {{{{1, 2}, 3.2f}, {0, 0}}, {{{1, 2}, 3.2f}, {720, 0}}, {{{1, 2}, 0}, {720, 1280}}, {{{1, 2}, -1}, {720, 1280}}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.view.PixelsPerUnit(c.output), 0);
    const glm::vec2 w = c.view.ScreenToWorld({100, 100}, c.output);
    EXPECT_EQ(w, glm::vec2(1, 2));
    const glm::vec2 s = c.view.WorldToScreen({5, 5}, c.output);
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
  }
}

TEST(CameraTest, TheObjectPositionIsTheViewCentre) {
  Scene scene;
  GameObject& object = scene.CreateObject("camera");
  Camera& camera = object.AddComponent<Camera>();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 3.2f);
  // The depth of -10 has no influence on the mapping; x and y alone place the view.
  object.SetPosition({2, 1, -10});
  const glm::vec2 centre = camera.WorldToScreen({2, 1}, {720, 1280});
  EXPECT_NEAR(centre.x, 360, 1e-3f);
  EXPECT_NEAR(centre.y, 640, 1e-3f);
  // Takes effect on the next call without a step: 1280 / 12.8 = 100 pixels per unit.
  camera.orthographicSize = 6.4f;
  const glm::vec2 right = camera.WorldToScreen({3, 1}, {720, 1280});
  EXPECT_NEAR(right.x, 460, 1e-3f);  // 100 pixels per unit at twice the half-height
}

TEST(CameraTest, ScreenOverloadsUseTheScreenSize) {
  Scene scene;
  Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
  // The screen size is shared by the whole program, so it is put back at the end. The checks are
  // EXPECTs, which carry on after a failure, so the last line is still reached.
  const glm::ivec2 saved = Screen::Size();
  Screen::SetSize({1080, 1920});
  const glm::vec2 s = camera.WorldToScreen({1, 0});
  // The scale is 1920 / 6.4 = 300, so one unit is 300 pixels from the middle, (540, 960).
  EXPECT_NEAR(s.x, 540 + 300, 1e-3f);
  const glm::vec2 w = camera.ScreenToWorld({540, 960 - 300});
  EXPECT_NEAR(w.y, 1, 1e-4f);
  Screen::SetSize(saved);
}

// The two cameras created first are ruled out in different ways, one by its inactive object and
// one by being disabled itself. The later usable camera shows that creation order decides between
// the rest.
TEST(CameraTest, MainIsTheFirstActiveEnabledCamera) {
  Scene scene;
  GameObject& off = scene.CreateObject("off");
  off.AddComponent<Camera>();
  off.SetActive(false);
  GameObject& disabled = scene.CreateObject("disabled");
  disabled.AddComponent<Camera>().SetEnabled(false);
  GameObject& on = scene.CreateObject("on");
  Camera& expected = on.AddComponent<Camera>();
  scene.CreateObject("later").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene), &expected);
  Scene empty;
  // A scene without cameras gives null, so callers have to check the result.
  EXPECT_EQ(Camera::Main(empty), nullptr);
}

}  // namespace
}  // namespace engine
