/*
 * Turns a painted raster into a sprite, converting its pixels once into a read-only image behind a
 * shared pointer.
 */
#include "engine/raster/ArtScale.h"

#include <memory>

namespace engine {

Sprite MakeSprite(std::string name, const Raster& raster, glm::vec2 worldSize, glm::vec2 pivot) {
  Sprite sprite;
  sprite.name = std::move(name);
  sprite.image = std::make_shared<const Image>(raster.ToImage());
  sprite.size = worldSize;
  sprite.pivot = pivot;
  return sprite;
}

}  // namespace engine
