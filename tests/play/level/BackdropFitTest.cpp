// The backdrop covers the whole screen on every shape: scaled up evenly when the screen
// shows more than the 9:16 design field, never shrunk, and refitted when the window
// changes shape.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "play/level/BackdropFit.h"
#include "play/level/UICamera.h"

namespace {

struct Cover {
  glm::vec2 visible;
  float scale;
};

TEST(BackdropFitTest, TheScaleCoversTheVisibleFieldAndNeverShrinks) {
  const Cover cases[] = {
      {{3.6f, 6.4f}, 1.0f},       // the design phone
      {{4.8f, 6.4f}, 4.0f / 3},   // a 3:4 tablet shows wider
      {{3.6f, 8.0f}, 1.25f},      // a tall phone shows higher
      {{2.0f, 3.0f}, 1.0f},       // smaller than painted: left as painted
  };
  for (const Cover& c : cases)
    EXPECT_FLOAT_EQ(BackdropFit::CoverScale({3.6f, 6.4f}, c.visible), c.scale) << c.visible.x << " x " << c.visible.y;
}

TEST(BackdropFitTest, TheBackdropFollowsTheScreenShape) {
  const glm::ivec2 saved = engine::Screen::Size();
  engine::Screen::SetSize({1536, 2048});
  engine::Scene scene;
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<UICamera>();
  engine::GameObject& quad = scene.CreateObject("Quad");
  quad.AddComponent<BackdropFit>();
  scene.Step(1.0f / 60);
  EXPECT_NEAR(quad.LocalScale().x, 4.0f / 3, 1e-4);
  EXPECT_NEAR(quad.LocalScale().y, 4.0f / 3, 1e-4);

  engine::Screen::SetSize({720, 1280});
  scene.Step(1.0f / 60);
  EXPECT_NEAR(quad.LocalScale().x, 1.0f, 1e-4);
  engine::Screen::SetSize(saved);
}

}  // namespace
