// A shot that flew on (a laser, an arrow, an ultimate) has ended its flight already when it
// ends on an item: whatever the item does, a newer shot in the air keeps its flight, so a
// third ball cannot follow it.
#include "chain/Sphere.h"
#include "play/items/Item.h"
#include "play/level/MonoUtils.h"
#include "shooter/BallShooter.h"
#include "tests/play/PlayFixture.h"

namespace playtest {
namespace {

class ItemFlightTest : public ShooterReadyTest, public ::testing::WithParamInterface<ItemKind> {
 protected:
  void SetUp() override {
    ShooterReadyTest::SetUp();
    mono = MonoUtils::instance.Get();
    ASSERT_NE(mono, nullptr);
  }
  engine::GameObject* MakeItem(ItemKind kind) {
    for (int level = 1; level <= 2; ++level) {
      mono->SetLevelItems(level);
      for (const engine::Template& t : mono->items) {
        engine::GameObject& o = scene->Instantiate(t, {0.5f, 0.5f, -0.3f}, glm::quat(1, 0, 0, 0), nullptr, "Item");
        if (o.GetComponent<Item>()->kind == kind) return &o;
        scene->Destroy(o);
      }
    }
    return nullptr;
  }
  int Flights() { return static_cast<int>(std::count(GameState::states.begin(), GameState::states.end(), GameState::State::Flying)); }
  MonoUtils* mono = nullptr;
};

TEST_P(ItemFlightTest, AShotThatFlewOnEndsNoOtherShotsFlightOnAnItem) {
  engine::GameObject* item = MakeItem(GetParam());
  ASSERT_NE(item, nullptr) << "no template for " << ItemTable::Name(GetParam());
  Sphere* shot = SphereController::Spawn(*scene, SphereKind::Laser);
  shot->status = Sphere::Status::Preparing;
  shot->Fly();
  shot->EndFlight();  // it pierced a chain ball and flew on
  GameState::BeginFlying();  // the next shot is in the air
  shot->OnContactEnter(*item);
  StepUntil([] { return false; }, 0.3);
  EXPECT_EQ(Flights(), 1);
}

TEST_P(ItemFlightTest, AShotEndsItsOwnFlightOnAnItemOnce) {
  engine::GameObject* item = MakeItem(GetParam());
  ASSERT_NE(item, nullptr);
  Sphere* shot = SphereController::Spawn(*scene, SphereKind::Sphere1);
  shot->status = Sphere::Status::Preparing;
  shot->Fly();
  GameState::BeginFlying();  // another flight that this item must leave alone
  shot->OnContactEnter(*item);
  StepUntil([] { return false; }, 0.3);
  EXPECT_EQ(Flights(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemFlightTest,
                         ::testing::Values(ItemKind::Arrow, ItemKind::Bomb, ItemKind::Color, ItemKind::Laser,
                                           ItemKind::MultiColor, ItemKind::Pause, ItemKind::Backward,
                                           ItemKind::RainBomb, ItemKind::Coin),
                         [](const ::testing::TestParamInfo<ItemKind>& info) {
                           return std::string(ItemTable::Name(info.param));
                         });

}  // namespace
}  // namespace playtest
