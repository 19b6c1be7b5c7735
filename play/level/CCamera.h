#pragma once
// The adaptive camera of the play field. Given the smallest and largest design sizes
// the field may show, it sets the camera's half-height so that the design field stays
// fully visible on every screen shape, and recomputes whenever the screen's pixel size
// changes.
//
// Design sizes are in design pixels, 100 per world unit (a 720 x 1280 screen shows 360 x
// 640 of them); k = 1/200 turns a design height into a world half-height.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

class CCamera : public engine::Component {
 public:
  static constexpr float K = 1.0f / 200.0f;

  bool landscape = false;
  float minWidth = 360;
  float minHeight = 640;
  float maxWidth = 360;
  float maxHeight = 640;
  // The visible size in design pixels, after the latest update.
  float virtualWidth = 0;
  float virtualHeight = 0;
  int screenWidth = 0;
  int screenHeight = 0;
  float aspect = 0;
  engine::Ref<engine::Camera> cam;
  bool matchWidth = false;
  // Half-width and half-height of the usable play field, in world units.
  float width = 1.8f;
  float height = 3.2f;
  float minAspect = 0;
  float maxAspect = 0;
  engine::Event<> onScreenSizeChanged;

  // Finds the camera, works out the aspect bounds from the design sizes and updates.
  void Awake() override;
  // Updates when the screen's pixel size differs from the one last used.
  void Update() override;
  // Takes the screen's size and sets the camera's half-height from it.
  void UpdateCamera();

  float GetWidth() const { return width; }
  float GetHeight() const { return height; }
};
