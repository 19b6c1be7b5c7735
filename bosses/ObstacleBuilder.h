#pragma once
// Builds the obstacles, their spawners and the movers a level places (the "obstacle" and
// "spawner" kinds of SceneKinds) on their objects. A kind with a `look` (or VatChan, for
// TatHienVatChan) gets a copy of that template as its child, which carries the picture and
// the tag a shot meets; the mover moves the object, and the look with it. `byId` holds the
// section's objects by id (VaChamBong's turret).
#include <map>
#include <string>

#include "chain/SceneObjects.h"
#include "engine/core/GameObject.h"

class ObstacleBuilder {
 public:
  static constexpr const char* LOOK = "Look";
  using ById = std::map<std::string, engine::GameObject*, std::less<>>;

  static void Build(engine::GameObject& made, const SceneObject& o, const ById& byId);
};
