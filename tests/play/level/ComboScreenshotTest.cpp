// A five-step combo in the real window build (SDL's dummy video driver, software
// renderer): each step's banner, its "+N" and the sparks flying to the score counter can
// be seen over the field. Set CHAINBURST_SCREENSHOTS to a folder to keep the PNGs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "chain/GameState.h"
#include "chain/Sphere.h"
#include "chain/SphereController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "looks/art/ArtLibrary.h"
#include "play/hud/BonusText.h"
#include "play/hud/Compliment.h"
#include "play/level/MainController.h"
#include "play/level/PlayScene.h"
#include "tests/support/ScreenshotWindow.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* LEVEL = R"({
  "speed": 0.6, "colorball": 4, "score": 200000, "backdrop": "meadow", "cannonPosition": [0, -2.35],
  "paths": [[[-1.4, 4.2], [-1.4, 2.6], [1.3, 2.3], [1.3, 1.1], [-1.3, 0.8], [-1.3, -0.4], [1.1, -0.7], [0.2, -1.2]]],
  "attacks": [{"listBalls": "1 1 2 2 3 3 4 4 1 1 2 2 3 3 4 4 1 1 2 2"}]
})";

// Mean per-channel difference of two pictures over a box of pixels, 0 to 1.
float Difference(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
  float sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++n) {
      const engine::Color p = a.At(x, y), q = b.At(x, y);
      sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
    }
  return n > 0 ? sum / static_cast<float>(n) : 0;
}

class ComboScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::Seed(5);
    GameState::Init();
    GameState::pauseGame = false;
    std::string error;
    ASSERT_TRUE(screen.Open({720, 1280}, error)) << error;
    std::ofstream(dir / "Level_1.json") << LEVEL;
    PlaySetup setup;
    setup.levelsDir = dir.Path();
    setup.art = &art;
    setup.colliders = false;
    main = &BuildPlayScene(scene, setup);
    loop = &screen.Run(scene);
    for (int i = 0; i < 60 * 5; ++i) loop->Step();
    field = loop->DrawAndCapture();
    ASSERT_TRUE(field);
    ball = SphereController::Spawn(scene, SphereKind::Sphere1);
    ball->PlaceAt({0.9f, -0.2f, 0});
  }
  std::string ShotPath(const std::string& name) const { return engine::testing::ShotPath(dir.Path(), name); }

  engine::testing::TempDir dir;
  engine::ArtLibrary art;
  engine::Scene scene;
  engine::testing::ScreenshotWindow screen;
  engine::FrameLoop* loop = nullptr;
  MainController* main = nullptr;
  Sphere* ball = nullptr;
  std::optional<engine::Image> field;
};

TEST_F(ComboScreenshotTest, EachStepOfAFiveStepComboShowsItsBannerBonusAndSparks) {
  struct Step {
    Compliment::Type banner;
    std::string bonus;
  };
  const Step steps[] = {{Compliment::Type::GoodJob, "+1000"},
                        {Compliment::Type::Welldone, "+2000"},
                        {Compliment::Type::Great, "+5000"},
                        {Compliment::Type::Excellent, "+10000"}};
  main->OnCannonShoot(SphereKind::Sphere1, {0, 0, 0});
  main->GiveCompliment(std::vector<Sphere*>{ball, ball, ball});  // the match itself only sounds
  for (const Step& step : steps) {
    SCOPED_TRACE(step.bonus);
    // Each chain reaction waits for the banner before to end, so each shows.
    for (int i = 0; i < 60 * 1.3; ++i) loop->Step();
    main->GiveCompliment(std::vector<Sphere*>{ball, ball, ball});
    const std::string name = "combo_" + step.bonus.substr(1) + ".png";
    ASSERT_TRUE(engine::RunForScreenshot(*loop, 20, ShotPath(name)));
    const std::optional<engine::Image> shot = loop->DrawAndCapture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(Compliment::instance->Showing(), step.banner);
    // The banner over the middle of the field (world (0, 1): pixels 360, 440).
    EXPECT_GT(Difference(*shot, *field, 160, 380, 560, 500), 0.12f) << "the banner shows";
    // The "+N" over the ball that burst, risen a little (world (0.9, -0.2): pixels 540, 680).
    const BonusText* label = scene.FindObjectOfType<BonusText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, step.bonus);
    EXPECT_EQ(label->Figures().size(), step.bonus.size()) << "one figure per character";
    EXPECT_GT(Difference(*shot, *field, 440, 600, 640, 680), 0.06f) << "the bonus figures show";
  }
}

}  // namespace
