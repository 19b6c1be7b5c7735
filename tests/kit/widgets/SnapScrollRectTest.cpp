/*
 * Checks a horizontal pager that settles on whole pages. FindNearest and FlingSteps are tested
 * alone first, then a built pager is driven by arrows, SetPage and simulated drags. Page positions
 * are normalized from 0 to 1; a release takes the nearest page, adds the fling's steps and keeps
 * the result within the pages. Arrows and drags glide to the target over later frames, so tests
 * run the clock before reading the final scroll position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "kit/widgets/SnapScrollRect.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

TEST(SnapScrollRectRulesTest, NearestPageTakesTheFirstOnTies) {
  const std::vector<float> points{0, 0.25f, 0.5f, 0.75f, 1};
  EXPECT_EQ(SnapScrollRect::FindNearest(0.1f, points), 0);
  // 0.125 is exactly halfway between 0 and 0.25, so the earlier page wins.
  EXPECT_EQ(SnapScrollRect::FindNearest(0.125f, points), 0);
  EXPECT_EQ(SnapScrollRect::FindNearest(0.13f, points), 1);
  EXPECT_EQ(SnapScrollRect::FindNearest(0.9f, points), 4);
  EXPECT_EQ(SnapScrollRect::FindNearest(-3, points), 0);
  EXPECT_EQ(SnapScrollRect::FindNearest(0.4f, std::vector<float>{0}), 0);
}

// The root is divided by ten and cut to a whole number, and the sign is reversed because dragging
// left moves to later pages. A speed of 399 gives 19.97, so one page; 400 gives 20, so two.
TEST(SnapScrollRectRulesTest, AFlingSkipsAPagePerTenOfTheSquareRootOfItsSpeed) {
  const std::pair<float, int> cases[] = {{0, 0},    {99, 0},     {100, -1}, {399, -1}, {400, -2},
                                         {900, -3}, {-99.9f, 0}, {-100, 1}, {-400, 2}, {-2500, 5}};
  for (const auto& [velocity, steps] : cases) EXPECT_EQ(SnapScrollRect::FlingSteps(velocity), steps) << velocity;
}

// A horizontal pager of `pages` pages of 360 units.
class SnapScrollRectTest : public FrontendTest {
 protected:
  SnapScrollRect& Build(int pages) {
    AddAudio();
    SnapScrollRect* made = nullptr;
    scene.Instantiate([&](engine::GameObject& root) {
      engine::GameObject& view = scene.CreateObject("Pager", &canvas->Object());
      auto& viewRect = engine::RectTransform::Of(view);
      viewRect.sizeDelta = {360, 300};
      view.AddComponent<engine::UiImage>();
      scroll = &view.AddComponent<engine::ScrollRect>();
      scroll->vertical = false;
      engine::GameObject& pages_ = scene.CreateObject("Pages", &view);
      auto& content = engine::RectTransform::Of(pages_);
      // The strip is anchored and pivoted at the view's left edge, so its first page fills the
      // view at scroll position 0. Its width of 360 per page leaves 360 times (pages - 1) units to
      // scroll.
      content.SetAnchors({0, 0.5f}, {0, 0.5f});
      content.pivot = {0, 0.5f};
      content.sizeDelta = {360.0f * static_cast<float>(pages), 300};
      scroll->content = &content;
      made = &view.AddComponent<SnapScrollRect>();
      made->screens = pages;
      engine::GameObject& name = scene.CreateObject("Name", &root);
      made->tabName = &name.AddComponent<engine::UiText>();
      made->tabNamePrefix = "Page ";
      for (int i = 0; i < pages; ++i) made->indicators.emplace_back(&scene.CreateObject("Dot", &root));
    });
    made->onPageChanged.Subscribe(*made, [this](int page) { changes.push_back(page); });
    Step();
    return *made;
  }
  std::vector<bool> Indicators(const SnapScrollRect& snap) const {
    std::vector<bool> shown;
    for (const auto& dot : snap.indicators) shown.push_back(dot->ActiveSelf());
    return shown;
  }
  // Drags across the pager by `dx` pixels in `steps` steps, then lets go.
  void Drag(float dx, int steps) {
    const glm::vec2 start{700, 640};
    Step({true, true, false, start});
    for (int i = 1; i <= steps; ++i) Step({true, false, false, start + glm::vec2(dx * i / steps, 0)});
    Step({false, false, true, start + glm::vec2(dx, 0)});
  }

  engine::ScrollRect* scroll = nullptr;
  std::vector<int> changes;
};

TEST_F(SnapScrollRectTest, PagesSitAtEvenSteps) {
  SnapScrollRect& snap = Build(5);
  // Five pages have four gaps between them, so the step is 1 / 4.
  EXPECT_FLOAT_EQ(snap.stepSize, 0.25f);
  EXPECT_EQ(snap.points, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(SnapScrollRectTest, ArrowsMoveOnePageWithinTheEndsAndGlideThere) {
  SnapScrollRect& snap = Build(3);
  const int clicks = Clicks();
  snap.PreviousPage(true);
  EXPECT_EQ(snap.indexH, 0);
  snap.NextPage(true);
  EXPECT_EQ(snap.indexH, 1);
  EXPECT_TRUE(snap.LerpH);
  EXPECT_EQ(Indicators(snap), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(snap.tabName->text, "Page 2");
  // Both presses click, including the one that could not go below page 0.
  EXPECT_EQ(Clicks(), clicks + 2);
  Run(8);
  EXPECT_FALSE(snap.LerpH) << "the glide ends on the page";
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5f);
  snap.NextPage(true);
  snap.NextPage(true);
  EXPECT_EQ(snap.indexH, 2);
  // The last press cannot pass page 2 but still reports it, hence the repeated 2.
  EXPECT_EQ(changes, (std::vector<int>{0, 1, 2, 2}));
}

TEST_F(SnapScrollRectTest, SetPageJumpsWithoutGliding) {
  SnapScrollRect& snap = Build(4);
  snap.SetPage(2, true);
  EXPECT_FALSE(snap.LerpH);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 2.0f / 3, 1e-5);
  EXPECT_EQ(Indicators(snap), (std::vector<bool>{false, false, true, false}));
  // Page 9 does not exist, so the jump stops at the last page, index 3.
  snap.SetPage(9, true);
  EXPECT_EQ(snap.indexH, 3);
}

TEST_F(SnapScrollRectTest, ASlowDragSettlesOnTheNearestPage) {
  SnapScrollRect& snap = Build(3);
  // 100 pixels are 50 units: a seventh of the way to page 1.
  Drag(-100, 40);
  // The strip moved 50 of 720 units, about 0.07, which is nearest to page 0. Forty frames make
  // this about 75 units per second, too slow to add a page.
  EXPECT_EQ(snap.indexH, 0);
  Run(8);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

TEST_F(SnapScrollRectTest, AFastFlingSkipsBeyondTheNearestPage) {
  SnapScrollRect& snap = Build(5);
  // 600 pixels (300 units, nearest to page 1) at 60 units per second...
  Drag(-600, 300);
  // 300 of 1440 units is about 0.21, nearest to 0.25, and a speed of 60 adds no page.
  EXPECT_EQ(snap.indexH, 1);
  Run(10);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.25f, 0.002f);
  // ... and at 1500 units per second: three pages further.
  snap.SetPage(0, true);
  // The same distance in 12 frames ends nearest to page 1 again. The root of 1500 is about 38.7,
  // which adds three pages and gives 4.
  Drag(-600, 12);
  EXPECT_EQ(snap.indexH, 4) << "a fling of 900 to 1599 units per second adds three";
  Run(10);
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 0.002f);
}

TEST_F(SnapScrollRectTest, WithOnePageEverySnapGoesToZero) {
  SnapScrollRect& snap = Build(1);
  // One page leaves no gap to divide by, so the only point is 0.
  EXPECT_EQ(snap.points, std::vector<float>{0});
  snap.NextPage(true);
  EXPECT_FLOAT_EQ(snap.targetH, 0);
  // This speed alone would skip seven pages, but the index is still held at the only page.
  scroll->SetVelocity({-5000, 0});
  snap.OnEndDrag({});
  EXPECT_EQ(snap.indexH, 0);
  EXPECT_FLOAT_EQ(snap.targetH, 0);
}

}  // namespace
}  // namespace frontendtest
