/*
 * Checks that GridTile fills the area around its parent's centre with copies of one sprite,
 * numRight by numTop in each quadrant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/ui/UiImage.h"
#include "kit/widgets/GridTile.h"
#include "tests/support/DialogTestSupport.h"

namespace frontendtest {
namespace {

class GridTileTest : public FrontendTest {};

TEST_F(GridTileTest, FillsFourQuadrantsEdgeToEdge) {
  engine::GameObject& parent = scene.CreateObject("Pattern", &canvas->Object());
  auto& grid = parent.AddComponent<GridTile>();
  // The last pair gives the sprite's size; a copy measures a hundred times that, 120 by 80 units.
  grid.tile = engine::Sprite{"tile", std::make_shared<const engine::Image>(2, 2), {0, 0, 1, 1}, {1.2f, 0.8f}};
  grid.numRight = 2;
  grid.numTop = 3;
  grid.parentTransform = &parent;
  Step();

  // Two columns by three rows in four quadrants make 24 copies.
  ASSERT_EQ(parent.Children().size(), 24u);
  std::set<std::pair<int, int>> places;
  for (engine::GameObject* copy : parent.Children()) {
    EXPECT_EQ(copy->LocalScale(), glm::vec3(1));
    const auto* image = copy->GetComponent<engine::UiImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite.name, "tile");
    const glm::vec2 size = engine::RectTransform::Of(*copy).Size();
    EXPECT_NEAR(size.x, 120, 1e-3);
    EXPECT_NEAR(size.y, 80, 1e-3);
    // Positions are rounded to whole units so that float noise cannot upset the set comparison.
    places.insert({static_cast<int>(std::lround(copy->LocalPosition().x)),
                   static_cast<int>(std::lround(copy->LocalPosition().y))});
  }
  // Centres lie half a tile from the axes and then a full tile apart: 60 and 180 across, 40, 120
  // and 200 up. Mirroring both signs gives 24 distinct places, so overlapping copies would leave
  // the set short.
  const std::set<std::pair<int, int>> expected = [] {
    std::set<std::pair<int, int>> all;
    for (int x : {60, 180})
      for (int y : {40, 120, 200})
        for (int sx : {1, -1})
          for (int sy : {1, -1}) all.insert({sx * x, sy * y});
    return all;
  }();
  EXPECT_EQ(places, expected);
}

}  // namespace
}  // namespace frontendtest
