#pragma once
// Keeps its interface rectangle's proportions between the shapes of the smallest and the
// largest design sizes, matching the width (matchWidthHeight 0) or the height, every frame.
#include "engine/core/Component.h"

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
