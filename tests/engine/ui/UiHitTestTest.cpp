/*
 * Asks which graphic lies under a pointer position and checks that the answer matches what a
 * player would see on top. Scenes are built from overlapping images, then probed at canvas points
 * that are turned into screen pixels. Later graphics beat earlier ones within a canvas, and canvas
 * order comes before that. Graphics that are hidden, clipped, switched off or set to let the
 * pointer through must give way to what lies behind them.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/UiClip.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

class UiHitTestTest : public UiFixture {
 protected:
  // The name of the topmost object hit at a canvas point, "" for none.
  std::string TopAt(glm::vec2 canvasPoint) {
    // Raycast takes screen pixels, hence the conversion. A miss has no object to name and becomes
    // the empty string.
    const auto hit = UiHitTest::Raycast(scene, Px(canvasPoint));
    return hit ? hit->Object().Name() : "";
  }
};

TEST_F(UiHitTestTest, TheGraphicDrawnLastWinsWithinACanvas) {
  UiImage& back = MakeImage("back", canvas->Object(), {200, 200});
  MakeImage("child", back.Object(), {50, 50}, {50, 0});
  MakeImage("later sibling", canvas->Object(), {50, 50}, {-50, 0});

  // All three points lie on "back", which covers -100..100 on both axes. A child is drawn after
  // its parent and a later sibling after both, so each wins where it overlaps.
  EXPECT_EQ(TopAt({50, 0}), "child");
  EXPECT_EQ(TopAt({-50, 0}), "later sibling");
  EXPECT_EQ(TopAt({0, 80}), "back");
  EXPECT_EQ(TopAt({150, 0}), "");
  // Every hit, topmost first, with the point in the graphic's own units.
  const auto all = UiHitTest::RaycastAll(scene, Px({55, 5}));
  // Stops the test here if the count is wrong, before the entries are indexed.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].Object().Name(), "child");
  EXPECT_EQ(all[1].Object().Name(), "back");
  // The child is centred on (50, 0), so canvas (55, 5) is (5, 5) in its own units.
  EXPECT_NEAR(all[0].localPoint.x, 5, 1e-3f);
  EXPECT_NEAR(all[0].localPoint.y, 5, 1e-3f);
}

TEST_F(UiHitTestTest, HigherCanvasLayersWinWhateverTheirCreationOrder) {
  // The higher layer is made first on purpose, so that creation order alone would give the wrong
  // winner.
  Canvas& dialogs = MakeCanvas("dialogs", nullptr, 10);
  Canvas& hud = MakeCanvas("hud", nullptr, 0);
  MakeImage("dialog", dialogs.Object(), {100, 100});
  MakeImage("hud button", hud.Object(), {100, 100});
  MakeImage("base", canvas->Object(), {300, 300});
  EXPECT_EQ(TopAt({0, 0}), "dialog");

  // Equal orders: the canvas made later is on top.
  dialogs.sortingOrder = 0;
  EXPECT_EQ(TopAt({0, 0}), "hud button");

  // A nested canvas with its own order rises above the layers below that order.
  Canvas& popup = MakeCanvas("popup layer", &canvas->Object(), 5);
  // Order 5 now beats the two root canvases at 0, though the popup is nested in the canvas that
  // lies below them both.
  popup.overrideSorting = true;
  RectTransform::Of(popup.Object()).Stretch();
  MakeImage("popup", popup.Object(), {20, 20});
  EXPECT_EQ(TopAt({0, 0}), "popup");
  // A nested canvas without its own order is part of its parent's layer.
  popup.overrideSorting = false;
  EXPECT_EQ(TopAt({0, 0}), "hud button");
  // x = 120 is outside the 100 wide images but inside "base", which reaches 150.
  EXPECT_EQ(TopAt({120, 0}), "base");
}

TEST_F(UiHitTestTest, PassesThroughWhatDoesNotCatchThePointer) {
  // Lies behind all the probed points, so passing through shows up as a hit on "base" and not as a
  // miss.
  MakeImage("base", canvas->Object(), {300, 300});
  UiImage& decoration = MakeImage("decoration", canvas->Object(), {40, 40}, {-100, 0});
  decoration.raycastTarget = false;
  // Text is not given a raycastTarget value here and must let the pointer through by default. The
  // end of the test switches it on.
  UiText& label = MakeNode("label", canvas->Object(), {40, 40}, {-50, 0}).Object().AddComponent<UiText>();
  label.text = "x";
  UiImage& inactive = MakeImage("inactive", canvas->Object(), {40, 40}, {0, 0});
  inactive.Object().SetActive(false);
  MakeImage("hidden", canvas->Object(), {40, 40}, {50, 0}).visible = false;
  MakeImage("disabled", canvas->Object(), {40, 40}, {100, 0}).SetEnabled(false);
  UiImage& doomed = MakeImage("doomed", canvas->Object(), {40, 40}, {0, 100});
  // No frame runs between this and the probes, so a destroyed object must stop catching the
  // pointer at once.
  scene.Destroy(doomed.Object());
  RectTransform& ghost = MakeNode("ghost panel", canvas->Object(), {100, 40}, {0, -100});
  // The group sits on the parent and the image on its child, so the setting has to reach down the
  // tree.
  ghost.Object().AddComponent<UiGroup>().blocksRaycasts = false;
  MakeImage("in ghost panel", ghost.Object(), {100, 40});
  RectTransform& faded = MakeNode("faded panel", canvas->Object(), {100, 40}, {0, 100});
  faded.Object().AddComponent<UiGroup>().alpha = 0;
  // Shifted 40 to the right to cover x 30..50. That leaves (0, 100) free to test the destroyed
  // image, while (40, 100) tests this one.
  MakeImage("in faded panel", faded.Object(), {20, 20}, {40, 0});

  for (const glm::vec2 p : {glm::vec2{-100, 0}, glm::vec2{-50, 0}, glm::vec2{0, 0}, glm::vec2{50, 0},
                            glm::vec2{100, 0}, glm::vec2{0, 100}, glm::vec2{0, -100}})
    EXPECT_EQ(TopAt(p), "base") << p.x << "," << p.y;
  EXPECT_EQ(TopAt({40, 100}), "in faded panel") << "a transparent group still blocks";

  label.raycastTarget = true;
  EXPECT_EQ(TopAt({-50, 0}), "label");
}

TEST_F(UiHitTestTest, ClipsAndHiddenCanvasesHideTheirContentFromThePointer) {
  MakeImage("base", canvas->Object(), {360, 640});
  RectTransform& viewport = MakeNode("viewport", canvas->Object(), {100, 100});
  viewport.Object().AddComponent<UiClip>();
  MakeImage("long content", viewport.Object(), {100, 400});
  EXPECT_EQ(TopAt({0, 40}), "long content");
  // The content reaches y = 200, but the viewport ends at 50. The point is on the image and still
  // has to miss it.
  EXPECT_EQ(TopAt({0, 150}), "base") << "content scrolled out of the viewport cannot be pressed";

  Canvas& overlay = MakeCanvas("overlay", nullptr, 1);
  MakeImage("overlay image", overlay.Object(), {50, 50});
  EXPECT_EQ(TopAt({0, 0}), "overlay image");
  overlay.visible = false;
  EXPECT_EQ(TopAt({0, 0}), "long content");
  // Each way of hiding the canvas is undone before the next is tried, so each one is shown to work
  // alone.
  overlay.visible = true;
  overlay.SetEnabled(false);
  EXPECT_EQ(TopAt({0, 0}), "long content");
  overlay.SetEnabled(true);
  overlay.Object().SetActive(false);
  EXPECT_EQ(TopAt({0, 0}), "long content");
}

TEST_F(UiHitTestTest, FollowsRotatedAndScaledNodes) {
  RectTransform& arm = MakeNode("arm", canvas->Object(), {200, 20});
  arm.Object().AddComponent<UiImage>();
  arm.Object().SetRotationZ(90);
  // Turned by 90 degrees, the 200 x 20 arm covers x -10..10 and y -100..100, so the two probes
  // swap their results.
  EXPECT_EQ(TopAt({0, 90}), "arm");
  EXPECT_EQ(TopAt({90, 0}), "");

  RectTransform& small = MakeNode("small", canvas->Object(), {100, 100}, {-120, -200});
  small.Object().AddComponent<UiImage>();
  small.Object().SetLocalScale(0.5f);
  // At half scale the 100 wide image reaches 25 from its centre: 24 is inside and 26 is outside.
  EXPECT_EQ(TopAt({-120 + 24, -200}), "small");
  EXPECT_EQ(TopAt({-120 + 26, -200}), "");
  // A zero scale has no inverse to bring the pointer into the node's units, so this must end as a
  // plain miss.
  small.Object().SetLocalScale(0.0f);
  EXPECT_EQ(TopAt({-120, -200}), "") << "a node scaled to nothing catches nothing";
}

TEST_F(UiHitTestTest, TellsWhetherThePointerIsOverTheInterface) {
  UiImage& pause = MakeImage("pause button", canvas->Object(), {40, 40}, {-20, -20});
  // The offset of (-20, -20) now counts from the top-right corner, which puts the button's centre
  // at (160, 300).
  pause.GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
  EXPECT_TRUE(UiHitTest::IsPointerOverUI(scene, Px({160, 300})));
  EXPECT_FALSE(UiHitTest::IsPointerOverUI(scene, Px({0, 0})));
  // The query on the next line takes no point and uses the current pointer position, so that has
  // to be fed in first.
  Input::BeginStep({false, false, false, Px({160, 300})});
  EXPECT_TRUE(events->IsPointerOverUI());

  // On a taller screen the button moves with the top-right corner.
  Screen::SetSize({1080, 2400});
  // The scale is now 3, so 60 pixels in from the right and the top is the same 20 units as before.
  EXPECT_TRUE(UiHitTest::IsPointerOverUI(scene, {1080 - 60, 60}));
}

}  // namespace
}  // namespace engine::test
