// The cost of drawing one full board at 720 x 1280 with SDL's software renderer under
// the dummy video driver: a backdrop filling the screen, the path as a wide polyline of
// 300 points, 200 rotated balls with their shadows, 20 additive effect sprites and a UI
// of rectangles and 10 text labels. Each layer is also timed alone (layers = 1 backdrop,
// 2 path, 4 balls, 8 effects, 16 UI; 31 is the whole board).
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TtfTextEngine.h"
#include "engine/render/Window.h"

namespace {

using engine::Color;
using engine::Image;
using engine::ImagePtr;

constexpr float PI = std::numbers::pi_v<float>;

// A shaded disc: `core` in the middle darkening to the rim, transparent outside.
ImagePtr Disc(int size, Color core, float edgeAlpha) {
  auto image = std::make_shared<Image>(size, size);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      if (d > 1) continue;
      const float shade = 1 - 0.5f * d * d;
      image->Set(x, y, {core.r * shade, core.g * shade, core.b * shade, core.a * (d > 0.95f ? edgeAlpha : 1)});
    }
  return image;
}

ImagePtr Backdrop() {
  auto image = std::make_shared<Image>(720, 1280);
  for (int y = 0; y < 1280; ++y)
    for (int x = 0; x < 720; ++x)
      image->Set(x, y, {0.1f + 0.2f * y / 1280.0f, 0.3f + 0.1f * std::sin(x * 0.02f), 0.4f, 1});
  return image;
}

// The path's groove, as the game draws it: a dark wide line under a lighter one.
class PathDrawable : public engine::Drawable {
 public:
  explicit PathDrawable(std::vector<glm::vec2> points) : points_(std::move(points)) {}
  void Draw(engine::Painter& painter) override {
    painter.DrawPolyline(points_, 0.62f, Color(0.15f, 0.1f, 0.05f, 0.9f));
    painter.DrawPolyline(points_, 0.5f, Color(0.45f, 0.35f, 0.2f, 1));
  }

 private:
  std::vector<glm::vec2> points_;
};

// A screen-space stand-in for the UI canvas: bars, buttons and labels in pixels.
class HudDrawable : public engine::Drawable {
 public:
  bool ScreenSpace() const override { return true; }
  void Draw(engine::Painter& painter) override {
    painter.FillRect({0, 1180, 720, 100}, Color(0, 0, 0, 0.6f));
    painter.FillRoundedRect({20, 20, 680, 40}, 12, Color(0.2f, 0.2f, 0.3f, 0.9f));
    painter.FillRoundedRect({24, 24, 400, 32}, 10, Color(1, 0.8f, 0.2f, 1));
    for (int i = 0; i < 4; ++i) painter.FillRoundedRect({40.0f + i * 170, 1195, 130, 70}, 16, Color(0.3f, 0.6f, 1, 1));
    engine::TextStyle style;
    style.size = 28;
    style.outline = 2;
    for (int i = 0; i < 10; ++i)
      painter.DrawText("Label " + std::to_string(i) + ": 12345", {120.0f + (i % 2) * 360, 100.0f + i * 40}, 28, style);
  }
};

enum Layer : int { BACKDROP = 1, PATH = 2, BALLS = 4, EFFECTS = 8, UI = 16, ALL = 31 };

struct Board {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::TtfTextEngine> text;
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  std::vector<ImagePtr> pictures;

  bool Build(int layers, std::string& error) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::WindowOptions options;
    options.size = glm::ivec2(720, 1280);
    window = engine::Window::Open(options, &error);
    if (!window) return false;
    text = engine::TtfTextEngine::Create(&error);
    if (!text) return false;

    camera = &scene.CreateObject("camera").AddComponent<engine::Camera>();
    if (layers & BACKDROP) {
      auto& backdrop = scene.CreateObject("backdrop");
      backdrop.SetPosition({0, 0, 10});
      backdrop.AddComponent<engine::SpriteRenderer>(
          engine::Sprite{"backdrop", Backdrop(), {0, 0, 1, 1}, {3.6f, 6.4f}});
    }

    // A spiral of 300 points from the edge towards the hole.
    std::vector<glm::vec2> points;
    for (int i = 0; i < 300; ++i) {
      const float t = i / 299.0f;
      const float angle = t * 5 * PI;
      const float radius = 1.6f * (1 - 0.75f * t);
      points.push_back({radius * std::cos(angle), 0.4f + 1.8f * radius * std::sin(angle)});
    }
    if (layers & PATH) {
      auto& path = scene.CreateObject("path");
      path.SetPosition({0, 0, 5});
      path.AddComponent<PathDrawable>(points);
    }

    const Color colours[] = {{1, 0.2f, 0.2f, 1}, {0.2f, 0.9f, 0.3f, 1}, {0.2f, 0.4f, 1, 1},
                             {1, 0.9f, 0.2f, 1}, {0.8f, 0.3f, 0.9f, 1}};
    std::vector<ImagePtr> balls;
    for (const Color& c : colours) balls.push_back(Disc(64, c, 0.6f));
    const ImagePtr shadow = Disc(64, Color(0, 0, 0, 0.35f), 0.2f);
    for (int i = 0; i < ((layers & BALLS) ? 200 : 0); ++i) {
      const glm::vec2 at = points[static_cast<std::size_t>(i * 299 / 199)];
      auto& s = scene.CreateObject("shadow");
      s.SetPosition({at.x + 0.05f, at.y - 0.06f, 1});
      s.AddComponent<engine::SpriteRenderer>(engine::Sprite{"shadow", shadow, {0, 0, 1, 1}, {0.56f, 0.56f}});
      auto& ball = scene.CreateObject("ball");
      ball.SetPosition({at.x, at.y, 0});
      ball.SetRotationZ(i * 37.0f);
      ball.AddComponent<engine::SpriteRenderer>(
          engine::Sprite{"ball", balls[static_cast<std::size_t>(i) % balls.size()], {0, 0, 1, 1}, {0.52f, 0.52f}});
    }
    const ImagePtr spark = Disc(128, Color(1, 0.8f, 0.4f, 0.8f), 0.1f);
    for (int i = 0; i < ((layers & EFFECTS) ? 20 : 0); ++i) {
      auto& fx = scene.CreateObject("effect");
      fx.SetPosition({-1.5f + 0.15f * i, -2.0f + 0.2f * (i % 5), -1});
      fx.SetRotationZ(i * 18.0f);
      auto& sprite = fx.AddComponent<engine::SpriteRenderer>(
          engine::Sprite{"spark", spark, {0, 0, 1, 1}, {0.8f, 0.8f}});
      sprite.blend = engine::BlendMode::Additive;
    }
    if (layers & UI) scene.CreateObject("hud").AddComponent<HudDrawable>();
    return true;
  }
};

void BM_DrawBoard(benchmark::State& state) {
  Board board;
  std::string error;
  if (!board.Build(static_cast<int>(state.range(0)), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::SdlRenderer& renderer = board.window->Renderer();
  engine::SceneRenderer sceneRenderer;
  for (auto _ : state) {
    renderer.BeginFrame(Color::Black());
    engine::Painter painter(renderer, board.text.get());
    sceneRenderer.Draw(board.scene, board.camera->View(), painter);
    renderer.EndFrame();
  }
  state.counters["geometry_calls"] = static_cast<double>(renderer.GeometryCalls());
  state.counters["copies"] = static_cast<double>(renderer.CopyCalls());
}
// The whole board, then each layer alone to show where the time goes.
BENCHMARK(BM_DrawBoard)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("layers")
    ->Arg(ALL)
    ->Arg(BACKDROP)
    ->Arg(PATH)
    ->Arg(BALLS)
    ->Arg(EFFECTS)
    ->Arg(UI);

}  // namespace
