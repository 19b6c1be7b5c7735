/*
 * Computes how a canvas maps to the screen and draws its subtree through that mapping. Scale comes
 * from the screen size and the root's mode, size follows from scale, and the matrix joins them to
 * a centred, upward y axis. Draw walks the tree with inherited state and gives each graphic its
 * clip, tint and transform. Nested canvases take their metrics from the root, so a whole tree
 * shares one scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

// Lower bound for scales and reference sizes, which keeps the divisions by them away from zero.
constexpr float MIN_SCALE = 1e-4f;

// Rounds outwards so partly covered edge pixels stay drawable: a box from 10.5 to 15.5 becomes 10
// to 16, width 6. No value means no clipping, which differs from a rectangle of zero width.
std::optional<PixelRect> ToPixels(const std::optional<Rect>& clip, const glm::mat3& canvasToScreen) {
  if (!clip) return std::nullopt;
  const Rect box = UiTree::Bounds(canvasToScreen, *clip);
  const int x0 = static_cast<int>(std::floor(box.x)), y0 = static_cast<int>(std::floor(box.y));
  const int x1 = static_cast<int>(std::ceil(box.x + box.width)), y1 = static_cast<int>(std::ceil(box.y + box.height));
  return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

bool Canvas::IsRoot() const {
  for (const GameObject* o = Object().Parent(); o != nullptr; o = o->Parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

const Canvas& Canvas::Root() const {
  const Canvas* root = this;
  for (const GameObject* o = Object().Parent(); o != nullptr; o = o->Parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) root = c;
  return *root;
}

// Returns 1 for a screen without area. With the 360 x 640 reference, a 1080 x 1280 screen has
// ratios 3 and 2; FitReference takes 2, and SizeFor then gives 540 x 640.
float Canvas::ScaleFor(glm::ivec2 screen) const {
  const Canvas& root = Root();
  if (&root != this) return root.ScaleFor(screen);
  if (screen.x <= 0 || screen.y <= 0) return 1;
  const glm::vec2 ratio = glm::vec2(screen) / glm::max(referenceSize, glm::vec2(MIN_SCALE));
  switch (scaleMode) {
    case CanvasScaleMode::FitReference:
      return std::max(MIN_SCALE, std::min(ratio.x, ratio.y));
    case CanvasScaleMode::MatchWidthOrHeight: {
      // A blend in log space, so halfway between 2x and 8x is 4x.
      const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Both ratios are above zero here, because empty screens returned earlier, so the logarithms
      // are finite.
      return std::max(MIN_SCALE, std::exp2(std::log2(ratio.x) * (1 - t) + std::log2(ratio.y) * t));
    }
    case CanvasScaleMode::Manual:
      return std::max(MIN_SCALE, manualScale);
  }
  return 1;
}

glm::vec2 Canvas::SizeFor(glm::ivec2 screen) const {
  const Canvas& root = Root();
  if (&root != this) return root.SizeFor(screen);
  glm::vec2 size = glm::vec2(glm::max(screen, glm::ivec2(0))) / ScaleFor(screen);
  // Each axis is overridden separately: on 720 x 1280 at scale 2, a manualSize of (400, 0) gives
  // 400 x 640.
  if (scaleMode == CanvasScaleMode::Manual) {
    if (manualSize.x > 0) size.x = manualSize.x;
    if (manualSize.y > 0) size.y = manualSize.y;
  }
  return size;
}

float Canvas::Scale() const { return ScaleFor(Screen::Size()); }
glm::vec2 Canvas::Size() const { return SizeFor(Screen::Size()); }

Rect Canvas::CanvasRect() const {
  const glm::vec2 size = Size();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

// glm indexes columns first, so m[2] is the translation. At scale 2 on 720 x 1280, canvas point
// (10, 20) lands on pixel (380, 600): 360 + 20 and 640 - 40.
glm::mat3 Canvas::CanvasToScreenMatrix(glm::ivec2 screen) const {
  const float s = ScaleFor(screen);
  glm::mat3 m(1.0f);
  m[0][0] = s;
  m[1][1] = -s;
  m[2] = glm::vec3(screen.x / 2.0f, screen.y / 2.0f, 1.0f);
  return m;
}

glm::mat3 Canvas::CanvasToScreenMatrix() const { return CanvasToScreenMatrix(Screen::Size()); }

// The inverse of CanvasToScreenMatrix written out, so a change to one must be made in the other:
// pixel (380, 600) gives back (10, 20).
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const {
  const glm::ivec2 size = Screen::Size();
  const float s = Scale();
  return {(screen.x - size.x / 2.0f) / s, (size.y / 2.0f - screen.y) / s};
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const { return UiTree::Apply(CanvasToScreenMatrix(), canvas); }

bool Canvas::DrawsBefore(const Canvas& a, const Canvas& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  return a.Object().Id() < b.Object().Id();
}

void Canvas::Awake() {
  if (IsRoot()) Object().SetLocalScale(1.0f / UNITS_PER_WORLD_UNIT);
}

void Canvas::OnEnable() { GetScene().System<CanvasRegistry>().Add(*this); }

void Canvas::OnDisable() {
  // Unlike System in OnEnable, FindSystem may yield null, and there is then nothing to leave.
  if (auto* registry = GetScene().FindSystem<CanvasRegistry>()) registry->Remove(*this);
}

void Canvas::Draw(Painter& painter) {
  if (!DrawsItself() || !visible || !IsActiveAndEnabled() || Object().IsDestroyed()) return;
  Canvas& root = Root();
  // Stored on the root, where TextEngineInUse looks. A painter without a text engine leaves the
  // earlier pointer in place.
  if (painter.Text()) root.textEngine_ = painter.Text();

  UiNodeState above;
  // A nested layer starts its walk at itself, so what its ancestors impose must be fetched from
  // the parent first. With no state there, or a wholly clipped one, nothing is drawn.
  if (!IsRoot()) {
    GameObject* parent = Object().Parent();
    const auto state = UiTree::StateOf(*parent);
    if (!state || state->WhollyClipped()) return;
    above = *state;
  }

  const glm::mat3 toScreen = root.CanvasToScreenMatrix(painter.Target().OutputSize());
  Renderer& target = painter.Target();
  std::optional<PixelRect> applied;
  bool clipped = false;
  painter.PushTransform(toScreen);
  UiTree::Walk(Object(), above, [&](GameObject& node, const UiNodeState& state) {
    for (const auto& component : node.Components()) {
      auto* drawable = dynamic_cast<Drawable*>(component.get());
      if (!drawable || dynamic_cast<Canvas*>(drawable) || !drawable->DrawnByCanvas()) continue;
      if (!drawable->visible || !drawable->Enabled()) continue;
      const auto clip = ToPixels(state.clip, toScreen);
      // The renderer is told only when the clip changes, so neighbours sharing a clip cost one
      // call. `applied` starts empty, which assumes no clip is set on entry.
      if (!SameClip(clip, applied)) {
        target.SetClip(clip);
        applied = clip;
        clipped = true;
      }
      painter.PushTint(state.tint);
      painter.PushTransform(state.drawToCanvas);
      drawable->Draw(painter);
      painter.PopTransform();
      painter.PopTint();
    }
  });
  painter.PopTransform();
  // Otherwise the last graphic's clip would carry over to whatever is drawn next.
  if (clipped && applied) target.SetClip(std::nullopt);
}

}  // namespace engine
