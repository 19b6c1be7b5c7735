#pragma once
// Components that fit interface rectangles to the screen, from the interface camera's
// usable field (width and height: half-extents in world units, 100 UI units each) and its
// visible size (virtualWidth, virtualHeight, in UI units).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Sizes its own rectangle to the whole visible screen (isFullScreen) or to the usable
// field, on its first frame, after each scene load and on every new screen size. It also
// keeps the screen from going to sleep.
class CanvasRefiner : public engine::Component {
 public:
  bool isFullScreen = false;

  void Start() override;
  void Refine();
};

// Sizes every rectangle of `canvases` to the usable field and every one of
// `screensizeCanvases` to the visible screen, on its first frame and on every new size.
class RefineCanvas : public engine::Component {
 public:
  std::vector<engine::Ref<engine::RectTransform>> canvases;
  std::vector<engine::Ref<engine::RectTransform>> screensizeCanvases;

  void Start() override;
  void Refine();
};

// Pins its object, on its first frame, at the given distances (world units) from the
// usable field's edges; the coordinates of the edges not chosen stay.
class MarginObject : public engine::Component {
 public:
  bool isMarginLeft = false;
  bool isMarginRight = false;
  bool isMarginTop = false;
  bool isMarginBottom = false;
  float marginLeft = 0;
  float marginRight = 0;
  float marginTop = 0;
  float marginBottom = 0;

  void Start() override;
};

// Keeps its rectangle's proportions between the shapes of the smallest and the largest
// design sizes, matching the width (matchWidthHeight 0) or the height, every frame.
class LimitRectSize : public engine::Component {
 public:
  bool landscape = false;
  float matchWidthHeight = 0;
  float minWidth = 360;
  float minHeight = 640;
  float maxWidth = 360;
  float maxHeight = 640;
  float aspect = 0;
  float minAspect = 0;
  float maxAspect = 0;
  bool matchWidth = true;
  float width = 0;
  float height = 0;

  void Start() override;
  void Update() override;
};
