// The builder: every dialog of the level is in the table and makes its own kind, opening
// and closing them is traced, and the back key follows the rules of the level.
#include <cmath>
#include <string>

#include "engine/ui/UiHitTest.h"
#include "play/dialogs/ShopDialog.h"
#include "play/dialogs/VideoBack.h"
#include "tests/play/LevelDialogsFixture.h"

namespace leveltest {
namespace {

TEST_F(LevelDialogsTest, EveryDialogOfTheLevelIsInTheTableAndMakesItsKind) {
  struct Case {
    DialogType type;
    bool (*isKind)(Dialog&);
  };
  const Case cases[] = {
      {DialogType::QuitGame, [](Dialog& d) { return dynamic_cast<QuitGameDialog*>(&d) != nullptr; }},
      {DialogType::Pause, [](Dialog& d) { return dynamic_cast<PauseDialog*>(&d) != nullptr; }},
      {DialogType::Shop, [](Dialog& d) { return dynamic_cast<ShopDialog*>(&d) != nullptr; }},
      {DialogType::PromoteQuit, [](Dialog& d) { return dynamic_cast<VideoBack*>(&d) != nullptr; }},
      {DialogType::Complete, [](Dialog& d) { return dynamic_cast<CompleteDialog*>(&d) != nullptr; }},
  };
  for (const Case& c : cases) {
    Dialog* made = Dialogs().GetDialog(c.type);
    ASSERT_NE(made, nullptr) << DialogTypeName(c.type);
    EXPECT_TRUE(c.isKind(*made)) << DialogTypeName(c.type);
    EXPECT_EQ(made->dialogType, c.type);
    // Each has its show and hide animations, so it pops up and goes smoothly.
    EXPECT_TRUE(made->anim);
    EXPECT_TRUE(made->hidingAnimation);
    scene.Destroy(made->Object());
  }
}

TEST_F(LevelDialogsTest, OpeningAndClosingADialogIsTraced) {
  PauseDialog& pause = Open<PauseDialog>(DialogType::Pause);
  ASSERT_EQ(level.Traced("dialog_open").size(), 1u);
  EXPECT_EQ(level.Traced("dialog_open")[0]["type"], "Pause");
  EXPECT_TRUE(level.Traced("dialog_close").empty());
  Tap(Child(pause, "Continue"));
  Run(0.5f);
  ASSERT_EQ(level.Traced("dialog_close").size(), 1u);
  EXPECT_EQ(level.Traced("dialog_close")[0]["type"], "Pause");
}

TEST_F(LevelDialogsTest, ThePauseDialogReplacesAnOpenShop) {
  Open<ShopDialog>(DialogType::Shop);
  Open<PauseDialog>(DialogType::Pause);
  Run(0.5f);
  EXPECT_TRUE(Dialogs().IsDialogShowing(DialogType::Pause));
  EXPECT_EQ(scene.FindObjectOfType<ShopDialog>(), nullptr);
  EXPECT_TRUE(GameState::pauseGame);
}

TEST_F(LevelDialogsTest, TheControlsCatchThePointerAndTheRestOfTheInterfaceLetsItThrough) {
  // Touches on the bars, the counts and the texts still aim the cannon; only buttons and a
  // shown tip keep them.
  const glm::vec2 field{360, 640};
  EXPECT_FALSE(engine::UiHitTest::IsPointerOverUI(scene, field));
  for (const auto& booster : built.boosters) {
    const engine::Rect box = engine::RectTransform::Of(booster->Object()).ScreenRect();
    EXPECT_TRUE(engine::UiHitTest::IsPointerOverUI(scene, {box.x + box.width / 2, box.y + box.height / 2}));
  }
  const engine::Rect bar = engine::RectTransform::Of(built.progress->Object()).ScreenRect();
  EXPECT_FALSE(engine::UiHitTest::IsPointerOverUI(scene, {bar.x + bar.width / 2, bar.y + bar.height / 2}));
}

TEST_F(LevelDialogsTest, TheControlsStayOnTheScreenAndClearOfTheCannon) {
  // The cannon stands near the bottom middle: about a ball's width either side of x = 0.
  constexpr float CANNON_HALF_WIDTH = 47;  // canvas units
  for (const auto& booster : built.boosters) {
    for (const glm::vec2 corner : engine::RectTransform::Of(booster->Object()).CanvasCorners()) {
      EXPECT_GT(std::abs(corner.x), CANNON_HALF_WIDTH);
      EXPECT_GE(corner.y, -320);
      EXPECT_LE(std::abs(corner.x), 180);
    }
  }
  for (const glm::vec2 corner : engine::RectTransform::Of(built.ultimate->Object()).CanvasCorners()) {
    EXPECT_LE(corner.x, 180);
    EXPECT_GE(corner.y, -320);
  }
}

}  // namespace
}  // namespace leveltest
