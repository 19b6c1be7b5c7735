// A level in play in the real window build (SDL's dummy video driver, software renderer):
// the built-in player fires through the window's step hook, and a frame with a ball in
// flight is drawn and written. Set CHAINBURST_SCREENSHOTS to a folder to keep the PNG.
#include <algorithm>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/HeadlessRunner.h"
#include "app/PlayInput.h"
#include "bosses/BossManagers.h"
#include "bosses/BossProjectile.h"
#include "bosses/ProjectileTemplates.h"
#include "bosses/TransformingBoss.h"
#include "bosses/VolleyShooter.h"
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

  // Steps the game until `done` holds; false when `seconds` of game time pass first.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    while (!done()) {
      if (engine::Time::time > seconds || !level->loadError.empty()) return false;
      loop->Step();
    }
    return true;
  }
  // The frame as drawn now, kept under `name`.
  std::optional<engine::Image> Keep(const std::string& name) {
    std::optional<engine::Image> frame = loop->DrawAndCapture();
    if (frame) {
      EXPECT_TRUE(frame->WritePng(engine::testing::ShotPath(dir.Path(), name).string()));
    }
    return frame;
  }
  glm::ivec2 Pixel(glm::vec3 world) const {
    const glm::vec2 at = engine::Camera::Main(scene)->WorldToScreen(glm::vec2(world));
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
  }

  engine::testing::TempDir dir;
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

// Level 6's ghost vanishes between its points: while "bienmat" plays it is away and its bar,
// drawn while it stood, is gone from the top of the field.
TEST_F(PlayScreenshotTest, LevelSixsBossVanishesAndItsBarGoesWithIt) {
  ASSERT_NO_FATAL_FAILURE(Start(6, 1, {720, 1280}));
  ASSERT_TRUE(StepUntil([&] { return engine::Time::time > 3; }, 10));
  const TransformingBoss* boss = scene.FindObjectOfType<TransformingBoss>();
  const engine::GameObject* bar = scene.Find("ghostbar");
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_FALSE(boss->IsAway());
  const std::optional<engine::Image> standing = Keep("boss_standing.png");
  ASSERT_TRUE(StepUntil([&] { return boss->IsAway(); }, 40)) << "the boss never vanished";
  loop->Step();
  const std::optional<engine::Image> away = Keep("boss_vanishing.png");
  ASSERT_TRUE(standing && away);
  EXPECT_FALSE(bar->ActiveInHierarchy());
  const engine::Skeleton* picture = boss->boss.Get();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->Current(BossShooter::TRACK), nullptr);
  EXPECT_EQ(picture->Current(BossShooter::TRACK)->Name(), "bienmat");
  // The bar's band across the top: drawn while the boss stood, bare now.
  int changed = 0;
  for (float x = -0.5f; x <= 0.5f; x += 0.05f) {
    const glm::ivec2 at = Pixel(bar->Position() + glm::vec3(x, 0, 0));
    const engine::Color a = standing->At(at.x, at.y), b = away->At(at.x, at.y);
    changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.2f;
  }
  EXPECT_GT(changed, 15) << "the bar still shows while the boss is away";
}

// Level 28's ghost warns before its laser: "caution" plays with the red badge over it for
// the attack's first second, and then the beam hangs from it down to the cannon.
TEST_F(PlayScreenshotTest, LevelTwentyEightsBossWarnsAndThenFiresItsLaser) {
  ASSERT_NO_FATAL_FAILURE(Start(28, 1, {1080, 2400}));
  ASSERT_TRUE(StepUntil([&] { return engine::Time::time > 1; }, 10));
  const VolleyShooter* shooter = scene.FindObjectOfType<VolleyShooter>();
  ASSERT_NE(shooter, nullptr);
  auto playing = [&](const char* name) {
    const engine::Skeleton* picture = shooter->boss.Get();
    const auto entry = picture ? picture->Current(BossShooter::TRACK) : nullptr;
    return entry && entry->Name() == name;
  };
  ASSERT_TRUE(StepUntil([&] { return playing("idle") && engine::Time::time > 2; }, 10));
  const std::optional<engine::Image> calm = Keep("laser_before.png");
  ASSERT_TRUE(StepUntil([&] { return playing("caution"); }, 60)) << "no laser attack";
  for (int i = 0; i < 20; ++i) loop->Step();
  ASSERT_TRUE(playing("caution"));
  const std::optional<engine::Image> caution = Keep("laser_caution.png");
  ASSERT_TRUE(calm && caution);
  // The badge: strong red at the boss's upper right that was not there before the warning
  // (clear of the bar, whose red fill is there in both).
  const glm::vec3 boss = shooter->boss->Object().Position();
  auto red = [&](const engine::Image& frame) {
    int n = 0;
    for (float y = 0.1f; y <= 0.8f; y += 0.02f)
      for (float x = 0.4f; x <= 1.1f; x += 0.02f) {
        const glm::ivec2 at = Pixel(boss + glm::vec3(x, y, 0));
        const engine::Color c = frame.At(at.x, at.y);
        n += c.r > c.g + 0.4f && c.r > c.b + 0.4f;
      }
    return n;
  };
  EXPECT_GT(red(*caution), red(*calm) + 20) << "no red warning badge over the boss";
  EXPECT_EQ(scene.Find(ProjectileTemplates::LASER_BEAM), nullptr) << "the beam came with the warning";

  const engine::GameObject* beam = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        beam = scene.Find(ProjectileTemplates::LASER_BEAM);
        return beam && beam->ActiveInHierarchy();
      },
      engine::Time::time + 3))
      << "no beam after the warning";
  for (int i = 0; i < 10; ++i) loop->Step();
  beam = scene.Find(ProjectileTemplates::LASER_BEAM);
  ASSERT_NE(beam, nullptr);
  const std::optional<engine::Image> fired = Keep("laser_beam.png");
  ASSERT_TRUE(fired);
  const auto cannon = BossProjectile::CannonPoint();
  ASSERT_TRUE(cannon);
  // Down the beam's line, from its top to the cannon's height, the field has changed.
  const glm::vec3 top = beam->Position();
  int lit = 0, looked = 0;
  for (float t = 0.1f; t <= 0.9f; t += 0.05f, ++looked) {
    const glm::ivec2 at = Pixel(glm::vec3(top.x, top.y + (cannon->y - top.y) * t, 0));
    const engine::Color a = caution->At(at.x, at.y), b = fired->At(at.x, at.y);
    lit += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.15f;
  }
  EXPECT_GT(lit, looked * 3 / 4) << "the beam does not reach down to the cannon";
}

// Level 8's balloons drift over the field: each one on screen is drawn, coloured, where it is.
TEST_F(PlayScreenshotTest, LevelEightsBalloonsAreDrawnWhereTheyDrift) {
  ASSERT_NO_FATAL_FAILURE(Start(8, 1, {540, 960}));
  auto onField = [&] {
    std::vector<const engine::GameObject*> seen;
    for (const engine::GameObject* o : scene.FindGameObjectsWithTag(Tags::OBSTACLE)) {
      const glm::ivec2 at = Pixel(o->Position());
      if (o->ActiveInHierarchy() && at.x > 20 && at.x < 520 && at.y > 120 && at.y < 840) seen.push_back(o);
    }
    return seen;
  };
  ASSERT_TRUE(StepUntil([&] { return !onField().empty() && engine::Time::time > 8; }, 60)) << "no balloon on the field";
  const std::optional<engine::Image> frame = Keep("balloons.png");
  ASSERT_TRUE(frame);
  for (const engine::GameObject* balloon : onField()) {
    const glm::ivec2 at = Pixel(balloon->Position());
    EXPECT_GT(Chroma(frame->At(at.x, at.y)), 0.3f) << balloon->Name() << " at " << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace app
