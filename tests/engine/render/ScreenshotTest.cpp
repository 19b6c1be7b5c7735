/*
 * Runs a scene in an off-screen window, saves a screenshot as PNG and checks the file's size and
 * pixels. The tests place a red sprite on a blue camera background, call RunForScreenshot with a
 * number of steps, and load the file again through SDL_image. Comparing known world positions with
 * pixels covers the camera, the renderer and the file in one go.
 */
#include <memory>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Walks right by 0.1 world units a step.
class Walker : public Component {
 public:
  // Moves once per step, so the distance walked tells how many steps ran.
  void Update() override { SetPosition(Position() + glm::vec3(0.1f, 0, 0)); }
};

// The pixel of a PNG file, read back the way any viewer would.
Color PngPixel(const std::string& path, int x, int y) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    ADD_FAILURE() << "cannot read " << path << ": " << IMG_GetError();
    return Color::Clear();
  }
  // This format puts the bytes in the order red, green, blue, alpha on every platform, which the
  // reading below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_TRUE(rgba);
  if (!rgba) return Color::Clear();
  Color c = Color::Clear();
  if (x >= 0 && y >= 0 && x < rgba->w && y < rgba->h) {
    // Rows are found by the pitch, in bytes, since a surface may pad its rows beyond 4 bytes a
    // pixel.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    c = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  SDL_FreeSurface(rgba);
  return c;
}

// Gives (0, 0) for a file that cannot be read, which fails the caller's size check.
glm::ivec2 PngSize(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return {0, 0};
  const glm::ivec2 size{loaded->w, loaded->h};
  SDL_FreeSurface(loaded);
  return size;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseDummyVideo();
    std::string error;
    window = Window::Open({}, &error);
    ASSERT_TRUE(window) << error;
    loop = std::make_unique<FrameLoop>(window->Renderer(), nullptr, window.get());
    loop->SetScene(&scene);
    scene.CreateObject("camera").AddComponent<Camera>().backgroundColor = Color(0, 0, 1, 1);
  }
  // The square is 0.2 units wide, 40 pixels at 200 pixels per unit. The returned object lets a
  // test add more components.
  GameObject& RedSquare(glm::vec3 at) {
    GameObject& object = scene.CreateObject("red");
    object.SetPosition(at);
    object.AddComponent<SpriteRenderer>(
        Sprite{"red", test::SolidImage(16, 16, Color(1, 0, 0, 1)), {0, 0, 1, 1}, {0.2f, 0.2f}});
    return object;
  }

  // Declared before the loop, which uses the window and its renderer, so the loop is destroyed
  // first. The scene precedes the loop for the same reason.
  std::unique_ptr<Window> window;
  Scene scene;
  std::unique_ptr<FrameLoop> loop;
  engine::testing::TempDir dir;
};

TEST_F(ScreenshotTest, ASpriteAtWorldOneZeroLandsAtPixel560By640) {
  RedSquare({1, 0, 0});
  const std::string path = (dir / "still.png").string();
  // No steps at all: the scene must still be drawn once for the shot.
  ASSERT_TRUE(RunForScreenshot(*loop, 0, path));
  EXPECT_EQ(PngSize(path), glm::ivec2(720, 1280));
  EXPECT_TRUE(test::SameColor(PngPixel(path, 560, 640), Color(1, 0, 0, 1)));
  // 15 pixels from the middle is inside the half width of 20; the 25 of the next check is outside
  // it.
  EXPECT_TRUE(test::SameColor(PngPixel(path, 560 + 15, 640 - 15), Color(1, 0, 0, 1)));
  EXPECT_TRUE(test::SameColor(PngPixel(path, 560 + 25, 640), Color(0, 0, 1, 1)));  // the sprite is 40 px wide
  EXPECT_TRUE(test::SameColor(PngPixel(path, 360, 640), Color(0, 0, 1, 1)));
}

TEST_F(ScreenshotTest, TheFramesAreSteppedBeforeTheShot) {
  RedSquare({0, 0, 0}).AddComponent<Walker>();
  const std::string path = (dir / "after.png").string();
  // Ten steps of 0.1 units carry the square from the centre to x = 1, which is 360 + 200 = pixel
  // 560. Its starting place must show the background again.
  ASSERT_TRUE(RunForScreenshot(*loop, 10, path));
  EXPECT_EQ(loop->StepCount(), 10);
  EXPECT_TRUE(test::SameColor(PngPixel(path, 560, 640), Color(1, 0, 0, 1)));
  EXPECT_TRUE(test::SameColor(PngPixel(path, 360, 640), Color(0, 0, 1, 1)));
}

TEST_F(ScreenshotTest, BadRequestsFailAndSaySo) {
  // A negative count is refused before any step runs, as the step count shows.
  EXPECT_FALSE(RunForScreenshot(*loop, -1, (dir / "never.png").string()));
  EXPECT_EQ(loop->StepCount(), 0);
  EXPECT_FALSE(RunForScreenshot(*loop, 1, (dir / "no-such-folder" / "shot.png").string()));
}

}  // namespace
}  // namespace engine
