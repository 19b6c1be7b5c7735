// The time pickups of a timed level appear every `time` seconds at the level's places.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "play/items/HienTimerBall.h"

namespace {

// Steps a scene holding one spawner and counts the tagged objects it makes, first short of one
// period and then just past the third. The random source is seeded so that the choice of places
// repeats.
TEST(HienTimerBallTest, APickupAppearsEveryTimeSecondsAtOneOfThePlaces) {
  engine::Time::Reset();
  engine::Random::Seed(4);
  engine::Scene scene("HienTimerBallTest");
  HienTimerBall& spawner = scene.CreateObject("TimePickups").AddComponent<HienTimerBall>();
  spawner.time = 2;
  spawner.point = {{-1, 0, 0}, {1, 0, 0}, {0, 2, 0}};
  spawner.BallTime = [](engine::GameObject& o) { o.SetTag("BallTime"); };
  // Adding 0.5 rounds to a whole step: 1.9 s gives 114 steps and 4.2 s gives 252.
  auto stepSeconds = [&](double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) scene.Step();
  };
  stepSeconds(1.9);
  EXPECT_TRUE(scene.FindGameObjectsWithTag("BallTime").empty());
  // With a period of 2, pickups are due at 2, 4 and 6 s, hence three.
  stepSeconds(4.2);  // 6.1 s
  const auto pickups = scene.FindGameObjectsWithTag("BallTime");
  ASSERT_EQ(pickups.size(), 3u);
  for (const engine::GameObject* p : pickups) {
    const glm::vec3 at = p->Position();
    const bool onAPlace = at == spawner.point[0] || at == spawner.point[1] || at == spawner.point[2];
    EXPECT_TRUE(onAPlace) << at.x << ", " << at.y;
  }
}

}  // namespace
