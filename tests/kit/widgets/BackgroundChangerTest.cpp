/*
 * Checks how a level number selects a background: PictureIndex looks the level up in a table of
 * first levels, and the component shows the sprite at that index on its first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiImage.h"
#include "kit/store/LevelController.h"
#include "kit/widgets/BackgroundChanger.h"
#include "tests/support/MenuTestSupport.h"

namespace frontendtest {
namespace {

TEST(BackgroundChangerRuleTest, TakesTheLastFirstLevelReached) {
  const std::vector<int> firsts{1, 6, 11, 16, 21};
  // Level 10 gives index 1 because 6 is the last entry not above it, and 99 stays on the last
  // picture.
  const std::pair<int, std::size_t> cases[] = {{1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {20, 3}, {21, 4}, {99, 4}};
  for (const auto& [level, index] : cases) EXPECT_EQ(BackgroundChanger::PictureIndex(level, firsts), index) << level;
  // A level before every first level, and an empty table, give the first picture.
  EXPECT_EQ(BackgroundChanger::PictureIndex(2, {3, 7}), 0u);
  EXPECT_EQ(BackgroundChanger::PictureIndex(9, {}), 0u);
}

class BackgroundChangerTest : public FrontendTest {};

TEST_F(BackgroundChangerTest, ShowsThePictureOfTheCurrentLevelOnItsFirstFrame) {
  // The level is set before Step because the picture is chosen on the first frame. Level 12 is
  // past 11, so index 2 picks the ocean.
  LevelController::SetCurrentLevel(12);
  engine::GameObject& object = scene.CreateObject("Backdrop", &canvas->Object());
  auto& image = object.AddComponent<engine::UiImage>();
  auto& changer = object.AddComponent<BackgroundChanger>();
  changer.image = &image;
  for (const char* name : {"meadow", "desert", "ocean"}) changer.sprites.push_back(Named(name));
  changer.levelIndexes = {1, 6, 11};
  Step();
  EXPECT_EQ(image.sprite.name, "ocean");
}

}  // namespace
}  // namespace frontendtest
