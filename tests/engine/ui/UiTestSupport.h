#pragma once
// A headless interface fixture: a scene with an event system and a design-size canvas,
// scripted pointer steps, a renderer that keeps what it was given and a text engine
// that makes blank pictures of a predictable size.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine::test {

// Keeps every batch of triangles, in order, with the clip it was drawn under.
class RecordingRenderer : public Renderer {
 public:
  struct Batch {
    ImagePtr image;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::optional<PixelRect> clip;  // the clip in force when it was drawn
  };

  explicit RecordingRenderer(glm::ivec2 size = {720, 1280}) : size_(size) {}
  glm::ivec2 OutputSize() const override { return size_; }
  void BeginFrame(const Color&) override {}
  void DrawTriangles(const ImagePtr& image, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode) override {
    batches.push_back({image, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip_});
  }
  void SetClip(const std::optional<PixelRect>& clip) override { clip_ = clip; }
  void EndFrame() override {}
  std::optional<Image> Capture() override { return std::nullopt; }

  void Clear() { batches.clear(); }
  std::optional<PixelRect> CurrentClip() const { return clip_; }

  // Pixel area covered by a batch's triangles.
  static float Area(const Batch& batch) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      const glm::vec2 a = batch.vertices[batch.indices[i]].position, b = batch.vertices[batch.indices[i + 1]].position,
                      c = batch.vertices[batch.indices[i + 2]].position;
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
  // Screen box of a batch's vertices: x, y top-left.
  static Rect Box(const Batch& batch) {
    glm::vec2 lo = batch.vertices.front().position, hi = lo;
    for (const auto& v : batch.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }

  std::vector<Batch> batches;

 private:
  glm::ivec2 size_;
  std::optional<PixelRect> clip_;
};

// Pictures are blank, `size` pixels tall and half a size wide per byte of text.
class StubTextEngine : public TextEngine {
 public:
  ImagePtr Render(const std::string& text, const TextStyle& style) override {
    requests.push_back({text, style});
    const glm::vec2 size = Measure(text, style);
    return std::make_shared<Image>(static_cast<int>(size.x), static_cast<int>(size.y));
  }
  glm::vec2 Measure(const std::string& text, const TextStyle& style) override {
    return {static_cast<float>(text.size()) * style.size / 2, style.size};
  }
  struct Request {
    std::string text;
    TextStyle style;
  };
  std::vector<Request> requests;
};

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    Screen::SetSize({720, 1280});
    events = &scene.CreateObject("EventSystem").AddComponent<EventSystem>();
    canvas = &MakeCanvas("Canvas");
  }
  void TearDown() override {
    Input::Reset();
    Screen::SetSize({Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT});
  }

  Canvas& MakeCanvas(const std::string& name, GameObject* parent = nullptr, int sortingOrder = 0) {
    GameObject& object = scene.CreateObject(name, parent);
    Canvas& made = object.AddComponent<Canvas>();
    made.sortingOrder = sortingOrder;
    return made;
  }

  // A node with a rectangle of `size` centred on its anchor point (`anchor` fractions of
  // the parent), moved by `position`.
  RectTransform& MakeNode(const std::string& name, GameObject& parent, glm::vec2 size, glm::vec2 position = {0, 0},
                          glm::vec2 anchor = {0.5f, 0.5f}) {
    GameObject& object = scene.CreateObject(name, &parent);
    RectTransform& rect = RectTransform::Of(object);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return rect;
  }

  UiImage& MakeImage(const std::string& name, GameObject& parent, glm::vec2 size, glm::vec2 position = {0, 0},
                     Color color = Color::White()) {
    UiImage& image = MakeNode(name, parent, size, position).Object().AddComponent<UiImage>();
    image.tint = color;
    return image;
  }

  // Canvas units to screen pixels at the 720 x 1280 design screen (2 pixels per unit).
  static glm::vec2 Px(glm::vec2 canvasPoint) { return {360 + 2 * canvasPoint.x, 640 - 2 * canvasPoint.y}; }

  void Step(const PointerFrame& frame) {
    Input::BeginStep(frame);
    scene.Step();
  }
  void Idle(int steps = 1) {
    for (int i = 0; i < steps; ++i) Step({held_, false, false, last_});
  }
  void Down(glm::vec2 screen) {
    held_ = true;
    last_ = screen;
    Step({true, true, false, screen});
  }
  void Hold(glm::vec2 screen) {
    last_ = screen;
    Step({true, false, false, screen});
  }
  void Up(glm::vec2 screen) {
    held_ = false;
    last_ = screen;
    Step({false, false, true, screen});
  }
  void Tap(glm::vec2 screen) {
    Down(screen);
    Up(screen);
  }
  // Holds the pointer and moves it from `from` to `to` in `steps` even steps.
  void DragPath(glm::vec2 from, glm::vec2 to, int steps) {
    for (int i = 1; i <= steps; ++i) Hold(from + (to - from) * (static_cast<float>(i) / steps));
  }

  Scene scene;
  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;

 private:
  bool held_ = false;
  glm::vec2 last_{0, 0};
};

}  // namespace engine::test
