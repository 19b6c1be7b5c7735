// Combos in the play scene: the steps of one shot's explosions, the fire ball of the
// fourth, the praise item of the fifth and where it lands, the banner that shows one
// praise at a time, and the bonus that reaches the score when its flight arrives.
#include <glm/geometric.hpp>

#include "chain/Sphere.h"
#include "engine/anim/SpawnAndMoveObjects.h"
#include "engine/render/SpriteRenderer.h"
#include "play/hud/BonusText.h"
#include "play/hud/Compliment.h"
#include "play/items/Coin.h"
#include "play/items/Item.h"
#include "play/level/ComboTable.h"
#include "play/level/MonoUtils.h"
#include "shooter/BallShooter.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

// Drives combos by calling GiveCompliment directly with one ball listed three times, so no chain
// has to be shot apart. The count of explosions starts over at OnCannonShoot. StepUntil with a
// condition that is never true runs for the full number of seconds, which the tests use as a plain
// wait.
class ComboTest : public ShooterReadyTest {
 protected:
  void SetUp() override {
    // The base sets up the scene that the ball is spawned into, so it goes first.
    ShooterReadyTest::SetUp();
    ball = SphereController::Spawn(*scene, SphereKind::Sphere1);
    ball->PlaceAt({0.5f, 1, 0});
  }
  // One explosion of the current shot, of three balls around `ball`.
  void Explode() { main->GiveCompliment(std::vector<Sphere*>{ball, ball, ball}); }
  Sphere* ball = nullptr;
};

TEST_F(ComboTest, OneShotWithTwoChainReactionsSoundsMatchThenGoodJobThenWelldone) {
  main->OnCannonShoot(SphereKind::Sphere1, {0, 0, 0});
  const int before = main->score;
  Explode();
  EXPECT_FALSE(Compliment::instance->Showing().has_value()) << "the first explosion only sounds";
  Explode();
  EXPECT_EQ(Compliment::instance->Showing(), Compliment::Type::GoodJob);
  // The banner takes no new praise while one shows; without this wait Welldone would be turned
  // down.
  StepUntil([] { return false; }, Compliment::SHOW_TIME + 0.1);
  Explode();
  EXPECT_EQ(Compliment::instance->Showing(), Compliment::Type::Welldone);
  EXPECT_EQ(Sounds("Match"), 1);
  EXPECT_EQ(Sounds("c1"), 1);
  EXPECT_EQ(Sounds("c2"), 1);
  const auto combos = Events("combo");
  ASSERT_EQ(combos.size(), 3u);
  // Events count the steps from 1, so index 1 holds step 2, while ComboStep::For counts from 0.
  EXPECT_EQ(combos[1]["step"], 2);
  EXPECT_EQ(combos[1]["bonus"], 1000);
  EXPECT_EQ(combos[2]["bonus"], 2000);
  StepUntil([] { return false; }, 2);
  EXPECT_EQ(main->score - before, 3000) << "both bonuses arrive";
  // The next shot counts from the start again.
  main->OnCannonShoot(SphereKind::Sphere1, {0, 0, 0});
  Explode();
  EXPECT_EQ(Events("combo").back()["step"], 1);
}

TEST_F(ComboTest, ABonusReachesTheScoreOnlyWhenItsFlightArrivesAndShowsAsPlusN) {
  main->GiveCompliment(glm::vec3(0, -4, 0), 20000);  // 7 units from the counter: 1 s
  bool labelled = false;
  for (engine::GameObject* o : scene->Objects())
    if (const BonusText* t = o->GetComponent<BonusText>()) labelled = labelled || t->text == "+20000";
  EXPECT_TRUE(labelled);
  // Read after the call: a bonus added at once would already be in this number, and the last check
  // for before + 20000 would fail.
  const int before = main->score;
  StepUntil([] { return false; }, 0.9);
  EXPECT_EQ(main->score, before);
  StepUntil([] { return false; }, 0.2);
  EXPECT_EQ(main->score, before + 20000);
}

TEST_F(ComboTest, ABonusSendsItsSparksAlongTheBentFlightAndEachVanishesAtTheCounter) {
  MonoUtils& mono = *MonoUtils::instance;
  const glm::vec3 from(1, -2, 0);
  std::vector<glm::vec3> starts;
  std::vector<double> arrivals;
  engine::Subscription watch = mono.bonusFlight->onMoveComplete.Subscribe([&](engine::GameObject& spark) {
    arrivals.push_back(engine::Time::time);
    EXPECT_LT(glm::length(spark.Position() - (mono.scoreMoveTarget - glm::vec3(0.3f, 0, 0))), 1e-3f)
        << "just left of the counter";
  });
  const double sent = engine::Time::time;
  main->GiveCompliment(from, 5000);
  const std::vector<glm::vec3>& path = mono.bonusFlight->Waypoints();
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path[0], from);
  EXPECT_LT(glm::length(path[1] - (Coin::BendPoint(from, mono.scoreMoveTarget) - glm::vec3(0, 0, 1))), 1e-5f);
  const auto Sparks = [&] {
    int n = 0;
    // A destroyed object may still be in the scene's list, so it is left out of the count.
    for (engine::GameObject* o : scene->Objects()) n += o->Name() == "ScoreSprite" && !o->IsDestroyed();
    return n;
  };
  EXPECT_EQ(Sparks(), 1) << "the first spark leaves at once";
  // The first spark leaves at once, so the last of N leaves after N - 1 gaps. Waiting N gaps sees
  // them all out while none has yet reached the counter.
  StepUntil([] { return false; }, MonoUtils::BONUS_SPARK_GAP * MonoUtils::BONUS_SPARKS);
  EXPECT_EQ(Sparks(), MonoUtils::BONUS_SPARKS);
  StepUntil([] { return false; }, 1.5);
  EXPECT_EQ(Sparks(), 0);
  ASSERT_EQ(arrivals.size(), static_cast<std::size_t>(MonoUtils::BONUS_SPARKS));
  // About when the score arrives: the bent way is a little longer than the straight one.
  const double straight = glm::length(mono.scoreMoveTarget - from) / MonoUtils::BONUS_FLIGHT_SPEED;
  // Only the first spark is timed, since the later ones set off after it.
  EXPECT_NEAR(arrivals.front() - sent, straight, 0.1);
}

TEST_F(ComboTest, TheBannerDrawsThePictureOfItsPraiseWhileItShows) {
  Compliment& banner = *Compliment::instance;
  auto* holder = banner.GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(holder, nullptr) << "the banner makes its own picture holder";
  EXPECT_FALSE(holder->Enabled());
  // One picture for each enum value, in order, because the banner picks its sprite by that value:
  // Welldone is 4 and Awesome is 6, as the names checked below show.
  for (int t = 0; t <= static_cast<int>(Compliment::Type::Awesome); ++t) {
    engine::Sprite picture;
    picture.name = "banner " + std::to_string(t);
    picture.image = std::make_shared<engine::Image>(4, 2);
    banner.sprites.push_back(picture);
  }
  banner.DoTask(Compliment::Type::Welldone);
  EXPECT_TRUE(holder->Enabled());
  EXPECT_EQ(holder->GetSprite().name, "banner 4");
  StepUntil([] { return false; }, Compliment::SHOW_TIME + 0.05);
  EXPECT_FALSE(holder->Enabled()) << "hidden once the show is over";
  banner.DoTask(Compliment::Type::Awesome);
  EXPECT_EQ(holder->GetSprite().name, "banner 6");
}

TEST_F(ComboTest, TheFourthExplosionLoadsAFireBallOverAWaitingSpecialBall) {
  // Leaves a special ball waiting, which the fire ball has to displace.
  BallShooter::instance->CreateBomb();
  main->OnCannonShoot(SphereKind::Sphere1, {0, 0, 0});
  // No time passes between these explosions, so the banner is still busy with the first praise,
  // yet the count goes on: the combo step does not depend on what the banner shows.
  for (int i = 0; i < 4; ++i) Explode();
  Step();
  ASSERT_NE(BallShooter::instance->Current(), nullptr);
  EXPECT_EQ(BallShooter::instance->Current()->type, SphereKind::Fire);
}

TEST_F(ComboTest, TheFifthExplosionPlacesAPraiseItemThatGoesAfterEightSeconds) {
  main->OnCannonShoot(SphereKind::Sphere1, {0, 0, 0});
  for (int i = 0; i < 5; ++i) Explode();
  EXPECT_EQ(scene->FindGameObjectsWithTag("Item").size(), 1u);
  EXPECT_EQ(Sounds("booter"), 1);
  StepUntil([] { return false; }, 8.1);
  EXPECT_TRUE(scene->FindGameObjectsWithTag("Item").empty());
}

// The cannon's lines are the upright and the level strip through it, each 2 units wide. Giving the
// same r for x and y walks a diagonal across both.
TEST_F(ComboTest, APraiseItemNeverLiesWithinAUnitOfTheCannonsLines) {
  const glm::vec3 cannon = main->attacks->cannonPosition;
  for (float r = -2.5f; r <= 2.5f; r += 0.05f) {
    const glm::vec3 p = main->PraisePlace(r, r);
    EXPECT_FALSE(p.x >= cannon.x - 1 && p.x < cannon.x + 1) << r;
    EXPECT_FALSE(p.y >= cannon.y - 1 && p.y < cannon.y + 1) << r;
  }
  // A place inside the strip moves 2 units away from x = 0: with the cannon at 0, 0.5 becomes 2.5.
  // The strip is 2 wide and leaves out its upper edge, so a move of 2 to either side always ends
  // outside it.
  EXPECT_FLOAT_EQ(main->PraisePlace(cannon.x + 0.5f, 2).x, cannon.x + 0.5f + (cannon.x + 0.5f >= 0 ? 2 : -2));
  EXPECT_FLOAT_EQ(main->PraisePlace(2, 2).x, 2) << "clear of the cannon: unmoved";
}

TEST_F(ComboTest, ASecondPraiseWhileTheBannerShowsChangesNoPicture) {
  Compliment& banner = *Compliment::instance;
  EXPECT_TRUE(banner.DoTask(Compliment::Type::GoodJob));
  StepUntil([] { return false; }, 0.5);
  EXPECT_FALSE(banner.DoTask(Compliment::Type::Awesome));
  EXPECT_EQ(banner.Showing(), Compliment::Type::GoodJob);
  // The refused praise is neither queued nor does it restart the clock: the first one began 0.5 s
  // before this wait, so its time is over and the banner is free.
  StepUntil([] { return false; }, Compliment::SHOW_TIME);
  EXPECT_TRUE(banner.IsAvailable2Show());
}

// Here k counts a shot's explosions from 0: k = 3 is the fourth, with 5000 and the fire ball, and
// k = 4 the fifth, with 10000 and the praise item. From k = 5 the bonus stays at 20000.
TEST(ComboTableTest, StepsEarnGrowingBonusesAndTheExtrasComeAtFourAndFive) {
  const int bonuses[] = {0, 1000, 2000, 5000, 10000, 20000, 20000};
  for (int k = 0; k < 7; ++k) {
    const ComboStep s = ComboStep::For(k);
    EXPECT_EQ(s.bonus, bonuses[k]) << k;
    EXPECT_EQ(s.fireBall, k == 3) << k;
    EXPECT_EQ(s.praiseItem, k == 4) << k;
    EXPECT_EQ(s.banner.has_value(), k > 0) << k;
  }
  EXPECT_EQ(ComboStep::For(3).banner, Compliment::Type::Great);
  EXPECT_EQ(ComboStep::For(2).banner, Compliment::Type::Welldone);
}

}  // namespace
}  // namespace playtest
