/*
 * Checks the components that fit canvases, objects and rectangles to the visible field or the
 * screen. Tests set the fake camera's view or the screen size, step once so the components take
 * their first measure, and compare the results with sizes worked out by hand. Two tests then
 * change the view without another step, since the components must follow the camera's change
 * notice.
 */
#include <gtest/gtest.h>

#include "kit/fitting/CanvasRefiner.h"
#include "kit/fitting/LimitRectSize.h"
#include "kit/fitting/MarginObject.h"
#include "kit/fitting/RefineCanvas.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {
namespace {

// Puts the object's name in the failure text, as one test checks several rectangles.
void ExpectSize(const engine::RectTransform& rect, glm::vec2 size) {
  EXPECT_NEAR(rect.Size().x, size.x, 1e-3) << rect.Object().Name();
  EXPECT_NEAR(rect.Size().y, size.y, 1e-3) << rect.Object().Name();
}

class CanvasFittingTest : public MenuTest {
 protected:
  engine::RectTransform& Rect(const char* name) {
    return engine::RectTransform::Of(scene.CreateObject(name, &canvas->Object()));
  }
};

TEST_F(CanvasFittingTest, TheRefinerFitsTheUsableFieldOrTheWholeScreenAndFollowsIt) {
  // The field is narrower than the screen: 640 * 1.8 / 3.2 = 360 units of the 480. The plain
  // refiner takes the 360, the full screen one the whole 480.
  camera.view = {1.8f, 3.2f, 480, 640, false};
  engine::RectTransform& field = Rect("Field");
  field.Object().AddComponent<CanvasRefiner>();
  engine::RectTransform& whole = Rect("Whole");
  whole.Object().AddComponent<CanvasRefiner>().isFullScreen = true;
  Step();
  ExpectSize(field, {360, 640});
  ExpectSize(whole, {480, 640});
  // No Step follows, so both rectangles must have been resized as part of the camera's change.
  camera.Phone(800);
  ExpectSize(field, {360, 800});
  ExpectSize(whole, {360, 800});
}

TEST_F(CanvasFittingTest, RefineCanvasSizesBothLists) {
  camera.view = {1.8f, 3.2f, 480, 640, false};
  auto& refine = scene.CreateObject("Refine").AddComponent<RefineCanvas>();
  engine::RectTransform& a = Rect("A");
  engine::RectTransform& b = Rect("B");
  refine.canvases = {&a};
  refine.screensizeCanvases = {&b};
  Step();
  ExpectSize(a, {360, 640});
  ExpectSize(b, {480, 640});
  // Assigning the view alone tells nobody, so the event is raised by hand. The field now fills the
  // screen: 640 * 2.4 / 3.2 = 480.
  camera.view = {2.4f, 3.2f, 480, 640, false};
  camera.changed.Invoke();
  ExpectSize(a, {480, 640});
}

TEST_F(CanvasFittingTest, MarginObjectsPinToTheFieldsEdges) {
  // The first two numbers act as the distances from the centre to the side and to the top. The
  // left edge is at -1.8 and the top at 4, so margins of 0.35 and 0.5 give -1.45 and 3.5.
  camera.view = {1.8f, 4.0f, 360, 800, false};
  engine::GameObject& topLeft = scene.CreateObject("TopLeft");
  topLeft.SetPosition({0.3f, 0.4f, 2});
  auto& a = topLeft.AddComponent<MarginObject>();
  a.isMarginLeft = a.isMarginTop = true;
  a.marginLeft = 0.35f;
  a.marginTop = 0.5f;
  engine::GameObject& bottomRight = scene.CreateObject("BottomRight");
  bottomRight.SetPosition({0.3f, 0.4f, 2});
  auto& b = bottomRight.AddComponent<MarginObject>();
  b.isMarginRight = b.isMarginBottom = true;
  b.marginRight = 0.2f;
  b.marginBottom = 0.6f;
  engine::GameObject& sideOnly = scene.CreateObject("SideOnly");
  sideOnly.SetPosition({0.3f, 0.4f, 2});
  auto& c = sideOnly.AddComponent<MarginObject>();
  // With only a side pinned, x becomes 1.8 - 0.5 = 1.3 while y keeps its 0.4. In all three objects
  // z stays at 2.
  c.isMarginRight = true;
  c.marginRight = 0.5f;
  Step();
  const auto near = [](glm::vec3 p, glm::vec3 q) { return glm::length(p - q) < 1e-5f; };
  EXPECT_TRUE(near(topLeft.Position(), {-1.45f, 3.5f, 2}));
  EXPECT_TRUE(near(bottomRight.Position(), {1.6f, -3.4f, 2}));
  EXPECT_TRUE(near(sideOnly.Position(), {1.3f, 0.4f, 2}));
}

// One screen in pixels and the rectangle expected for it. match goes to matchWidthHeight, where 0
// starts from the width and 1 from the height.
struct LimitCase {
  bool landscape;
  float match;
  glm::ivec2 screen;
  glm::vec2 size;
};

TEST_F(CanvasFittingTest, LimitRectSizeKeepsWithinTheDesignShapes) {
  // Portrait designs between 9:16 and 9:20 of 360 units wide.
  const LimitCase cases[] = {
      // Matching the width: inside the range the height follows the screen.
      {false, 0, {720, 1280}, {360, 640}},
      {false, 0, {1080, 2400}, {360, 800}},
      // Wider than the widest design: the width shrinks to keep the 9:16 shape on screen.
      {false, 0, {1536, 2048}, {270, 480}},
      // Taller than the tallest: the shape stops at 9:20.
      {false, 0, {600, 1600}, {360, 800}},
      // Matching the height: the width follows inside the range, and shrinks beyond it.
      {false, 1, {1080, 2400}, {288, 640}},
      {false, 1, {1536, 2048}, {360, 640}},
      {false, 1, {600, 1600}, {240, 533.333f}},
  };
  for (const LimitCase& c : cases) {
    engine::Screen::SetSize(c.screen);
    engine::RectTransform& rect = Rect("Limited");
    auto& limit = rect.Object().AddComponent<LimitRectSize>();
    limit.landscape = c.landscape;
    limit.matchWidthHeight = c.match;
    // These limits describe the allowed shapes, 360:640 to 360:800, and are not hard bounds: some
    // expected sizes are smaller than the minimum.
    limit.minWidth = 360;
    limit.maxWidth = 360;
    limit.minHeight = 640;
    limit.maxHeight = 800;
    Step();
    EXPECT_NEAR(rect.Size().x, c.size.x, 0.01f) << c.screen.x << " x " << c.screen.y << " match " << c.match;
    EXPECT_NEAR(rect.Size().y, c.size.y, 0.01f) << c.screen.x << " x " << c.screen.y << " match " << c.match;
    // The component's width field must agree with the size it gave the rectangle.
    EXPECT_FLOAT_EQ(limit.width, rect.Size().x);
    scene.Destroy(rect.Object());
    Step();
  }
  // The screen size is static and outlives the fixture, so it is set to a fixed size again for the
  // tests that follow.
  engine::Screen::SetSize({720, 1280});
}

}  // namespace
}  // namespace frontendtest
