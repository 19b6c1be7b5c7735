/*
 * Checks where a rectangle ends up on a 360 x 640 unit canvas, given its anchors, pivot, size
 * delta and anchored position. Tests build nodes under the fixture's canvas, then read back sizes,
 * corners and offsets. Some resize the screen or move the object itself in between, so data is
 * followed both ways: from layout to object and from object back to layout. Expected values are in
 * canvas units with y up and the origin at the canvas centre, except where screen pixels or world
 * units are compared.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// One row of inputs and the rectangle they must give. The size is the anchor span times the
// parent's size plus sizeDelta, and position is the pivot's offset from the anchor point.
struct LayoutCase {
  std::string name;
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  glm::vec2 size;        // expected
  glm::vec2 bottomLeft;  // expected, canvas units (the design canvas spans -180..180, -320..320)
};

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotsAndSizesPlaceRectanglesOnTheCanvas) {
  // "Top-right corner", for example, puts its pivot at (180 - 10, 320 - 10) = (170, 310). With
  // pivot (1, 1) the 80 x 40 box lies left of and below that, so its bottom-left is (90, 270).
  // "Stretch with margins" gets 360 - 20 = 340 by 640 - 40 = 600.
  const LayoutCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {100, 50}, {-40, -5}},
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {340, 600}, {-170, -300}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {80, 40}, {-10, -10}, {80, 40}, {90, 270}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {60, 60}, {5, 5}, {60, 60}, {-175, -315}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}, {360, 100}, {-180, 220}},
      {"pivot at the corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}, {100, 100}, {0, 0}},
      {"stretch with an offset pivot", {0, 0}, {1, 0}, {0, 0}, {0, 80}, {0, 10}, {360, 80}, {-180, -310}},
  };
  for (const auto& c : cases) {
    GameObject& object = scene.CreateObject(c.name, &canvas->Object());
    RectTransform& rect = RectTransform::Of(object);
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    rect.sizeDelta = c.sizeDelta;
    rect.SetAnchoredPosition(c.position);
    ExpectNear(rect.Size(), c.size, c.name + " size");
    const auto corners = rect.CanvasCorners();
    ExpectNear(corners[0], c.bottomLeft, c.name + " bottom-left");
    ExpectNear(corners[2], c.bottomLeft + c.size, c.name + " top-right");
    // Size and corners have been read by now, so this also shows that reading them leaves the
    // offset as it was set.
    ExpectNear(rect.AnchoredPosition(), c.position, c.name + " anchored position");
  }
}

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRectangleWhateverItsPivot) {
  // The parent's pivot is its top-left corner, so its rectangle runs right and down.
  RectTransform& parent = MakeNode("panel", canvas->Object(), {200, 100});
  parent.pivot = {0, 1};
  RectTransform& fill = MakeNode("fill", parent.Object(), {0, 0});
  fill.Stretch();
  RectTransform& centred = MakeNode("centred", parent.Object(), {20, 20});
  // The last pair is the anchor, here the parent's bottom-right at canvas (200, -100). The child
  // is centred on it and so sticks out by half its size, to (190, -110).
  RectTransform& corner = MakeNode("corner", parent.Object(), {20, 20}, {0, 0}, {1, 0});

  ExpectNear(parent.CanvasCorners()[0], {0, -100}, "parent");
  ExpectNear(fill.CanvasCorners()[0], {0, -100}, "stretched child");
  ExpectNear(fill.Size(), {200, 100}, "stretched child size");
  // The parent covers x 0..200 and y -100..0, so its middle is (100, -50) whatever its pivot, and
  // a 20 x 20 child starts 10 before that on both axes.
  ExpectNear(centred.CanvasCorners()[0], {90, -60}, "centred child");
  ExpectNear(corner.CanvasCorners()[0], {190, -110}, "child anchored bottom-right");
}

TEST_F(RectTransformTest, AnchoredNodesFollowTheCanvasWhenTheScreenChangesShape) {
  RectTransform& badge = MakeNode("badge", canvas->Object(), {80, 40}, {-10, -10}, {1, 1});
  badge.pivot = {1, 1};
  RectTransform& bar = MakeNode("bar", canvas->Object(), {0, 100});
  bar.SetAnchors({0, 0}, {1, 0});
  bar.pivot = {0.5f, 0};
  ExpectNear(badge.CanvasCorners()[2], {170, 310}, "badge at design size");

  // The scale is the smaller of 1080 / 360 = 3 and 2400 / 640 = 3.75, so the canvas keeps its
  // width and grows in height. The top edge is now at 400, which puts the badge's corner at 400 -
  // 10 = 390.
  Screen::SetSize({1080, 2400});  // the canvas becomes 360 x 800
  ExpectNear(badge.CanvasCorners()[2], {170, 390}, "badge on a tall screen");
  ExpectNear(bar.CanvasCorners()[0], {-180, -400}, "bar on a tall screen");
  ExpectNear(badge.AnchoredPosition(), {-10, -10}, "badge offset");
  EXPECT_FLOAT_EQ(badge.Object().LocalPosition().y, 390) << "the GameObject follows the layout";

  // Here the height decides: 2048 / 640 = 3.2 is less than 1536 / 360, and 1536 / 3.2 = 480 units
  // of width.
  Screen::SetSize({1536, 2048});  // 480 x 640
  ExpectNear(badge.CanvasCorners()[2], {230, 310}, "badge on a tablet");
  ExpectNear(bar.Size(), {480, 100}, "bar spans the tablet's width");
}

TEST_F(RectTransformTest, DirectMovesOfTheObjectBecomeTheAnchoredPosition) {
  RectTransform& badge = MakeNode("badge", canvas->Object(), {80, 40}, {0, 0}, {1, 1});
  // With no offset the object sits on its anchor, the canvas's top-right corner. The local
  // position is measured from the canvas centre.
  EXPECT_EQ(glm::vec2(badge.Object().LocalPosition()), glm::vec2(180, 320));

  // A tween or an animator moves the object itself.
  badge.Object().SetLocalPosition({150, 300, 0});
  // The offset is the new position less the anchor: 150 - 180 = -30 and 300 - 320 = -20.
  ExpectNear(badge.AnchoredPosition(), {-30, -20}, "adopted offset");
  Screen::SetSize({1080, 2400});
  // The top edge rose from 320 to 400, so the centre goes to 400 - 20 = 380. Half of the 80 x 40
  // size is then taken off to reach the bottom-left corner.
  ExpectNear(glm::vec2(badge.CanvasCorners()[0]), {150 - 40, 380 - 20}, "moved node keeps its offset from the anchor");

  // A node that had a position before it had a layout starts at its anchor point.
  GameObject& late = scene.CreateObject("late", &canvas->Object());
  // Unlike the badge's move, this position is not adopted as an offset, because no layout existed
  // when it was set. Only its z of 3 survives.
  late.SetLocalPosition({50, 50, 3});
  RectTransform& lateRect = RectTransform::Of(late);
  lateRect.anchorMin = lateRect.anchorMax = {0, 0};
  // Applies the layout now, since the next check reads the object and not the rectangle. The
  // canvas is still 360 x 800 here, hence -400.
  lateRect.Sync();
  EXPECT_EQ(late.LocalPosition(), glm::vec3(-180, -400, 3));
  ExpectNear(lateRect.AnchoredPosition(), {0, 0}, "fresh layout");
}

TEST_F(RectTransformTest, SizesSetWithStretchedAnchorsKeepTheAnchors) {
  RectTransform& bar = MakeNode("bar", canvas->Object(), {0, 0});
  bar.Stretch();
  bar.SetWidth(200);
  // SetWidth changes sizeDelta only: 200 - 360 = -160. On the 480 wide canvas the same delta gives
  // 320, so a width set under stretched anchors is not a fixed width.
  EXPECT_FLOAT_EQ(bar.sizeDelta.x, -160);
  EXPECT_FLOAT_EQ(bar.Size().x, 200);
  EXPECT_FLOAT_EQ(bar.Size().y, 640);
  Screen::SetSize({1536, 2048});
  EXPECT_FLOAT_EQ(bar.Size().x, 320) << "still 160 narrower than its parent";
}

TEST_F(RectTransformTest, ScreenAndWorldCornersAgreeWithTheCanvasScale) {
  RectTransform& node = MakeNode("node", canvas->Object(), {100, 50}, {10, 20});
  // Screen pixels are two per unit with y down from the top. The box spans x -40..60 and y -5..45,
  // so its left is (-40 + 180) * 2 = 280 and its top (320 - 45) * 2 = 550.
  const Rect screen = node.ScreenRect();
  EXPECT_FLOAT_EQ(screen.x, 280);
  EXPECT_FLOAT_EQ(screen.y, 550);
  EXPECT_FLOAT_EQ(screen.width, 200);
  EXPECT_FLOAT_EQ(screen.height, 100);
  EXPECT_TRUE(node.ContainsScreenPoint({281, 551}));
  EXPECT_FALSE(node.ContainsScreenPoint({279, 551}));
  // Local units start at the pivot, here the node's centre at (10, 20), so canvas (60, 45) becomes
  // (50, 25).
  const auto local = node.ScreenToLocal(Px({60, 45}));
  ASSERT_TRUE(local.has_value());
  ExpectNear(*local, {50, 25}, "top-right corner in local units");

  // 100 UI units per world unit, the canvas centred on the world origin.
  const auto world = node.WorldCorners();
  EXPECT_NEAR(world[0].x, -0.40f, 1e-5f);
  EXPECT_NEAR(world[0].y, -0.05f, 1e-5f);
  EXPECT_NEAR(world[2].x, 0.60f, 1e-5f);
  EXPECT_NEAR(world[2].y, 0.45f, 1e-5f);
  EXPECT_NEAR(node.Object().Position().x, 0.10f, 1e-5f);
}

TEST_F(RectTransformTest, RotationAndScaleOfTheObjectCarryIntoCorners) {
  RectTransform& node = MakeNode("node", canvas->Object(), {100, 20}, {50, 0});
  node.Object().SetRotationZ(90);
  node.Object().SetLocalScale({2, 1, 1});
  // Corners are scaled, then turned, then moved. The bottom-left (-50, -10) scales to (-100, -10),
  // turns to (10, -100) and lands at (60, -100). Indices follow the node's own frame, so corner 0
  // is now at the lower right.
  const auto corners = node.CanvasCorners();
  // The 200 x 20 scaled bar now stands upright around (50, 0).
  ExpectNear(corners[0], {60, -100}, "bottom-left corner, rotated");
  ExpectNear(corners[2], {40, 100}, "top-right corner, rotated");
}

}  // namespace
}  // namespace engine::test
