/*
 * Drives a scroll view with simulated presses, drags and idle frames and watches where its content
 * goes. A press and drag move the content, the release hands over a velocity, and idle frames then
 * let it coast or pull it back to an edge. The tests mostly read the content's anchored y, which
 * is 0 with the top in view and grows as the list moves up. Pointer paths are in screen pixels,
 * two per canvas unit and with y down, so a negative y step drags upwards.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiClip.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

// A 300 x 400 viewport in the middle of the design canvas (screen y 240..1040) with a
// vertical list whose top starts at the viewport's top.
class ScrollRectTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    viewport = &MakeNode("viewport", canvas->Object(), {300, 400});
    viewport->Object().AddComponent<UiImage>();  // the list's background catches the pointer
    scroll = &viewport->Object().AddComponent<ScrollRect>();
    // 1000 units of list in a 400 unit view leave 600 to scroll, the far limit in the tests below.
    content = &MakeList(*viewport, 1000);
    scroll->content = content;
    scroll->horizontal = false;
  }

  // Spans the parent's width and hangs from its top edge: the anchors run along that edge and the
  // pivot is on the list's own top. That is what makes y = 0 mean "top in view".
  RectTransform& MakeList(RectTransform& parent, float height) {
    RectTransform& list = MakeNode("content", parent.Object(), {0, height});
    list.SetAnchors({0, 1}, {1, 1});
    list.pivot = {0.5f, 1};
    // Set after the anchors and the pivot, so the zero offset is measured from the new ones.
    list.SetAnchoredPosition({0, 0});
    return list;
  }

  float ContentY() { return content->AnchoredPosition().y; }

  RectTransform* viewport = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  const glm::vec2 centre = Px({0, 0});
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
  Down(centre);
  // Ten steps of 20 pixels go up 200 pixels, or 100 units. The first step only starts the drag,
  // which leaves 90 to scroll.
  DragPath(centre, centre + glm::vec2(0, -200), 10);
  EXPECT_TRUE(scroll->IsDragging());
  // The drag began 20 pixels (10 units) in; the content follows the pointer from there.
  EXPECT_NEAR(ContentY(), 90, 1e-3f);
  EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-6f) << "horizontal scrolling is off";
  Up(centre + glm::vec2(0, -200));
  EXPECT_FALSE(scroll->IsDragging());
  // SetUp adds no UiClip, so the scroll view has to bring its own.
  EXPECT_TRUE(viewport->Object().GetComponent<UiClip>() != nullptr) << "the viewport clips its content";
}

// The drag bounds are exclusive, so a held or unrestricted view gets a narrow band around its
// exact value.
struct EdgeCase {
  std::string name;
  ScrollMovement movement;
  float lowestWhileDragged, highestWhileDragged;  // content y while pulled 90 units past the top
  float atRest;
};

TEST_F(ScrollRectTest, EdgesHoldOrPullBackTheContentByMovementType) {
  // The pull is 200 pixels down, 100 units less the first step of 10. Unrestricted content follows
  // all 90, clamped content stays at 0, and elastic content moves but must lag behind the pointer.
  const EdgeCase cases[] = {
      {"elastic", ScrollMovement::Elastic, -89, -10, 0},
      {"clamped", ScrollMovement::Clamped, -1e-3f, 1e-3f, 0},
      {"unrestricted", ScrollMovement::Unrestricted, -90.001f, -89.999f, -90},
  };
  for (const auto& c : cases) {
    scroll->movementType = c.movement;
    // Without inertia the release adds no coasting, so movement after it comes from the edge
    // alone.
    scroll->inertia = false;
    content->SetAnchoredPosition({0, 0});
    Idle(2);
    Down(centre);
    DragPath(centre, centre + glm::vec2(0, 200), 10);
    EXPECT_GT(ContentY(), c.lowestWhileDragged) << c.name;
    EXPECT_LT(ContentY(), c.highestWhileDragged) << c.name;
    Up(centre + glm::vec2(0, 200));
    float previous = ContentY();
    bool monotonic = true;
    for (int i = 0; i < 120; ++i) {
      Idle();
      // Each frame may only move towards the edge, within rounding, and may not pass it. The upper
      // bound is just above 0 in all three cases, as no rest position is positive.
      monotonic = monotonic && ContentY() >= previous - 1e-4f && ContentY() <= 1e-3f + std::max(0.0f, c.atRest);
      previous = ContentY();
    }
    EXPECT_TRUE(monotonic) << c.name << ": the return never overshoots the edge";
    EXPECT_NEAR(ContentY(), c.atRest, 0.01f) << c.name;
    // Compared exactly: the view must settle to zero speed, not creep on with a tiny one.
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0)) << c.name;
  }

  // Flung back from past the edge, the elastic return stops at the edge, not beyond it.
  scroll->movementType = ScrollMovement::Elastic;
  content->SetAnchoredPosition({0, -50});
  scroll->SetVelocity({0, 5000});
  Idle();
  EXPECT_LE(ContentY(), 0);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheFarEdge) {
  scroll->movementType = ScrollMovement::Clamped;
  Down(centre);
  DragPath(centre, centre + glm::vec2(0, -600), 20);
  // Both paths together cover 1400 pixels, or 700 units. Even without the first step of 15 that is
  // more than the 600 available, so the clamp must act. The pointer ends well outside the viewport
  // and the drag still goes on.
  DragPath(centre + glm::vec2(0, -600), centre + glm::vec2(0, -1400), 20);
  EXPECT_NEAR(ContentY(), 600, 1e-3f) << "1000 of content in 400 of view";
  Up(centre + glm::vec2(0, -1400));
  // Inertia is left on, so this also checks that leftover speed cannot push the content past the
  // edge.
  Idle(60);
  EXPECT_NEAR(ContentY(), 600, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f) << "the bottom is shown";
}

TEST_F(ScrollRectTest, AFlingCoastsAndSlowsToRest) {
  // Long enough that the fling ends by slowing down and not by meeting an edge.
  content->SetHeight(100000);
  Down(centre);
  DragPath(centre, centre + glm::vec2(0, -300), 5);
  Up(centre + glm::vec2(0, -300));
  const float released = ContentY();
  float speed = scroll->Velocity().y;
  EXPECT_GT(speed, 500) << "a fast upward flick";
  float position = released;
  int steps = 0;
  // The loop waits for a speed of exactly zero. The cap of 1200 frames, twenty seconds, turns a
  // fling that never stops into a failure instead of a hang.
  while (scroll->Velocity().y != 0 && steps < 1200) {
    Idle();
    ++steps;
    EXPECT_LE(scroll->Velocity().y, speed) << "step " << steps;
    // Speed may only fall and the content may only move on, so a bounce or a late push is caught
    // at the step where it happens.
    EXPECT_GE(ContentY(), position) << "step " << steps;
    speed = scroll->Velocity().y;
    position = ContentY();
  }
  EXPECT_LT(steps, 1200) << "comes to rest";
  EXPECT_GT(ContentY(), released + 100) << "coasted on after the release";
  Idle(10);
  EXPECT_FLOAT_EQ(ContentY(), position) << "and stays at rest";
}

TEST_F(ScrollRectTest, TheDecelerationRateIsTheShareOfSpeedLeftAfterASecond) {
  content->SetHeight(100000);
  Idle();
  scroll->SetVelocity({0, 1000});
  // Sixty frames make up one second, so the speed left must be the start speed times the rate. A
  // rate of 0.2, say, would leave 200 of 1000.
  Idle(60);
  EXPECT_NEAR(scroll->Velocity().y, 1000 * scroll->decelerationRate, 1.0f);
  scroll->SetVelocity({0, 1000});
  scroll->inertia = false;
  Idle();
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0)) << "without inertia nothing coasts";

  // Touching the list stops a fling at once.
  scroll->inertia = true;
  scroll->SetVelocity({0, 1000});
  Idle();
  // A press is enough; the pointer need not move and no drag has to begin.
  Down(centre);
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
  const float held = ContentY();
  Idle(5);
  EXPECT_FLOAT_EQ(ContentY(), held);
  Up(centre);
}

TEST_F(ScrollRectTest, NormalizedPositionsRoundTripOnBothAxes) {
  RectTransform& sideViewport = MakeNode("side viewport", canvas->Object(), {300, 100}, {0, -260});
  ScrollRect& side = sideViewport.Object().AddComponent<ScrollRect>();
  RectTransform& strip = MakeNode("strip", sideViewport.Object(), {900, 0});
  // The strip is anchored to the view's left edge with its pivot on its own left side, the
  // sideways match of the list. Its x runs from 0 to -(900 - 300) = -600.
  strip.SetAnchors({0, 0}, {0, 1});
  strip.pivot = {0, 0.5f};
  strip.SetAnchoredPosition({0, 0});
  side.content = &strip;
  side.vertical = false;

  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "a list starts at its top";
  EXPECT_FLOAT_EQ(side.HorizontalNormalizedPosition(), 0) << "a strip starts at its left";
  for (const float v : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    scroll->SetVerticalNormalizedPosition(v);
    // Vertical positions count from the bottom and horizontal ones from the left. At 0.25 the list
    // is at 0.75 * 600 = 450 and the strip at -0.25 * 600 = -150.
    EXPECT_NEAR(ContentY(), (1 - v) * 600, 1e-3f) << v;
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), v, 1e-5f) << v;
    side.SetHorizontalNormalizedPosition(v);
    EXPECT_NEAR(strip.AnchoredPosition().x, -v * 600, 1e-3f) << v;
    EXPECT_NEAR(side.NormalizedPosition().x, v, 1e-5f) << v;
  }
  // The strip is as tall as its view and has no vertical range, so only x is checked.
  side.SetNormalizedPosition({0.4f, 0.9f});
  EXPECT_NEAR(side.HorizontalNormalizedPosition(), 0.4f, 1e-5f);

  // Placing the view stops a fling along that axis, so it cannot drift off again.
  content->SetHeight(100000);
  scroll->SetVelocity({0, 800});
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
}

TEST_F(ScrollRectTest, ShortContentStaysWhereItsPivotHoldsIt) {
  content->SetHeight(200);
  // 200 units of content in a 400 unit view leave nothing to scroll, and the position then reads 0
  // even though the top is in view.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  content->SetAnchoredPosition({0, -50});
  Idle(120);
  EXPECT_NEAR(ContentY(), 0, 0.01f) << "springs back to the top, not the bottom";
  // Displaced the other way as well: the top-edge pivot decides the resting place from either
  // side.
  content->SetAnchoredPosition({0, 50});
  Idle(120);
  EXPECT_NEAR(ContentY(), 0, 0.01f);
}

TEST_F(ScrollRectTest, ReportsChangesOncePerFrameOfMovement) {
  std::vector<glm::vec2> reports;
  auto subscription = scroll->onValueChanged.Subscribe([&](glm::vec2 v) { reports.push_back(v); });
  Idle(5);
  EXPECT_TRUE(reports.empty()) << "nothing moves";
  Down(centre);
  // Four steps of 30 pixels: the first begins the drag and the other three each move the content
  // and report once.
  DragPath(centre, centre + glm::vec2(0, -120), 4);
  EXPECT_EQ(reports.size(), 3u) << "the first move only began the drag";
  ASSERT_FALSE(reports.empty());
  EXPECT_LT(reports.back().y, 1) << "moving up leaves the top";
  EXPECT_NEAR(reports.back().y, scroll->VerticalNormalizedPosition(), 1e-6f);
  scroll->inertia = false;
  Up(centre + glm::vec2(0, -120));
  // Cleared after the release, so that only reports from the idle frames would count.
  reports.clear();
  Idle(5);
  EXPECT_TRUE(reports.empty());
}

// Stands for a view built on ScrollRect. Both overrides pass the event on, because the base class
// does the scrolling.
class PagedScroll : public ScrollRect {
 public:
  void OnBeginDrag(const PointerEvent& event) override {
    ++begins;
    ScrollRect::OnBeginDrag(event);
  }
  void OnEndDrag(const PointerEvent& event) override {
    // Read before the base handler runs, so the test sees the speed the drag ended with, whatever
    // the base does to it.
    releaseVelocity = Velocity();
    ScrollRect::OnEndDrag(event);
  }
  int begins = 0;
  glm::vec2 releaseVelocity{0, 0};
};

// A second drag handler on the same object as the view. It must hear the end of the drag although
// the view handles it too.
class DragListener : public PointerHandler {
 public:
  bool WantsDrag() const override { return true; }
  void OnEndDrag(const PointerEvent&) override { ++ends; }
  int ends = 0;
};

TEST_F(ScrollRectTest, DerivedViewsAndNeighboursHearTheDrag) {
  // Otherwise two scroll views would move the same content.
  scroll->SetEnabled(false);
  PagedScroll& paged = viewport->Object().AddComponent<PagedScroll>();
  paged.content = content;
  paged.horizontal = false;
  DragListener& listener = viewport->Object().AddComponent<DragListener>();
  Down(centre);
  DragPath(centre, centre + glm::vec2(0, -200), 5);
  Up(centre + glm::vec2(0, -200));
  EXPECT_EQ(paged.begins, 1);
  EXPECT_GT(paged.releaseVelocity.y, 100) << "the fling speed is there for paging";
  EXPECT_EQ(listener.ends, 1);
  // After the first step of 20 units the drag itself gives 80, so going above that takes some
  // coasting at the release.
  EXPECT_GT(ContentY(), 80);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportIsLeftAlone) {
  // A child of the canvas and not of the viewport. At 1000 units tall it would have room to scroll
  // if it were accepted as content.
  RectTransform& stray = MakeNode("stray", canvas->Object(), {300, 1000});
  scroll->content = &stray;
  const glm::vec2 before = stray.AnchoredPosition();
  Down(centre);
  DragPath(centre, centre + glm::vec2(0, -200), 5);
  Up(centre + glm::vec2(0, -200));
  Idle(5);
  EXPECT_EQ(stray.AnchoredPosition(), before);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace engine::test
