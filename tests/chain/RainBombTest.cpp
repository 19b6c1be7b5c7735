// The rain of bombs: six bombs at least 0.6 s apart, held while the game is busy, ended
// early by an empty board; where a bomb falls; and the blast where it lands.
#include <set>

#include "SpecialFixture.h"
#include "chain/RainBomb.h"
#include "engine/core/Routine.h"

namespace chaintest {
namespace {

class RainTest : public SpecialTest {
 protected:
  void SetUp() override {
    SpecialTest::SetUp();
    // Falls that never land: the rain's timing is watched on a board that stays put.
    touch.rainBomb = [this](engine::GameObject& o) {
      o.SetTag("RainBomb");
      drops.push_back(engine::Time::time);
    };
  }
  void StartRain() { engine::StartRoutine(*holder, RainBomb::Rain()); }
  // Stops every bomb in the air, so none lands.
  void Catch() {
    for (engine::GameObject* bomb : scene->FindGameObjectsWithTag("RainBomb")) {
      engine::Tween::StopAll(*bomb);
      scene->Destroy(*bomb);
    }
  }
  std::vector<double> drops;
};

TEST_F(RainTest, SixBombsFallAtLeastSixTenthsApartAndHoldWhileTheGameIsBusy) {
  Run(std::vector<SphereKind>(12, R), 4);
  StartRain();
  Step();
  EXPECT_EQ(touch.numDroppingBomb, 1);
  for (int frame = 0; frame < 60 * 8; ++frame) {
    if (frame == 90) GameState::BeginJoining();  // busy from 1.5 s to 3 s
    if (frame == 180) GameState::EndJoining();
    Step();
    Catch();
  }
  ASSERT_EQ(drops.size(), 6u);
  for (std::size_t i = 1; i < drops.size(); ++i) EXPECT_GE(drops[i] - drops[i - 1], RainBomb::INTERVAL - 1e-6) << i;
  for (double t : drops) EXPECT_FALSE(t > 1.5 + 1e-6 && t < 3.0 - 1e-6) << "no bomb while the game is busy: " << t;
  EXPECT_EQ(touch.numDroppingBomb, 0);
}

TEST_F(RainTest, AnEmptyBoardEndsTheRainEarly) {
  const std::vector<Sphere*> run = Run({R, G}, 4);
  StartRain();
  ASSERT_TRUE(StepUntil([&] { return !drops.empty(); }, 2));
  Catch();
  for (Sphere* s : run) s->MyDestroy();
  StepSeconds(3);
  EXPECT_EQ(drops.size(), 1u);
  EXPECT_EQ(touch.numDroppingBomb, 0);
}

TEST_F(RainTest, ABombMostlyGoesForTheFifthOrSixthBallAndNeverForTheLast) {
  std::vector<glm::vec3> positions;
  for (int i = 0; i < 9; ++i) positions.push_back({static_cast<float>(i), 0, 0});
  int aimed = 0;
  constexpr int TRIES = 400;
  for (int t = 0; t < TRIES; ++t) {
    const float x = RainBomb::PickTarget(positions)->x;
    EXPECT_NE(x, 8) << "the last ball is left out";
    if (x == 4 || x == 5) ++aimed;
  }
  // 6 in 10 aimed, and the rest spread over eight places, two of them the aimed ones.
  EXPECT_GT(aimed, TRIES * 6 / 10);
  EXPECT_LT(aimed, TRIES * 8 / 10);

  EXPECT_FALSE(RainBomb::PickTarget({}).has_value());
  EXPECT_EQ(RainBomb::PickTarget({{1, 0, 0}})->x, 1);
  for (int t = 0; t < 20; ++t) EXPECT_EQ(RainBomb::PickTarget({{1, 0, 0}, {2, 0, 0}})->x, 1) << "of two, the first";
  std::set<float> seen;
  for (int t = 0; t < 100; ++t) seen.insert(RainBomb::PickTarget({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}})->x);
  EXPECT_EQ(seen, (std::set<float>{0, 1, 2, 3})) << "five or fewer: any but the last";
}

TEST_F(RainTest, ABombLandingOnARunBlastsItLikeABombShot) {
  touch.rainBomb = [](engine::GameObject& o) { o.SetTag("RainBomb"); };
  const std::vector<Sphere*> run = Run({Y, R, G, B, Y, G, R}, 3);
  GameState::BeginFlying();  // a shot in the air keeps its flight
  RainBomb::Drop(*scene, run[3]->Location());
  StepSeconds(RainBomb::FALL_TIME + 0.1);
  EXPECT_EQ(Kinds(), (std::vector<SphereKind>{Y, R}));
  EXPECT_EQ(Count("BombBlast"), 1);
  EXPECT_EQ(Flights(), 1);
}

}  // namespace
}  // namespace chaintest
