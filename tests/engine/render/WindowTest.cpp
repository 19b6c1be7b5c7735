/*
 * Checks how a window size is fitted to the space available, and how Window opens, toggles
 * fullscreen and reports failure. The fitting test is plain arithmetic and opens nothing; the
 * others open a window, and those expecting success select the dummy video driver first so that no
 * display is needed.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

TEST(WindowFitTest, ScalesTheDesignDownToFitKeepingItsShape) {
  const glm::ivec2 design{720, 1280};
  // The scale is the smallest of width ratio, height ratio and 1, and fractions are dropped. For
  // 1920x1032 the height gives 1032/1280 = 0.80625, so the width is 580.5, cut to 580. For
  // 500x2000 the width gives 500/720, so the height is 888.9, cut to 888.
  const struct {
    glm::ivec2 bounds, expected;
  } cases[] = {
      {{1920, 1032}, {580, 1032}},  // a landscape desktop: the height decides
      {{2560, 1392}, {720, 1280}},  // room to spare: never larger than designed
      {{500, 2000}, {500, 888}},    // narrow: the width decides
      {{720, 1280}, {720, 1280}},
      {{0, 0}, {1, 1}},             // no room at all still gives a window
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Window::FitToBounds(design, c.bounds), c.expected) << c.bounds.x << "x" << c.bounds.y;
    const glm::ivec2 fit = Window::FitToBounds(design, c.bounds);
    // The 1x1 result for empty bounds cannot keep the shape, so it is left out. For the others the
    // tolerance covers the dropped fraction of a pixel.
    if (c.bounds.x > 0) {
      EXPECT_NEAR(static_cast<float>(fit.x) / fit.y, 720.0f / 1280.0f, 0.002f);
    }
  }
}

TEST(WindowTest, UnderTheDummyDriverOpensAtTheDesignSizeOnTheSoftwareRenderer) {
  test::UseDummyVideo();
  std::string error;
  auto window = Window::Open({}, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->PixelSize(), glm::ivec2(720, 1280));
  EXPECT_EQ(window->PointSize(), glm::ivec2(720, 1280));
  EXPECT_EQ(window->PixelsPerPoint(), glm::vec2(1, 1));
  EXPECT_TRUE(window->Software());
  EXPECT_TRUE(window->Renderer().Software());
}

TEST(WindowTest, AnExplicitSizeIsUsedAsGiven) {
  test::UseDummyVideo();
  WindowOptions options;
  options.size = glm::ivec2(540, 960);
  std::string error;
  auto window = Window::Open(options, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->PixelSize(), glm::ivec2(540, 960));
}

TEST(WindowTest, FullscreenCanBeToggled) {
  test::UseDummyVideo();
  std::string error;
  auto window = Window::Open({}, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_FALSE(window->Fullscreen());
  window->ToggleFullscreen();
  EXPECT_TRUE(window->Fullscreen());
  window->ToggleFullscreen();
  EXPECT_FALSE(window->Fullscreen());
}

TEST(WindowTest, WithNoDisplayTheMessageNamesTheWaysOut) {
  setenv("SDL_VIDEODRIVER", "no-such-display", 1);
  std::string error;
  auto window = Window::Open({}, &error);
  // The environment belongs to the whole process, so the dummy driver is selected again before the
  // checks, for tests that run later.
  test::UseDummyVideo();
  EXPECT_EQ(window, nullptr);
  EXPECT_NE(error.find("No display"), std::string::npos) << error;
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
  EXPECT_NE(error.find("SDL_VIDEODRIVER=dummy"), std::string::npos) << error;
  // The message must stay on one line.
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
