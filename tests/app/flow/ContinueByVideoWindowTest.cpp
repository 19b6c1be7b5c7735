// The continue offer in the window build on two phone screens: the fifth ball opens it, its
// "Watch a video" button is drawn inside the panel clear of the other elements, and a tap
// on it plays the video (the window tests' adverts end at once, watched): the offer goes,
// the chain runs back and the level plays on. A picture of the offer is written
// (CHAINBURST_SCREENSHOTS keeps it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chain/GameState.h"
#include "kit/store/CurrencyController.h"
#include "kit/store/LevelController.h"
#include "kit/store/NimbrelUtils.h"
#include "play/dialogs/RewardedButton.h"
#include "play/dialogs/VideoBack.h"
#include "play/level/MainController.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

bool BoxesOverlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool BoxInside(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}
engine::Rect ScreenBoxOf(engine::GameObject& node) { return engine::RectTransform::Of(node).ScreenRect(); }

class ContinueByVideoWindowTest : public ::testing::TestWithParam<glm::ivec2> {
 protected:
  void SetUp() override { flowtest::FillLevels(levels.Path(), flowtest::FlowLevel(), 2); }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  engine::testing::TempDir shots;
};

TEST_P(ContinueByVideoWindowTest, TheOffersVideoButtonFitsThePanelAndAWatchedVideoPlaysOn) {
  const glm::ivec2 size = GetParam();
  flowtest::GameWindow game(data.Path(), size, levels.Path());
  // A player past the first level's lesson, with too few rubies to pay for the continue.
  Nimbrel::Utils::SetGuideDone("TapToShoot");
  CurrencyController::SetBalance(2);
  ASSERT_TRUE(game.PlayLevelOne());

  ASSERT_TRUE(game.RunUntil([] { return flowtest::GameWindow::Showing(DialogType::PromoteQuit); }, 60 * 30));
  game.Step(45);
  ASSERT_TRUE(GameState::pauseGame);
  const std::string name = "continue_offer_video_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
  ASSERT_TRUE(game.SettledShot(flowtest::ShotFolder(shots.Path()) / name));

  ASSERT_TRUE(VideoBack::instance && VideoBack::instance->videoButton);
  engine::GameObject& video = *VideoBack::instance->videoButton;
  ASSERT_TRUE(video.ActiveInHierarchy());
  const engine::Rect button = ScreenBoxOf(video);
  const engine::Rect panel = ScreenBoxOf(VideoBack::instance->Object());
  EXPECT_TRUE(BoxInside(button, panel)) << "the video button leaves the panel";
  for (const char* other : {"Rubies", "GiveUp", "Purse"}) {
    engine::GameObject* node = VideoBack::instance->Object().FindChild(other);
    ASSERT_NE(node, nullptr) << other;
    EXPECT_FALSE(BoxesOverlap(button, ScreenBoxOf(*node))) << "the video button overlaps " << other;
  }
  ASSERT_NE(VideoBack::instance->message, nullptr);
  EXPECT_FALSE(BoxesOverlap(button, ScreenBoxOf(VideoBack::instance->message->Object())));
  // Drawn: the button's blue shows beside its label.
  const std::optional<engine::Image> frame = game.loop->DrawAndCapture();
  ASSERT_TRUE(frame);
  const engine::Color left = frame->At(static_cast<int>(button.x + button.width * 0.08f),
                                       static_cast<int>(button.y + button.height / 2));
  EXPECT_GT(left.b, std::max(left.r, left.g) + 0.15f) << left.r << " " << left.g << " " << left.b;

  const int holes = MainController::instance->numBallFallHoles;
  game.Tap(video);
  EXPECT_FALSE(GameState::pauseGame);
  EXPECT_TRUE(GameState::IsBackwarding()) << "a watched video runs the chain back";
  EXPECT_EQ(RewardedButton::VideoClick(), 0);
  EXPECT_EQ(CurrencyController::GetBalance(), 2);
  ASSERT_TRUE(game.RunUntil([] { return !flowtest::GameWindow::Showing(DialogType::PromoteQuit); }, 60));
  // The level plays on: the backward run ends, the chain comes on again and no ball falls
  // in while it runs back.
  ASSERT_TRUE(game.RunUntil([] { return !GameState::IsBackwarding(); }, 60 * 8));
  EXPECT_EQ(MainController::instance->numBallFallHoles, holes);
  EXPECT_EQ(MainController::instance->status, MainController::Status::Playing);
  EXPECT_FALSE(GameState::pauseGame);
}

INSTANTIATE_TEST_SUITE_P(PhoneScreens, ContinueByVideoWindowTest,
                         ::testing::Values(glm::ivec2{720, 1280}, glm::ivec2{540, 960}),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
