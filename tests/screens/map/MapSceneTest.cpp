// The real map scene, built headless for any number of levels: the trail keeps its discs
// apart and inside the column, each stretch of LEVELS_PER_STRETCH levels has its backdrop
// theme's ground from end to end, the scenery stands clear of every level, and the mouse
// wheel and the scroll keys move the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "kit/store/LevelController.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/BackdropArt.h"
#include "screens/map/MapController.h"
#include "screens/map/MapScene.h"
#include "tests/support/ScreenPrefsTest.h"

namespace {

// A rectangle in the content's units: x from the middle, y from the bottom.
struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

class MapSceneTest : public prefstest::ScreenPrefsTest {
 protected:
  void Build(int levels) {
    MenuSceneSetup setup;
    setup.art = &art;
    MapScene::Build(scene, setup, levels);
    scene.Step();
    content = &engine::RectTransform::Of(*scene.Find("Content"));
  }

  // An object's box in the content, from its rectangle and the offsets of its parents up
  // to the content (none of them scaled).
  Box InContent(engine::GameObject& object) {
    glm::vec2 offset{0, 0};
    for (engine::GameObject* o = object.Parent(); o && o != &content->Object(); o = o->Parent()) {
      engine::RectTransform::Of(*o).Sync();
      offset += glm::vec2(o->LocalPosition());
    }
    auto& rect = engine::RectTransform::Of(object);
    rect.Sync();
    const glm::vec2 centre = offset + glm::vec2(object.LocalPosition());
    const engine::Rect r = rect.GetRect();
    // Content-local y runs from the content's pivot at its bottom.
    return {centre.x + r.x, centre.y + r.y, centre.x + r.x + r.width, centre.y + r.y + r.height};
  }

  std::vector<engine::GameObject*> ChildrenNamed(engine::GameObject& parent, const std::string& prefix) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* child : parent.Children())
      if (child->Name().rfind(prefix, 0) == 0) found.push_back(child);
    return found;
  }

  void Step(float wheel, float keys, glm::vec2 at = {360, 640}) {
    engine::PointerFrame frame;
    frame.position = at;
    frame.wheel = wheel;
    frame.scrollKeys = keys;
    engine::Input::BeginStep(frame);
    scene.Step();
  }

  engine::ArtLibrary art;
  engine::Scene scene{"Map"};
  engine::RectTransform* content = nullptr;
};

TEST_F(MapSceneTest, AnyNumberOfLevelsWindsUpTheColumnOverItsThemedStretches) {
  for (const int levels : {1, 19, 20, 21, 30, 200}) {
    SCOPED_TRACE(std::to_string(levels) + " levels");
    scene.DestroyAllButPersistent();
    scene.Step();
    Build(levels);
    const float height = content->Size().y;

    // Every level, in order, inside the column, each disc and its stars apart from the rest.
    std::vector<engine::GameObject*> buttons = ChildrenNamed(*scene.Find("LevelButtons"), "Level_");
    ASSERT_EQ(static_cast<int>(buttons.size()), levels);
    std::vector<Box> taken;
    for (int i = 0; i < levels; ++i) {
      Box disc = InContent(*buttons[static_cast<std::size_t>(i)]);
      disc.bottom -= MapScene::LEVEL_REACH - (disc.top - disc.bottom) / 2;  // its stars
      EXPECT_GE(disc.left, -MapScene::COLUMN_WIDTH / 2) << "level " << i + 1;
      EXPECT_LE(disc.right, MapScene::COLUMN_WIDTH / 2) << "level " << i + 1;
      EXPECT_GE(disc.bottom, 0) << "level " << i + 1;
      EXPECT_LE(disc.top, height) << "level " << i + 1;
      if (i > 0) {
        EXPECT_GT(disc.bottom, taken.back().bottom) << "the trail climbs: level " << i + 1;
      }
      for (std::size_t j = 0; j < taken.size(); ++j)
        EXPECT_FALSE(disc.Overlaps(taken[j])) << "level " << i + 1 << " on level " << j + 1;
      taken.push_back(disc);
    }

    // One stretch per LEVELS_PER_STRETCH levels, the themes in order and round again, each
    // with its ground from its bottom to the next one's, the last to the top.
    engine::GameObject& holder = *scene.Find("Stretches");
    const std::vector<engine::GameObject*> stretches = ChildrenNamed(holder, "Stretch_");
    const int expected = (levels + MapScene::LEVELS_PER_STRETCH - 1) / MapScene::LEVELS_PER_STRETCH;
    ASSERT_EQ(static_cast<int>(stretches.size()), expected);
    const auto& themes = engine::BackdropArt::Themes();
    float reached = 0;
    for (int s = 0; s < expected; ++s) {
      engine::GameObject& stretch = *stretches[static_cast<std::size_t>(s)];
      EXPECT_EQ(stretch.Name(), "Stretch_" + themes[static_cast<std::size_t>(s) % themes.size()]);
      for (engine::GameObject* ground : ChildrenNamed(stretch, "Ground")) {
        const Box box = InContent(*ground);
        EXPECT_LE(box.bottom, reached + 1) << "a gap under the ground of stretch " << s;
        EXPECT_GE(box.left, -MapScene::COLUMN_WIDTH / 2 - 1);
        EXPECT_LE(box.right, MapScene::COLUMN_WIDTH / 2 + 1);
        reached = std::max(reached, box.top);
      }
      // Its levels stand on its own ground.
      for (int level = s * MapScene::LEVELS_PER_STRETCH + 1;
           level <= std::min(levels, (s + 1) * MapScene::LEVELS_PER_STRETCH); ++level)
        EXPECT_LE(taken[static_cast<std::size_t>(level - 1)].top, reached) << "level " << level;
    }
    EXPECT_GE(reached, height - 1) << "the ground reaches the top";
    EXPECT_EQ(static_cast<int>(ChildrenNamed(holder, "Clouds").size()), expected - 1) << "a cloud bank at each seam";

    // Scenery beside the trail, on no level.
    const std::vector<engine::GameObject*> pieces = ChildrenNamed(*scene.Find("Scenery"), "Scenery_");
    EXPECT_GE(static_cast<int>(pieces.size()), levels / 4);
    for (engine::GameObject* piece : pieces) {
      const Box box = InContent(*piece);
      for (std::size_t j = 0; j < taken.size(); ++j)
        EXPECT_FALSE(box.Overlaps(taken[j])) << piece->Name() << " on level " << j + 1;
    }
  }
}

TEST_F(MapSceneTest, TheWheelAndTheScrollKeysMoveTheMap) {
  LevelController::SetUnlockLevel(1);
  Build(30);
  ASSERT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "a new player sees the bottom of the map";
  const float step = 50;  // the scroll view's step

  Step(0, 0);
  Step(-2, 0);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0) << "nothing lies below the first level";
  Step(3, 0);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -3 * step) << "the wheel turned away shows what lies above";
  Step(0, -1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -2 * step) << "the down key shows what lies below";
  Step(0, 1000);
  const float top = 640 - MapScene::ContentHeight(30);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, top) << "held at the top of the map";
  for (int i = 0; i < 30; ++i) Step(0, 0);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, top) << "and it stays there";
}

}  // namespace
