#pragma once
// Fills the area around parentTransform's origin with copies of one picture: numRight
// columns and numTop rows in each of the four quadrants, edge to edge.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

class GridTile : public engine::Component {
 public:
  engine::Sprite tile;
  engine::Color tint = engine::Color::White();
  int numTop = 0;
  int numRight = 0;
  engine::Ref<engine::GameObject> parentTransform;

  void Start() override;
};
