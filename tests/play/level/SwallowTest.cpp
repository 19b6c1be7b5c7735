// A ball reaching the hole is drawn being swallowed, and that look changes nothing the
// level counts or the chain does: the same level with and without pictures plays alike.
#include "engine/core/GameObject.h"
#include "kit/store/NimbrelUtils.h"
#include "looks/art/ArtLibrary.h"
#include "looks/art/SwallowSprite.h"
#include "play/level/MonoUtils.h"
#include "tests/play/StoredPlayFixture.h"

namespace playtest {
namespace {

class SwallowTest : public StoredPlayTest {
 protected:
  // Plays SHORT_LEVEL (balls reach the hole within seconds), with pictures or without.
  void PlayShort(engine::ArtLibrary* art) {
    // A player past the first level's lesson, whose hand would hold the chain until a shot.
    Nimbrel::Utils::SetGuideDone("TapToShoot");
    std::ofstream(dir / "Level_1.json") << SHORT_LEVEL;
    PlaySetup setup;
    setup.level = 1;
    setup.levelsDir = dir.Path();
    setup.trace = &trace;
    setup.colliders = false;
    setup.art = art;
    main = &BuildPlayScene(*scene, setup);
  }
  int Swallows() {
    int n = 0;
    for (engine::GameObject* o : scene->Objects()) n += o->Name() == "Swallow" && !o->IsDestroyed();
    return n;
  }
};

TEST_F(SwallowTest, ABallInTheHoleShrinksAwayOverTheHoleAndGoes) {
  engine::ArtLibrary art;
  PlayShort(&art);
  ASSERT_TRUE(StepUntil([this] { return main->numBallFallHoles > 0; }, 60));
  ASSERT_EQ(Swallows(), 1);
  const glm::vec3 hole = SphereController::attacks->pathNodes.back().back();
  engine::GameObject* swallow = nullptr;
  for (engine::GameObject* o : scene->Objects())
    if (o->Name() == "Swallow") swallow = o;
  ASSERT_NE(swallow, nullptr);
  auto* look = swallow->GetComponent<engine::SwallowSprite>();
  ASSERT_NE(look, nullptr);
  EXPECT_NEAR(swallow->Position().x, hole.x, 1e-4f);
  EXPECT_NEAR(swallow->Position().y, hole.y, 1e-4f);
  EXPECT_GT(swallow->Position().z, MonoUtils::HOLE_Z - 0.3f);  // over the hole, under the chain
  EXPECT_LT(swallow->Position().z, MonoUtils::HOLE_Z);
  // Gone once the swallow is over; by then the next ball may be on its way in.
  Step(static_cast<int>(engine::SwallowSprite::LENGTH * 60) + 2);
  EXPECT_LE(Swallows(), main->numBallFallHoles - 1);
}

TEST_F(SwallowTest, TheLevelPlaysTheSameWithAndWithoutTheLook) {
  auto run = [this](engine::ArtLibrary* art) {
    engine::Time::Reset();
    engine::Random::Seed(11);
    MainController::overnomore = 0;
    scene = std::make_unique<engine::Scene>("PlayTest");
    traceText.str("");
    PlayShort(art);
    StepUntil([this] { return main->numBallFallHoles >= MainController::CONTINUE_OFFER_BALLS; }, 90);
    Step(120);
    return std::pair{traceText.str(), main->numBallFallHoles};
  };
  const auto plain = run(nullptr);
  engine::ArtLibrary art;
  const auto drawn = run(&art);
  EXPECT_EQ(plain.second, MainController::CONTINUE_OFFER_BALLS);
  EXPECT_EQ(drawn.second, plain.second);
  EXPECT_EQ(drawn.first, plain.first);
}

}  // namespace
}  // namespace playtest
