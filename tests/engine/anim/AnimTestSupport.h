#pragma once
// Small pieces shared by the animation tests.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Drawable.h"

namespace engine::testing {

// A drawable that draws nothing: the tests read the tint animators give it.
class Probe : public Drawable {
 public:
  void Draw(Painter&) override {}
};

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override { Time::Reset(); }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) scene.Step();
  }
  Scene scene;
};

}  // namespace engine::testing
