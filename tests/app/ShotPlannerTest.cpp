// How the bot weighs what stands in the field besides the chain: a boss it can hurt with the
// ball in hand, a boss that only thunder hurts, and an obstacle in the way of either.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "app/bot/ShotPlanner.h"
#include "bosses/TransformingBoss.h"
#include "engine/physics/CircleCollider.h"
#include "kit/scenes/Tags.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

constexpr glm::vec3 BOSS{0, 1.6f, 0};

// The chain runs down the left edge, out of the way of a shot straight up at the boss.
std::string BossLevel(const std::string& kind) {
  const bool contact = kind == "BossManager" || kind == "BossManagerDacBiet";
  return R"({"cannonPosition": [0, -2], "paths": [[[-1.6, 40], [-1.6, -40]]],
             "attacks": [{"listBalls": "1 2 3 4 1 2 3 4"}],
             "scene": [{"kind": ")" +
         kind + R"(", "position": [0, 1.6], "lives": 5)" + (contact ? R"(, "radius": 0.7)" : "") + "}]}";
}

class ShotPlannerTest : public PlayTest {
 protected:
  // The best value the bot gives a shot of `kind` that touches the boss.
  float BestAtBoss(SphereKind kind) {
    bot::ShotPlanner planner(*BallShooter::instance, main->Chains(), {-1.8f, -2.74f, 3.6f, 5.4f});
    float best = -1000;
    for (const bot::PlannedShot& shot : planner.Plan(kind, SphereKind::Sphere1))
      if (glm::length(shot.aim - BOSS) < 0.05f) best = std::max(best, shot.value);
    return best;
  }
};

TEST_F(ShotPlannerTest, TheBotAimsAtABossOnlyWithABallThatHurtsItAndNotThroughAnObstacle) {
  struct Case {
    const char* boss;
    SphereKind ball;
    bool obstacle;
    bool aimsAtBoss;
  };
  const Case cases[] = {
      {"BossManager", SphereKind::Sphere1, false, true},
      {"BossManager", SphereKind::Bomb, false, true},
      {"BossManager", SphereKind::Sphere1, true, false},
      {"BossManagerDacBiet", SphereKind::Sphere1, false, false},
      {"BossManagerDacBiet", SphereKind::Thunder, false, true},
      {"BossManagerDacBiet", SphereKind::Thunder, true, false},
      {"BossManager2", SphereKind::Sphere1, false, false},  // its lives go with the chain
  };
  for (const Case& c : cases) {
    TearDown();
    scene = std::make_unique<engine::Scene>("PlayTest");
    SetUp();
    Play(BossLevel(c.boss));
    ASSERT_TRUE(StepUntil([] { return BallShooter::instance && BallShooter::instance->Current(); }, 5));
    ASSERT_TRUE(main->loadError.empty()) << main->loadError;
    if (c.obstacle) {
      engine::GameObject& block = scene->CreateObject("Block");
      block.SetTag(Tags::OBSTACLE);
      block.SetPosition({0, 0, 0});
      block.AddComponent<engine::CircleCollider>(0.4f);
    }
    const std::string what = std::string(c.boss) + " ball " + std::to_string(static_cast<int>(c.ball)) +
                             (c.obstacle ? " behind an obstacle" : "");
    if (c.aimsAtBoss) {
      EXPECT_EQ(BestAtBoss(c.ball), bot::ShotPlanner::BOSS_HIT) << what;
    } else {
      EXPECT_LT(BestAtBoss(c.ball), bot::ShotPlanner::BOSS_HIT) << what;
    }
  }
}

// A boss that has vanished is not shot at where it stood.
TEST_F(ShotPlannerTest, TheBotWaitsOutAVanishedBoss) {
  Play(R"({"cannonPosition": [0, -2], "paths": [[[-1.6, 40], [-1.6, -40]]],
           "attacks": [{"listBalls": "1 2 3 4 1 2 3 4"}],
           "scene": [{"kind": "BossManager", "id": "slime", "position": [0, 1.6], "lives": 5, "radius": 0.7},
                     {"kind": "BossBienHinh", "boss": "slime", "A": [0, 1.6], "B": [1, 1.6], "startPos": [0, 1.6],
                      "luotban": 1}]})");
  ASSERT_TRUE(StepUntil([] { return BallShooter::instance && BallShooter::instance->Current(); }, 5));
  ASSERT_TRUE(main->loadError.empty()) << main->loadError;
  EXPECT_EQ(BestAtBoss(SphereKind::Sphere1), bot::ShotPlanner::BOSS_HIT) << "standing, it is shot at";
  const TransformingBoss* mover = scene->FindObjectOfType<TransformingBoss>();
  ASSERT_NE(mover, nullptr);
  ASSERT_TRUE(StepUntil([mover] { return mover->IsAway(); }, 10));
  EXPECT_LT(BestAtBoss(SphereKind::Sphere1), bot::ShotPlanner::BOSS_HIT) << "away, it is waited out";
}

}  // namespace
}  // namespace playtest
