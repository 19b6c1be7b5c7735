#pragma once
// The root of an interface tree, drawn in screen space after the world.
//
// Units: a canvas is laid out in UI units, 100 per world unit. At the 720 x 1280 design
// screen (200 pixels per world unit) the design canvas is 360 x 640 UI units. Canvas
// space has its origin at the centre of the screen, x to the right and y upwards; the
// canvas rectangle is centred there.
//
// Fitting the screen (scaleMode):
//   FitReference        the whole reference size fits on the screen and the canvas grows
//                       along the other axis (pixels per unit = min of the two ratios),
//                       the same rule as the adaptive camera; the default.
//   MatchWidthOrHeight  pixels per unit follows the width (matchWidthOrHeight 0), the
//                       height (1) or a logarithmic blend of the two in between; the
//                       canvas may then be cropped along one axis.
//   Manual              the game sets pixels per unit (manualScale) and, optionally, the
//                       canvas size (manualSize; a zero axis follows the screen).
// Layout reads the size from Screen::Size(); drawing uses the painter's output size.
//
// Drawing: the canvas draws its subtree in hierarchy order (an object's graphics before
// its children, children in order, components in order), skipping inactive objects,
// objects marked for destruction, hidden or disabled graphics, hidden or disabled nested
// canvases and wholly clipped subtrees. Drawable::sortingOrder has no effect inside a
// canvas; it orders whole canvases. The canvas draws nothing of its own and its tint is
// not applied (fade a tree with a UiGroup); `visible` false hides the whole tree.
//
// Nested canvases: a canvas below another is laid out by its RectTransform like any
// node and drawn in place by its root; with overrideSorting it forms a layer of its own,
// ordered by its sortingOrder among the root canvases. Layers are drawn (and hit) by
// ascending sortingOrder, then in creation order.
//
// World consistency: a root canvas sets its object's local scale to 1/100 when it
// awakes, so with the canvas object at the camera's centre, GameObject::Position() of an
// interface object is in world units. The canvas object's own transform does not move
// what is drawn.
#include <utility>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Rect.h"
#include "engine/render/TextEngine.h"

namespace engine {

enum class CanvasScaleMode { FitReference, MatchWidthOrHeight, Manual };

class Canvas : public Drawable {
 public:
  static constexpr float UNITS_PER_WORLD_UNIT = 100.0f;
  static constexpr float DESIGN_WIDTH = 360.0f;
  static constexpr float DESIGN_HEIGHT = 640.0f;

  CanvasScaleMode scaleMode = CanvasScaleMode::FitReference;
  glm::vec2 referenceSize{DESIGN_WIDTH, DESIGN_HEIGHT};
  float matchWidthOrHeight = 0;  // 0 width, 1 height
  float manualScale = 2;         // pixels per UI unit in Manual mode
  glm::vec2 manualSize{0, 0};    // UI units in Manual mode; 0 follows the screen
  bool overrideSorting = false;  // a nested canvas drawn as a layer of its own

  // True when no ancestor carries a canvas.
  bool IsRoot() const;
  // A root canvas and a nested one with overrideSorting draw themselves.
  bool DrawsItself() const { return IsRoot() || overrideSorting; }
  // The topmost canvas at or above this one.
  const Canvas& Root() const;
  Canvas& Root() { return const_cast<Canvas&>(std::as_const(*this).Root()); }

  // Pixels per UI unit and the canvas size for a screen of `screen` pixels (the root's
  // for a nested canvas).
  float ScaleFor(glm::ivec2 screen) const;
  glm::vec2 SizeFor(glm::ivec2 screen) const;
  // The same for Screen::Size().
  float Scale() const;
  glm::vec2 Size() const;
  // The root's rectangle in canvas space, centred on the origin.
  Rect CanvasRect() const;
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
  glm::mat3 CanvasToScreenMatrix(glm::ivec2 screen) const;
  glm::mat3 CanvasToScreenMatrix() const;

  // The text engine of the last painter that drew this canvas (null before the first
  // draw or without one), for measuring text between frames. Not owned.
  TextEngine* TextEngineInUse() const { return Root().textEngine_; }
  void SetTextEngine(TextEngine* engine) { textEngine_ = engine; }

  // Drawing and hit order of canvas layers: smaller sortingOrder first, then creation.
  static bool DrawsBefore(const Canvas& a, const Canvas& b);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Expects the painter's transform to map output pixels (SceneRenderer's screen pass).
  void Draw(Painter& painter) override;
  bool DrawnByCanvas() const override { return !DrawsItself(); }
  bool ScreenSpace() const override { return true; }

 private:
  TextEngine* textEngine_ = nullptr;
};

}  // namespace engine
