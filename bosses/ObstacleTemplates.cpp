/*
 * Registers the obstacles with a scene from one static table of name, tag and picture key. Each
 * row becomes a builder that dresses a new object when a copy is made, so a further obstacle of
 * this sort needs just another row.
 */
#include "bosses/ObstacleTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/scenes/Tags.h"

const std::vector<ObstacleTemplates::Kind>& ObstacleTemplates::Kinds() {
  static const std::vector<Kind> kinds = {
      {"Balloon", Tags::OBSTACLE, "obstacle/balloon/0"},   {"Balloon0", Tags::OBSTACLE, "obstacle/balloon/0"},
      {"Balloon1", Tags::OBSTACLE, "obstacle/balloon/1"},  {"Balloon2", Tags::OBSTACLE, "obstacle/balloon/2"},
      {"Balloon3", Tags::OBSTACLE, "obstacle/balloon/3"},  {"Balloon4", Tags::OBSTACLE, "obstacle/balloon/4"},
      {"Balloon5", Tags::OBSTACLE, "obstacle/balloon/5"},  {"Block", Tags::BREAKABLE, "obstacle/block"},
      {"Shield", Tags::CANNON_BLOCKER, "obstacle/shield"}, {"BombBlock", Tags::BOMB_ITEM, "obstacle/bombblock"},
      {ICE_BOMB_FUSE, Tags::ICE_BOMB_FUSE, "obstacle/icebomb/fuse"}, {ICE_BOMB, "", "obstacle/icebomb"},
  };
  return kinds;
}

void ObstacleTemplates::Register(engine::Scene& scene, const PictureFor& pictureFor) {
  // The row and the picture provider are captured as copies, because the scene keeps the builder
  // after this call has returned.
  for (const Kind& kind : Kinds())
    scene.RegisterTemplate(kind.name, [kind, pictureFor](engine::GameObject& o) {
      o.SetName(kind.name);
      // An empty tag, as on the ice bomb's body, leaves the object with neither tag nor trigger.
      if (*kind.tag) {
        o.SetTag(kind.tag);
        o.AddComponent<engine::CircleCollider>(RADIUS);
      }
      if (!pictureFor) return;
      if (engine::Sprite sprite = pictureFor(kind.picture)) o.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    });
}
