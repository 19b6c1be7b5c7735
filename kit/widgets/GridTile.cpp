/*
 * Builds the grid once, in Start. Each step of the two loops makes four mirrored copies, so
 * numRight 3 and numTop 2 give 24 objects. Without a parent or a picture nothing is built.
 */
#include "kit/widgets/GridTile.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

void GridTile::Start() {
  engine::GameObject* parent = parentTransform.Get();
  if (!parent || !tile) return;
  // The picture's size in interface units.
  const glm::vec2 size = tile.size * engine::Canvas::UNITS_PER_WORLD_UNIT;
  // Centres lie half a tile from the origin, then whole tiles apart: a width of 100 puts columns
  // at 50, 150 and, mirrored, at -50, -150.
  const float w = size.x, h = size.y;
  for (int i = 0; i < numRight; ++i)
    for (int j = 0; j < numTop; ++j)
      for (const glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(-1, -1)}) {
        engine::GameObject& copy = GetScene().CreateObject(tile.name, parent);
        copy.SetLocalScale(1);
        auto& rect = engine::RectTransform::Of(copy);
        rect.sizeDelta = size;
        // Around the parent's own origin (its pivot), whatever its anchors.
        copy.SetLocalPosition(
            {sign.x * (w / 2 + w * static_cast<float>(i)), sign.y * (h / 2 + h * static_cast<float>(j)), 0});
        auto& image = copy.AddComponent<engine::UiImage>();
        image.sprite = tile;
        image.tint = tint;
        // Keeps the copies from taking pointer hits.
        image.raycastTarget = false;
      }
}
