// Items in the play scene: each kind's task when a shot is spent on it, the item's life,
// the coin flight, and the time bomb's countdown that ends the level.
#include <glm/geometric.hpp>

#include "chain/Sphere.h"
#include "engine/anim/SpawnAndMoveObjects.h"
#include "play/hud/BombTime.h"
#include "play/items/Coin.h"
#include "play/items/Item.h"
#include "play/level/MonoUtils.h"
#include "shooter/BallShooter.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

// Spends shots on items in the running play scene and checks what follows in the shooter, the
// chains, the sounds and the trace. Hit builds an item through ItemTemplate and delivers the
// contact; the test then steps the scene, because several effects are looked for only a step or
// more later. A StepUntil whose condition is always false simply lets that much time pass. The
// time bomb tests skip the items and put a BombTime straight into the scene.
class ItemsTest : public ShooterReadyTest {
 protected:
  void SetUp() override {
    ShooterReadyTest::SetUp();
    // Read after the base SetUp, which readies the scene that mono belongs to.
    mono = MonoUtils::instance.Get();
    ASSERT_NE(mono, nullptr);
  }
  // An item of `kind` and a shot flying into it; the shot has ended its flight on it.
  Item& Hit(ItemKind kind) {
    engine::GameObject& o = scene->Instantiate(ItemTemplate(kind), {0.5f, 0.5f, -0.3f}, glm::quat(1, 0, 0, 0), nullptr, "Item");
    Sphere* shot = SphereController::Spawn(*scene, SphereKind::Sphere1);
    shot->status = Sphere::Status::Preparing;
    shot->Fly();
    // The contact is delivered by hand, so no test depends on aim or on when the collision would
    // happen.
    shot->OnContactEnter(o);
    // The item is removed shortly after the hit, so callers must use this reference before they
    // step the scene far.
    return *o.GetComponent<Item>();
  }
  // Finds a kind by building each template, reading the kind from the probe's Item and destroying
  // the probe. Levels 1 and 2 are enough because their tables hold all the kinds between them. As
  // a side effect, mono is left with the items of the last level tried.
  engine::Template ItemTemplate(ItemKind kind) {
    for (int level = 1; level <= 2; ++level) {
      mono->SetLevelItems(level);
      for (const engine::Template& t : mono->items) {
        engine::GameObject& probe = scene->Instantiate(t, {}, glm::quat(1, 0, 0, 0), nullptr, "Probe");
        const bool match = probe.GetComponent<Item>()->kind == kind;
        scene->Destroy(probe);
        if (match) return t;
      }
    }
    // FAIL would return without a value, which a method with a result cannot do, so the failure is
    // recorded and an empty template goes back.
    ADD_FAILURE() << "no template for " << ItemTable::Name(kind);
    return {};
  }
  // Counts the flights still open: 0 after a hit means that the shot's own flight was closed.
  int Flights() { return static_cast<int>(std::count(GameState::states.begin(), GameState::states.end(), GameState::State::Flying)); }
  MonoUtils* mono = nullptr;
};

struct LoadCase {
  ItemKind kind;
  // The type of ball expected in the shooter once the item has been hit.
  SphereKind loaded;
};

class ItemLoadTest : public ItemsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ItemLoadTest, TheShotIsSpentAndTheShooterLoadsTheItemsBall) {
  const LoadCase& c = GetParam();
  Item& item = Hit(c.kind);
  ASSERT_NE(item.flyingSphere.Get(), nullptr);
  EXPECT_EQ(item.flyingSphere->status, Sphere::Status::Destroyed) << "the shot is spent on the item";
  Step();
  ASSERT_NE(BallShooter::instance->Current(), nullptr);
  EXPECT_EQ(BallShooter::instance->Current()->type, c.loaded);
  EXPECT_EQ(Flights(), 0);
  StepUntil([] { return false; }, 0.2);
  EXPECT_TRUE(scene->FindGameObjectsWithTag("Item").empty()) << "the item goes 0.1 s later";
  const auto hits = Events("item_hit");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]["kind"], ItemTable::Name(c.kind));
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemLoadTest,
                         ::testing::Values(LoadCase{ItemKind::Arrow, SphereKind::Arrow},
                                           LoadCase{ItemKind::Bomb, SphereKind::Bomb},
                                           LoadCase{ItemKind::Color, SphereKind::Color},
                                           LoadCase{ItemKind::Laser, SphereKind::Laser},
                                           LoadCase{ItemKind::MultiColor, SphereKind::MultiColor}),
                         [](const auto& info) { return std::string(ItemTable::Name(info.param.kind)); });

TEST_F(ItemsTest, ThePauseItemHoldsTheChains) {
  Hit(ItemKind::Pause);
  Step();
  EXPECT_TRUE(SphereController::isPausing);
  EXPECT_EQ(Flights(), 0);
}

TEST_F(ItemsTest, TheBackwardItemRollsTheChainsBack) {
  Hit(ItemKind::Backward);
  Step();
  EXPECT_TRUE(GameState::IsBackwarding());
  EXPECT_EQ(Sounds("MoveBack"), 1);
}

TEST_F(ItemsTest, TheRainItemStartsARainOfBombs) {
  // Waits up to 8 s for the first chain to have a ball before the rain starts.
  ASSERT_TRUE(StepUntil([&] { return !main->Chains().empty() && !main->Chains()[0]->spheres.empty(); }, 8));
  Hit(ItemKind::RainBomb);
  Step();
  EXPECT_EQ(mono->numDroppingBomb, 1);
  EXPECT_TRUE(StepUntil([&] { return Sounds("FireBall") >= 1; }, 2)) << "a bomb falls";
}

TEST_F(ItemsTest, TheCoinItemSendsCoinsThatVanishAtTheCounter) {
  const glm::vec3 at = Hit(ItemKind::Coin).Object().Position();
  EXPECT_EQ(mono->coinFlight->Waypoints(), Coin::Waypoints(at, mono->coinMoveTarget)) << "from the item to the counter";
  StepUntil([] { return false; }, 0.5);
  int coins = 0;
  // Destroyed objects are skipped, so a coin that is only waiting to be removed does not count as
  // present.
  for (engine::GameObject* o : scene->Objects()) coins += o->GetComponent<Coin>() && !o->IsDestroyed() ? 1 : 0;
  EXPECT_EQ(coins, Coin::COUNT);
  StepUntil([] { return false; }, 1.5);
  coins = 0;
  for (engine::GameObject* o : scene->Objects()) coins += o->GetComponent<Coin>() && !o->IsDestroyed() ? 1 : 0;
  EXPECT_EQ(coins, 0);
}

TEST(CoinTest, TheCurveBendsTowardsTheOriginHalfAUnitOffTheLine) {
  const auto points = Coin::Waypoints({-2, -2, 0}, {2, 2, 0});
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FLOAT_EQ(points[0].z, -1);
  // The straight line passes through the origin: either bend is 0.5 from it.
  EXPECT_NEAR(glm::length(glm::vec2(points[1])), 0.5f, 1e-5);
  const auto off = Coin::Waypoints({1, 0, 0}, {1, 4, 0});
  EXPECT_NEAR(off[1].x, 0.5f, 1e-5) << "of x = 1.5 and x = 0.5, the one nearer the origin";
  EXPECT_NEAR(off[1].y, 2, 1e-5);
}

TEST_F(ItemsTest, AnUntouchedItemGoesAfterTenSeconds) {
  scene->Instantiate(ItemTemplate(ItemKind::Bomb), {0.5f, 0.5f, -0.3f}, glm::quat(1, 0, 0, 0), nullptr, "Item");
  // The checks at 9.9 s and 10.1 s close in on the ten-second life from both sides.
  StepUntil([] { return false; }, 9.9);
  EXPECT_EQ(scene->FindGameObjectsWithTag("Item").size(), 1u);
  StepUntil([] { return false; }, 0.2);
  EXPECT_TRUE(scene->FindGameObjectsWithTag("Item").empty());
}

TEST_F(ItemsTest, ATimeBombFromSevenEndsTheLevel21SecondsAfterItAppeared) {
  engine::GameObject& bomb = scene->CreateObject("TimeBomb");
  BombTime& countdown = bomb.AddComponent<BombTime>();
  // Starting from 7, the 21 s come to 3 s for each count.
  countdown.first = 7;
  const double appeared = engine::Time::time;
  std::vector<int> digits;
  main->isWin = false;
  ASSERT_TRUE(StepUntil([&] {
    // Runs at every poll and keeps only changes. It comes before the status test so that the digit
    // showing when the level ends is recorded too.
    if (digits.empty() || digits.back() != countdown.shown) digits.push_back(countdown.shown);
    return main->status == MainController::Status::Completed;
  }, 30));
  EXPECT_NEAR(engine::Time::time - appeared, 21, 0.05);
  EXPECT_EQ(digits, (std::vector<int>{-1, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(main->endReason, "timebomb");
}

TEST_F(ItemsTest, ARemovedTimeBombStopsCounting) {
  engine::GameObject& bomb = scene->CreateObject("TimeBomb");
  bomb.AddComponent<BombTime>().first = 6;
  StepUntil([] { return false; }, 3);
  scene->Destroy(bomb);
  // At 3 s a count, a bomb from 6 would go off at 18 s. The 23 s stepped here run past that, so a
  // countdown still alive would have ended the level.
  StepUntil([] { return false; }, 20);
  EXPECT_NE(main->endReason, "timebomb");
}

}  // namespace
}  // namespace playtest
