/*
 * Checks how a camera component turns a design size and the current screen size into an
 * orthographic half-height, virtual sizes and aspect limits. A test sets the global screen size,
 * builds a camera through the fixture and reads the numbers at once or, where a change of size is
 * the subject, after stepping the scene. Later tests cover the visible play field, the
 * size-changed event, a component with no camera beside it, and the lifetime of the UI camera's
 * instance.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "play/level/CCamera.h"
#include "play/level/UICamera.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Scene;
using engine::Screen;

// Sizes are in design pixels, 200 to a unit of half-size: a height of 640 is a half-height of 3.2.
// The aspect expected from them is height over width in portrait and width over height in
// landscape.
struct Design {
  bool landscape;
  float minWidth, maxWidth, minHeight, maxHeight;
};

const Design PORTRAIT_MATCH_WIDTH{false, 360, 360, 640, 640};
const Design PORTRAIT_RANGE{false, 320, 360, 640, 640};

class CCameraTest : public ::testing::Test {
 protected:
  // The screen size is global and outlives the fixture, so it is put back for the tests that
  // follow.
  void SetUp() override { saved = Screen::Size(); }
  void TearDown() override { Screen::SetSize(saved); }

  // Built as a template so the design sizes are in place when the camera wakes.
  template <class T = CCamera>
  T& Make(const Design& d, std::function<void(T&)> more = nullptr) {
    T* made = nullptr;
    scene.Instantiate([&](GameObject& o) {
      o.AddComponent<Camera>();
      T& c = o.AddComponent<T>();
      c.landscape = d.landscape;
      c.minWidth = d.minWidth;
      c.maxWidth = d.maxWidth;
      c.minHeight = d.minHeight;
      c.maxHeight = d.maxHeight;
      // Runs after the design is copied in, so a test can override those fields or set others,
      // still before the camera wakes.
      if (more) more(c);
      made = &c;
    });
    return *made;
  }
  static float HalfHeight(const CCamera& c) { return c.GetComponent<Camera>()->orthographicSize; }

  glm::ivec2 saved;
  Scene scene;
};

struct Shape {
  const char* name;
  glm::ivec2 size;
};
const Shape TALL{"tall phone", {1080, 2400}};
const Shape WIDESCREEN{"16:9", {1080, 1920}};
const Shape TABLET{"tablet", {1536, 2048}};

// Half the 360 design width is 1.8 units. The tall phone's aspect of 2400 / 1080 makes the
// half-height 1.8 * 2.222 = 4.0. On the tablet 1.8 * 1.333 = 2.4 falls short of the design's 3.2,
// so 3.2 stays and the width becomes 640 / 1.333 = 480.
TEST_F(CCameraTest, PortraitMatchWidthShowsTheWholeWidthAndGrowsTallerOnTallScreens) {
  const struct {
    Shape shape;
    float halfHeight, virtualWidth, virtualHeight;
  } cases[] = {
      {TALL, 4.0f, 360, 800},
      {WIDESCREEN, 3.2f, 360, 640},
      {TABLET, 3.2f, 480, 640},  // never shorter than the design: wider instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape.name);
    Screen::SetSize(c.shape.size);
    CCamera& camera = Make(PORTRAIT_MATCH_WIDTH);
    EXPECT_TRUE(camera.matchWidth);
    EXPECT_FLOAT_EQ(camera.minAspect, 640.0f / 360);
    EXPECT_FLOAT_EQ(camera.maxAspect, 640.0f / 360);
    EXPECT_NEAR(HalfHeight(camera), c.halfHeight, 1e-5f);
    EXPECT_NEAR(camera.virtualWidth, c.virtualWidth, 1e-3f);
    EXPECT_NEAR(camera.virtualHeight, c.virtualHeight, 1e-3f);
    EXPECT_EQ(camera.screenWidth, c.shape.size.x);
    EXPECT_EQ(camera.screenHeight, c.shape.size.y);
    EXPECT_FLOAT_EQ(camera.aspect, static_cast<float>(c.shape.size.y) / c.shape.size.x);
  }
}

// Up to an aspect of 2 the half-height stays 3.2. The tall phone has 2.222, so the view grows to
// 3.2 * 2.222 / 2 = 3.556, which keeps the narrowest half-width of 1.6 in view.
TEST_F(CCameraTest, PortraitWidthRangeKeepsTheHeightUntilTheScreenIsTallerThanTheRangeAllows) {
  const struct {
    Shape shape;
    float halfHeight;
  } cases[] = {{TALL, 3.2f * (2400.0f / 1080) / 2}, {WIDESCREEN, 3.2f}, {TABLET, 3.2f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape.name);
    Screen::SetSize(c.shape.size);
    CCamera& camera = Make(PORTRAIT_RANGE);
    EXPECT_FALSE(camera.matchWidth);
    EXPECT_FLOAT_EQ(camera.minAspect, 640.0f / 360);
    EXPECT_FLOAT_EQ(camera.maxAspect, 2.0f);
    EXPECT_NEAR(HalfHeight(camera), c.halfHeight, 1e-5f);
    EXPECT_NEAR(camera.virtualHeight, c.halfHeight * 200, 1e-3f);
  }
}

// With one width, the wide screen stops at maxAspect, 3.2 / 1.333 = 2.4, while 1280x1024 is
// squarer and gets 3.2 / 1.25 = 2.56. With one height, 1.8 holds on the wide screen, and 2048x1536
// raises it to 1.8 * 1.778 / 1.333 = 2.4 so that the half-width is still 3.2.
TEST_F(CCameraTest, LandscapeRules) {
  const struct {
    const char* name;
    Design design;
    glm::ivec2 screen;
    float minAspect, maxAspect, halfHeight;
  } cases[] = {
      {"match width, wide", {true, 640, 640, 360, 480}, {2400, 1080}, 640.0f / 360, 640.0f / 480, 3.2f / (640.0f / 480)},
      {"match width, squarer", {true, 640, 640, 360, 480}, {1280, 1024}, 640.0f / 360, 640.0f / 480, 3.2f / 1.25f},
      {"height, wide", {true, 640, 720, 360, 360}, {2400, 1080}, 640.0f / 360, 2.0f, 1.8f},
      {"height, squarer", {true, 640, 720, 360, 360}, {2048, 1536}, 640.0f / 360, 2.0f, 1.8f * (640.0f / 360) / (2048.0f / 1536)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.screen);
    CCamera& camera = Make(c.design);
    EXPECT_FLOAT_EQ(camera.minAspect, c.minAspect);
    EXPECT_FLOAT_EQ(camera.maxAspect, c.maxAspect);
    EXPECT_FLOAT_EQ(camera.aspect, static_cast<float>(c.screen.x) / c.screen.y);
    EXPECT_NEAR(HalfHeight(camera), c.halfHeight, 1e-5f);
    EXPECT_NEAR(camera.virtualWidth, camera.virtualHeight * camera.aspect, 1e-3f);
  }
}

TEST_F(CCameraTest, TheDesignPlayFieldStaysVisibleAtEveryAspect) {
  // The play field is the narrowest design: the defaults' 1.8 x 3.2 half-size for the
  // first, 1.6 x 3.2 for the range.
  for (const Design& design : {PORTRAIT_MATCH_WIDTH, PORTRAIT_RANGE}) {
    const float needX = std::min(design.minWidth, design.maxWidth) / 200, needY = design.minHeight / 200;
    const bool range = design.minWidth != design.maxWidth;
    CCamera& camera = Make<CCamera>(design, [&](CCamera& c) {
      if (range) c.width = needX;
    });
    EXPECT_FLOAT_EQ(camera.GetWidth(), needX);
    EXPECT_FLOAT_EQ(camera.GetHeight(), needY);
    // Aspects run from 1600 / 720 = 2.22 down to 1600 / 2400 = 0.67, past both limits and into
    // screens wider than tall. The same camera is kept, and Step lets it take up each new size.
    for (int width = 720; width <= 2400; width += 60) {
      const glm::ivec2 screen{width, 1600};
      Screen::SetSize(screen);
      scene.Step();
      const engine::Rect visible = camera.GetComponent<Camera>()->VisibleWorld(screen);
      EXPECT_GE(visible.width / 2 + 1e-4f, needX) << width << "x1600";
      EXPECT_GE(visible.height / 2 + 1e-4f, needY) << width << "x1600";
    }
    for (const Shape& shape : {TALL, WIDESCREEN, TABLET}) {
      Screen::SetSize(shape.size);
      scene.Step();
      const engine::Rect visible = camera.GetComponent<Camera>()->VisibleWorld(shape.size);
      EXPECT_GE(visible.width / 2 + 1e-4f, camera.GetWidth()) << shape.name;
      EXPECT_GE(visible.height / 2 + 1e-4f, camera.GetHeight()) << shape.name;
    }
    scene.Destroy(camera.Object());
    scene.Step();
  }
}

TEST_F(CCameraTest, FollowsTheScreenSizeEveryFrameAndSaysWhenItChanged) {
  Screen::SetSize(WIDESCREEN.size);
  CCamera& camera = Make(PORTRAIT_MATCH_WIDTH);
  int changes = 0;
  engine::Subscription subscription = camera.onScreenSizeChanged.Subscribe([&] { ++changes; });
  // The size the camera was built with counts as known, so these frames report nothing.
  scene.Step();
  scene.Step();
  EXPECT_EQ(changes, 0);
  Screen::SetSize(TALL.size);
  scene.Step();
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(HalfHeight(camera), 4.0f, 1e-5f);
  scene.Step();
  EXPECT_EQ(changes, 1);
  // A minimised window has no size: the view stays as it was.
  Screen::SetSize({0, 0});
  scene.Step();
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(HalfHeight(camera), 4.0f, 1e-5f);
  EXPECT_EQ(camera.screenWidth, TALL.size.x);
}

TEST_F(CCameraTest, WithoutACameraItStillWorksOutTheView) {
  Screen::SetSize(TALL.size);
  CCamera* made = nullptr;
  scene.Instantiate([&](GameObject& o) { made = &o.AddComponent<CCamera>(); });
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->cam);
  // There is no Camera to write to, yet the defaults still give 360 * 2400 / 1080 = 800.
  EXPECT_NEAR(made->virtualHeight, 800, 1e-3f);
  scene.Step();
}

TEST_F(CCameraTest, UICameraIsTheInstanceUntilItGoes) {
  Screen::SetSize(WIDESCREEN.size);
  // These half-sizes differ from the design's 1.8 x 3.2: GetWidth and GetHeight return them, while
  // the view's half-height still comes from the design.
  UICamera& camera = Make<UICamera>(PORTRAIT_MATCH_WIDTH, [](UICamera& c) {
    c.width = 1.6f;
    c.height = 2.9f;
  });
  ASSERT_TRUE(UICamera::instance);
  EXPECT_EQ(UICamera::instance.Get(), &camera);
  EXPECT_FLOAT_EQ(UICamera::instance->GetWidth(), 1.6f);
  EXPECT_FLOAT_EQ(UICamera::instance->GetHeight(), 2.9f);
  EXPECT_NEAR(HalfHeight(camera), 3.2f, 1e-5f);
  scene.Destroy(camera.Object());
  scene.Step();
  // The instance reads as empty once the object is gone, so a user of it has to test it first.
  EXPECT_FALSE(UICamera::instance);
}

}  // namespace
