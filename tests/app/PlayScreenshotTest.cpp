// A level in play in the real window build (SDL's dummy video driver, software renderer):
// the built-in player fires through the window's step hook, and a frame with a ball in
// flight is drawn and written. Set CHAINBURST_SCREENSHOTS to a folder to keep the PNG.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "app/PlayInput.h"
#include "bosses/BossManagers.h"
#include "chain/GameState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "kit/scenes/Tags.h"
#include "looks/art/ArtLibrary.h"
#include "play/level/MainController.h"
#include "play/level/PlayScene.h"
#include "shooter/BallShooter.h"
#include "tests/support/ScreenshotWindow.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

float Chroma(const engine::Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

// A level of the shipped set in a window of `size`, played by the bot from `seed`.
class BotInWindow : public ::testing::Test {
 protected:
  void Start(int levelNumber, std::uint64_t seed, glm::ivec2 size) {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::Seed(seed);
    std::string error;
    ASSERT_TRUE(screen.Open(size, error)) << error;
    PlaySetup setup;
    setup.level = levelNumber;
    setup.levelsDir = FindLevelsDir();
    setup.art = &art;
    level = &BuildPlayScene(scene, setup);
    loop = &screen.Run(scene);
    Options options;
    options.bot = true;
    input = std::make_unique<PlayInput>(options);
    ASSERT_TRUE(input->Begin(std::to_string(levelNumber), seed)) << input->Error();
    loop->SetStepHook([this](std::int64_t step, const engine::PointerFrame& live) { return input->Next(step, live, scene); });
    engine::Time::Reset();
  }

  engine::testing::ScreenshotWindow screen;
  engine::ArtLibrary art;
  engine::Scene scene{"Play"};
  MainController* level = nullptr;
  engine::FrameLoop* loop = nullptr;
  std::unique_ptr<PlayInput> input;
};

using PlayScreenshotTest = BotInWindow;

TEST_F(PlayScreenshotTest, ALevelInPlayShowsTheBotsShotInFlight) {
  ASSERT_NO_FATAL_FAILURE(Start(1, 3, {engine::Screen::DESIGN_WIDTH, engine::Screen::DESIGN_HEIGHT}));

  // Into the game, to a shot half way up the field.
  auto flying = [] {
    const BallShooter* shooter = BallShooter::instance.Get();
    const Sphere* ball = shooter ? shooter->flyingBall.Get() : nullptr;
    return ball && ball->status == Sphere::Status::Flying && ball->Location().y > 0 ? ball : nullptr;
  };
  while (engine::Time::time < 8 || !flying()) {
    ASSERT_LT(engine::Time::time, 60) << "no shot in flight";
    loop->Step();
  }
  ASSERT_TRUE(level->loadError.empty());
  const glm::vec3 ball = flying()->Location();
  engine::testing::TempDir dir;
  const std::filesystem::path path = engine::testing::ShotPath(dir.Path(), "play_in_flight.png");
  ASSERT_TRUE(engine::RunForScreenshot(*loop, 0, path.string()));
  EXPECT_TRUE(std::filesystem::exists(path));
  const std::optional<engine::Image> frame = loop->DrawAndCapture();
  ASSERT_TRUE(frame);

  // The shot is drawn where it flies: a strongly coloured ball over the backdrop.
  const engine::Camera* camera = engine::Camera::Main(scene);
  const glm::vec2 at = camera->WorldToScreen(glm::vec2(ball));
  EXPECT_GT(Chroma(frame->At(static_cast<int>(at.x), static_cast<int>(at.y))), 0.3f);
  EXPECT_GT(scene.FindObjectOfType<SphereController>()->spheres.size(), 5u) << "the chain is on the field";
}

// Level 20 played to its end by the bot in the window: the boss shows in its place over the
// chain, a frame with its bar and a projectile on the way to the cannon is written, and the
// level is won by the boss's death.
TEST_F(PlayScreenshotTest, TheBotBeatsLevelTwentysBossInTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Start(20, 1, {540, 960}));
  engine::testing::TempDir dir;
  const std::filesystem::path path = engine::testing::ShotPath(dir.Path(), "boss_level.png");
  bool written = false;
  for (;;) {
    loop->Step();
    ASSERT_TRUE(level->loadError.empty()) << level->loadError;
    const BossManager* boss = BossManager::instance.Get();
    ASSERT_NE(boss, nullptr);
    if (boss->HasWon()) break;
    ASSERT_LT(engine::Time::time, 120) << "the boss still has " << boss->lives << " lives";
    const engine::GameObject* shot = scene.FindWithTag(Tags::CANNON_BLOCKER);
    if (written || !shot || !boss->Object().ActiveInHierarchy() || shot->Position().y > 0.5f) continue;
    const std::optional<engine::Image> frame = loop->DrawAndCapture();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(frame->WritePng(path.string()));
    written = true;
    // The green boss is drawn where it stands.
    const glm::vec2 at = engine::Camera::Main(scene)->WorldToScreen(glm::vec2(boss->Object().Position()));
    const engine::Color body = frame->At(static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_GT(body.g, body.r) << "not the slime's green at the boss";
    EXPECT_GT(Chroma(body), 0.3f);
    // Its bar is drawn over it, filled from the left in red.
    const engine::GameObject* bar = scene.Find("HealthBoss");
    ASSERT_NE(bar, nullptr);
    const glm::vec2 filled = engine::Camera::Main(scene)->WorldToScreen(glm::vec2(bar->Position()) - glm::vec2(0.6f, 0));
    const engine::Color red = frame->At(static_cast<int>(filled.x), static_cast<int>(filled.y));
    EXPECT_GT(red.r, red.g + 0.3f) << "no red fill at the bar's left";
  }
  EXPECT_TRUE(written) << "no projectile came at the cannon while the boss showed";
  EXPECT_TRUE(level->isWin);
}

}  // namespace
}  // namespace app
