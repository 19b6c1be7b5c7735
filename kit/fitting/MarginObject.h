#pragma once
// Pins its object, on its first frame, at the given distances (world units) from the
// usable field's edges, as the interface camera reports the field; the coordinates of the
// edges not chosen stay.
#include "engine/core/Component.h"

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
