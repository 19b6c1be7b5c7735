// Filled pictures (bars and gauges) keep their picture coordinates within the picture for
// every amount and direction: the window's renderer refuses a whole batch otherwise, and
// the gauge's ring, full, vanished from the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/LogOnce.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

// One way of filling a picture: the direction, the filled share from 0 to 1, and whether it runs
// from the opposite end.
struct FillCase {
  FillMethod method;
  float amount;
  bool reverse;
};

std::string Describe(const FillCase& c) {
  // Indexed by the enum's numeric value, so the names must stay in the order of the FillMethod
  // values.
  const char* names[] = {"horizontal", "vertical", "radial"};
  return std::string(names[static_cast<int>(c.method)]) + " " + std::to_string(c.amount) + (c.reverse ? " reversed" : "");
}

// Every mix of 3 methods, 11 amounts and 2 directions, 66 cases in all. The amounts include
// eighths and quarters, where a radial fill reaches a corner or the middle of a side, and values
// just short of full.
std::vector<FillCase> Cases() {
  std::vector<FillCase> cases;
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
    for (float amount : {0.01f, 0.1f, 0.125f, 0.25f, 0.3f, 0.5f, 0.7f, 0.75f, 0.9f, 0.999f, 1.0f})
      for (bool reverse : {false, true}) cases.push_back({method, amount, reverse});
  return cases;
}

TEST(PainterFillTest, PictureCoordinatesStayWithinThePictureForEveryFill) {
  test::CaptureRenderer renderer;
  Painter painter(renderer);
  const ImagePtr picture = test::SolidImage(128, 128, Color::White());
  // Squares as a gauge is laid out (odd places and sizes, a canvas's scale) and a bar.
  const Rect places[] = {{-23, -23, 46, 46}, {13.7f, 29.3f, 46.1f, 46.1f}, {0.1f, 0.2f, 150, 7}, {-0.3f, 5, 33.3f, 17.9f}};
  for (const FillCase& c : Cases())
    for (const Rect& place : places) {
      SCOPED_TRACE(Describe(c));
      // No BeginFrame runs here to empty the list, so it is cleared by hand; calls[0] is then this
      // case's draw.
      renderer.calls.clear();
      painter.DrawImageFilled(picture, place, {c.method, c.amount, c.reverse});
      ASSERT_EQ(renderer.calls.size(), 1u);
      // The bounds are exact, with no tolerance: even a rounding error just above 1 counts as
      // outside the picture.
      for (const Vertex& v : renderer.calls[0].vertices) {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.x, 1.0f);
        EXPECT_GE(v.uv.y, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
      }
    }
}

class SdlFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDummyVideo();
    // Messages already logged once in this process would stay silent, and the count of one below
    // would then depend on test order.
    LogOnce::Forget();
    WindowOptions options;
    options.size = glm::ivec2(200, 100);
    std::string error;
    window = Window::Open(options, &error);
    ASSERT_TRUE(window) << error;
  }
  std::unique_ptr<Window> window;
};

TEST_F(SdlFillTest, AFullRingIsDrawnWholeAndWarnsOfNothing) {
  testsupport::LogCapture log;
  SdlRenderer& renderer = window->Renderer();
  Painter painter(renderer);
  renderer.BeginFrame(Color::Black());
  const Color gold{1, 0.8f, 0.2f, 1};
  // The ring's square spans x 50 to 150 and y 0 to 100 with its middle at (100, 50), so the outer
  // points checked below lie about 3 pixels inside its edges.
  painter.DrawImageFilled(test::SolidImage(128, 128, Color::White()), {50, 0, 100, 100}, {FillMethod::Radial360, 1},
                          gold);
  // The picture is read back before EndFrame, while the frame is still open.
  const std::optional<Image> frame = renderer.Capture();
  renderer.EndFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(log.Text(), "");
  // Every quarter of the fan, next to the middle and out at the edges.
  for (const glm::ivec2 p : {glm::ivec2{100, 50}, glm::ivec2{100, 3}, glm::ivec2{147, 50}, glm::ivec2{100, 97},
                             glm::ivec2{53, 50}, glm::ivec2{53, 3}, glm::ivec2{147, 97}})
    EXPECT_TRUE(test::SameColor(frame->At(p.x, p.y), gold)) << p.x << "," << p.y;
}

TEST_F(SdlFillTest, ADrawThatFailsOnEveryFrameIsLoggedOnce) {
  testsupport::LogCapture log;
  SdlRenderer& renderer = window->Renderer();
  // The second vertex has u = 1.5, outside the picture, which makes SDL refuse the triangle.
  const Vertex bad[3] = {{{0, 0}, Color::White(), {0, 0}}, {{50, 0}, Color::White(), {1.5f, 0}},
                         {{50, 50}, Color::White(), {1, 1}}};
  const int indices[3] = {0, 1, 2};
  // Thirty failing frames must leave a single line in the log. Each frame makes a new picture, so
  // the message cannot be tied to one picture object.
  for (int frame = 0; frame < 30; ++frame) {
    renderer.BeginFrame(Color::Black());
    renderer.DrawTriangles(test::SolidImage(8, 8, Color::White()), bad, indices, BlendMode::Alpha);
    renderer.EndFrame();
  }
  EXPECT_EQ(log.Count("triangles failed"), 1) << log.Text();
}

}  // namespace
}  // namespace engine
