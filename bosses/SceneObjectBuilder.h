#pragma once
// Places a level's scene objects (Attacks::sceneObjects, docs/levels.md) in the play
// scene: each boss as an object at its position with its manager, a trigger for the
// managers that balls touch and a picture child whose skeleton plays the boss's clips;
// each health bar as an object with its component and a world-space filled bar of the
// looks' bar pictures, drawn BAR_SCALE times their size over the bosses; each appearance
// delay as an object with its component; the turret with its picture and its muzzle; each
// cannon mover as a button (a PointerRegion on a trigger of its `radius`) with its picture
// of that reach; the obstacles, spawners and movers by ObstacleBuilder, and a picture for
// the launcher (PathedProjectileSpawner), turned to its destination and playing "charge"
// once per shot when its figure knows the clip. An object that an appearance delay
// shows starts hidden. Objects are made in the file's order.
// A moving boss (transforming, patrolling, gliding) rides on the boss it names, as a shooter
// does, and moves that boss object; alone, it moves itself with a picture of its own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chain/SceneObjects.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"

class SceneObjectBuilder {
 public:
  static constexpr const char* PICTURE = "Picture";  // the boss's (or turret's) picture child
  static constexpr const char* MUZZLE = "Muzzle";     // the turret's muzzle child, where bullets start
  // Down the turret's barrel: the turret turns its up axis away from its target, so its
  // barrel points down its local y.
  static constexpr float MUZZLE_OFFSET = -0.4f;
  // A swap button's picture is drawn for this reach and scaled to the button's.
  static constexpr float BUTTON_PICTURE_RADIUS = 0.35f;
  // The health bars are drawn this much larger than their pictures, to be read on a phone.
  static constexpr float BAR_SCALE = 1.2f;
  static constexpr int BAR_SORTING_ORDER = 10;  // over the bosses at its depth

  // The figure a boss of manager kind `kind` is drawn with; null draws nothing.
  using RigFor = std::function<std::shared_ptr<engine::SkeletonRig>(std::string_view kind)>;

  // How the placed objects are drawn; the defaults draw nothing (headless play).
  struct Looks {
    RigFor rigFor;
    engine::Sprite barFrame{}, barFill{};  // a health bar's frame and its fill
  };
  // Builds, on its object, a kind of the "level" family, which the play level makes itself.
  using BuildLevelKind = std::function<void(engine::GameObject& made, const SceneObject& o)>;

  struct Placed {
    // Why nothing was placed, as "scene[0].explosion: ..."; empty when all was.
    std::string problem;
    std::vector<engine::GameObject*> objects;  // one per scene object, in the file's order
  };

  // Every template an object names must be registered on `scene`, and a "level" kind needs
  // `buildLevelKind`, or nothing is placed.
  static Placed Place(engine::Scene& scene, const std::vector<SceneObject>& objects, const Looks& looks,
                      const BuildLevelKind& buildLevelKind = {});
  // Drawn with nothing (headless play).
  static Placed Place(engine::Scene& scene, const std::vector<SceneObject>& objects);
};
