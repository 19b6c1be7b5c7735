#include <gtest/gtest.h>

#include "kit/fitting/Cover.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {
namespace {

class CoverTest : public MenuTest {
 protected:
  Cover& Build() {
    Cover* made = nullptr;
    scene.Instantiate([&](engine::GameObject& root) {
      engine::RectTransform::Of(root).sizeDelta = {360, 640};
      const auto panel = [&root](const char* name) {
        return &engine::RectTransform::Of(root.GetScene().CreateObject(name, &root));
      };
      made = &root.AddComponent<Cover>();
      made->left = panel("Left");
      made->right = panel("Right");
      made->above = panel("Above");
      made->below = panel("Below");
      for (auto* rect : {made->left.Get(), made->right.Get(), made->above.Get(), made->below.Get()})
        rect->sizeDelta = {0, 0};
    });
    return *made;
  }
  static bool Shown(const engine::Ref<engine::RectTransform>& panel) { return panel->Object().ActiveSelf(); }
};

TEST_F(CoverTest, CoversTheBandsBesideTheUsableFieldOnly) {
  // A 4:3 tablet: 480 units visible, 360 usable.
  camera.view = {1.8f, 3.2f, 480, 640, false};
  Cover& cover = Build();
  EXPECT_TRUE(Shown(cover.left));
  EXPECT_TRUE(Shown(cover.right));
  EXPECT_FALSE(Shown(cover.above));
  EXPECT_FALSE(Shown(cover.below));
  EXPECT_FLOAT_EQ(cover.left->Size().x, 60);
  EXPECT_FLOAT_EQ(cover.right->Size().x, 60);
}

TEST_F(CoverTest, APanelAlreadyWideEnoughIsMadeWiderStill) {
  camera.view = {1.8f, 3.2f, 480, 640, false};
  Cover& cover = Build();
  Step();
  // Its first frame refreshed again: the gap no longer exceeds the width, so the panel
  // takes the portrait width that reaches past any screen's edge.
  EXPECT_FLOAT_EQ(cover.left->Size().x, 800);
  EXPECT_FLOAT_EQ(cover.above->Size().y, 400);
  camera.view.landscape = true;
  cover.Refresh();
  EXPECT_FLOAT_EQ(cover.left->Size().x, 400);
  EXPECT_FLOAT_EQ(cover.above->Size().y, 800);
}

TEST_F(CoverTest, FollowsTheCameraWhenTheScreenChanges) {
  camera.view = {1.8f, 3.2f, 360, 640, false};
  Cover& cover = Build();
  Step();
  EXPECT_FALSE(Shown(cover.left));
  EXPECT_FALSE(Shown(cover.above));
  // A very tall screen whose usable field keeps the design height: bands above and below.
  camera.view = {1.8f, 3.2f, 360, 900, false};
  camera.changed.Invoke();
  EXPECT_FALSE(Shown(cover.left));
  EXPECT_TRUE(Shown(cover.above));
  EXPECT_TRUE(Shown(cover.below));
  EXPECT_FLOAT_EQ(cover.below->Size().y, 400) << "400 is the wider of the gap (130) and the portrait depth";
}

}  // namespace
}  // namespace frontendtest
