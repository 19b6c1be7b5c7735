// The zoom copy: a camera follows another camera's half height while copySize is set.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "shooter/CopyCamera.h"

namespace {

// The last three phases check that nothing is copied, so the followed camera keeps a size the copy
// must not show.
TEST(CopyCameraTest, ItKeepsTheTargetsZoomOnlyWhileCopySizeIsSet) {
  engine::Scene scene("CopyCameraTest");
  engine::Camera& followed = scene.CreateObject("Play").AddComponent<engine::Camera>();
  engine::GameObject& own = scene.CreateObject("Copy");
  engine::Camera& camera = own.AddComponent<engine::Camera>();
  CopyCamera& copy = own.AddComponent<CopyCamera>();
  copy.target = &followed;
  copy.copySize = true;
  followed.orthographicSize = 4.5f;
  scene.Step();
  // The test never assigns cam, so the component must have found the camera on its own object by
  // the end of the first step.
  EXPECT_EQ(copy.cam.Get(), &camera);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 4.5f);
  followed.orthographicSize = 3.8f;
  scene.Step();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 3.8f);
  copy.copySize = false;
  followed.orthographicSize = 5;
  scene.Step();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 3.8f);
  // The followed camera still holds 5 here, so a copy through the emptied target would show up as
  // 5 instead of 3.8.
  copy.target.Reset();
  copy.copySize = true;
  scene.Step();
  EXPECT_FLOAT_EQ(camera.orthographicSize, 3.8f) << "with no target it keeps its own";
}

}  // namespace
