/*
 * Checks what a level's button on the map shows for the player's progress and how it answers a
 * tap. Progress lives in the static state of LevelController and FirstPlay, which the tests set
 * before building the five buttons, so that the buttons come up with the right lock, stars and
 * marker. A tap then goes one of two ways: an open level becomes the current one and the play
 * scene is built, while a locked one shakes and raises a toast. FirstPlay's flag is the exception
 * in order: building the map can clear it, so the tap tests set it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/dialogs/DialogLayer.h"
#include "kit/dialogs/Toast.h"
#include "kit/store/FirstPlay.h"
#include "kit/store/LevelController.h"
#include "tests/support/MapTestSupport.h"

namespace frontendtest {
namespace {

class LevelButtonTest : public MapTest {
 protected:
  void BuildFive() {
    BuildMap(700, {100, 200, 300, 400, 500});
    Step();
  }
};

TEST_F(LevelButtonTest, ANewPlayerSeesLevelOneMarkedAndTheRestLocked) {
  FirstPlay::flag = true;
  BuildFive();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const LevelButton& button = *buttons[i];
    EXPECT_EQ(button.level, static_cast<int>(i) + 1) << "a button's level is its place among its siblings";
    EXPECT_EQ(button.levelText->text, std::to_string(i + 1));
    EXPECT_EQ(StarsShown(button), 0) << "level " << i + 1;
    EXPECT_EQ(Locked(button), i > 0) << "level " << i + 1;
    EXPECT_EQ(button.Marker() != nullptr, i == 0) << "level " << i + 1;
  }
  EXPECT_EQ(buttons[1]->GetComponent<engine::UiImage>()->sprite.name, "locked");
  EXPECT_EQ(buttons[0]->GetComponent<engine::UiImage>()->sprite.name, "");
  ASSERT_NE(buttons[0]->Marker(), nullptr);
  EXPECT_EQ(buttons[0]->Marker()->Parent(), &buttons[0]->Object());
  EXPECT_NE(buttons[0]->Marker()->FindChild("MarkerPin"), nullptr);
  EXPECT_FLOAT_EQ(buttons[0]->Marker()->Position().z, buttons[0]->Object().Position().z - 1)
      << "the marker stands one unit in front of its button";
  // The flag was true before the build, so showing the map to a new player uses it up.
  EXPECT_FALSE(FirstPlay::flag);
}

TEST_F(LevelButtonTest, FinishedLevelsShowTheirBestStarsAndOneWithoutARecord) {
  LevelController::SetUnlockLevel(5);
  LevelController::SetNumStar(1, 3);
  LevelController::SetNumStar(2, 2);
  LevelController::SetNumStar(3, 1);
  // Level 4 was finished before stars were recorded.
  BuildFive();
  // With level 5 the newest open one, levels 1 to 4 count as finished. Level 4 has no record and
  // still gets one star; level 5 is open but unfinished, so it gets none.
  const int expected[] = {3, 2, 1, 1, 0};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(StarsShown(*buttons[i]), expected[i]) << "level " << i + 1;
    EXPECT_FALSE(Locked(*buttons[i])) << "level " << i + 1;
  }
  EXPECT_TRUE(buttons[1]->star1->ActiveSelf() && buttons[1]->star2->ActiveSelf() && !buttons[1]->star3->ActiveSelf());
  EXPECT_NE(buttons[4]->Marker(), nullptr);
  EXPECT_EQ(buttons[3]->Marker(), nullptr);
}

TEST_F(LevelButtonTest, ALockedLevelDoesNotOpenButShakesAndSaysWhichLevelToFinish) {
  SceneLoader& loader = AddLoader();
  Toast& toast = DialogLayer::AddToast(canvas->Object());
  // Levels 3 to 5 are locked. The toast for level 4 must name level 2, the newest open one, and
  // not level 3 just before it.
  LevelController::SetUnlockLevel(2);
  BuildFive();
  LevelButton& locked = *buttons[3];
  auto& rect = engine::RectTransform::Of(locked.Object());
  const glm::vec2 resting = rect.AnchoredPosition();
  Tap(locked.Object());
  Step();
  // The tap must leave no trace of a start: the current level is unchanged, no scene is built and
  // the loader has none.
  EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
  EXPECT_TRUE(built.empty());
  EXPECT_EQ(loader.CurrentScene(), -1);
  EXPECT_TRUE(Locked(locked)) << "it keeps its locked look";
  EXPECT_EQ(toast.ShownMessage(), "Finish level 2 first");

  // It swings from side to side, never up or down, and comes to rest where it was.
  EXPECT_TRUE(locked.IsShaking());
  float widest = 0;
  // The second tap falls on the ninth step, which leaves 31 steps for the restarted shake to run
  // out.
  for (int i = 0; i < 40; ++i) {
    Step();
    const glm::vec2 now = rect.AnchoredPosition();
    EXPECT_FLOAT_EQ(now.y, resting.y);
    widest = std::max(widest, std::fabs(now.x - resting.x));
    if (i == 8) Tap(locked.Object());  // pressed again mid-shake: it starts over from its place
  }
  // The lower bound shows that it really swung. The upper one catches a restart that takes the
  // mid-swing place for the resting one, which would carry the button too far and leave it off its
  // spot.
  EXPECT_GT(widest, LevelButton::SHAKE_DISTANCE * 0.5f);
  EXPECT_LE(widest, LevelButton::SHAKE_DISTANCE + 1e-3f);
  EXPECT_FALSE(locked.IsShaking());
  EXPECT_EQ(rect.AnchoredPosition(), resting);
  EXPECT_TRUE(toast.queue.empty()) << "the same message is not queued again while it is up";

  // Level 5 is locked behind the same level 2, so its message is the same and is not queued
  // either; only the button just pressed shakes.
  Tap(buttons[4]->Object());
  EXPECT_TRUE(toast.queue.empty());
  EXPECT_TRUE(buttons[4]->IsShaking());
  EXPECT_FALSE(locked.IsShaking());
}

TEST_F(LevelButtonTest, PressingTheNewestLevelStartsItAsAFirstPlay) {
  LevelController::SetUnlockLevel(3);
  AddLoader();
  BuildFive();
  // Set to the opposite of what is expected, so only the tap can have made it true.
  FirstPlay::flag = false;
  Tap(buttons[2]->Object());
  EXPECT_EQ(LevelController::GetCurrentLevel(), 3);
  EXPECT_TRUE(FirstPlay::flag);
  EXPECT_TRUE(Logged({"map", "click", "CurrentLevel3"}));
  EXPECT_EQ(built, std::vector<int>{SceneLoader::PLAY_SCENE});
}

TEST_F(LevelButtonTest, PressingAnOlderLevelIsAReplay) {
  LevelController::SetUnlockLevel(3);
  AddLoader();
  BuildFive();
  // Set after the build, which could have cleared it, so the false below is the tap's doing.
  FirstPlay::flag = true;
  Tap(buttons[0]->Object());
  EXPECT_EQ(LevelController::GetCurrentLevel(), 1);
  EXPECT_FALSE(FirstPlay::flag);
  // Only a first play is logged; a replay opens the play scene without a click event.
  EXPECT_TRUE(analytics.empty());
  EXPECT_EQ(built, std::vector<int>{SceneLoader::PLAY_SCENE});
}

}  // namespace
}  // namespace frontendtest
