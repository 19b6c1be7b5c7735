// The game's own banner in the window build, on four screen shapes: the pause dialog asks
// for it, and once it has loaded its strip lies on screen clear of the play field and of
// the HUD's pause button: a tall phone has a band above the HUD for it, a screen with no
// such band shows no strip. A picture is written (CHAINBURST_SCREENSHOTS keeps it).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "kit/dialogs/DialogController.h"
#include "kit/store/NimbrelUtils.h"
#include "play/level/SafeField.h"
#include "tests/app/flow/GameWindow.h"
#include "tests/support/TempDir.h"

namespace {

bool BannerOverlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The play field as the main camera puts it on screen, in pixels with y downwards.
engine::Rect FieldOnScreen(const engine::Scene& scene) {
  const engine::Rect field = SafeField::World(scene);
  const engine::Camera* camera = engine::Camera::Main(scene);
  const glm::vec2 a = camera->WorldToScreen({field.x, field.y});
  const glm::vec2 b = camera->WorldToScreen({field.x + field.width, field.y + field.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

struct BannerScreen {
  glm::ivec2 size;
  bool room;  // a band above the HUD holds the strip
};

class AdvertBannerWindowTest : public ::testing::TestWithParam<BannerScreen> {
 protected:
  void SetUp() override { flowtest::FillLevels(levels.Path(), flowtest::FlowLevel(), 2); }

  engine::testing::TempDir data;
  engine::testing::TempDir levels;
  engine::testing::TempDir shots;
};

TEST_P(AdvertBannerWindowTest, TheBannerOfThePauseDialogKeepsOffTheFieldAndThePauseButton) {
  const glm::ivec2 size = GetParam().size;
  flowtest::GameWindow game(data.Path(), size, levels.Path(), [](app::GameContext& context) { context.instantAdverts = false; });
  Nimbrel::Utils::SetGuideDone("TapToShoot");
  ASSERT_TRUE(game.PlayLevelOne());
  game.Step(90);
  engine::GameObject* pause = game.Find("PauseButton");
  ASSERT_NE(pause, nullptr);
  const engine::Rect pauseBox = engine::RectTransform::Of(*pause).ScreenRect();
  game.Tap(*pause);
  ASSERT_TRUE(game.RunUntil([&] { return game.Find("AdvertBanner") != nullptr; }, 60 * 3)) << "no banner came";
  game.Step(30);
  const std::string name = "advert_banner_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
  ASSERT_TRUE(game.SettledShot(flowtest::ShotFolder(shots.Path()) / name));

  engine::GameObject* strip = game.Find("AdvertBanner")->FindChild("Strip");
  ASSERT_NE(strip, nullptr);
  const engine::Rect banner = engine::RectTransform::Of(*strip).ScreenRect();
  ASSERT_EQ(strip->ActiveInHierarchy(), GetParam().room);
  if (!GetParam().room) return;
  EXPECT_GT(banner.width * banner.height, 0);
  EXPECT_GE(banner.y, 0) << "the banner leaves the screen";
  EXPECT_FALSE(BannerOverlaps(banner, pauseBox)) << "the banner covers the pause button";
  EXPECT_FALSE(BannerOverlaps(banner, FieldOnScreen(game.scene))) << "the banner covers the play field";
}

INSTANTIATE_TEST_SUITE_P(Screens, AdvertBannerWindowTest,
                         ::testing::Values(BannerScreen{{720, 1280}, false}, BannerScreen{{1080, 2400}, true},
                                           BannerScreen{{1536, 2048}, false}, BannerScreen{{540, 960}, false}),
                         [](const auto& info) { return std::to_string(info.param.size.x) + "x" + std::to_string(info.param.size.y); });

}  // namespace
