// The score counter and the level controller's side of shots and scores: the counter
// shows every score, the level's score follows it, and a shot restarts the combo count.
#include "play/hud/ScoreNumber.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

// The counter, the level's score and the bar each have to arrive at 156 + 10000 = 10156. If the
// bar were fed twice for each score, it would stand at 20312.
TEST_F(PlayTest, TheCounterShowsEveryScoreAndTheLevelEndReportsIt) {
  MainController& level = Play(R"({"paths": [[[0, 2], [0, -2]]], "attacks": [{"listBalls": "1 2 3"}]})");
  Step();
  ScoreNumber* counter = ScoreNumber::instance.Get();
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(counter->label.Get(), nullptr);
  EXPECT_EQ(counter->label->text, "0");
  level.AddScore(156);
  level.AddScore(10000);
  EXPECT_EQ(counter->Number(), 10156);
  EXPECT_EQ(counter->label->text, "10156");
  EXPECT_EQ(level.score, 10156);
  ASSERT_NE(level.progress.Get(), nullptr);
  EXPECT_FLOAT_EQ(level.progress->Current(), 10156) << "the bar takes each score once";
  level.OnComplete("other");
  // With no level_end event, at(0) throws and the test fails instead of reading past the list.
  EXPECT_EQ(Events("level_end").at(0)["score"], 10156);
}

// The times set on the level before the shot. In the cases below conut has the same value as
// lastSuccess.
struct ComboCase {
  const char* name;
  double lastShot, lastSuccess, conut;
  int kept;  // the combo count after the shot
};

class ComboResetTest : public PlayTest, public ::testing::WithParamInterface<ComboCase> {};

// The combo count of 3 survives only where the last success has the same time as the last shot,
// 2.0 and 2.0. A success after that shot or before it brings the count to 0.
TEST_P(ComboResetTest, AShotRestartsTheComboUnlessItsExplosionCameInTheSameFrameAsTheShotBefore) {
  MainController& level = Play(R"({"paths": [[[0, 2], [0, -2]]]})");
  Step();
  level.numContinuousExplode = 3;
  level.lastShootTime = GetParam().lastShot;
  level.lastSuccessShootTime = GetParam().lastSuccess;
  level.conut = GetParam().conut;
  level.OnCannonShoot(SphereKind::Sphere2, {0.5f, 1, 0});
  EXPECT_EQ(level.numContinuousExplode, GetParam().kept);
  // The shot stores its own time, replacing the one set above, so the next shot will be compared
  // with this one.
  EXPECT_DOUBLE_EQ(level.lastShootTime, engine::Time::time);
  const auto shots = Events("shot");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]["kind"], "Sphere2");
  EXPECT_FLOAT_EQ(shots[0]["x"].get<float>(), 0.5f);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ComboResetTest,
                         ::testing::Values(ComboCase{"ExplosionAfterTheShot", 1.0, 2.0, 2.0, 0},
                                           ComboCase{"NoExplosionSinceTheShot", 2.0, 1.0, 1.0, 0},
                                           ComboCase{"ExplosionInTheShotsFrame", 2.0, 2.0, 2.0, 3}),
                         [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace playtest
